#pragma once

#include "platform/Form.h"
#include "widgets/faders/pictures/PictureContainer.h"
#include "widgets/faders/splash/SplashParts.h"
#include "widgets/faders/splash/SplashProgress.h"

class TSplashScreenWindow;

PUBLISHED_ENUM(TDisplayStyle, dsNormal, dsFadeInOut);
PUBLISHED_ENUM(TDisplayLocation, dlFixedPos, dlCenter);
PUBLISHED_ENUM(TSplashScreenTextRenderingHint, tAntiAlias, tAntiAliasGridFit, tClearType);

/// Holds the settings of a splash screen and shows it in a window of its own, without waiting for the event loop.
/// It goes when the main form is shown or its time is up, whichever comes first.
class TSplashScreen : public TComponent, public IComponentStyle {
  Q_OBJECT
  PUBLISHED(bool, AutoShow, true)              // shows as soon as its form has loaded
  PUBLISHED(bool, AutoAdaptPictureSize, true)  // Fill.Picture sizes the window, instead of Width and Height
  PUBLISHED(int, Width, 600)
  PUBLISHED(int, Height, 400)
  PUBLISHED(bool, CloseOnMainFormShow, true)
  PUBLISHED(bool, CloseOnTimeout, false)
  PUBLISHED(int, TimeOut, 1000)  // ms
  PUBLISHED(TDisplayStyle, DisplayStyle, dsFadeInOut)
  PUBLISHED(TDisplayLocation, DisplayLocation, dlCenter)
  PUBLISHED(int, DisplayPosX, 0)
  PUBLISHED(int, DisplayPosY, 0)
  PUBLISHED(quint8, MaxOpacity, 255)  // of a window whose fill is opaque
  PUBLISHED_THEN(bool, StayOnTop, InvalidateSplash(), true)
  PUBLISHED_THEN(TSplashScreenTextRenderingHint, TextRendering, InvalidateSplash(), tClearType)
  PUBLISHED_PART(TGDIPFill, Fill)
  PUBLISHED_PART(TBasicProgramInfo, BasicProgramInfo)
  PUBLISHED_PART(TGDIPSplashProgress, ProgressBar)
  PUBLISHED_PART(TSplashListItemsSettings, ListItemsSettings)
  PUBLISHED(int, PictureGap, 5)  // between an item's picture and its text
  PUBLISHED_REFERENCE(TGDIPPictureContainer, PictureContainer)
  PUBLISHED_REFERENCE(TImageList, Images)
  PUBLISHED_VERSION("1.2.0.0")

  explicit TSplashScreen(QObject* owner = nullptr);
  ~TSplashScreen() override;

  // In a form, collections of the same names.
  TSplashItems& Items() { return items; }
  TSplashListItems& ListItems() { return listItems; }
  TSplashTopLayerItems& TopLayerItems() { return topLayerItems; }

  /// The form whose showing ends the splash. Show takes the owner for it when that is a form.
  TForm* MainForm() const { return mainForm; }
  void SetMainForm(TForm* form);
  /// Activates the main form shortly after the splash has gone by itself.
  bool FocusParentForm = false;
  void SetFocusToForm(TForm* form);

  void Show() { Show(FDisplayPosX, FDisplayPosY); }
  /// Does nothing while it shows. Where it shows is set by DisplayLocation and DisplayPosX and DisplayPosY alone.
  void Show(int x, int y);
  void Hide();
  bool Showing() const { return SplashWindow() != nullptr; }
  /// Null unless it is showing.
  TSplashScreenWindow* SplashWindow() const { return window.get(); }
  /// Both return when the opacity has been reached, in steps of `step` with a pause of about `wait` ms.
  void FadeIn(int step, int wait, int max);
  void FadeOut(int step, int wait, int min);

  void Refresh();
  /// Takes name, version and copyright from the program file, as BasicProgramInfo does.
  void ReadVersionInfo() { FBasicProgramInfo.ReadVersionInfo(); }
  void BeginUpdate() { ++updateCount; }
  void EndUpdate();
  void SetComponentStyle(TComponentStyle style) override;
  static QString GetThemeID() { return staticMetaObject.className(); }
  // A splash screen has no theme of its own: both leave the file and the settings as they are.
  void SaveToTheme(const QString&) const {}
  void LoadFromTheme(const QString&) {}

  void DefineProperties(TFiler& filer) override;

 signals:
  void OnBeforeShow(QObject* sender);
  void OnClose(QObject* sender);
  void OnClick(QObject* sender);
  void OnProgressPositionChanged(QObject* sender, double value);
  /// Passes on the progress control's OnChange.
  void OnProgressChange(QObject* sender);

 protected:
  void Loaded() override;

 private:
  void MainFormShow();
  void CloseTimerTick();
  void ProgressBarChanged();
  /// Pass on the events of the window's progress control.
  void BarChanged() { emit OnProgressChange(this); }
  void BarPositionChanged(QObject*, double value) { emit OnProgressPositionChanged(this, value); }
  /// Give the main form, or the form of SetFocusToForm, the focus, a moment after the splash has gone.
  void FocusTimerTick();
  void FocusFormTimerTick();
  /// Gives the form the focus, as a click on its top-left client pixel would. Qt cannot send mouse input to the
  /// desktop, so the window is raised and activated directly.
  static void ClickFormOrigin(TForm* form);
  void FreeSplashWindow();
  /// Draws the shown window again, after a change of how it stands or how its texts are drawn.
  void InvalidateSplash();

  TSplashItems items;
  TSplashListItems listItems;
  TSplashTopLayerItems topLayerItems;
  TTimer closeTimer;
  TTimer focusTimer;
  std::unique_ptr<TTimer> focusFormTimer;  // made by the first SetFocusToForm
  QPointer<TForm> newFocusForm;
  QPointer<TForm> mainForm;
  QMetaObject::Connection mainFormShow;
  std::unique_ptr<TSplashScreenWindow> window;
  bool hiding = false;
  int updateCount = 0;
};
