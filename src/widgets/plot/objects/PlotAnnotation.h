#pragma once

#include <array>

#include "widgets/plot/objects/PlotObject.h"

class TPlotAxis;
class TPlotChannelCustom;
class TPlotDataView;

PUBLISHED_ENUM(TPlotAnnotationStyle, ipasText, ipasLine, ipasRectangle, ipasLineX, ipasLineY, ipasImage,
               ipasTextRectangle, ipasEllipse, ipasTextBox, ipasEllipse2, ipasPolygon, ipasRectangle2);
PUBLISHED_ENUM(TPlotReferenceType, iprtDataView, iprtChannel, iprtXChannelYDataView, iprtXDataViewYChannel);
PUBLISHED_ENUM(TPlotReferenceIndividual, ipriDataView, ipriChannel, ipriAuto);

using TPlotAnnotationPoint = TDoublePoint;

/// The drag of an annotation under way: none, the whole of it, or one of its corners.
enum TPlotAnnotationSelectStyle {
  ipassNone,
  ipassMove,
  ipassSizeTopLeft,
  ipassSizeTopRight,
  ipassSizeBottomLeft,
  ipassSizeBottomRight
};

/// What one of an annotation's quantities is measured in: the values of an axis, or percent of the data view.
/// With neither, everything converts to 0.
struct TPlotAnnotationFrame {
  const TPlotAxis* Axis = nullptr;
  const TPlotDataView* View = nullptr;
  bool AcrossView = false;  // from left to right, not upwards

  bool Exists() const { return Axis || View; }
  int ToPixels(double position) const;
  double ToPosition(int pixels) const;
  int SizeToPixels(double size) const;
};

/// What a paint left of an annotation for the mouse to find.
struct TPlotAnnotationShape {
  TRect Box = {};
  TRect ClickRect = {};
  /// Top left, bottom right, top right, bottom left; empty for a style that has none.
  std::array<TRect, 4> Handles = {};
  /// A free line is hit only near itself, not all over its ClickRect.
  std::optional<QLine> Line = {};

  /// The index of the handle at this point.
  std::optional<int> HandleAt(TPoint point) const;
  bool Contains(TPoint point) const;
};

/// A free drawing in the data view, placed in percent of the view or in the values of a channel's axes.
class TPlotAnnotation : public TPlotObject {
  Q_OBJECT
  PUBLISHED(TPlotAnnotationStyle, Style, ipasText)
  PUBLISHED(TPlotReferenceType, Reference, iprtDataView)
  // Each follows Reference while it is ipriAuto.
  PUBLISHED(TPlotReferenceIndividual, ReferencePositionX, ipriAuto)
  PUBLISHED(TPlotReferenceIndividual, ReferencePositionY, ipriAuto)
  PUBLISHED(TPlotReferenceIndividual, ReferenceSizeX, ipriAuto)
  PUBLISHED(TPlotReferenceIndividual, ReferenceSizeY, ipriAuto)
  // A shape is either centred on (X, Y) with a Width and a Height, or reaches from there to (X2, Y2).
  PUBLISHED_THEN(double, X, CoordinatesChanged(), 0)
  PUBLISHED_THEN(double, Y, CoordinatesChanged(), 0)
  PUBLISHED_THEN(double, X2, CoordinatesChanged(), 0)
  PUBLISHED_THEN(double, Y2, CoordinatesChanged(), 0)
  PUBLISHED_THEN(double, Width, CoordinatesChanged(), 0)
  PUBLISHED_THEN(double, Height, CoordinatesChanged(), 0)
  PUBLISHED(TColor, PenColor, clWhite)
  PUBLISHED(TPenStyle, PenStyle, psSolid)
  PUBLISHED(int, PenWidth, 0)
  DECLARED_DEFAULT(PenWidth, 1)  // what a plot gives its new annotations
  PUBLISHED(TColor, BrushColor, clWhite)
  PUBLISHED(TBrushStyle, BrushStyle, bsSolid)
  PUBLISHED(QString, Text, {})
  PUBLISHED(TPlotRotationAngle, TextRotation, ira000)
  PUBLISHED(TPlotAlignmentHorizontal, TextHorzAlignment, iahCenter)
  PUBLISHED(TPlotAlignmentVertical, TextVertAlignment, iavCenter)
  PUBLISHED(TPlotAlignmentHorizontal, TextLineAlignment, iahCenter)
  PUBLISHED(double, TextHorzMargin, 1)  // characters
  PUBLISHED(double, TextVertMargin, 1)
  PUBLISHED(TFont, Font, {.Name = "Arial", .Color = clWhite})
  PUBLISHED(int, OuterMargin, 0)     // pixels between the text and the frame of a text box
  PUBLISHED(int, ImageListIndex, 0)  // anything but 0 and 1 means list 2
  PUBLISHED(int, ImageIndex, 0)
  PUBLISHED_THEN(QString, ChannelName, (channel.Reset(), DoChange()), {})
  PUBLISHED(bool, UserCanMove, false)
  PUBLISHED(bool, UserCanSize, false)
  PUBLISHED(bool, SelectModeOnlyInteraction, true)
  PUBLISHED(bool, ClipToAxes, false)
  PUBLISHED(bool, ShowFocusRect, true)

