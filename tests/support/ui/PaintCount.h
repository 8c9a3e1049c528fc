// A paint device that counts what it is asked to draw, for tests of how much a drawing does.
#pragma once

#include <QPaintDevice>
#include <memory>

/// A device of a fixed size that keeps nothing of what is drawn on it and counts each rectangle, line, shape, text and
/// picture, so that a test can show that a drawing far larger than the device does no more than one that fits it.
class TCountingDevice : public QPaintDevice {
 public:
  TCountingDevice(int width, int height);
  ~TCountingDevice() override;

  QPaintEngine* paintEngine() const override;
  /// What has been drawn since the device was made.
  long long Count() const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  class Engine;
  std::unique_ptr<Engine> engine;
  int width, height;
};
