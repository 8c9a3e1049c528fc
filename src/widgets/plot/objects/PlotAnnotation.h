#pragma once

#include "widgets/plot/objects/PlotObject.h"

PUBLISHED_ENUM(TPlotAnnotationStyle, ipasText, ipasLine, ipasRectangle, ipasLineX, ipasLineY, ipasImage,
               ipasTextRectangle, ipasEllipse, ipasTextBox, ipasEllipse2, ipasPolygon, ipasRectangle2);
PUBLISHED_ENUM(TPlotReferenceType, iprtDataView, iprtChannel, iprtXChannelYDataView, iprtXDataViewYChannel);
PUBLISHED_ENUM(TPlotReferenceIndividual, ipriDataView, ipriChannel, ipriAuto);

/// A free drawing in the data view, placed in percent of the view or in the values of a channel's axes.
class TPlotAnnotation : public TPlotObject {
  Q_OBJECT
  PUBLISHED(TPlotAnnotationStyle, Style, ipasText)
  PUBLISHED(TPlotReferenceType, Reference, iprtDataView)
  PUBLISHED(TPlotReferenceIndividual, ReferencePositionX, ipriAuto)
  PUBLISHED(TPlotReferenceIndividual, ReferencePositionY, ipriAuto)
  PUBLISHED(TPlotReferenceIndividual, ReferenceSizeX, ipriAuto)
  PUBLISHED(TPlotReferenceIndividual, ReferenceSizeY, ipriAuto)
  PUBLISHED(TColor, PenColor, clWhite)
  PUBLISHED(TPenStyle, PenStyle, psSolid)
  PUBLISHED_ALWAYS(int, PenWidth, 0)
  PUBLISHED(TColor, BrushColor, clWhite)
  PUBLISHED(TBrushStyle, BrushStyle, bsSolid)
  PUBLISHED(TFont, Font, {.Name = "Arial", .Color = clWhite})

  explicit TPlotAnnotation(TPlotComponent& plot) : TPlotObject(plot, TPlotObjectKind::Annotation) {}

  /// Takes the plot's AnnotationDefault... properties.
  void ApplyKindDefaults() override;
  void AddMenuItems(TPopupMenu&) override {}
};
