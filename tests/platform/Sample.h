/*
 * Declares a control and a small persistent part as the subject of the property streaming tests,
 * with fields that show what a load did to them.
 */
#pragma once

#include "platform/Control.h"

PUBLISHED_SCOPED_ENUM(TSampleMode, smOff, smSlow, smFast);

class TSamplePart : public TPersistent {
  Q_OBJECT
  PUBLISHED(int, Size, 3)
};

/// A control with a property of every kind, and a collection as a defined property.
class TSample : public TControl {
  Q_OBJECT
  PUBLISHED(TSampleMode, Mode, TSampleMode::smSlow)
  PUBLISHED(TFontStyles, Styles, {fsBold, fsItalic})
  PUBLISHED(TColor, Edge, clRed)
  PUBLISHED(double, Span, 100)
  PUBLISHED(double, Offset, 0)
  PUBLISHED(std::uint8_t, Level, 7)
  PUBLISHED(QStringList, Items, {})
  PUBLISHED(TBitmap, Picture, {})
  PUBLISHED_OBJECT(TSamplePart, Part)
  PUBLISHED_REFERENCE(TControl, Buddy)

  using TControl::TControl;
  void DefineProperties(TFiler& filer) override;

  std::vector<std::unique_ptr<TSamplePart>> Parts;
  // Stays -1 until Loaded runs, then holds the number of parts present at that moment, so 2 means
  // both parts were read before it.
  int PartsWhenLoaded = -1;

 protected:
  void Loaded() override { PartsWhenLoaded = static_cast<int>(Parts.size()); }
};
