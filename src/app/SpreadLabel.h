#pragma once

#include "platform/BasicControls.h"

/// A label whose caption is a row of entries, parted by two or more blanks, each centred on a stop of its own: the
/// column titles of a table, or the scale beside a fader or a meter.
class TSpreadLabel : public TLabel {
  Q_OBJECT
  PUBLISHED(bool, Vertical, false)
  PUBLISHED(QStringList, Stops, {})  // pixels from the left or top edge; without them the entries share the length

  using TLabel::TLabel;
  /// Each entry with the rectangle that it fills.
  std::vector<std::pair<QString, TRect>> Entries() const;

 protected:
  void Paint(TCanvas& canvas) override;
};
