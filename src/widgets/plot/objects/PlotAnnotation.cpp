#include "widgets/plot/objects/PlotAnnotation.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/objects/PlotAnnotationPainter.h"
#include "widgets/plot/objects/PlotCharUnits.h"

namespace {

enum Handle { TopLeft, BottomRight, TopRight, BottomLeft };

double DistanceToSegment(QPointF point, QLineF line) {
  const QPointF run = line.p2() - line.p1();
  const double lengthSquared = QPointF::dotProduct(run, run);
  const double along = lengthSquared == 0 ? 0 : QPointF::dotProduct(point - line.p1(), run) / lengthSquared;
  return QLineF(point, line.pointAt(std::clamp(along, 0.0, 1.0))).length();
}

/// Moves a position by whole pixels and keeps what it has of a pixel beyond them.
double Shifted(const TPlotAnnotationFrame& frame, double position, int pixels) {
  const int start = frame.ToPixels(position);
  return position + frame.ToPosition(start + pixels) - frame.ToPosition(start);
}

}  // namespace

int TPlotAnnotationFrame::ToPixels(double position) const {
  if (Axis) return Axis->PositionToPixels(position);
  if (!View) return 0;
  return BoundedPixels(AcrossView ? View->PositionPercentToPixelsX(position)
                                  : View->PositionPercentToPixelsY(position));
}

double TPlotAnnotationFrame::ToPosition(int pixels) const {
  if (Axis) return Axis->PixelsToPosition(pixels);
  if (!View) return 0;
  return AcrossView ? View->PixelsXToPositionPercent(pixels) : View->PixelsYToPositionPercent(pixels);
}

int TPlotAnnotationFrame::SizeToPixels(double size) const {
  return Axis ? Axis->WidthToPixels(size) : std::abs(ToPixels(size) - ToPixels(0));
}

std::optional<int> TPlotAnnotationShape::HandleAt(TPoint point) const {
  for (int i = 0; i < std::ssize(Handles); ++i)
    if (Handles[i].Contains(point)) return i;
  return std::nullopt;
}

bool TPlotAnnotationShape::Contains(TPoint point) const {
  if (Line && DistanceToSegment(point.ToQt(), *Line) > kPlotGrabDistance) return false;
  return ClickRect.Contains(point) || HandleAt(point);
}

void TPlotAnnotation::ApplyKindDefaults() {
  const TPlotComponent& plot = Plot();
  SetBrushStyle(plot.AnnotationDefaultBrushStlye());
  SetBrushColor(plot.AnnotationDefaultBrushColor());
  SetPenStyle(plot.AnnotationDefaultPenStlye());
  SetPenColor(plot.AnnotationDefaultPenColor());
  SetPenWidth(plot.AnnotationDefaultPenWidth());
  SetReference(plot.AnnotationDefaultReference());
  SetReferencePositionX(plot.AnnotationDefaultReferencePositionX());
  SetReferencePositionY(plot.AnnotationDefaultReferencePositionY());
  SetReferenceSizeX(plot.AnnotationDefaultReferenceSizeX());
  SetReferenceSizeY(plot.AnnotationDefaultReferenceSizeY());
  SetFont(plot.AnnotationDefaultFont());
}

void TPlotAnnotation::CoordinatesChanged() {
  DoChange();
  Plot().DoAnnotationCoordinatesChange(*this);
}

void TPlotAnnotation::SetImage(const TBitmap& picture) {
  image = picture;
  DoChange();
}

void TPlotAnnotation::ImageClear() {
  if (!image.Empty()) SetImage({});
}

void TPlotAnnotation::ImageLoadFromFile(const QString& fileName) { SetImage(LoadPlotPicture(fileName)); }

int TPlotAnnotation::PolyPointAdd(double x, double y) {
  polyPoints.push_back({x, y});
  return PolyPointsCount() - 1;
}

const TPlotChannelCustom* TPlotAnnotation::ChannelWithAxes() const {
  const TPlotChannelCustom* found = channel.Get();
  return found && found->XAxis() && found->YAxis() ? found : nullptr;
}

TPlotAnnotationFrame TPlotAnnotation::Frame(TPlotReferenceIndividual reference, bool alongX) const {
  const bool commonIsChannel =
      FReference == iprtChannel || FReference == (alongX ? iprtXChannelYDataView : iprtXDataViewYChannel);
  if (reference == ipriAuto ? !commonIsChannel : reference == ipriDataView)
    return {.View = Plot().Master().DataViewManager.First(), .AcrossView = alongX != XYAxesReversed()};
  const TPlotChannelCustom* source = ChannelWithAxes();
  if (!source) return {};
  return alongX ? TPlotAnnotationFrame{source->XAxis()} : TPlotAnnotationFrame{source->YAxis()};
}

bool TPlotAnnotation::HasFrames() const {
  return PositionFrameX().Exists() && PositionFrameY().Exists() && SizeFrameX().Exists() && SizeFrameY().Exists();
}

TPoint TPlotAnnotation::HalfSizePixels() const {
  return {SizeFrameX().SizeToPixels(FWidth / 2), SizeFrameY().SizeToPixels(FHeight / 2)};
}

