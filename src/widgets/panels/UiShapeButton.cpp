#include "widgets/panels/UiShapeButton.h"

#include <QDataStream>
#include <QHelpEvent>
#include <QtEndian>

#include "widgets/panels/UiBitmaps.h"
#include "widgets/panels/UiColors.h"
#include "widgets/panels/UiText.h"

REGISTER_CLASS(TUiShapeButton);

namespace {

constexpr int kAutoSizeMargin = 4;
constexpr int kBmpHeaderSize = 54;

/// The shape of a picture: its pixels that are not of the transparent colour.
QRegion MakeTransparentMask(const TBitmap& picture, TColor transparentColor) {
  const TBitmap keyed = picture.Keyed(transparentColor);
  QRegion region;
  for (int y = 0; y < keyed.Height(); ++y) {
    for (int x = 0; x < keyed.Width(); ++x) {
      const int start = x;
      while (keyed.Pixel(x, y) != clNone) ++x;
      if (x > start) region += QRect(start, y, x - start, 1);
    }
  }
  return region;
}

/// The ring of a bevel around `current`: where the shape lands when it is moved along one half of the square of that
/// radius, the right column and bottom row or the rest, outside what `current` already covers.
QRegion MakeEdgeMask(const QRegion& shape, const QRegion& current, int radius, bool lowerRight) {
  QRegion swept;
  for (int y = -radius; y <= radius; ++y)
    for (int x = -radius; x <= radius; ++x)
      if (std::max(std::abs(x), std::abs(y)) == radius && (x == radius || y == radius) == lowerRight)
        swept += shape.translated(x, y);
  return swept - current;
}

/// A BMP file with 32 bits a pixel and its rows from the bottom up. The fourth byte is the alpha.
QByteArray ToBmp(const TBitmap& picture) {
  const QImage image = picture.Image().convertToFormat(QImage::Format_ARGB32);
  const qint32 pixelBytes = 4 * image.width() * image.height();
  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint8{'B'} << quint8{'M'} << kBmpHeaderSize + pixelBytes << 0 << kBmpHeaderSize;
  out << 40 << image.width() << image.height() << quint16{1} << quint16{32} << 0 << pixelBytes << 0 << 0 << 0 << 0;
  for (int y = image.height() - 1; y >= 0; --y)
    for (int x = 0; x < image.width(); ++x) out << image.pixel(x, y);
  return file;
}

TBitmap FromBmp(const QByteArray& file) {
  const TBitmap opaque = TBitmap::FromBytes(file);
  if (opaque.Empty() && !file.isEmpty()) throw EConvertError("Bitmap image is not valid");
  // The image codec ignores the fourth byte. Files in which it is 0 throughout have no alpha.
  const QSize size = opaque.Image().size();
  if (!file.startsWith("BM") || file.size() != kBmpHeaderSize + qsizetype{4} * size.width() * size.height())
    return opaque;
  QImage image = opaque.Image().convertToFormat(QImage::Format_ARGB32);
  const bool bottomUp = qFromLittleEndian<qint32>(file.data() + 22) > 0;
  bool hasAlpha = false;
  for (int row = 0, at = kBmpHeaderSize; row < size.height(); ++row) {
    for (int x = 0; x < size.width(); ++x, at += 4) {
      const auto pixel = qFromLittleEndian<QRgb>(file.data() + at);
      hasAlpha |= qAlpha(pixel) != 0;
      image.setPixel(x, bottomUp ? size.height() - 1 - row : row, pixel);
    }
  }
  const bool hasFourBytes = qFromLittleEndian<quint16>(file.data() + 28) == 32;
  return hasFourBytes && hasAlpha ? TBitmap(image) : opaque;
}

}  // namespace

TUiShapeButton::TUiShapeButton(QWidget* parent) : TControl(parent) {
  ClickEvents = DoubleClicks = false;
  SetSize(80, 80);
}

void TUiShapeButton::SetBevelWidth(int value) {
  value = std::clamp(value, 0, 2);
  if (std::exchange(FBevelWidth, value) != value) BitmapChanged();
}

void TUiShapeButton::SetCaptionX(int value) { SetCaptionXY(value, FCaptionY); }
void TUiShapeButton::SetCaptionY(int value) { SetCaptionXY(FCaptionX, value); }

void TUiShapeButton::SetCaptionXY(int x, int y) {
  if (x == FCaptionX && y == FCaptionY) return;
  FCaptionX = x;
  FCaptionY = y;
  FCaptionPosition = cpXY;
  ApplyMask();
}

void TUiShapeButton::SetBitmapUp(const TBitmap& picture) {
  bitmapUp = picture;
  ApplyMask();
}

void TUiShapeButton::SetBitmapDown(const TBitmap& picture) {
  bitmapDown = picture;
  ApplyMask();
}

void TUiShapeButton::SetBounds(int left, int top, int width, int height) {
  if (FAutoSize && !Loading() && !FBitmap.Empty()) {
    width = FBitmap.Width() + kAutoSizeMargin;
    height = FBitmap.Height() + kAutoSizeMargin;
  }
  TControl::SetBounds(left, top, width, height);
}

void TUiShapeButton::Resized() {
  ApplyMask();
  TControl::Resized();
}

void TUiShapeButton::DefineProperties(TFiler& filer) {
  for (const auto& [name, picture] : {std::pair("BitmapUp", &bitmapUp), std::pair("BitmapDown", &bitmapDown)})
    filer.DefineProperty(
        name, [picture = picture](const TValue& value) { *picture = FromBmp(value.AsBinary()); },
        [picture = picture] { return TValue::Binary(ToBmp(*picture)); }, !picture->Empty());
}

