#pragma once

#include <chrono>
#include <mutex>
#include <optional>

#include <QPointer>

#include "platform/Control.h"

class QImageWriter;
#include "platform/Properties.h"
#include "widgets/plot/core/PlotTypes.h"

/// The root of the plots and indicators: it paints through DrawToCanvas, decides when a change is repainted, hands
/// input to the i... hooks and keeps its properties in text files. PUBLISHED setters ask for a repaint by that policy.
class TInstrument : public TControl {
  Q_OBJECT
  PUBLISHED_EVENTS(OnClick, OnDblClick, OnDragDrop, OnDragOver, OnStartDrag, OnEndDrag, OnMouseDown, OnMouseMove,
                   OnMouseUp, OnKeyDown, OnKeyPress, OnKeyUp, OnEnter, OnExit)
  PUBLISHED_THEN(bool, OptionSaveAllProperties, , false)
  PUBLISHED_THEN(bool, AutoFrameRate, FAutoFrameRate ? BackGroundChange() : EndUpdate(), false)
  PUBLISHED(int, UpdateFrameRate, 60)
  PUBLISHED(TColor, BackGroundColor, clBtnFace)
  PUBLISHED(TPlotBevelStyle, BorderStyle, ibsNone)

  /// Registers the control with the timer that finishes its held-back repaints, for its lifetime.
  explicit TInstrument(QWidget* parent = nullptr);
  ~TInstrument() override;

  /// Draws the whole control onto any canvas.
  virtual void DrawToCanvas(TCanvas& canvas) = 0;
  // The control's one timer, which the window layer supplies.
  virtual bool TimerRunning() const = 0;
  virtual void TimerStart(int firstDelay, int interval) = 0;
  virtual void TimerStop() = 0;
  virtual TPoint GetCenterPoint() const { return {Width() / 2, Height() / 2}; }

  /// Holds repaints back until EndUpdate. Batches do not nest.
  virtual void BeginUpdate() { updateActive = true; }
  virtual void EndUpdate();
  bool UpdateActive() const { return updateActive; }
  /// True while a batch or the frame rate holds a repaint back.
  bool NeedsRepaint() const { return needsRepaint; }
  /// When the frame rate lets the next repaint through: a frame after the last one.
  std::chrono::steady_clock::time_point NextUpdateDue() const;
  virtual void RepaintAll() { BackGroundChange(); }
  /// Asks for a repaint, as soon as the batch and the frame rate allow.
  void InvalidateChange();
  /// The same, and marks the background as changed.
  void BackGroundChange();
  /// Asks for a repaint whatever the batch and the frame rate.
  void InvalidateNow();
  /// The same, unless the frame rate holds it back; then the update timer lets it through when it falls due.
  void InvalidateIfDue();
  void RepaintNow() { InvalidateNow(); }
  // The same three for signals and owned objects that report their sender, such as a manager's change notice.
  void BackGroundChangeEvent(QObject* /*sender*/) { BackGroundChange(); }
  void InvalidateChangeEvent(QObject* /*sender*/) { InvalidateChange(); }
  void RepaintNowEvent(QObject* /*sender*/) { RepaintNow(); }
  /// InvalidateChange for ipckRepaint, BackGroundChange for ipckBackGround, nothing for another value.
  void ApplyChangeKind(TPlotChangeKind kind);

  // Setters: store a value that differs from the field and repaint as `kind` says; an equal value does nothing.
  void SetBooleanProperty(bool value, bool& field, TPlotChangeKind kind) { SetProperty(value, field, kind); }
  void SetIntegerProperty(int value, int& field, TPlotChangeKind kind) { SetProperty(value, field, kind); }
  void SetStringProperty(const QString& value, QString& field, TPlotChangeKind kind) {
    SetProperty(value, field, kind);
  }
  void SetColorProperty(TColor value, TColor& field, TPlotChangeKind kind) { SetProperty(value, field, kind); }

