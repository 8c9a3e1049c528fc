/*
 * Measures and paints a label band and takes in its picture. Draw tries the label's own image
 * first, then the entry of the image list, then the caption; PictureLeft and DrawCaption place the
 * result by the same alignment and margins. New pictures go through SetImage, which reports the
 * change. Loading reads and checks the file before SetImage runs, so a failure leaves the old
 * picture in place.
 */
#include "widgets/plot/objects/PlotLabel.h"

#include "platform/Files.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"

// Bytes that give no picture show up as an empty bitmap, which becomes an exception here, so a
// returned picture is never empty.
TBitmap LoadPlotPicture(const QString& fileName) {
  TBitmap picture = TBitmap::FromBytes(ReadFile(fileName));
  if (picture.Empty()) throw EFileError(fileName + ": Bitmap image is not valid");
  return picture;
}

// Writes the field directly, so no layout notice goes out while the label is still being built.
TPlotLabel::TPlotLabel(TPlotComponent& plot) : TPlotLayoutObject(plot, TPlotObjectKind::Label) { FHorizontal = true; }

void TPlotLabel::SetImage(const TBitmap& picture) {
  image = picture;
  DoChange();
}

// A label without a picture sends no change notice.
void TPlotLabel::ImageClear() {
  if (!image.Empty()) SetImage({});
}

void TPlotLabel::ImageLoadFromFile(const QString& fileName) { SetImage(LoadPlotPicture(fileName)); }

// The canvas needs the font before the text is measured. The caption's height serves for a
// vertical band too, because the text is turned there and its height again lies across the side.
int TPlotLabel::GetRequiredWidth(TCanvas& canvas) {
  canvas.Font = FFont;
  const TPlotMargins margins(*this, FFont);
  return iTextHeight(canvas, FCaption) + margins.Top + margins.Bottom;
}

// Only the outer alignments use the margins. With a band from 100 to 300, margins of 10 and a
// picture 40 wide, left gives 110, right 250 and centre 180.
int TPlotLabel::PictureLeft(int width, const TPlotMargins& margins) const {
  if (FAlignment == iahLeft) return DrawRect.Left + margins.Left;
  if (FAlignment == iahRight) return DrawRect.Right - margins.Right - width;
  return DrawRect.Center().X - width / 2;
}

void TPlotLabel::Draw(TCanvas& canvas, TColor) {
  if (!FVisible) return;
  canvas.Font = FFont;
  const TPlotMargins margins(*this, FFont);
  const int top = DrawRect.Top + margins.Top;
  // There may be no such list; then, or when the image index is out of its range, the caption is
  // drawn.
  const TImageList* list = Plot().ImageList(FImageListIndex);
  if (!image.Empty())
    canvas.Draw(PictureLeft(image.Width(), margins), top, image.Keyed(image.Pixel(0, image.Height() - 1)));
  else if (list && FImageIndex >= 0 && FImageIndex < list->Count())
    list->Draw(canvas, PictureLeft(list->Width(), margins), top, FImageIndex, FEnabled);
  else
    DrawCaption(canvas, margins);
}

void TPlotLabel::DrawCaption(TCanvas& canvas, const TPlotMargins& margins) const {
  const TRect& band = DrawRect;
  if (IsHorz()) {
    iDrawText(canvas, FCaption, margins.Inside(band), clBtnFace, true, {iAlignmentFlag(FAlignment), itfVCenter});
    return;
  }
  // The text reads upwards, so its left is the band's lower end and its top the band's left side.
  const int halfLength = iTextWidthMultiLine(canvas, FCaption) / 2;
  // With a band from 0 to 200, a text 60 long and margins of 5, left gives 200 - 30 - 5 = 165, so
  // the text runs up from 195 to 135; right gives 0 + 30 + 5 = 35.
  const int middle = FAlignment == iahLeft    ? band.Bottom - halfLength - margins.Left
                     : FAlignment == iahRight ? band.Top + halfLength + margins.Right
                                              : band.Center().Y;
  // The rectangle has no height, so iahCenter centres the text on `middle`, which already contains
  // the alignment.
  iDrawRotatedText(canvas, FCaption, {band.Left + margins.Top, middle, band.Right - margins.Bottom, middle}, clBtnFace,
                   true, iahCenter, ira090);
}
