/*
 * Keeps a picture in two forms: the file's bytes, which are saved unchanged, and the bitmap
 * decoded from them, which is drawn. Files, streams, resources and other pictures all end in Hold,
 * which sets both forms, the corner-keyed copy and the size together. The loading and assigning
 * methods then call PropertyChanged; ReadData does not. The subclasses decide which pictures they
 * accept, what an empty stream means and how a BMP is sized and keyed.
 */
#include "widgets/faders/pictures/Picture.h"

#include <QFileDevice>

#include "platform/Files.h"
#include "widgets/faders/drawing/GpGraphics.h"

void TEncodedPicture::Hold(const QByteArray& fileBytes, const TBitmap& picture) {
  // The order matters: Empty() looks at the decoded bitmap and IsBmp() at the bytes. Bytes that
  // gave no picture are dropped, so they are never saved.
  decoded = picture;
  bytes = Empty() ? QByteArray() : fileBytes;
  // Row Height() - 1 is the lowest, so this is the bottom-left pixel. The keyed copy is made once
  // here, not at each drawing.
  cornerKeyed = IsBmp() ? decoded.Keyed(decoded.Pixel(0, decoded.Height() - 1)) : decoded;
  GetImageSizes();
}

void TEncodedPicture::Decode(const QByteArray& fileBytes) {
  // One byte decides: '<' opens an SVG drawing, and anything else goes to the image decoder.
  const bool isDrawing = fileBytes.startsWith('<');
  Hold(fileBytes, isDrawing ? TBitmap::FromBytes(fileBytes) : TBitmap(DecodeImage(fileBytes)));
}

bool TEncodedPicture::GetImageSizes() {
  // Reads the decoded bitmap, and so undoes a size that GetImageSizesFromFileName has set.
  size = {decoded.Width(), decoded.Height()};
  return !Empty();
}

void TEncodedPicture::Assign(const QObject* source) {
  // The cast of null or of a foreign object gives null, so both empty the picture. Nothing is
  // decoded again for a copy.
  if (const auto* picture = qobject_cast<const TEncodedPicture*>(source); picture && Accepts(*picture))
    Hold(picture->bytes, picture->decoded);
  else
    Hold({}, {});
  PropertyChanged();
  if (!source) emit OnClear(this);
}

void TEncodedPicture::Assign(const TBitmap& source) {
  Hold(source.ToBytes(), source);
  PropertyChanged();
}

bool TEncodedPicture::LoadFromBytes(const QByteArray& fileBytes) {
  // A picture that ignores empty streams keeps its content and reports no change.
  if (fileBytes.isEmpty() && !TakesEmptyStream()) return !Empty();
  Decode(fileBytes);
  PropertyChanged();
  return !Empty();
}

bool TEncodedPicture::LoadFromFile(const QString& fileName) {
  try {
    Decode(ReadFile(fileName));
  } catch (const EFileError&) {
    // A file that cannot be read empties the picture, whereas an unknown resource name leaves it
    // alone.
    Hold({}, {});
  }
  emit OnClear(this);
  PropertyChanged();
  return !Empty();
}

bool TEncodedPicture::LoadFromStream(QIODevice* stream) {
  if (!stream) return !Empty();
  // A seekable stream is read from its start, whatever its position; ReadData instead goes on from
  // where the stream stands.
  if (!stream->isSequential()) stream->seek(0);
  return LoadFromBytes(stream->readAll());
}

bool TEncodedPicture::LoadFromResourceName(const QString& name) {
  try {
    Assign(TBitmap::FromResource(name));
  } catch (const EFileError&) {
    // A name that the program does not have leaves the picture as it is.
  }
  return !Empty();
}

bool TEncodedPicture::LoadFromResourceID(int id) {
  Assign(TBitmap::FromResource(QString::number(id)));
  return !Empty();
}

bool TEncodedPicture::LoadFromURL(const QString& url) {
  const QString scheme = url.section("://", 0, 0).toLower(), name = url.section("://", 1);
  if (name.isEmpty()) return !Empty();
  return scheme == "res" ? LoadFromResourceName(name) : scheme == "file" ? LoadFromFile(name) : !Empty();
}

