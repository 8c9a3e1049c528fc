// The base of the plot's own windows, and what their editing controls have in common.
#pragma once

#include <functional>

#include "platform/Form.h"

/// The base of the plot's editing windows, grey as dialogs are. A form resource sets their caption, client size,
/// scrolling and style and binds their creation, closing and end; each window's own code sets its border and buttons.
///
/// PixelsPerInch is the logical resolution of the screen that the form lies on, by which Qt turns the point sizes of
/// its fonts into pixels. A form's sizes are pixels at that resolution, and Qt's high-DPI scaling maps them onto the
/// screen, so the form never rescales itself and a form resource cannot set it.
class TCustomEditorForm : public TForm {
  Q_OBJECT
  INHERITED_PUBLISHED(Caption, ClientHeight, ClientWidth, AutoScroll, FormStyle)
  Q_PROPERTY(int PixelsPerInch READ PixelsPerInch)
  PUBLISHED_EVENTS(OnCreate, OnDestroy, OnClose)

  explicit TCustomEditorForm(QWidget* parent = nullptr);
  /// Raises OnDestroy while the form and its controls still exist.
  ~TCustomEditorForm() override;
  /// The user has changed the value of one of the form's controls.
  virtual void UserChange() {}
  int PixelsPerInch() const { return logicalDpiY(); }

 signals:
  void OnDestroy(QObject* sender);
};

using TFormTranslationMethod = std::function<void(TForm&)>;

/// Replaces the form's caption, those of its controls and pop-up menu items, and the items of its radio groups and
/// combo boxes.
void TranslateForm(TForm& form, const std::function<QString(const QString&)>& replacementOf);

/// A control that shows one value. Its As... setters are silent: they raise no change and tell no form.
class TEditorControl {
 public:
  virtual ~TEditorControl() = default;
  /// Greys the control, and empties it where it can be empty.
  virtual void Disable() = 0;
  virtual void Enable() = 0;
};

/// Calls UserChange of the editor form that holds the control, if one does.
void NotifyEditorForm(const TControl& control);
