/*
 * Paints a control, decides when its changes reach the screen, and passes input to overridable
 * hooks. A change ends in InvalidateChange, which notes that a repaint is owed; it goes out at
 * once, after the batch, or when the frame interval has passed. Paint then shows a waiting picture
 * or goes through DoPaint to DrawToCanvas under the data lock. Key, button, move and focus input
 * runs inside AsUser, which marks it as the user's until the handler ends. The free functions
 * settle what becomes of exceptions along these paths and in file work.
 */
#include "widgets/plot/core/Instrument.h"

#include <QBuffer>
#include <QImageWriter>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "platform/Files.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/core/PropertyText.h"

// Catches only what derives from std::exception; a value of another type thrown by `action` still
// reaches the caller.
void IgnoringErrors(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception&) {
    // Also a handler's own kind: the callers are destructors and paints, which must go on.
  }
}

// Catches exceptions of every type, so the steps after a failing one still run. If the second and
// fourth of five steps fail, all five run and Throw reports the second; the fourth's failure is
// dropped.
void TFirstFailure::Run(const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
}

void TFirstFailure::Throw() const {
  if (failure) std::rethrow_exception(failure);
}

// `setUp` has to run before the write, since the writer applies its settings while it encodes. The
// conversion to RGB32 drops any alpha channel, so the encoded pixels are opaque.
QByteArray EncodeImage(const TBitmap& picture, const char* format, const std::function<void(QImageWriter&)>& setUp) {
  QBuffer buffer;
  QImageWriter writer(&buffer, format);
  if (setUp) setUp(writer);
  if (!writer.write(picture.Image().convertToFormat(QImage::Format_RGB32))) throw EException(writer.errorString());
  return buffer.data();
}

// The fill comes first so that a control that leaves its background undrawn still stands on its
// own colour. The inner scope ends the canvas before the picture is handed out. Unlike in DoPaint,
// a failure while drawing goes to the caller, so no picture of an error message gets saved.
TBitmap TInstrument::CreateBitmap() {
  const TDataLockHeld lock(*this);
  TBitmap picture(Width(), Height());
  {
    TCanvas canvas(picture);
    canvas.FillRect(ClientRect(), FBackGroundColor);
    DrawToCanvas(canvas);
  }
  return picture;
}

void TInstrument::SaveImageToBitmap(const QString& fileName) { SaveFile(fileName, EncodeImage(CreateBitmap(), "bmp")); }

// Only an EException gets the prefix; other exceptions pass through unchanged. The rethrown one is
// built anew from the message text.
void PrefixingErrors(const QString& prefix, const std::function<void()>& action) {
  try {
    action();
  } catch (const EException& error) {
    throw EException(prefix + error.Message());
  }
}

// Starting `lastUpdate` at the present makes the first frame interval count from construction.
TInstrument::TInstrument(QWidget* parent) : TControl(parent), lastUpdate(TPlotUpdateObject::Now()) {
  TPlotUpdateObject::Instance().AddUpdateControl(*this);
}

TInstrument::~TInstrument() { TPlotUpdateObject::Instance().RemoveUpdateControl(*this); }

// The flag is cleared first, so changes made from here on are no longer batched. However many
// changes the batch held, they lead to one request here, which the frame rate may still delay.
void TInstrument::EndUpdate() {
  updateActive = false;
  if (needsRepaint) InvalidateIfDue();
}

void TInstrument::BackGroundChange() {
  backGroundChanged = true;
  InvalidateChange();
}

// `needsRepaint` is set even when nothing is sent yet: it is how EndUpdate learns that a change
// came in during the batch. It stays set until InvalidateNow runs.
void TInstrument::InvalidateChange() {
  needsRepaint = true;
  if (!updateActive) InvalidateIfDue();
}

