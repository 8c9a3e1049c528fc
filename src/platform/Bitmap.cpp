/*
 * Holds pictures as plain pixels or as an SVG drawing, renders them, and keeps numbered lists of
 * them that can be saved and loaded. While a TBitmap has a drawing, its size, pixels and bytes
 * come from there; otherwise they come from image, in premultiplied ARGB. Copies share one
 * Drawing, and with it the cache of rendered sizes, until MutableImage turns a copy into pixels of
 * its own. TImageList stores its pictures through ToBytes and FromBytes of TBitmap and reports its
 * changes with PropertyChanged.
 */
#include "platform/Bitmap.h"

#include <QBuffer>
#include <QDataStream>
#include <QPainter>
#include <QSvgRenderer>
#include <map>

#include "platform/Canvas.h"
#include "platform/Files.h"

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

QImage BlankImage(QSize pixels) {
  QImage image(pixels, kFormat);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace

/// An SVG document and the sizes at which it has been rendered.
class TBitmap::Drawing {
 public:
  explicit Drawing(const QByteArray& svg) : source(svg), renderer(svg) {
    const QByteArray mark = "data-slice=\"";
    // atoi stops at the closing quote. Without the attribute slice stays 0 and the drawing is
    // stretched as a whole.
    if (const qsizetype at = svg.indexOf(mark); at >= 0) slice = std::atoi(svg.constData() + at + mark.size());
  }

  bool IsValid() const { return renderer.isValid(); }
  QSize Size() const { return renderer.defaultSize(); }
  const QByteArray& Source() const { return source; }
  const QImage& Natural() {
    if (natural.isNull()) natural = RenderWhole(Size());
    return natural;
  }

  const QImage& At(QSize size, double scale) {
    // Resizing a window stretches its cards through every size on the way.
    constexpr std::size_t kMostSizes = 48;
    const std::tuple key{size.width(), size.height(), scale};
    if (const auto found = rendered.find(key); found != rendered.end()) return found->second;
    // Dropping everything bounds the memory, and a size still in use is simply rendered again. It
    // also ends the life of images that earlier calls returned by reference, so callers should not
    // keep those.
    if (rendered.size() >= kMostSizes) rendered.clear();
    return rendered[key] = slice > 0 ? RenderSliced(size * scale, scale) : RenderWhole(size * scale);
  }

 private:
  QImage RenderWhole(QSize pixels) {
    QImage image = BlankImage(pixels);
    if (image.isNull()) return image;
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
  }

  // Renders the drawing once at its natural size and copies it in nine cells: corners unscaled,
  // edges stretched one way, the middle both ways. With a slice of 6 at scale 1, a drawing 20 wide
  // shown 100 wide maps columns 0-6, 6-14 and 14-20 to 0-6, 6-94 and 94-100.
  QImage RenderSliced(QSize pixels, double scale) {
    const QImage whole = scale == 1 ? Natural() : RenderWhole(Size() * scale);
    QImage image = BlankImage(pixels);
    if (image.isNull()) return image;
    // In a target too small for two full edges, each takes at most half. At 8 pixels wide a slice
    // of 6 shrinks to 4, and the empty middle column is skipped below.
    const int edge = std::min({Round(slice * scale), pixels.width() / 2, pixels.height() / 2});
    const auto cell = [edge](QSize size, int column, int row) {
      const int xs[] = {0, edge, size.width() - edge, size.width()};
      const int ys[] = {0, edge, size.height() - edge, size.height()};
      return TRect{xs[column], ys[row], xs[column + 1], ys[row + 1]}.ToQt();
    };
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        if (const QRect target = cell(pixels, column, row); !target.isEmpty())
          painter.drawImage(target, whole, cell(whole.size(), column, row));
    return image;
  }

  QByteArray source;
  QSvgRenderer renderer;
  int slice = 0;
  QImage natural;
  std::map<std::tuple<int, int, double>, QImage> rendered;
};

TBitmap::TBitmap(int width, int height, double scale) {
  if (width <= 0 || height <= 0) return;
  image = BlankImage(QSize(width, height) * scale);
  image.setDevicePixelRatio(scale);
}

TBitmap::TBitmap(QImage pixels) {
  // The colour table has to be read first, because the conversion to full colour drops it.
  for (const QRgb entry : pixels.colorTable()) palette.push_back(FromQColor(QColor::fromRgb(entry)));
  image = std::move(pixels).convertToFormat(kFormat);
}

TBitmap TBitmap::FromResource(const QString& name) {
  // The cache lives until the program ends and is keyed by the full name, so each colour of a
  // drawing has its own entry. A picture that fails to load is not entered, and the next call
  // tries again.
  static auto& pictures = *new std::map<QString, TBitmap>;
  if (const auto found = pictures.find(name); found != pictures.end()) return found->second;
  const qsizetype mark = name.indexOf('#');
  QByteArray bytes = ReadFile(":/pictures/" + name.left(mark));
  // Only the part from the mark on is inserted, including the #. For "button-up.svg#3D8BFD" the
  // mark is at 13: the file is "button-up.svg" and the colour "#3D8BFD". Without a mark, left(-1)
  // yields the whole name.
  if (mark >= 0) bytes.replace("currentColor", name.mid(mark).toLatin1());
  const TBitmap picture = FromBytes(bytes);
  if (picture.Empty()) throw EFileError("Cannot decode picture " + name);
  return pictures[name] = picture;
}

TBitmap TBitmap::FromBytes(const QByteArray& bytes) {
  // The first byte decides: markup is parsed as SVG, anything else goes to Qt's image decoders.
  // Either way a failure gives an empty picture, not an exception.
  if (!bytes.startsWith('<')) return TBitmap(QImage::fromData(bytes));
  TBitmap picture;
  if (auto svg = std::make_shared<Drawing>(bytes); svg->IsValid()) picture.drawing = std::move(svg);
  return picture;
}

QByteArray TBitmap::ToBytes() const {
  if (drawing) return drawing->Source();
  QBuffer buffer;
  if (!Empty()) image.save(&buffer, "PNG");
  return buffer.data();
}

bool TBitmap::operator==(const TBitmap& other) const {
  return drawing == other.drawing && image.cacheKey() == other.image.cacheKey();
}

int TBitmap::Width() const { return drawing ? drawing->Size().width() : Round(image.deviceIndependentSize().width()); }

int TBitmap::Height() const {
  return drawing ? drawing->Size().height() : Round(image.deviceIndependentSize().height());
}

const QImage& TBitmap::Image() const { return drawing ? drawing->Natural() : image; }

QImage& TBitmap::MutableImage() {
  // The exchanged pointer lives to the end of the statement, so the pixels are copied before this
  // picture lets go of the drawing. Other copies keep theirs.
  if (drawing) image = std::exchange(drawing, nullptr)->Natural();
  return image;
}

TColor TBitmap::Pixel(int x, int y) const {
  const QImage& pixels = Image();
  // Coordinates are logical: at two device pixels per unit, (3, 1) reads the pixel at (6, 2).
  const QPoint at(Trunc(x * pixels.devicePixelRatio()), Trunc(y * pixels.devicePixelRatio()));
  if (!pixels.valid(at) || qAlpha(pixels.pixel(at)) == 0) return clNone;
  return FromQColor(pixels.pixelColor(at));
}

TBitmap TBitmap::Keyed(TColor color) const {
  if (drawing || color == clNone) return *this;
  TBitmap keyed = *this;
  // The key has full alpha, so translucent pixels of the same colour stay. Opaque pixels look
  // alike premultiplied or not, which makes the plain comparison valid.
  const QRgb key = ToQColor(color).rgb();
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(keyed.image.scanLine(y));
    std::replace(row, row + image.width(), key, QRgb{0});
  }
  return keyed;
}

