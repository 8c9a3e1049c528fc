#pragma once

#include "widgets/panels/UiPanel.h"

PUBLISHED_ENUM(TUiGroupBoxStyle, gsStandard, gsCustom, gsTopLine, gsFlat, gsBanner, gsUnderline);

/// A panel dressed as a group box, with a caption in a font of its own. With gsCustom it paints exactly as a panel.
class TUiCustomGroupBox : public TUiCustomPanel {
  Q_OBJECT
  PUBLISHED_THEN(TUiGroupBoxStyle, GroupStyle, LayoutChanged(), gsFlat)
  PUBLISHED_THEN(int, BannerHeight, LayoutChanged(), 0)  // 0 fits the caption
  PUBLISHED_ACCESSORS(TFont, CaptionFont)                // follows Font until it is set
  DECLARED_DEFAULT(Alignment, taLeftJustify)
  // The panel's text placement, grid, locking and repaint options keep the values that the constructor gives.
  UNPUBLISHED(ImeMode, ImeName, OEMConvert, UseDockManager, AlignmentVertical, BorderHighlight, BorderShadow,
              PaintClientArea, ShowGrid, GridColor, GridStyle, GridXSize, GridYSize, TextMargin, TextMarginVertical,
              WordWrap, FullRepaint, Locked)
  PUBLISHED_ABOUT()

  TFont CaptionFont() const { return captionFont.value_or(FFont); }
  void SetCaptionFont(const TFont& font);
  /// Scales a caption font that was set on its own.
  void ChangeScale(int multiplier, int divisor);

  /// The caption's accelerator gives the focus to the first child that takes it.
  bool DialogChar(QChar character) override;
  void ApplyFrameSettings() override;
  bool IsStored(const char* propertyName) const override;

 protected:
  explicit TUiCustomGroupBox(QWidget* parent);

  void Paint(TCanvas& canvas) override;
  void AdjustClientRect(TRect& rect) const override;

 private:
  bool IsThemed() const;
  TRect CaptionRect() const;
  void PaintFrame(TCanvas& canvas, const TRect& caption) const;
  void PaintTopLine(TCanvas& canvas, const TRect& frame, TColor flat) const;
  void PaintBanner(TCanvas& canvas, const TRect& banner, TColor flat) const;
  void PaintCaption(TCanvas& canvas, const TRect& caption) const;

  std::optional<TFont> captionFont;
};

/// The group box of the forms and of the equaliser's band panels.
class TUiGroupBox : public TUiCustomGroupBox {
  Q_OBJECT
  UNPUBLISHED_EVENTS(OnCanResize, OnConstrainedResize)

 public:
  explicit TUiGroupBox(QWidget* parent = nullptr) : TUiCustomGroupBox(parent) {}
};
