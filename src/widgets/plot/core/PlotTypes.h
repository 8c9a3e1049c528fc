// The enumerations and small values that the plots and the indicators share.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

#include "platform/Published.h"

PUBLISHED_ENUM(TPlotOrientation, ioVertical, ioHorizontal);
PUBLISHED_ENUM(TPlotOrientationSide, iosBottomRight, iosTopLeft);
PUBLISHED_ENUM(TPlotFillDirection, ifdTopBottom, ifdBottomTop, ifdLeftRight, ifdRightLeft, ifdTopLeftBottomRight,
               ifdBottomRightTopLeft, ifdBottomLeftTopRight, ifdTopRightBottomLeft, ifdRectangleOut, ifdRectangleIn,
               ifdCircleOut, ifdCircleIn);
PUBLISHED_ENUM(TPlotMarkerStyle, ipmsCircle, ipmsSquare, ipmsDiamond, ipmsCross, ipmsPlus, ipmsTriangleUp,
               ipmsTriangleDown, ipmsTriangleLeft, ipmsTriangleRight, ipmsVerticalLine, ipmsHorizontalLine,
               ipmsCharacter);
PUBLISHED_ENUM(TPlotLineStyle, iplsSolid, iplsDash, iplsDot, iplsDashDot, iplsDashDotDot);
PUBLISHED_ENUM(TPlotExportFormat, ipefMetaFile, ipefBitmap, ipefJPEG);
PUBLISHED_ENUM(TPlotRotationAngle, ira000, ira090, ira180, ira270);
PUBLISHED_ENUM(TPlotBevelStyle, ibsNone, ibsRaised, ibsLowered);
PUBLISHED_ENUM(TPlotAlignmentVertical, iavCenter, iavTop, iavBottom);
PUBLISHED_ENUM(TPlotAlignmentHorizontal, iahCenter, iahLeft, iahRight);
PUBLISHED_ENUM(TPlotPrecisionStyle, ipsSignificantDigits, ipsFixedDecimalPoints);

// The handlers of the controls' own events, in the shape that their signals carry: the sender first.
using TRequestEditEvent = std::function<void(QObject* sender, const QString& propertyName, bool& canEdit)>;
using TChangePropertyEvent = std::function<void(QObject* sender, const QString& propertyName)>;
using TGetDesigningEvent = std::function<void(QObject* sender, bool& designing)>;
using TIndexObjectEvent = std::function<void(QObject* sender, int index)>;
using TBeforeOPCNewDataEvent = std::function<void(QObject* sender, int index, QVariant& data)>;

/// What a changed property asks of its control: a repaint, or a repaint of the background too.
enum TPlotChangeKind { ipckRepaint, ipckBackGround };

enum TPlotDrawTextFlag {
  itfLeft,
  itfCenter,
  itfRight,
  itfTop,
  itfVCenter,
  itfBottom,
  itfWordBreak,
  itfSingleLine,
  itfExpandTabs,
  itfNoClip,
  itfPrefix,
  itfCalcRect,
  itfEndEllipsis,
  itfPathEllipsis,
  itfWordEllipsis,
  itfModifyString
};
using TPlotDrawTextFlags = TSet<TPlotDrawTextFlag>;

struct TDoublePoint {
  double X = 0;
  double Y = 0;

  bool operator==(const TDoublePoint&) const = default;
};
