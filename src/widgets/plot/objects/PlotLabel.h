#pragma once

#include "widgets/plot/objects/PlotCharUnits.h"
#include "widgets/plot/objects/PlotLayoutObject.h"

/// A band that shows its own picture, else a picture of one of the plot's image lists, else its caption.
class TPlotLabel : public TPlotLayoutObject {
  Q_OBJECT
  NO_DECLARED_DEFAULT(Horizontal)
  PUBLISHED(QString, Caption, {})
  PUBLISHED(TPlotAlignmentHorizontal, Alignment, iahCenter)
  PUBLISHED(TFont, Font, {.Name = "Arial", .Size = 14, .Color = clWhite, .Style = {fsBold}})
  // In widths and heights of "0".
  PUBLISHED(double, MarginLeft, 0)
  PUBLISHED(double, MarginTop, 0)
  PUBLISHED(double, MarginRight, 0)
  PUBLISHED(double, MarginBottom, 0)
  PUBLISHED(int, ImageListIndex, -1)
  PUBLISHED(int, ImageIndex, 0)

  explicit TPlotLabel(TPlotComponent& plot);

  /// Empty when the label has no picture of its own. The colour of its bottom left pixel is transparent.
  const TBitmap& Image() const { return image; }
  void SetImage(const TBitmap& picture);
  void ImageClear();
  /// Throws EFileError and leaves the label as it was.
  void ImageLoadFromFile(const QString& fileName);

  void ApplyKindDefaults() override { SetCaption(FName); }
  void AddMenuItems(TPopupMenu&) override {}
  int GetRequiredWidth(TCanvas& canvas) override;
  void Draw(TCanvas& canvas, TColor backGroundColor) override;

 private:
  int PictureLeft(int width, const TPlotMargins& margins) const;
  void DrawCaption(TCanvas& canvas, const TPlotMargins& margins) const;

  TBitmap image;
};

/// Reads a picture file; throws EFileError.
TBitmap LoadPlotPicture(const QString& fileName);