// A rate of 60 gives 1,000,000,000 / 60 = 16,666,666 ns, so the next repaint is due about 16.7 ms
// after the last. The test for a positive rate also keeps the division from meeting zero.
TInstrument::Clock::time_point TInstrument::NextUpdateDue() const {
  using namespace std::chrono;
  return FUpdateFrameRate > 0 ? lastUpdate + duration_cast<Clock::duration>(nanoseconds(1s) / FUpdateFrameRate)
                              : lastUpdate;
}

void TInstrument::InvalidateIfDue() {
  if (!FAutoFrameRate || FUpdateFrameRate <= 0) return InvalidateNow();
  const Clock::time_point due = NextUpdateDue();
  if (TPlotUpdateObject::Now() > due) return InvalidateNow();
  // Held back: the update timer lets it through when it falls due.
  TPlotUpdateObject::Instance().TickBy(due);
}

// Each request that goes out restarts the frame interval, including those that bypass the frame
// rate, so they push back the next held repaint too.
void TInstrument::InvalidateNow() {
  needsRepaint = false;
  lastUpdate = TPlotUpdateObject::Now();
  Invalidate();
}

void TInstrument::ApplyChangeKind(TPlotChangeKind kind) {
  if (kind == ipckRepaint) InvalidateChange();
  if (kind == ipckBackGround) BackGroundChange();
}

void TInstrument::SetErrorActive(bool value) { SetBooleanProperty(value, errorActive, ipckBackGround); }

void TInstrument::SetErrorText(const QString& value) { SetStringProperty(value, errorText, ipckRepaint); }

void TInstrument::SetErrorBackGroundColor(TColor value) { SetColorProperty(value, errorBackGroundColor, ipckRepaint); }

void TInstrument::SetErrorFont(const TFont& value) {
  if (std::exchange(errorFont, value) != value) InvalidateChangeEvent(this);
}

// Turning the cache on only marks the background as changed; the bitmap itself is made later, by
// PaintBackGround or GetBackGroundBitmap.
void TInstrument::SetCachedDrawing(bool value) {
  if (std::exchange(cachedDrawing, value) == value) return;
  BackGroundChange();
  if (!value) backGroundBitmap.reset();
}

// clNone records that the new bitmap has not been filled, so the next cached PaintBackGround with
// another colour sees a difference and paints it.
TBitmap& TInstrument::GetBackGroundBitmap() {
  if (!backGroundBitmap) {
    backGroundBitmap.emplace(Width(), Height());
    cachedBackGroundColor = clNone;
  }
  return *backGroundBitmap;
}

bool TInstrument::GetDesigning() {
  bool designing = false;
  emit OnGetDesigning(this, designing);
  return designing;
}

// A bitmap of the old size cannot be reused, so it is dropped before the repaint is requested.
void TInstrument::Resized() {
  if (backGroundBitmap && backGroundBitmap->Rect() != ClientRect()) backGroundBitmap.reset();
  BackGroundChange();
  TControl::Resized();
}

// A record or sub-object as a whole yields nothing, but its members can still be found by their
// dotted names.
std::optional<TPropertyKind> TInstrument::PropertyTypeByName(const QString& name) {
  const std::optional<TProperty> property = TProperty::Find(*this, name);
  if (!property || !property->IsWritable()) return std::nullopt;
  const TPropertyKind kind = property->Kind();
  if (kind == TPropertyKind::Record || kind == TPropertyKind::Object) return std::nullopt;
  return kind;
}

void TInstrument::CopyToScreen(const TBitmap& bitmap) {
  if (screenCanvas) return screenCanvas->Draw(0, 0, bitmap);
  // Outside a paint the picture waits for the next one, which shows it in place of the drawing.
  screenCopy = bitmap;
  update();
}

// `screenCanvas` is set for the length of the paint, which lets CopyToScreen draw straight onto it
// when called from inside. A waiting picture is taken out as it is drawn, so it serves one paint,
// and that paint skips both DrawToCanvas and OnPaint.
void TInstrument::Paint(TCanvas& canvas) {
  const QScopedValueRollback own(screenCanvas, &canvas);
  if (screenCopy) return canvas.Draw(0, 0, *std::exchange(screenCopy, std::nullopt));
  DoPaint(canvas);
}

