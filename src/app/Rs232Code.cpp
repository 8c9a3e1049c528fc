/*
 * Shows a long document that keeps centred as the window widens and scrolls by keyboard. The
 * language versions differ only in the resource they load. Closing puts the window back to its
 * opening size.
 */
#include "app/Rs232Code.h"

namespace {

constexpr TPoint kOpeningSize{755, 666};
constexpr int kPageWidth = 750;
constexpr int kMargin = 50;
constexpr int kScrollStep = 30;

}  // namespace

TfmRs232Code::TfmRs232Code(const LanguageTexts& texts, QWidget* parent, const QString& resource)
    : TDialog(texts, parent, {{"", "SID_RS232_CODE"}}) {
  THandlers handlers;
  ADD_HANDLER(handlers, FormResize);
  ADD_HANDLER(handlers, FormKeyDown);
  ADD_HANDLER(handlers, FormClose);
  Load(resource, handlers);
  SetOuterSize(kOpeningSize.X, kOpeningSize.Y);
}

void TfmRs232Code::FormResize() {
  // At an outer width of 950 the parts start at 50 + 200 / 2 = 150; at 750 or less they stay at
  // 50.
  const int left = kMargin + std::max(0, OuterWidth() - kPageWidth) / 2;
  for (TControl* part : Controls()) part->SetLeft(left);
}

void TfmRs232Code::FormKeyDown(TForm&, int& key) {
  const std::pair<int, TPoint> steps[] = {{Qt::Key_PageUp, {0, -OuterHeight()}}, {Qt::Key_PageDown, {0, OuterHeight()}},
                                          {Qt::Key_Up, {0, -kScrollStep}},       {Qt::Key_Down, {0, kScrollStep}},
                                          {Qt::Key_Left, {-kScrollStep, 0}},     {Qt::Key_Right, {kScrollStep, 0}}};
  for (const auto& [stepKey, step] : steps)
    if (key == stepKey) ScrollTo({ScrollPosition().X + step.X, ScrollPosition().Y + step.Y});
}

void TfmRs232Code::FormClose() {
  // A maximised window has to return to its normal state before a size can apply to it.
  setWindowState(Qt::WindowNoState);
  SetOuterSize(kOpeningSize.X, kOpeningSize.Y);
}