void TEncodedPicture::SaveToStream(QIODevice* stream) const {
  if (!stream || bytes.isEmpty()) return;
  // A file's buffered write fails only when it is flushed.
  auto* const file = qobject_cast<QFileDevice*>(stream);
  if (stream->write(bytes) != bytes.size() || (file && !file->flush())) throw EException("Stream write error");
}

void TEncodedPicture::ReadData(QIODevice* stream) {
  if (!stream) return;
  const QByteArray fileBytes = stream->readAll();
  if (!fileBytes.isEmpty() || TakesEmptyStream()) Decode(fileBytes);
}

void TEncodedPicture::Draw(TCanvas& canvas, const TRect& rect) const { canvas.StretchDraw(rect, cornerKeyed); }

void TEncodedPicture::DefineProperties(TFiler& filer) {
  const auto read = [this](const TValue& value) {
    // A binary value holds the file's bytes; a text names a resource, and an empty text empties
    // the picture.
    if (value.GetKind() != TValue::Kind::Text) return void(LoadFromBytes(value.AsBinary()));
    Assign(value.AsString().isEmpty() ? TBitmap() : TBitmap::FromResource(value.AsString()));
  };
  filer.DefineProperty(
      "Data", read, [this] { return TValue::Binary(bytes); }, !Empty());
}

bool TGDIPPicture::Accepts(const TEncodedPicture& source) const { return qobject_cast<const TGDIPPicture*>(&source); }

void TGDIPPicture::DrawImageRect(TGPGraphics& graphics, int x, int y, int width, int height) const {
  if (!Empty()) graphics.DrawImageRect(TGPImage(Decoded()), TGPRectF(x, y, width, height));
}

bool TKeyedPicture::GetImageSizesFromFileName(const QString& fileName) {
  if (Empty()) return false;
  // Only the size changes, not the bitmap, and it lasts until the next Hold or GetImageSizes.
  size = ReadImageSize(fileName);
  return !size.isEmpty();
}

void TKeyedPicture::Draw(TCanvas& canvas, const TRect& rect) const {
  // A BMP takes only the top left corner from the rectangle. The corner colour is left out here
  // whatever Transparent says.
  TEncodedPicture::Draw(canvas, IsBmp() ? TRect::Bounds(rect.Left, rect.Top, Width(), Height()) : rect);
}

void TKeyedPicture::GDIPDraw(TGPGraphics& graphics, const TRect& rect) const {
  GDIPDraw(graphics, TGPRectF(rect.TopLeft().ToQt(), IsKeyed() ? Size() : rect.ToQt().size()));
}

void TKeyedPicture::GDIPDraw(TGPGraphics& graphics, const QRectF& rect) const {
  if (IsKeyed())
    graphics.DrawImage(TGPImage(TransparentMode == tmFixed ? Decoded().Keyed(TransparentColor) : CornerKeyed()), rect);
  else if (!Empty())
    graphics.DrawImageRect(TGPImage(Decoded()), rect);
}

void TKeyedPicture::FillRect(TGPGraphics& graphics, const QRectF& rect) const {
  graphics.FillRectangle(TGPTextureBrush(TGPImage(Decoded())), rect);
}

void TKeyedPicture::FillPath(TGPGraphics& graphics, const TGPGraphicsPath& path) const {
  graphics.FillPath(TGPTextureBrush(TGPImage(Decoded())), path);
}

// This and the next three ask the file's bytes, because the decoded bitmap need not have the same
// pixel format. Each call builds a new image.
int TKeyedPicture::PixelFormat() const { return TGPImage(Bytes()).GetPixelFormat(); }

int TKeyedPicture::PixelDepth() const { return TGPImage(Bytes()).GetPixelDepth(); }

bool TKeyedPicture::HasAlpha() const { return TGPImage(Bytes()).HasAlphaChannel(); }

bool TKeyedPicture::HasPalette() const { return TGPImage(Bytes()).HasPalette(); }
