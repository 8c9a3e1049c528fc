// The slider control of every processing value.
#pragma once

#include "platform/Control.h"
#include "widgets/faders/ComponentStyle.h"
#include "widgets/faders/Parts.h"
#include "widgets/faders/fader/FaderParts.h"

class TTimer;
class TTrackHintWindow;

PUBLISHED_ENUM(TTrackBarOrientation, trHorizontal, trVertical);
/// What a press on the track does: page towards it, jump to it, or jump and go on dragging.
PUBLISHED_ENUM(TMoveOnClick, mcStep, mcMove, mcMoveSlide);

enum class TTrackEnd { Min, Max };

/// An integer Position between Min and Max, moved by dragging, paging, keys and the wheel. Min is at the bottom of a
/// vertical fader and at the left of a horizontal one. With both rating pictures it shows a row of those instead.
class TCustomTrackBar : public TControl, public IComponentStyle {
  Q_OBJECT
  PUBLISHED_WITH_SETTER(int, Max, 10)
  PUBLISHED_WITH_SETTER(int, Min, 0)
  PUBLISHED_WITH_SETTER(TTrackBarOrientation, Orientation, trHorizontal)
  PUBLISHED_THEN(int, PageSize, , 1)
  PUBLISHED_ACCESSORS(int, Position)
  PUBLISHED_THEN(TMoveOnClick, MoveOnClick, , mcStep)
  PUBLISHED(bool, ShowFocus, false)
  PUBLISHED_THEN(bool, TrackHint, , false)  // shows the position beside the pointer during a drag
  PUBLISHED(bool, Transparent, true)
  PUBLISHED(TColor, ColorTo, clNone)
  PUBLISHED(TColor, ColorDisabled, clNone)
  PUBLISHED(TColor, ColorDisabledTo, clNone)
  PUBLISHED(TTrackGradientDirection, Direction, gdHorizontal)
  PUBLISHED(TColor, BorderColor, clNone)
  PUBLISHED(TColor, BorderColorDisabled, clNone)
  PUBLISHED_PART(TGDIPPicture, BackGround)
  PUBLISHED_PART(TGDIPPicture, BackGroundDisabled)
  PUBLISHED(bool, BackGroundStretched, false)
  PUBLISHED_PART(TGDIPPicture, RateActive)
  PUBLISHED_PART(TGDIPPicture, RateInActive)
  PUBLISHED_PART(TTrackBarThumb, Thumb)
  // The slider is made by CreateSlider on first use, once the fader is complete, so that a subclass's CreateSlider
  // is the one that makes it; a constructor cannot reach a subclass's override.
  Q_PROPERTY(QObject* Slider READ SliderObject)

 public:
  TTrackBarSlider& Slider() { return EnsureSlider(); }
  const TTrackBarSlider& Slider() const { return const_cast<TCustomTrackBar*>(this)->EnsureSlider(); }
  QObject* SliderObject() { return &Slider(); }
  void SetSlider(const TTrackBarSlider* source) { Slider().Assign(source); }
  PUBLISHED_PART(TTrackBarTick, TickMark)
  PUBLISHED_PART(TTrackBarButtons, Buttons)
  PUBLISHED_PART(TTrackBarLabel, TrackLabel)
  PUBLISHED_ACCESSORS(TImageList*, TickImages)
  PUBLISHED_VERSION("1.6.3.0")
  DECLARED_DEFAULT(Position, 0)
  DECLARED_DEFAULT(Color, clNone)
  DECLARED_DEFAULT(TabStop, true)

  explicit TCustomTrackBar(QWidget* parent = nullptr);

  int Position() const { return position; }
  /// Clamps, and raises OnChange for every value but the current one: also when clamping leaves Position as it was.
  virtual void SetPosition(int value);
  TImageList* TickImages() const { return tickImages; }
  void SetTickImages(TImageList* images);
  void SetComponentStyle(TComponentStyle style) override;

  bool IsVertical() const { return FOrientation == trVertical; }
  bool InRatingMode() const { return !FRateActive.Empty() && !FRateInActive.Empty(); }
  TFaceState ThumbState() const { return thumb.State(); }
  TFaceState ButtonState(TTrackEnd end) const { return (end == TTrackEnd::Min ? minButton : maxButton).State(); }

  virtual TRect ThumbRect() const;
  /// The areas of the tick marks before and after the slider; empty where there are none.
  virtual TRect TopLeftTickRect() const;
  virtual TRect BottomRightTickRect() const;
  virtual int GetThumbLength() const { return FThumb.Width(); }
  virtual bool CanChangeThumbPointer(const TTrackBarThumb&, TThumbPointer&) { return true; }
  virtual QString GetTrackLabelText();
  /// Whether OnGetTrackLabelText is bound, which may change the label's text.
  virtual bool HasTrackLabelHandler() const;
  bool HasDrawTickHandler() const;
  /// The thumb as it looks while hot or down and standing for `value`, in `rect`.
  void PaintThumb(TCanvas& canvas, const TTrackBarThumb& thumb, const TRect& rect, bool hot, bool down, int value);

