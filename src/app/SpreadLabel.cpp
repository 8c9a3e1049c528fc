/*
 * Cuts the caption into trimmed texts, gives each a rectangle around its stop, and paints them
 * from that same list.
 */
#include "app/SpreadLabel.h"

REGISTER_CLASS(TSpreadLabel);

std::vector<std::pair<QString, TRect>> TSpreadLabel::Entries() const {
  const QStringList texts = Caption().split("  ", Qt::SkipEmptyParts);
  const int count = static_cast<int>(texts.size());
  const int length = FVertical ? Height() : Width();
  const int height = Font().TextHeight();
  std::vector<std::pair<QString, TRect>> entries;
  for (int i = 0; i < count; ++i) {
    const QString text = texts[i].trimmed();
    const int width = Font().TextWidth(text);
    // An entry without a stop of its own takes the middle of an equal share: three entries on 300
    // pixels stand at 50, 150 and 250.
    const int stop = i < FStops.size() ? FStops[i].toInt() : length * (2 * i + 1) / (2 * count);
    // In a vertical label the stop sets only the height, so the alignment decides the side.
    const int left = !FVertical ? stop - width / 2 : Alignment() == taRightJustify ? Width() - width : 0;
    entries.emplace_back(text, TRect::Bounds(left, (FVertical ? stop : Height() / 2) - height / 2, width, height));
  }
  return entries;
}

void TSpreadLabel::Paint(TCanvas& canvas) {
  for (auto [text, bounds] : Entries()) canvas.DrawText(text, bounds, dtSingleLine | dtNoPrefix | dtNoClip);
}
