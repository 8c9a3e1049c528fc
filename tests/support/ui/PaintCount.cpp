/*
 * Counts drawing calls without drawing: a QPainter opened on the device gets its engine, whose
 * overrides discard the geometry and add to one counter. Calls that carry a batch add its length,
 * calls that carry one shape add 1. The total runs on from one painter to the next, since begin
 * does not reset it, so a test of a second drawing takes the difference.
 */
#include "support/ui/PaintCount.h"

#include <QPaintEngine>

class TCountingDevice::Engine : public QPaintEngine {
 public:
  // With every feature claimed, QPainter hands over transforms, clips and brushes as they are
  // instead of emulating them through other calls, which would change the count.
  Engine() : QPaintEngine(AllFeatures) {}

  long long count = 0;

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return User; }

  void drawRects(const QRect*, int rectCount) override { count += rectCount; }
  void drawRects(const QRectF*, int rectCount) override { count += rectCount; }
  void drawLines(const QLine*, int lineCount) override { count += lineCount; }
  void drawLines(const QLineF*, int lineCount) override { count += lineCount; }
  void drawEllipse(const QRectF&) override { ++count; }
  void drawEllipse(const QRect&) override { ++count; }
  void drawPath(const QPainterPath&) override { ++count; }
  void drawPoints(const QPointF*, int pointCount) override { count += pointCount; }
  void drawPoints(const QPoint*, int pointCount) override { count += pointCount; }
  // The number passed here is that of the corners: a polygon of five points counts as 1, five
  // separate points as 5.
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++count; }
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++count; }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++count; }
  void drawTextItem(const QPointF&, const QTextItem&) override { ++count; }
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++count; }
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { ++count; }
};

TCountingDevice::TCountingDevice(int width, int height)
    : engine(std::make_unique<Engine>()), width(width), height(height) {}

// Engine is complete here, which the unique_ptr needs to delete it; the header only declares it.
TCountingDevice::~TCountingDevice() = default;

QPaintEngine* TCountingDevice::paintEngine() const { return engine.get(); }

long long TCountingDevice::Count() const { return engine->count; }

int TCountingDevice::metric(PaintDeviceMetric metric) const {
  constexpr int kDotsPerInch = 96;
  switch (metric) {
    case PdmWidth:
      return width;
    case PdmHeight:
      return height;
    case PdmWidthMM:
      // An inch is 25.4 mm, so this is width * 25.4 / 96 in whole numbers, rounded down: 960
      // pixels give 254 mm.
      return width * 254 / (10 * kDotsPerInch);
    case PdmHeightMM:
      return height * 254 / (10 * kDotsPerInch);
    case PdmNumColors:
      return std::numeric_limits<int>::max();
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return kDotsPerInch;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      // The ratio in fixed point: the scale itself stands for 1.0.
      return static_cast<int>(devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(metric);
  }
}