 signals:
  /// For the user's moves and for assignments from code alike, but not while a form loads.
  void OnChange(QObject* sender);
  void OnGetTrackHint(QObject* sender, int position, QString& hint);
  void OnGetTrackLabelText(QObject* sender, int position, QString& text);
  void OnGetTickMarkText(QObject* sender, int index, QString& text);
  void OnDrawTick(QObject* sender, TCanvas& canvas, TPoint location, int position, TTickMark side, int& length,
                  TColor& color, TColor& textColor, QString& text, bool& defaultDraw);

 protected:
  virtual void DoChange();
  virtual bool CanPageTrack() const { return true; }
  virtual bool CanUseThumb() const { return true; }
  virtual bool IsPositionValid(int value) const { return value >= FMin && value <= FMax; }
  virtual int GetMinPosition() const { return FMin; }
  virtual int GetMaxPosition() const { return FMax; }
  virtual void StepDown() { StepTowardsMin(FButtons.Step()); }
  virtual void StepUp() { StepTowardsMax(FButtons.Step()); }
  virtual void PageTowardsPoint();
  virtual void RepeatTimerTick();
  /// The slider that the fader owns; called once, when the slider is first needed.
  virtual std::unique_ptr<TTrackBarSlider> CreateSlider() { return std::make_unique<TTrackBarSlider>(this); }
  virtual void PaintSlider(TCanvas& canvas);
  virtual void DrawThumb(TCanvas& canvas);
  /// Redraws the label, whose text follows Position.
  virtual void InvalidateTrackLabel();
  /// The pictures or colours behind everything else.
  void PaintBackground(TCanvas& canvas);
  void PaintTrackLabel(TCanvas& canvas);
  /// The row of rating pictures that replaces slider and thumb.
  void PaintRating(TCanvas& canvas);
  /// Measures the tick texts again after a change of the tick marks.
  void TickFontChanged();
  /// The automatic tick marks with their texts, as OnDrawTick and OnGetTickMarkText change them.
  void PaintTicks(TCanvas& canvas);
  /// The buttons at the two ends.
  void PaintButtons(TCanvas& canvas);

  void Loaded() override;
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseLeave() override;
  void CaptureLost() override;
  void KeyDown(int& key, TShiftState shift) override;
  bool DoMouseWheelUp(TShiftState) override;
  bool DoMouseWheelDown(TShiftState) override;

 private:
  /// What the mouse is doing to the thumb or to a button.
  struct Touch {
    bool Hot = false;
    bool Down = false;
    bool operator==(const Touch&) const = default;
    TFaceState State() const { return Down ? TFaceState::Down : Hot ? TFaceState::Hot : TFaceState::Normal; }
  };
  /// A press that is held on the track. The first page fixes the direction.
  struct Paging {
    TPoint Point;
    std::optional<bool> Up;
  };

  void MoveBy(double delta) { SetPosition(Trunc(position + delta)); }
  /// With Max below Min, everything from Min up becomes Max.
  int Clamped(int value) const { return value < FMin ? FMin : std::min(value, FMax); }
  void StepTowardsMin(int step);
  void StepTowardsMax(int step);
  void InvalidateAtThumb();
  TTrackBarSlider& EnsureSlider();

  Touch& ButtonTouch(TTrackEnd end) { return end == TTrackEnd::Min ? minButton : maxButton; }
  void SetTouch(Touch& part, Touch value);
  void PressLeft(TPoint point);
  void ReleaseLeft(TPoint point);
  void JumpTo(TPoint point);
  void DragTo(TPoint point);
  void TrackHot(TPoint point);
  void ClickRating(TPoint point);
  int PositionAt(int offset) const;
  void StartRepeating();
  void StopRepeating();
  void EndDrag();
  void ShowTrackHint(int value);

  int position = 0;
  QPointer<TImageList> tickImages;
  Touch thumb, minButton, maxButton;
  bool sliding = false;
  TPoint grabOffset;  // from the thumb's centre to the press
  std::optional<Paging> paging;
  TTimer* repeatTimer = nullptr;
  TTrackHintWindow* hintWindow = nullptr;
  std::unique_ptr<TTrackBarSlider> slider;
};

class TFader : public TCustomTrackBar {
  Q_OBJECT
  PUBLISHED_EVENTS(OnClick, OnContextPopup, OnDragDrop, OnDragOver, OnEndDock, OnEndDrag, OnEnter, OnExit, OnKeyDown,
                   OnKeyPress, OnKeyUp, OnMouseDown, OnMouseMove, OnMouseUp, OnStartDock, OnStartDrag, OnChange,
                   OnGetTrackHint, OnGetTrackLabelText, OnGetTickMarkText, OnDrawTick)
  UNPUBLISHED(Caption, ParentColor, Font, ParentFont, DockSite, UseDockManager, BiDiMode, ParentBiDiMode, ImeMode,
              ImeName, OEMConvert, Touch, DoubleBuffered, ParentDoubleBuffered)

 public:
  using TCustomTrackBar::TCustomTrackBar;
};