// The lock is held through the OnPaint handlers as well, and they are called even when the error
// text or a failure message was shown.
void TInstrument::DoPaint(TCanvas& canvas) {
  const std::scoped_lock lock(dataLock);
  try {
    errorActive ? PaintError(canvas) : DrawToCanvas(canvas);
  } catch (const std::exception& error) {
    // Also a handler's own kind: a message box would come back with every paint.
    PaintFailure(canvas, QString::fromUtf8(error.what()));
  }
  // Kept apart from the drawing above, so that a failing handler does not replace a good picture
  // with a failure message.
  IgnoringErrors([&] { emit OnPaint(this, canvas); });
}

void TInstrument::PaintError(TCanvas& canvas) {
  canvas.FillRect(ClientRect(), errorBackGroundColor);
  canvas.Font = errorFont;
  iDrawText(canvas, errorText, ClientRect(), errorBackGroundColor, true, {itfCenter, itfVCenter, itfSingleLine});
}

// Clipping is switched off first, because a clip left on the painter would confine the message to
// part of the control.
void TInstrument::PaintFailure(TCanvas& canvas, const QString& message) {
  canvas.Painter().setClipping(false);
  canvas.FillRect(ClientRect(), clBlack);
  canvas.Font = {.Color = clWhite};
  iDrawText(canvas, message, ClientRect(), clBtnFace, true, {itfWordBreak});
}

void TInstrument::PaintBackGround(TCanvas& canvas, TColor color) {
  // A metafile or a printer keeps the background as drawing, not as a picture of it.
  const QPaintDevice* device = canvas.Painter().device();
  const bool raster = device && (device->devType() == QInternal::Widget || device->devType() == QInternal::Image ||
                                 device->devType() == QInternal::Pixmap);
  if (!cachedDrawing || !raster) return PaintBackGroundOnto(canvas, color);
  const double scale = device->devicePixelRatioF();
  if (backGroundBitmap && backGroundBitmap->Image().devicePixelRatio() != scale) backGroundBitmap.reset();
  if (!backGroundBitmap) backGroundBitmap.emplace(Width(), Height(), scale);
  if (backGroundChanged || cachedBackGroundColor != color) {
    TCanvas cache(*backGroundBitmap);
    PaintBackGroundOnto(cache, color);
    cachedBackGroundColor = color;
  }
  backGroundChanged = false;
  canvas.Draw(0, 0, *backGroundBitmap);
}

// The border is drawn together with the fill, so a cached background already contains it.
void TInstrument::PaintBackGroundOnto(TCanvas& canvas, TColor color) {
  backGroundChanged = false;
  canvas.Brush = {color, bsSolid};
  canvas.FillRect(ClientRect());
  PaintBorder(canvas);
}

void TInstrument::PaintBorder(TCanvas& canvas) { iDrawEdge(canvas, ClientRect(), FBorderStyle); }

QStringList TInstrument::ExcludedProperties() const {
  if (FOptionSaveAllProperties) return {"Name"};
  return PlacementProperties();
}

QStringList TInstrument::PlacementProperties() {
  return {"Name",     "Left", "Top",     "Width",   "Height", "Align",       "Cursor",
          "ShowHint", "Tag",  "Visible", "Enabled", "Hint",   "HelpContext", "HelpKeyword"};
}

void TInstrument::SavePropertiesToFile(const QString& fileName) {
  PrefixingErrors("Error Saving Properties - ", [&] {
    QStringList lines{QString("File Type = ") + metaObject()->className()};
    iSavePropertiesToStrings(*this, {}, lines, false, ExcludedProperties());
    SaveLines(fileName, lines);
  });
}