void TPlotAnnotation::Draw(TCanvas& canvas, TColor backGroundColor) {
  shape.reset();
  const TPlotDataView* view = Plot().Master().DataViewManager.First();
  if (!FVisible || !view || !HasFrames()) return;
  std::optional<TCanvas::Clip> clip;
  const TPlotChannelCustom* source = ChannelWithAxes();
  if (source && (FClipToAxes || (FReference == iprtChannel && Plot().ClipAnnotationsToAxes())))
    clip.emplace(canvas, AxesPixelRect(*source->XAxis(), *source->YAxis()));
  shape = TPlotAnnotationPainter(*this, canvas, view->DrawRect, backGroundColor).Draw();
}

bool TPlotAnnotation::iMouseHitTest(const TPlotMouseData& mouse) {
  return (!FSelectModeOnlyInteraction || Plot().GetSelectActive()) && shape && shape->Contains(mouse.Point());
}

std::optional<int> TPlotAnnotation::SizingHandleAt(TPoint point) const {
  // A polygon's handles only show that it is selected.
  return shape && FUserCanSize && FStyle != ipasPolygon ? shape->HandleAt(point) : std::nullopt;
}

TCursor TPlotAnnotation::PreferredCursor(TPoint point) {
  const std::optional<int> handle = SizingHandleAt(point);
  if (!handle || !UserSelected()) return crHandPoint;
  return handle == TopLeft || handle == BottomRight ? crSizeNWSE : crSizeNESW;
}

void TPlotAnnotation::DoMouseLeft(const TPlotMouseData& mouse) {
  drag.reset();
  const std::optional<int> handle = SizingHandleAt(mouse.Point());
  if (shape && (handle || FUserCanMove)) drag = TDrag{handle, mouse, shape->Box, {FX, FY}, {FX2, FY2}, polyPoints};
}

void TPlotAnnotation::DoMouseMove(const TPlotMouseData& mouse) {
  if (!drag || !UserSelected() || !HasFrames()) return;
  const auto coordinates = [this] { return std::tuple(FX, FY, FX2, FY2, FWidth, FHeight, polyPoints); };
  const auto before = coordinates();
  drag->Handle ? Resize(mouse) : Move(mouse);
  // Only a move that changed something ends in the finished event.
  if (coordinates() != before) drag->Changed = true;
  DoChange();
}

void TPlotAnnotation::Move(const TPlotMouseData& mouse) {
  const TPlotAnnotationFrame frameX = PositionFrameX(), frameY = PositionFrameY();
  const int dx = mouse.XAxisPixels - drag->Press.XAxisPixels, dy = mouse.YAxisPixels - drag->Press.YAxisPixels;
  const auto moved = [&](TDoublePoint point) {
    return TDoublePoint{Shifted(frameX, point.X, dx), Shifted(frameY, point.Y, dy)};
  };
  FX = frameX.ToPosition(frameX.ToPixels(drag->Anchor.X) + dx);
  FY = frameY.ToPosition(frameY.ToPixels(drag->Anchor.Y) + dy);
  if (IsCornerBox() || FStyle == ipasLine) {
    FX2 = drag->SecondPoint.X - drag->Anchor.X + FX;
    FY2 = drag->SecondPoint.Y - drag->Anchor.Y + FY;
  }
  if (FStyle == ipasPolygon) {
    polyPoints = drag->PolyPoints;
    std::ranges::transform(polyPoints, polyPoints.begin(), moved);
  }
  Plot().DoAnnotationMoveUser(*this);
  Plot().DoAnnotationCoordinatesChange(*this);
}

void TPlotAnnotation::Resize(const TPlotMouseData& mouse) {
  TRect box = drag->Box;
  const int handle = *drag->Handle;
  (handle == TopLeft || handle == BottomLeft ? box.Left : box.Right) += mouse.X - drag->Press.X;
  (handle == TopLeft || handle == TopRight ? box.Top : box.Bottom) += mouse.Y - drag->Press.Y;
  // The two corners, each with its pixels along the X axis first.
  const TPoint a = iPointXY(XYAxesReversed(), box.Left, box.Top), b = iPointXY(XYAxesReversed(), box.Right, box.Bottom);
  if (IsCornerBox()) {
    FX = PixelsXToPosition(a.X);
    FY = PixelsYToPosition(a.Y);
    FX2 = PixelsXToPosition(b.X);
    FY2 = PixelsYToPosition(b.Y);
  } else {
    FX = std::midpoint(PixelsXToPosition(a.X), PixelsXToPosition(b.X));
    FY = std::midpoint(PixelsYToPosition(a.Y), PixelsYToPosition(b.Y));
    FWidth = std::abs(SizeFrameX().ToPosition(a.X) - SizeFrameX().ToPosition(b.X));
    FHeight = std::abs(SizeFrameY().ToPosition(a.Y) - SizeFrameY().ToPosition(b.Y));
  }
  Plot().DoAnnotationCoordinatesChange(*this);
  Plot().DoAnnotationResizeUser(*this);
}

void TPlotAnnotation::DoMouseUp(const TPlotMouseData& mouse) {
  const bool changed = drag && drag->Changed;
  drag.reset();
  if (MouseDown() && iMouseHitTest(mouse)) Plot().DoClickEvent(*this);
  if (changed) Plot().DoAnnotationCoordinatesChangeFinished(*this);
}

TPlotAnnotationSelectStyle TPlotAnnotation::SelectStyle() const {
  if (!drag) return ipassNone;
  if (!drag->Handle) return ipassMove;
  constexpr TPlotAnnotationSelectStyle kSizing[] = {ipassSizeTopLeft, ipassSizeBottomRight, ipassSizeTopRight,
                                                    ipassSizeBottomLeft};
  return kSizing[*drag->Handle];
}
