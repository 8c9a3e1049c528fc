#pragma once

#include "platform/Control.h"
#include "widgets/panels/UiFrames.h"
#include "widgets/panels/UiRegIniFile.h"

PUBLISHED_ENUM(TFramingPreference, fpCustomFraming, fpXPThemes);
PUBLISHED_ENUM(TUiFrameConnection, fcpColor, fcpFocusColor, fcpDisabledColor, fcpReadOnlyColor, fcpReadOnlyColorOnFocus,
               fcpParentColor, fcpFlatButtonColor, fcpFlatButtons, fcpFrameColor, fcpFrameHotColor, fcpFrameHotTrack,
               fcpFrameHotStyle, fcpFrameSides, fcpFrameStyle, fcpFrameVisible, fcpFramingPreference);
PUBLISHED_SET(TUiFrameControllerNotifications, TUiFrameConnection);
inline constexpr auto fcpAll = TUiFrameControllerNotifications::FromBits(0xFFFF);

/// A control that takes its frame controller's settings itself, in place of having its properties written by name.
class IFrameSettingsClient {
 public:
  virtual void ApplyFrameSettings() = 0;

 protected:
  ~IFrameSettingsClient() = default;
};

class ENoRegIniFile : public EException {
  using EException::EException;
};

/// One set of frame and colour settings, pushed to every control that is registered with it.
class TUiFrameController : public TComponent {
  Q_OBJECT
  PUBLISHED_ABOUT()
  PUBLISHED_WITH_SETTER(TColor, Color, clWindow)  // takes an equal FocusColor along, and clears ParentColor
  PUBLISHED_WITH_SETTER(bool, ParentColor, false)
  PUBLISHED_THEN(TColor, FlatButtonColor, NotifyControls({fcpFlatButtonColor}), clBtnFace)
  PUBLISHED_THEN(bool, FlatButtons, NotifyControls({fcpFlatButtons}), true)
  PUBLISHED_THEN(TColor, DisabledColor, NotifyControls({fcpDisabledColor}), clBtnFace)
  PUBLISHED_THEN(TColor, ReadOnlyColor, NotifyControls({fcpReadOnlyColor}), clInfoBk)
  PUBLISHED_THEN(bool, ReadOnlyColorOnFocus, NotifyControls({fcpReadOnlyColorOnFocus}), false)
  PUBLISHED_THEN(TColor, FocusColor, NotifyControls({fcpFocusColor}), clWindow)
  PUBLISHED_THEN(TColor, FrameColor, NotifyControls({fcpFrameColor}), clBtnShadow)
  PUBLISHED_THEN(TColor, FrameHotColor, NotifyControls({fcpFrameHotColor}), clBtnShadow)
  PUBLISHED_WITH_SETTER(bool, FrameHotTrack, false)  // turning it on shows the frame on all sides
  PUBLISHED_THEN(TFrameStyleEx, FrameHotStyle, NotifyControls({fcpFrameHotStyle}), fsFlatBold)
  PUBLISHED_THEN(TSides, FrameSides, NotifyControls({fcpFrameSides}), {sdLeft, sdTop, sdRight, sdBottom})
  PUBLISHED_THEN(TFrameStyleEx, FrameStyle, NotifyControls({fcpFrameStyle}), fsFlat)
  PUBLISHED_THEN(bool, FrameVisible, NotifyControls({fcpFrameVisible}), false)
  PUBLISHED_THEN(TFramingPreference, FramingPreference, NotifyControls({fcpFramingPreference}), fpXPThemes)
  PUBLISHED_REFERENCE(TUiRegIniFile, RegIniFile)

  using TComponent::TComponent;

  /// The control gets all settings at once. One that is destroyed is forgotten.
  void AddControl(TControl& control);
  void RemoveControl(TControl& control);
  /// Moves `control` from the controller in `slot` to `controller`; either may be null.
  static void Switch(QPointer<TUiFrameController>& slot, TUiFrameController* controller, TControl& control);
  /// The connection through which the property of that name is written, if there is one.
  static std::optional<TUiFrameConnection> ConnectionOf(const char* propertyName);

  /// Changes between the two reach the controls together, at the last EndUpdate.
  void BeginUpdate() { ++updateCount; }
  void EndUpdate();
  void UpdateControls() { NotifyControls(fcpAll); }

  /// Throws EConvertError unless `source` is a frame controller.
  void Assign(QObject& source);
  /// A section of RegIniFile; both throw ENoRegIniFile without one.
  void Load(const QString& section);
  void Save(const QString& section);

  void DefineProperties(TFiler& filer) override;
  bool IsStored(const char* propertyName) const override;

 protected:
  void Loaded() override { UpdateControls(); }

 private:
  void NotifyControl(TControl& control, TUiFrameControllerNotifications connections);
  void NotifyControls(TUiFrameControllerNotifications connections);
  TUiRegIniFile& Store(const char* action) const;

  std::vector<QPointer<TControl>> controls;
  int updateCount = 0;
};

/// Inside a control: FrameController, and FrameControllerNotifications, which selects the settings that reach it.
#define PUBLISHED_FRAME_CONTROLLER()                                                            \
  PUBLISHED_THEN(TUiFrameControllerNotifications, FrameControllerNotifications, , fcpAll)       \
  Q_PROPERTY(TUiFrameController* FrameController READ FrameController WRITE SetFrameController) \
 protected:                                                                                     \
  QPointer<TUiFrameController> FFrameController;                                                \
                                                                                                \
 public:                                                                                        \
  TUiFrameController* FrameController() const { return FFrameController; }                      \
  void SetFrameController(TUiFrameController* value) { TUiFrameController::Switch(FFrameController, value, *this); }
