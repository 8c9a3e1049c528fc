/*
 * Turns painting on a canvas into the bytes of an enhanced metafile. RecordMetafile hands the
 * canvas a device whose paint engine appends one record after another to a byte array, while begin
 * and end write the records that frame the drawing. Shapes end up in Draw and pictures in
 * drawPixmap, and both bring the clipping up to date before they write. The header holds the total
 * size and the record count, so File makes it last and puts it in front, once painting has ended.
 */
#include "platform/Metafile.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QtEndian>
#include <bit>

namespace {

/// A record is its type, its size in bytes and then its fields, all as little-endian 32-bit words.
using Words = QList<qint32>;

// These numbers are written to the file as they are and belong to the EMF format, so they cannot
// be renumbered.
enum RecordType {
  kHeader = 1,
  kPolyPolyline = 7,
  kPolyPolygon = 8,
  kSetWindowExtent = 9,
  kSetViewportExtent = 11,
  kEndOfFile = 14,
  kSetMapMode = 17,
  kSetBackgroundMode = 18,
  kSetPolyFillMode = 19,
  kSaveState = 33,
  kRestoreState = 34,
  kSelectObject = 37,
  kCreatePen = 38,
  kCreateBrush = 39,
  kDeleteObject = 40,
  kBeginPath = 59,
  kEndPath = 60,
  kSelectClipPath = 67,
  kAlphaBlend = 114,
};

constexpr int kDpi = 96;
// A point at 2.5 pixels is written as 40.
constexpr int kUnitsPerPixel = 16;  // coordinates are integers, and letters need finer ones than pixels
constexpr qint32 kObject = 1;       // the one handle, for the pen or the brush in use
// Handles with the top bit set name stock objects, which are selected without being created or
// deleted. They do not fit a signed literal, hence the cast.
constexpr qint32 kNullBrush = std::bit_cast<qint32>(0x80000005), kNullPen = std::bit_cast<qint32>(0x80000008);

QByteArray Pack(const Words& words) {
  QByteArray bytes(words.size() * 4, Qt::Uninitialized);
  qToLittleEndian<qint32>(words.constData(), words.size(), bytes.data());
  return bytes;
}

// The size counts the two leading words as well: a record with one field and no tail is 8 + 4 = 12
// bytes. The size must be a multiple of four, so a caller pads its tail beforehand.
QByteArray Record(RecordType type, const Words& fields, const QByteArray& tail = {}) {
  return Pack(Words{type, static_cast<qint32>(8 + 4 * fields.size() + tail.size())} + fields) + tail;
}

/// Style, colour and hatch.
Words BrushFields(const QBrush& brush) {
  // The position in this list is the hatch number written to the file, so the order matters.
  constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                         Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  constexpr qint32 kSolid = 0, kHatched = 2;
  // A style that is not listed, such as a gradient, gives 6, the length of the list, and is
  // written as a solid brush of the brush's colour.
  const auto hatch = static_cast<qint32>(std::ranges::find(kHatches, brush.style()) - kHatches);
  const bool hatched = hatch < std::ssize(kHatches);
  return {hatched ? kHatched : kSolid, FromQColor(brush.color()), hatched ? hatch : 0};
}

/// Style, width (as a point) and colour. Only a hairline, of width 0, can have dashes.
Words PenFields(const QPen& pen) {
  // Qt counts its line styles from 1 for solid and the file from 0, in the same order: DashLine,
  // 2, becomes 1. A custom pattern has no counterpart and becomes dots.
  const qint32 style = pen.style() == Qt::CustomDashLine ? psDot : pen.style() - Qt::SolidLine;
  // A dashed pen of up to one pixel becomes a hairline to keep its dashes; a solid one of one
  // pixel is 16 units wide.
  const qint32 width = style != psSolid && pen.widthF() <= 1 ? 0 : Round(pen.widthF() * kUnitsPerPixel);
  return {style, width, 0, FromQColor(pen.color())};
}

/// Turns everything that a painter draws into filled and stroked polygons, and pictures.
class MetafileEngine : public QPaintEngine {
 public:
  // Claiming all features keeps Qt from emulating any, so transformations are left to ToUnits.
  // Shapes without an override here come through the base class's defaults as paths or polygons.
  explicit MetafileEngine(QSize size) : QPaintEngine(AllFeatures), size(size) {}