  /// True while a form is being read into the control.
  bool IsLoading() const { return Loading(); }
  /// The kind of the first writable published property whose dotted name, ignoring case, is `name`; properties of
  /// sub-objects and records count. Nothing when there is none.
  std::optional<TPropertyKind> PropertyTypeByName(const QString& name);
  /// Shows a finished picture of the control, from its top left corner, until the next repaint.
  void CopyToScreen(const TBitmap& bitmap);

  /// The lock that is held while the control is painted or encoded. A thread may take it more than once.
  void Lock() { dataLock.lock(); }
  void Unlock() { dataLock.unlock(); }

  /// Keeps the painted background in a bitmap, which is painted anew only after a change of the background. Off,
  /// the bitmap is freed and every paint fills the background itself.
  bool CachedDrawing() const { return cachedDrawing; }
  virtual void SetCachedDrawing(bool value);
  /// The cached background, made at the control's size when there is none.
  TBitmap& GetBackGroundBitmap();
  bool HasBackGroundBitmap() const { return backGroundBitmap.has_value(); }

  /// While active, the control shows ErrorText in ErrorFont on ErrorBackGroundColor in place of itself. OPC items
  /// whose values are of bad quality raise it.
  bool ErrorActive() const { return errorActive; }
  void SetErrorActive(bool value);
  const QString& ErrorText() const { return errorText; }
  void SetErrorText(const QString& value);
  TColor ErrorBackGroundColor() const { return errorBackGroundColor; }
  void SetErrorBackGroundColor(TColor value);
  const TFont& ErrorFont() const { return errorFont; }
  void SetErrorFont(const TFont& value);
  /// True while the user's key, mouse or focus input is being handled.
  bool UserGenerated() const { return userGenerated; }
  bool HasFocus() const { return holdsFocus; }
  /// False unless a handler of OnGetDesigning says otherwise.
  bool GetDesigning();

  /// The control on its background colour, one pixel for each of its own.
  TBitmap CreateBitmap();
  void SaveImageToBitmap(const QString& fileName);

  /// Both throw EException, with "Error Saving Properties - " or "Error Loading Properties - " before the reason.
  virtual void SavePropertiesToFile(const QString& fileName);
  virtual void LoadPropertiesFromFile(const QString& fileName);
  /// The properties that a properties file leaves out.
  QStringList ExcludedProperties() const;
  /// Those that it leaves out unless the option to save all properties is set: the place, name, hint and help.
  static QStringList PlacementProperties();

