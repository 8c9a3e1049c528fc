/*
 * Adds to the instrument its timer, export to picture files, painting onto foreign surfaces, theme
 * schemes and the binding of properties to OPC items. The exports draw the control afresh through
 * CreateBitmap or DrawToCanvas and encode the result. Schemes and incoming OPC values both reach
 * the control as text paths through SetPropertyByPath. OPC data flows both ways: OPCNewData sets a
 * property from an item, OPCPropertyChanged hands a property's new value to the items, and
 * `opcIncoming` keeps the first from setting off the second.
 */
#include "widgets/plot/core/InstrumentWindow.h"

#include <QBuffer>
#include <QImageWriter>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "platform/Files.h"
#include "platform/Metafile.h"
#include "widgets/plot/core/PropertyText.h"

namespace {

// Both limits are allowed values. The callers check before they draw, so a bad argument costs no
// rendering.
void CheckCompression(int compression, int lowest, int highest) {
  if (compression < lowest || compression > highest)
    throw EException(QString("Compression must be in the range of %1-%2").arg(lowest).arg(highest));
}

}  // namespace

// The items know only the name of the property they are bound to, so they ask here for its kind;
// an unknown or unwritable name leaves `kind` empty.
TInstrumentWindow::TInstrumentWindow(QWidget* parent) : TInstrument(parent) {
  connect(&opcItems, &TOPCItemManager::OnNewData, this, &TInstrumentWindow::OPCNewData);
  opcItems.OnGetType = [this](const QString& name, std::optional<TPropertyKind>& kind) {
    kind = PropertyTypeByName(name);
  };
}

// A call while the timer runs changes nothing, so a new interval needs TimerStop first. With a
// delay of 500 and an interval of 100, the first tick comes after 500 and the later ones every
// 100; with a delay of 0 the interval serves from the start.
void TInstrumentWindow::TimerStart(int firstDelay, int interval) {
  if (TimerRunning() || (firstDelay == 0 && interval == 0)) return;
  if (!timer) {
    timer = std::make_unique<TTimer>();
    connect(timer.get(), &TTimer::OnTimer, this, &TInstrumentWindow::TimerTick);
  }
  timerInterval = interval;
  timer->SetInterval(firstDelay != 0 ? firstDelay : interval);
  timer->SetEnabled(true);
}

void TInstrumentWindow::TimerStop() {
  if (timer) timer->SetEnabled(false);
}

// Replaces the first delay by the regular interval. This comes before the signal, so a handler
// that stops and restarts the timer keeps the interval it sets.
void TInstrumentWindow::TimerTick() {
  timer->SetInterval(timerInterval);
  emit OnInternalTimer(this);
}

// Either the published property or the transparent mode of iPaintToDC suppresses the background,
// and with it the border that is painted along with it.
void TInstrumentWindow::PaintBackGround(TCanvas& canvas, TColor color) {
  if (!FTransparent && !paintingTransparently) TInstrument::PaintBackGround(canvas, color);
}

// The clip is set before the translation and so is given in the painter's own coordinates: at x =
// 20, y = 10 it begins at (20, 10). After the translation the control draws from (0, 0) as usual
// and lands in that area. The state is restored before the lock is released, because the guard was
// created after it.
void TInstrumentWindow::iPaintToDC(int x, int y, QPainter& painter, bool transparent) {
  const TDataLockHeld lock(*this);
  // Somebody else's surface gets the background drawn, not a picture of it. A handler may delete the control with
  // deleteLater and a modal loop run that, so the old state comes back only to a control that lives.
  const auto restore = qScopeGuard([this, alive = QPointer(this), cached = CachedDrawing(),
                                    wasTransparent = std::exchange(paintingTransparently, transparent)] {
    if (!alive) return;
    paintingTransparently = wasTransparent;
    SetCachedDrawing(cached);
  });
  SetCachedDrawing(false);
  TCanvas canvas(painter);
  const TCanvas::Clip clip(canvas, ClientRect().Offset(x, y));
  painter.translate(x, y);
  IgnoringErrors([&] { DrawToCanvas(canvas); });
}

// Encodes for speed, where CreateJPEGImage asks for quality; the range of `compression` is the
// same.
QByteArray TInstrumentWindow::GetBytesJPEG(int compression, bool progressive) {
  CheckCompression(compression, 1, 100);
  return TJPEGImage(CreateBitmap().Image(), compression, progressive, jpBestSpeed).Bytes();
}

std::unique_ptr<TJPEGImage> TInstrumentWindow::CreateJPEGImage(int compression, bool progressive) {
  CheckCompression(compression, 1, 100);
  return std::make_unique<TJPEGImage>(CreateBitmap().Image(), compression, progressive, jpBestQuality);
}