  QByteArray File(const QString& creator, const QString& title) const {
    constexpr qint32 kHeaderSize = 88, kSignature = 0x464D4520, kVersion = 0x10000, kHundredthsMmPerInch = 2540;
    // The count takes in the three terminators but not the padding: "Ab" and "Cd" make 7
    // characters, padded to 8 so that the text fills whole words.
    QString names = creator + QChar() + title + QChar() + QChar();
    const auto nameLength = static_cast<qint32>(names.size());
    names.resize((nameLength + 1) / 2 * 2, QChar());
    QByteArray text(names.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(names.utf16(), names.size(), text.data());

    const Words frame{0, 0, size.width() * kHundredthsMmPerInch / kDpi, size.height() * kHundredthsMmPerInch / kDpi};
    const auto fileSize = static_cast<qint32>(kHeaderSize + text.size() + records.size());
    // The header counts itself, which Add has not seen, and handle 0 is reserved, so one object
    // takes a table of two. The text starts right after the 88 bytes of fixed fields.
    const Words counts{kSignature, kVersion, fileSize, recordCount + 1, kObject + 1, nameLength, kHeaderSize, 0};
    const Words tenInchScreen{10 * kDpi, 10 * kDpi, 254, 254};  // in pixels and in millimetres
    return Record(kHeader, Bounds() + frame + counts + tenInchScreen, text) + records;
  }

  // Sets 16 units to the pixel and selects no pen and no brush. The state is saved last, because
  // UpdateClip comes back to it to drop a clip and must find all of this in place.
  bool begin(QPaintDevice*) override {
    constexpr qint32 kAnisotropic = 8, kTransparent = 1;
    Add(kSetMapMode, {kAnisotropic});
    Add(kSetWindowExtent, {kUnitsPerPixel, kUnitsPerPixel});
    Add(kSetViewportExtent, {1, 1});
    Add(kSetBackgroundMode, {kTransparent});
    Add(kSelectObject, {kNullPen});
    Add(kSelectObject, {kNullBrush});
    Add(kSaveState);
    return true;
  }

  // One saved state is open at this point, from begin or from the last UpdateClip, and is closed
  // here.
  bool end() override {
    Add(kRestoreState, {-1});
    Add(kEndOfFile, {0, 16, 20});  // no palette, where it would be, and the record's own size
    return true;
  }

  Type type() const override { return User; }

  // Just notes the change; the next drawing writes the clip, so changes with nothing drawn between
  // them cost no records. Pen, brush and transformation are read afresh at each drawing.
  void updateState(const QPaintEngineState& changed) override {
    if (changed.state() & (DirtyClipEnabled | DirtyClipPath | DirtyClipRegion)) clipChanged = true;
  }

  void drawPath(const QPainterPath& path) override { Draw(path, state->brush()); }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPainterPath path;
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    path.addPolygon(QList<QPointF>(points, points + count));
    if (mode != PolylineMode) path.closeSubpath();
    Draw(path, mode == PolylineMode ? QBrush() : state->brush());
  }

  void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
    constexpr qint32 kPerPixelAlpha = 0x01FF0000, kFieldsEnd = 108, kInfoSize = 40, kOnePlaneOf32Bits = 0x200001;
    constexpr auto kOne = std::bit_cast<qint32>(1.0f);
    // Blending expects premultiplied colours, and a bitmap of positive height stores its bottom
    // row first, hence the flip.
    const QImage image =
        pixmap.toImage().copy(source.toRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied).mirrored();
    if (image.isNull()) return;
    const auto bitsSize = static_cast<qint32>(image.sizeInBytes());
    QByteArray bits(bitsSize, Qt::Uninitialized);
    qToLittleEndian<quint32>(image.constBits(), bitsSize / 4, bits.data());
    const QRect to = ToUnits().mapRect(target).toRect();
    const Words placement{to.x(), to.y(), to.width(), to.height(), kPerPixelAlpha, 0, 0, kOne, 0, 0, kOne, 0, 0, 0, 0};
    // The fixed fields take 8 + 16 + 60 + 24 = 108 bytes, so the bitmap header starts at 108 and
    // the pixels at 148. Adding a field to the record moves both.
    const Words layout{kFieldsEnd, kInfoSize, kFieldsEnd + kInfoSize, bitsSize, image.width(), image.height()};
    const Words info{kInfoSize, image.width(), image.height(), kOnePlaneOf32Bits, 0, bitsSize, 0, 0, 0, 0};
    UpdateClip();
    Add(kAlphaBlend, Bounds() + placement + layout + info, bits);
  }

