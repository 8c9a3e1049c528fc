/*
 * Makes a change in a nested text or fill count as a change of the part that owns it, fills the
 * program texts from the build's constants, and works out where a panel lies from its alignment.
 */
#include "widgets/faders/splash/SplashParts.h"

TBasicProgramInfo::TBasicProgramInfo() {
  FProgramName.SetFont({.Size = 14, .Style = {fsBold}});
  FProgramVersion.SetFont({.Size = 14});
  FProgramVersion.SetPosX(80);
  for (const TSplashHeadingText* text : {&FProgramName, &FProgramVersion})
    connect(text, &TPersistent::OnChange, this, &TNotifyingPersistent::Changed);
}

void TBasicProgramInfo::ReadVersionInfo() {
  // With AutoLoad off, texts that were set by hand stay as they are.
  if (!FAutoLoad) return;
  FCopyRight.clear();  // the build states none
  FProgramName.SetText(KORVEX_PRODUCT_NAME);
  FProgramVersion.SetText("Ver " KORVEX_VERSION);
}

TSplashTopLayerItem::TSplashTopLayerItem() {
  connect(&FFill, &TPersistent::OnChange, this, &TNotifyingPersistent::Changed);
  connect(&FHTMLText, &TPersistent::OnChange, this, &TNotifyingPersistent::Changed);
}

TGPRect TSplashTopLayerItem::RectIn(const TGPRect& inside) const {
  const int x = inside.x(), y = inside.y(), width = inside.width(), height = inside.height();
  TGPRect rect(x + FLeft, y + FTop, FWidth, FHeight);
  if (FAlign == alTop) rect = {x, y, width - x, FHeight};
  if (FAlign == alBottom) rect = {x, y + height - FHeight, width - x, FHeight};
  if (FAlign == alLeft) rect = {x, y, FWidth, height};
  if (FAlign == alRight) rect = {width - FWidth, y, FWidth, height};
  if (FAlign == alClient) rect = {x, y, width - x, height};
  // Without a border the rectangle is one pixel taller, so a height of 100 becomes 101.
  return FFill.HasBorder() ? rect : rect.adjusted(0, 0, 0, 1);
}