// The factor 11 makes each level survive Qt's rounding down: 1 becomes 11, and 11 * 9 / 91 gives
// 1; 9 becomes 99, and 99 * 9 / 91 gives 9.
QByteArray TInstrumentWindow::GetBytesPNG(int compression) {
  CheckCompression(compression, 0, 9);
  // Qt takes 0 to 100 and makes zlib's level of it by multiplying with 9/91.
  return EncodeImage(CreateBitmap(), "png", [&](QImageWriter& writer) { writer.setCompression(compression * 11); });
}

QByteArray TInstrumentWindow::GetBytesMetaFile() {
  return RecordMetafile(Width(), Height(), "KORVEX44 Editor", [this](TCanvas& canvas) { DrawToCanvas(canvas); });
}

void TInstrumentWindow::SaveImageToMetaFile(const QString& fileName) { SaveFile(fileName, GetBytesMetaFile()); }

void TInstrumentWindow::SaveImageToJPEG(const QString& fileName, int compression, bool progressive) {
  SaveFile(fileName, GetBytesJPEG(compression, progressive));
}

void TInstrumentWindow::SaveImageToPNG(const QString& fileName, int compression) {
  SaveFile(fileName, GetBytesPNG(compression));
}

// The index is checked first because the subscript that follows does no check that could be relied
// on.
QString TInstrumentWindow::GetThemeCategoryName(int categoryIndex) const {
  iCheckIndex(categoryIndex, GetThemeCategoryCount());
  return ThemeCategories()[categoryIndex].Name;
}

int TInstrumentWindow::GetThemeCategorySchemeCount(int categoryIndex) const {
  iCheckIndex(categoryIndex, GetThemeCategoryCount());
  return static_cast<int>(ThemeCategories()[categoryIndex].Schemes.size());
}

QString TInstrumentWindow::GetThemeCategorySchemeName(int categoryIndex, int schemeIndex) const {
  return themes.Scheme(categoryIndex, schemeIndex).Name;
}

bool TInstrumentWindow::GetThemeCategorySchemeIsUser(int categoryIndex, int schemeIndex) const {
  return themes.Scheme(categoryIndex, schemeIndex).IsUser();
}

// With the prefix "Axis", the path "axis.Color" sets "Color" on the instance, while "AxisWidth" is
// ignored because no dot follows the prefix. A blank prefix passes the whole path on.
void TInstrumentWindow::SetPropertyByPath(QObject& instance, const QString& prefix, const QVariant& value,
                                          const QString& path) {
  const QString head = prefix.trimmed();
  if (head.isEmpty()) return ::SetPropertyByPath(instance, path, value);
  if (path.startsWith(head + '.', Qt::CaseInsensitive)) ::SetPropertyByPath(instance, path.mid(head.size() + 1), value);
}

// The old values are recorded before the first line is applied, and after a failure they are put
// back and the exception goes on to the caller. Lines that yield no path are skipped.
void TInstrumentWindow::ApplyScheme(int categoryIndex, int schemeIndex) {
  const TPlotScheme& scheme = themes.Scheme(categoryIndex, schemeIndex);
  // A bad value must not leave the lines before it applied.
  const TPropertyTextValues before(*this);
  try {
    for (const QString& line : *scheme.Lines) {
      QString path, value;
      SplitSchemeLine(line, path, value);
      if (!path.isEmpty()) SetPropertyByPath(*this, {}, value, path);
    }
  } catch (...) {
    before.Restore();
    throw;
  }
}

// Stores the OPC items under a name of their own beside the published properties. The last
// argument is worked out now, when the properties are defined.
void TInstrumentWindow::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "OPCItems", [this](const TValue& value) { opcItems.ReadFromStream(value); },
      [this] { return opcItems.WriteToStream(); }, opcItems.DoWriteToStream());
}

// Data of bad quality leaves the property as it is, though both signals are still sent. With good
// quality, OPCIncomingHook is asked first, and the property is set by its path only if the hook
// returns false.
void TInstrumentWindow::OPCNewData(TOPCItem* item) {
  const QString path = item->PropertyName();
  if (path.isEmpty()) return;
  const int index = opcItems.FindIndex(*item);
  const bool good = item->QualityGood();
  QVariant value = item->Data();
  emit OnBeforeNewOPCData(this, index, value);
  const QScopedValueRollback incoming(opcIncoming, true);
  if (good && !OPCIncomingHook(path, value)) SetPropertyByPath(*this, {}, value, path);
  emit OnNewOPCData(this, index);
}

// The exchange uses up the mark left by OPCNewData, so a value that has just come from an item is
// not sent back. Otherwise every active item bound to the name, ignoring case, receives the value,
// not just the first.
bool TInstrumentWindow::OPCPropertyChanged(const QString& propertyName, const QVariant& value) {
  if (std::exchange(opcIncoming, false)) return false;
  bool taken = false;
  for (int i = 0; i < opcItems.Count(); ++i) {
    TOPCItem& item = opcItems.Item(i);
    if (item.PropertyName().compare(propertyName, Qt::CaseInsensitive) != 0 || !item.Active()) continue;
    item.SetData(value);
    taken = true;
  }
  return taken;
}