  explicit TPlotAnnotation(TPlotComponent& plot) : TPlotObject(plot, TPlotObjectKind::Annotation) {}

  /// Empty when the annotation has no picture of its own. The colour of its bottom left pixel is transparent.
  const TBitmap& Image() const { return image; }
  void SetImage(const TBitmap& picture);
  void ImageClear();
  /// Throws EFileError and leaves the annotation as it was.
  void ImageLoadFromFile(const QString& fileName);

  /// The points show with the plot's next paint.
  int PolyPointAdd(double x, double y);
  void PolyPointsClear() { polyPoints.clear(); }
  int PolyPointsCount() const { return static_cast<int>(polyPoints.size()); }
  const std::vector<TPlotAnnotationPoint>& PolyPoints() const { return polyPoints; }

  // With exchanged axes, the pixels of an X run up and down the plot.
  int PositionXToPixels(double value) const { return PositionFrameX().ToPixels(value); }
  int PositionYToPixels(double value) const { return PositionFrameY().ToPixels(value); }
  double PixelsXToPosition(int pixels) const { return PositionFrameX().ToPosition(pixels); }
  double PixelsYToPosition(int pixels) const { return PositionFrameY().ToPosition(pixels); }
  /// Half of Width and half of Height, each in pixels along its own axis.
  TPoint HalfSizePixels() const;
  TPlotAnnotationSelectStyle SelectStyle() const;
  /// As of the last paint.
  TRect ClickRect() const { return shape ? shape->ClickRect : TRect{}; }

  /// Takes the plot's AnnotationDefault... properties.
  void ApplyKindDefaults() override;
  void Draw(TCanvas& canvas, TColor backGroundColor) override;
  bool iMouseHitTest(const TPlotMouseData& mouse) override;
  void DoMouseLeft(const TPlotMouseData& mouse) override;
  void DoMouseMove(const TPlotMouseData& mouse) override;
  void DoMouseUp(const TPlotMouseData& mouse) override;
  void AddMenuItems(TPopupMenu&) override {}

 protected:
  TCursor PreferredCursor(TPoint point) override;

 private:
  /// How things stood when a drag began.
  struct TDrag {
    std::optional<int> Handle;  // without one, the whole annotation moves
    TPlotMouseData Press;
    TRect Box;
    TDoublePoint Anchor;
    TDoublePoint SecondPoint;
    std::vector<TPlotAnnotationPoint> PolyPoints;
    bool Changed = false;
  };

  TPlotAnnotationFrame Frame(TPlotReferenceIndividual reference, bool alongX) const;
  TPlotAnnotationFrame PositionFrameX() const { return Frame(FReferencePositionX, true); }
  TPlotAnnotationFrame PositionFrameY() const { return Frame(FReferencePositionY, false); }
  TPlotAnnotationFrame SizeFrameX() const { return Frame(FReferenceSizeX, true); }
  TPlotAnnotationFrame SizeFrameY() const { return Frame(FReferenceSizeY, false); }
  bool HasFrames() const;
  /// Null unless it has both axes.
  const TPlotChannelCustom* ChannelWithAxes() const;
  bool IsCornerBox() const { return FStyle == ipasEllipse || FStyle == ipasRectangle2; }
  std::optional<int> SizingHandleAt(TPoint point) const;
  void Move(const TPlotMouseData& mouse);
  void Resize(const TPlotMouseData& mouse);
  void CoordinatesChanged();

  TPlotLink<TPlotChannelCustom> channel{*this, TPlotObjectKind::Channel, FChannelName};
  TBitmap image;
  std::vector<TPlotAnnotationPoint> polyPoints;
  std::optional<TPlotAnnotationShape> shape;  // nothing when the last paint drew nothing
  std::optional<TDrag> drag;
};
