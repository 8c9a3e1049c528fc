// Plain controls that draw themselves: label, shape, image, paint box, progress bar and up-down.
#pragma once

#include "platform/Control.h"
#include "platform/Timer.h"

/// Plain text. An ampersand marks an accelerator only with ShowAccelChar, so names from a device show as they are.
class TLabel : public TControl {
  Q_OBJECT
  PUBLISHED(TAlignment, Alignment, taLeftJustify)
  PUBLISHED(TTextLayout, Layout, tlCenter)
  PUBLISHED_THEN(bool, AutoSize, TextChanged(), false)
  PUBLISHED_THEN(bool, WordWrap, TextChanged(), false)
  PUBLISHED_THEN(bool, ShowAccelChar, TextChanged(), false)
  PUBLISHED(bool, Transparent, true)

  explicit TLabel(QWidget* parent = nullptr);
  /// The size that the caption needs, at the label's width when it wraps.
  TRect TextBounds() const;

 protected:
  /// The TTextFormat flags that the properties ask for.
  unsigned TextFormat() const;
  /// Fits the label to its caption when AutoSize is set.
  virtual void AdjustBounds();
  void Paint(TCanvas& canvas) override;
  void TextChanged() override;
  void FontChanged() override { TextChanged(); }
  void Loaded() override { AdjustBounds(); }
};

PUBLISHED_ENUM(TShapeType, stRectangle, stRoundRect, stEllipse);

/// A filled and outlined shape; round ones are antialiased. It lets the mouse through to what lies beneath.
class TShape : public TControl {
  Q_OBJECT
  PUBLISHED(TShapeType, Shape, stRectangle)
  PUBLISHED(TPen, Pen, {})
  PUBLISHED(TBrush, Brush, {})
  PUBLISHED(int, Radius, 4)

  explicit TShape(QWidget* parent = nullptr);

 protected:
  void Paint(TCanvas& canvas) override;
};

class TImage : public TControl {
  Q_OBJECT
  PUBLISHED(TBitmap, Picture, {})
  PUBLISHED(bool, Stretch, false)
  PUBLISHED(bool, Center, false)

  using TControl::TControl;

 protected:
  void Paint(TCanvas& canvas) override;
};

/// A transparent area that its OnPaint handler draws.
class TPaintBox : public TControl {
  Q_OBJECT

 public:
  using TControl::TControl;

 signals:
  void OnPaint(QObject* sender, TCanvas& canvas);

 protected:
  void Paint(TCanvas& canvas) override { emit OnPaint(this, canvas); }
};

class TProgressBar : public TControl {
  Q_OBJECT
  PUBLISHED_THEN(int, Min, SetPosition(FPosition), 0)
  PUBLISHED_THEN(int, Max, SetPosition(FPosition), 100)
  PUBLISHED_WITH_SETTER(int, Position, 0)  // clamped to the range

  using TControl::TControl;

 protected:
  void Paint(TCanvas& canvas) override;
};

PUBLISHED_ENUM(TUDBtnType, btNext, btPrev);

/// Two arrows that step Position and repeat while held. Only the user's steps raise OnStep, also at the range's ends.
class TUpDown : public TControl {
  Q_OBJECT
  PUBLISHED_THEN(int, Min, SetPosition(FPosition), 0)
  PUBLISHED_THEN(int, Max, SetPosition(FPosition), 100)
  PUBLISHED_THEN(int, Increment, , 1)
  PUBLISHED_WITH_SETTER(int, Position, 0)  // clamped to the range

  explicit TUpDown(QWidget* parent = nullptr);
  void Step(TUDBtnType button);

 signals:
  void OnStep(QObject* sender, TUDBtnType button);

 protected:
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void CaptureLost() override;
  void KeyDown(int& key, TShiftState shift) override;

 private:
  void Release();

  TTimer repeat;
  std::optional<TUDBtnType> pressed;
};

/// One choice among the radio buttons of its parent. Becoming checked raises OnClick, for the user and for code alike.
class TRadioButton : public TControl {
  Q_OBJECT
  PUBLISHED_WITH_SETTER(bool, Checked, false)
  DECLARED_DEFAULT(TabStop, true)

  explicit TRadioButton(QWidget* parent = nullptr);

 protected:
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyDown(int& key, TShiftState shift) override;

 private:
  std::vector<TRadioButton*> Group() const;

  bool pressed = false;
};