void TBitmap::Draw(QPainter& painter, const TRect& target) const {
  if (Empty() || target.IsEmpty()) return;
  const QSize size(target.Width(), target.Height());
  // A drawing is rendered in device pixels for exactly this size, so a target of 100 by 40 at
  // ratio 2 gets an image of 200 by 80. Plain pixels are scaled by the painter.
  painter.drawImage(target.ToQtF(), drawing ? drawing->At(size, painter.device()->devicePixelRatio()) : image);
}

REGISTER_CLASS(TImageList);

int TImageList::Add(const TBitmap& picture) {
  pictures.push_back(picture);
  PropertyChanged();
  return Count() - 1;
}

void TImageList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  pictures.erase(pictures.begin() + index);
  PropertyChanged();
}

void TImageList::Clear() {
  pictures.clear();
  PropertyChanged();
}

TBitmap TImageList::Picture(int index) const { return index >= 0 && index < Count() ? pictures[index] : TBitmap(); }

void TImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) const {
  QPainter& painter = canvas.Painter();
  const double opacity = painter.opacity();
  // Fading multiplies the opacity already set, so 0.5 becomes 0.175, and the old value is put back
  // after drawing.
  if (!enabled) painter.setOpacity(opacity * 0.35);
  canvas.StretchDraw(TRect::Bounds(x, y, FWidth, FHeight), Picture(index));
  painter.setOpacity(opacity);
}

QByteArray TImageList::ToBytes() const {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << FWidth << FHeight << Count();
  for (const TBitmap& picture : pictures) out << picture.ToBytes();
  return bytes;
}

// Reads into locals first, so an exception leaves the list as it was. The loop ends at the first
// failed read, whatever count the stream claims. A picture that cannot be decoded keeps its place
// as an empty one, so later indexes do not move.
void TImageList::FromBytes(const QByteArray& bytes) {
  QDataStream in(bytes);
  int width = 0, height = 0, count = 0;
  in >> width >> height >> count;
  std::vector<TBitmap> read;
  for (QByteArray file; std::ssize(read) < count && in.status() == QDataStream::Ok;) {
    in >> file;
    read.push_back(TBitmap::FromBytes(file));
  }
  if (in.status() != QDataStream::Ok) throw EReadError("Failed to read ImageList data from stream");
  FWidth = width;
  FHeight = height;
  pictures = std::move(read);
  PropertyChanged();
}

void TImageList::DefineProperties(TFiler& filer) {
  // Reads two forms but writes one. Bytes replace the whole list, while names are appended to it;
  // saving produces bytes, and nothing for an empty list.
  filer.DefineProperty(
      "Pictures",
      [this](const TValue& value) {
        if (value.GetKind() == TValue::Kind::Binary) return FromBytes(value.AsBinary());
        // Every name is looked up before the first picture is added, so that a missing one adds none.
        std::vector<TBitmap> named;
        for (const QString& name : value.AsStrings()) named.push_back(TBitmap::FromResource(name));
        for (const TBitmap& picture : named) Add(picture);
      },
      [this] { return TValue::Binary(ToBytes()); }, Count() > 0);
}