// The file is read before the batch begins. Restoring the old values happens inside the batch, and
// the guard ends it on success and failure alike, so the control is not left with its repaints
// held back.
void TInstrument::LoadPropertiesFromFile(const QString& fileName) {
  PrefixingErrors("Error Loading Properties - ", [&] {
    QStringList lines = ReadLines(fileName);
    BeginUpdate();
    const auto endBatch = qScopeGuard([this] { EndUpdate(); });
    // A bad line must not leave the lines before it applied.
    const TPropertyTextValues before(*this);
    try {
      iLoadPropertiesFromStrings(*this, {}, lines);
    } catch (...) {
      before.Restore();
      throw;
    }
  });
}

// Puts back the earlier value instead of false, so that input handled within other input, such as
// a focus loss during a key press, does not end the outer one's mark. The guard also runs when the
// handler throws.
void TInstrument::AsUser(const std::function<void()>& handler) {
  // A handler may destroy the control.
  const auto restore = qScopeGuard([self = QPointer(this), before = std::exchange(userGenerated, true)] {
    if (self) self->userGenerated = before;
  });
  handler();
}

void TInstrument::AsUserQuietly(const std::function<void()>& handler) {
  IgnoringErrors([&] { AsUser(handler); });
}

void TInstrument::iDoSetFocus() {
  holdsFocus = true;
  Invalidate();
}

void TInstrument::iDoKillFocus() {
  holdsFocus = false;
  Invalidate();
  iMouseUp(mbLeft, {}, 0, 0);
}

void TInstrument::FocusChanged(bool focused) {
  AsUserQuietly([&] { focused ? iDoSetFocus() : iDoKillFocus(); });
}

// Qt asks with ShortcutOverride before it triggers a shortcut; accepting the event makes the key
// arrive as an ordinary key press instead. The hook gets a local copy of the key, so changing it
// has no effect on the event.
bool TInstrument::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    int key = static_cast<QKeyEvent*>(event)->key();
    bool wanted = false;
    iWantSpecialKey(key, wanted);
    if (wanted) {
      event->accept();
      return true;
    }
  }
  return TControl::event(event);
}

void TInstrument::CaptureLost() {
  // Released outside the control, so that nothing counts as clicked.
  AsUserQuietly([&] { iMouseUp(mbLeft, {}, -1, -1); });
  TControl::CaptureLost();
}

// TControl comes first here and the hook second, and both share `key` by reference, so a change
// made by the first is seen by the second. If the first throws, the hook is skipped.
void TInstrument::KeyDown(int& key, TShiftState shift) {
  AsUserQuietly([&] {
    TControl::KeyDown(key, shift);
    iKeyDown(key, shift);
  });
}

void TInstrument::KeyUp(int& key, TShiftState shift) {
  AsUserQuietly([&] {
    TControl::KeyUp(key, shift);
    iKeyUp(key, shift);
  });
}

void TInstrument::KeyPress(QChar& character) {
  AsUserQuietly([&] {
    TControl::KeyPress(character);
    iKeyPress(character);
  });
}

// In contrast to the keys, the hook runs before TControl's handling. An exception from the hook
// therefore also skips that handling, and is then dropped.
void TInstrument::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  AsUserQuietly([&] {
    iMouseDown(button, shift, x, y);
    TControl::MouseDown(button, shift, x, y);
  });
}

void TInstrument::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  AsUserQuietly([&] {
    iMouseUp(button, shift, x, y);
    TControl::MouseUp(button, shift, x, y);
  });
}

// Uses AsUser and not the quiet form, so an exception from a move reaches the caller.
void TInstrument::MouseMove(TShiftState shift, int x, int y) {
  AsUser([&] {
    iMouseMove(shift, x, y);
    TControl::MouseMove(shift, x, y);
  });
}

void TInstrument::DblClick() {
  AsUserQuietly([&] {
    iDoubleClick();
    TControl::DblClick();
  });
}

bool TInstrument::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPosition) {
  return iMouseWheel(wheelDelta, shift, screenPosition);
}