 private:
  // The whole drawing in pixels, with inclusive edges: a width of 100 gives 0 to 99.
  Words Bounds() const { return {0, 0, size.width() - 1, size.height() - 1}; }
  // The left factor applies first: the painter's transformation, then the scaling to units.
  QTransform ToUnits() const {
    return painter()->combinedTransform() * QTransform::fromScale(kUnitsPerPixel, kUnitsPerPixel);
  }

  // Records must be appended through here, or the count in the header no longer matches.
  void Add(RecordType recordType, const Words& fields = {}, const QByteArray& tail = {}) {
    records += Record(recordType, fields, tail);
    ++recordCount;
  }

  // Writes each subpath as one polygon: the counts of points come first, then all points together.
  // Curves are flattened after scaling, so they keep the finer units. The shift is in units.
  void AddPolygons(RecordType recordType, const QPainterPath& path, int shift = 0) {
    // Keeps coordinates within 32 bits after rounding; the limit is 4194304 pixels either way.
    constexpr double kFarOutside = 1 << 26;
    Words counts, points;
    for (const QPolygonF& polygon : path.toSubpathPolygons(ToUnits())) {
      counts.append(static_cast<qint32>(polygon.size()));
      for (const QPointF& point : polygon)
        for (const double value : {point.x(), point.y()})
          points.append(Round(std::clamp(value + shift, -kFarOutside, kFarOutside)));
    }
    if (counts.isEmpty()) return;
    Add(recordType,
        Bounds() + Words{static_cast<qint32>(counts.size()), static_cast<qint32>(points.size() / 2)} + counts + points);
  }

  // Restoring drops the old clip, and saving at once keeps exactly one state open for the next
  // change and for end. The restore also undoes the fill mode, so Draw sets that afterwards.
  void UpdateClip() {
    constexpr qint32 kReplace = 5;
    if (!std::exchange(clipChanged, false)) return;
    Add(kRestoreState, {-1});
    Add(kSaveState);
    if (!painter()->hasClipping()) return;
    Add(kBeginPath);
    AddPolygons(kPolyPolygon, painter()->clipPath());
    Add(kEndPath);
    Add(kSelectClipPath, {kReplace});
  }

  // The null object must be of the same kind as the created one. It is selected before the
  // deletion because an object in use cannot be deleted, and the freed handle serves the next
  // call.
  void WithObject(RecordType create, const Words& fields, qint32 nullObject, const std::function<void()>& draw) {
    Add(create, Words{kObject} + fields);
    Add(kSelectObject, {kObject});
    draw();
    Add(kSelectObject, {nullObject});
    Add(kDeleteObject, {kObject});
  }

  // Fills first, so that the outline lies on top of the filling.
  void Draw(const QPainterPath& path, const QBrush& brush) {
    UpdateClip();
    if (brush.style() != Qt::NoBrush && brush.color().alpha() != 0) {
      Add(kSetPolyFillMode, {path.fillRule() == Qt::WindingFill ? 2 : 1});
      WithObject(kCreateBrush, BrushFields(brush), kNullBrush, [&] { AddPolygons(kPolyPolygon, path); });
    }
    // A line runs through the middle of the pixels that its coordinates name.
    if (const QPen pen = state->pen(); pen.style() != Qt::NoPen)
      WithObject(kCreatePen, PenFields(pen), kNullPen, [&] { AddPolygons(kPolyPolyline, path, kUnitsPerPixel / 2); });
  }

  QSize size;
  QByteArray records;
  qint32 recordCount = 0;
  bool clipChanged = false;
};

class MetafileDevice : public QPaintDevice {
 public:
  explicit MetafileDevice(QSize size) : Engine(size), size(size) {}
  QPaintEngine* paintEngine() const override { return &Engine; }

  // Mutable because paintEngine is const in Qt but has to return an engine that can be written to.
  mutable MetafileEngine Engine;

 private:
  int metric(PaintDeviceMetric which) const override {
    switch (which) {
      case PdmWidth:
        return size.width();
      case PdmHeight:
        return size.height();
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        // A fixed resolution makes fonts sized in points come out alike whatever the screen.
        return kDpi;
      default:
        return 0;
    }
  }

  QSize size;
};

}  // namespace

QByteArray RecordMetafile(int width, int height, const QString& creator, const std::function<void(TCanvas&)>& draw,
                          const QString& title) {
  MetafileDevice device({width, height});
  {
    // The block ends the canvas before File runs, since the closing records must be in the array
    // and in the count by then.
    TCanvas canvas(&device);
    draw(canvas);
  }
  return device.Engine.File(creator, title);
}