  void DblClick() override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPosition) override;

 signals:
  /// After the control has drawn itself on the screen.
  void OnPaint(QObject* sender, TCanvas& canvas);
  void OnRequestEdit(QObject* sender, const QString& propertyName, bool& canEdit);
  void OnChangeProtected(QObject* sender, const QString& propertyName);
  void OnGetDesigning(QObject* sender, bool& designing);

 protected:
  /// For setters: hands a new value to the OPC items bound to the property. True when one took it; without the
  /// window layer, none does.
  virtual bool OPCPropertyChanged(const QString& /*propertyName*/, const QVariant& /*value*/) { return false; }
  /// Fills the control with `color` and draws the border.
  virtual void PaintBackGround(TCanvas& canvas, TColor color);
  virtual void PaintBorder(TCanvas& canvas);
  /// True from a BackGroundChange until the background is painted.
  bool BackGroundChanged() const { return backGroundChanged; }
  std::recursive_mutex& DataLock() { return dataLock; }
  /// Holds the data lock for a scope, and lets it go only while the control lives: a handler may delete the control
  /// with deleteLater, and a modal loop run that before the scope ends, with the lock inside.
  class TDataLockHeld {
   public:
    explicit TDataLockHeld(TInstrument& control) : control(&control) { control.dataLock.lock(); }
    TDataLockHeld(const TDataLockHeld&) = delete;
    ~TDataLockHeld() {
      if (control) control->dataLock.unlock();
    }

   private:
    QPointer<TInstrument> control;
  };

  // The input hooks. An EException from a key, button or focus hook goes no further. Losing the focus or the mouse
  // capture calls iMouseUp, so that no drag outlives it.
  virtual void iDoSetFocus();
  virtual void iDoKillFocus();
  /// Asked about a key that would otherwise go to a shortcut of the window, such as an arrow key of a menu; setting
  /// `wanted` keeps it for the control.
  virtual void iWantSpecialKey(int& /*key*/, bool& /*wanted*/) {}
  static bool IsArrowKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
  }
  virtual void iKeyDown(int& /*key*/, TShiftState) {}
  virtual void iKeyUp(int& /*key*/, TShiftState) {}
  virtual void iKeyPress(QChar&) {}
  virtual void iMouseDown(TMouseButton, TShiftState, int /*x*/, int /*y*/) {}
  virtual void iMouseUp(TMouseButton, TShiftState, int /*x*/, int /*y*/) {}
  virtual void iMouseMove(TShiftState, int /*x*/, int /*y*/) {}
  virtual void iDoubleClick() {}
  virtual bool iMouseWheel(int /*wheelDelta*/, TShiftState, TPoint /*screenPosition*/) { return false; }

  void Paint(TCanvas& canvas) override;
  /// Draws the control under its lock; a failure shows its message in white on black. Then OnPaint.
  void DoPaint(TCanvas& canvas);
  void PropertyChanged() override { BackGroundChange(); }
  void EnabledChanged() override { BackGroundChange(); }
  void ColorChanged() override { BackGroundChange(); }
  void Resized() override;
  void FocusChanged(bool focused) override;
  void KeyDown(int& key, TShiftState shift) override;
  void KeyUp(int& key, TShiftState shift) override;
  void KeyPress(QChar& character) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void CaptureLost() override;
  bool event(QEvent* event) override;

 private:
  using Clock = std::chrono::steady_clock;

  template <class T>
  void SetProperty(const T& value, T& field, TPlotChangeKind kind) {
    if (field == value) return;
    field = value;
    ApplyChangeKind(kind);
  }
  void PaintFailure(TCanvas& canvas, const QString& message);
  void PaintError(TCanvas& canvas);
  void PaintBackGroundOnto(TCanvas& canvas, TColor color);
  void AsUser(const std::function<void()>& handler);
  void AsUserQuietly(const std::function<void()>& handler);

  std::recursive_mutex dataLock;
  Clock::time_point lastUpdate;
  bool updateActive = false;
  bool needsRepaint = false;
  bool backGroundChanged = true;
  bool cachedDrawing = true;
  std::optional<TBitmap> backGroundBitmap;
  std::optional<TBitmap> screenCopy;      // what CopyToScreen gave the next paint
  TCanvas* screenCanvas = nullptr;        // the control's own canvas, during a paint
  TColor cachedBackGroundColor = clNone;  // what the bitmap was filled with
  bool errorActive = false;
  QString errorText = QStringLiteral("Error");
  TColor errorBackGroundColor = clBlack;
  TFont errorFont{.Color = clRed, .Style = {fsBold}};
  bool userGenerated = false;
  bool holdsFocus = false;
};

/// The picture in a file format such as "bmp" or "png", which `setUp` may tune; a failure throws EException.
QByteArray EncodeImage(const TBitmap& picture, const char* format,
                       const std::function<void(QImageWriter&)>& setUp = {});
/// Runs `action` and drops any std::exception from it, ours or a handler's, where there is nobody to tell.
void IgnoringErrors(const std::function<void()>& action);
/// Runs `action` and puts `prefix` before the message of an EException from it.
void PrefixingErrors(const QString& prefix, const std::function<void()>& action);
/// For an operation that must go on to its end when one of its steps fails, so as not to stop half done: runs each
/// step, keeps the first failure, and throws it once all is done.
class TFirstFailure {
 public:
  void Run(const std::function<void()>& step);
  /// Throws the first failure, if there was one.
  void Throw() const;

 private:
  std::exception_ptr failure;
};
