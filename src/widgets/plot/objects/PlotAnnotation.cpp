#include "widgets/plot/objects/PlotAnnotation.h"

#include "widgets/plot/control/PlotComponent.h"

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
