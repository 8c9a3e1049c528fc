/*
 * Turns a resize of the window into new control bounds. The excess over the design size goes as a
 * variable into the rule files, and the rules that come back name the controls to move. Applied
 * follows only if an excess has changed.
 */
#include "app/MainLayout.h"

#include "platform/Streaming.h"

MainLayout::MainLayout(TForm& window) : window(window) {
  connect(&window, &TControl::OnResize, this, &MainLayout::FormResize);
}

void MainLayout::FormResize() {
  const int dW = window.OuterWidth() - kDesignSize.X;
  const int dH = window.OuterHeight() - kDesignSize.Y;
  const TPoint before = extra;
  if (dH >= 0 && dH != std::exchange(extra.Y, dH)) ApplyRules("HeightRules.xml", "dH", dH);
  if (dW >= 0 && dW != std::exchange(extra.X, dW)) ApplyRules("WidthRules.xml", "dW", dW);
  window.SetAutoScroll(dW < 0 || dH < 0);
  if (extra != before) emit Applied();
}

void MainLayout::ApplyRules(const QString& file, const QString& variable, int pixels) {
  const QString call = QString(R"(<Rules><Include file="main/%1" %2="%3"/></Rules>)").arg(file, variable).arg(pixels);
  for (const TComponentNode& rule : ReadFormXml(call.toUtf8(), file).Children) {
    auto& control = window.Find<TControl>(rule.Name);
    // Offsets count from the bounds held before the first rule, so they don't add up: a designed
    // width of 300 becomes 380 with 80, then 350 with 50.
    if (!designedBounds.contains(&control)) designedBounds.insert(&control, control.geometry());
    const QRect designed = designedBounds.value(&control);
    const auto share = [&rule](QStringView side, int base, int otherwise) {
      const auto entry = std::ranges::find(rule.Properties, side, &TPropertyEntry::Path);
      return entry == rule.Properties.end() ? otherwise : base + static_cast<int>(entry->Value.AsInteger());
    };
    // A side the rule leaves out keeps its present value, so one pass does not undo the other.
    control.SetBounds(share(u"Left", designed.x(), control.Left()), share(u"Top", designed.y(), control.Top()),
                      share(u"Width", designed.width(), control.Width()),
                      share(u"Height", designed.height(), control.Height()));
  }
}