bool TUiShapeButton::IsStored(const char* propertyName) const {
  // Reading either coordinate back would switch a centred caption to cpXY.
  const bool isCoordinate = qstrcmp(propertyName, "CaptionX") == 0 || qstrcmp(propertyName, "CaptionY") == 0;
  return isCoordinate ? FCaptionPosition == cpXY : TControl::IsStored(propertyName);
}

void TUiShapeButton::Loaded() { bitmapUp.Empty() ? BitmapChanged() : BuildHitMask(); }

void TUiShapeButton::BitmapChanged() {
  // A drawing has its own alpha, and keying leaves it as it is.
  const TColor corner = FBitmap.Pixel(0, FBitmap.Height() - 1);
  transparentColor = FBitmap.Keyed(corner) == FBitmap ? clNone : corner;
  if (Loading()) return;
  SetSize(Width(), Height());
  bitmapUp = BuildBevelImage(false);
  bitmapDown = BuildBevelImage(true);
  BuildHitMask();
}

TBitmap TUiShapeButton::BuildBevelImage(bool down) const {
  const bool bordered = FBorderStyle == TBorderStyle::bsSingle;
  const int rings = FBevelWidth + (bordered ? 1 : 0);
  TBitmap image = FBitmap;
  if (rings == 0 || image.Empty()) return image;
  const QRegion shape = MakeTransparentMask(FBitmap, transparentColor);
  QRegion covered = shape;
  {
    TCanvas canvas(image);
    for (int ring = 1; ring <= rings; ++ring) {
      const QRegion before = covered;
      for (const bool lowerRight : {true, false}) {
        if (down && lowerRight && ring == rings) continue;
        const TColor color = bordered && ring == rings ? FBorderColor : BevelColor(down, lowerRight);
        const QRegion edge = MakeEdgeMask(shape, before, ring, lowerRight);
        for (const QRect& part : edge) canvas.FillRect(TRect::From(part), color);
        covered += edge;
      }
    }
  }
  return image;
}

TColor TUiShapeButton::BevelColor(bool down, bool lowerRight) const {
  if (lowerRight != down) return FBevelShadowColor;
  // A highlight in the transparent colour would vanish.
  const bool vanishes = ColorToRGB(FBevelHighlightColor) == transparentColor;
  return vanishes ? DarkenColor(FBevelHighlightColor, 1) : FBevelHighlightColor;
}

void TUiShapeButton::BuildHitMask() {
  hitMask.reset();
  if (!FBitmap.Empty())
    hitMask = MakeTransparentMask(FBitmap, transparentColor) + MakeTransparentMask(bitmapUp, transparentColor);
  ApplyMask();
}

/// The widget's mask routes the mouse, but it also clips the painting, so it must hold all that is drawn.
void TUiShapeButton::ApplyMask() {
  update();
  if (!FPreciseClick || !hitMask || pressed) return clearMask();
  // An empty region would mean no mask at all.
  setMask(*hitMask + GetCaptionRect(FFont, FCaption).ToQt() + QRect(-1, -1, 1, 1));
}

TRect TUiShapeButton::GetCaptionRect(const TFont& font, const QString& text) const {
  if (text.isEmpty()) return {};
  // Centred, it is the text's own rectangle in the middle, as the mask must not take in the whole button.
  const TRect measured = TCanvas::MeasureText(font, text, {0, 0, Width(), 0}, dtSingleLine);
  if (FCaptionPosition == cpXY) return measured.Offset(FCaptionX, FCaptionY);
  return measured.Offset((Width() - measured.Width()) / 2, (Height() - measured.Height()) / 2);
}

void TUiShapeButton::DrawCaptionText(TCanvas& canvas, const QString& text, TButtonState state,
                                     const TRect& rect) const {
  const int shift = state == TButtonState::bsDown ? 1 : 0;
  DrawCenteredText(canvas, text, rect.Offset(shift, shift));
}

void TUiShapeButton::Paint(TCanvas& canvas) {
  const TBitmap& image = pressed ? bitmapDown : bitmapUp;
  const int shift = pressed ? 1 : 0;
  DrawTransparentBitmap(canvas, image, image.Rect().Offset(shift, shift), transparentColor);
  if (FCaption.isEmpty()) return;
  DrawCaptionText(canvas, FCaption, pressed ? TButtonState::bsDown : TButtonState::bsUp,
                  GetCaptionRect(canvas.Font, FCaption));
}

bool TUiShapeButton::DialogChar(QChar character) {
  if (!IsAccelerator(character, FCaption) || !isEnabled()) return false;
  Click();
  return true;
}

bool TUiShapeButton::HoldsPressAt(int x, int y) const {
  return x >= 0 && x < Width() && y >= 0 && y <= Height() && (!FPreciseClick || PtInMask(x, y));
}

void TUiShapeButton::SetPressed(bool value) {
  if (std::exchange(pressed, value) != value) ApplyMask();
}

// The handler of each mouse event may delete the button.
void TUiShapeButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TControl::MouseDown(button, shift, x, y);
  if (!alive || button != mbLeft) return;
  dragging = true;
  SetPressed(HoldsPressAt(x, y));
}

void TUiShapeButton::MouseMove(TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TControl::MouseMove(shift, x, y);
  if (alive) SetPressed(dragging && HoldsPressAt(x, y));
}

void TUiShapeButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TControl::MouseUp(button, shift, x, y);
  if (!alive || button != mbLeft || !std::exchange(dragging, false)) return;
  SetPressed(false);
  if (HoldsPressAt(x, y)) Click();
}

void TUiShapeButton::CaptureLost() {
  dragging = false;
  SetPressed(false);
  TControl::CaptureLost();
}

bool TUiShapeButton::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && FPreciseShowHint) {
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    if (!PtInMask(at.x(), at.y())) return true;
  }
  return TControl::event(event);
}
