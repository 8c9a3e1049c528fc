// A rounded panel, and one with a row of small buttons at its ends.
#pragma once

#include "platform/Control.h"
#include "widgets/faders/Parts.h"
#include "widgets/faders/pictures/Picture.h"

/// A rounded, bordered area in Color; its parent shows at the corners.
class TRoundedPanel : public TControl {
  Q_OBJECT
  PUBLISHED_EVENTS(OnMouseDown, OnMouseUp, OnMouseMove, OnMouseEnter, OnMouseLeave, OnMouseActivate, OnAlignPosition,
                   OnDockDrop, OnDragDrop, OnDragOver, OnEndDock, OnEndDrag, OnUnDock, OnStartDock, OnStartDrag,
                   OnCanResize, OnContextPopup, OnResize)
  UNPUBLISHED(Enabled, Caption, ParentColor, Font, ParentFont, ShowHint, ParentShowHint, PopupMenu, DragCursor,
              DragKind, DragMode, DockSite, UseDockManager, BiDiMode, ParentBiDiMode, ImeMode, ImeName, OEMConvert,
              Touch, Ctl3D, ParentCtl3D, DoubleBuffered, ParentDoubleBuffered)
  PUBLISHED(int, Rounding, 8)
  PUBLISHED(TColor, BorderColor, clGray)
  PUBLISHED(TColor, ShadowColor, Rgb(217, 217, 217))  // of the line under the top edge; clNone draws none
  DECLARED_DEFAULT(Color, clWindow)

  explicit TRoundedPanel(QWidget* parent = nullptr);

 protected:
  void Paint(TCanvas& canvas) override;

  // Pixels left free at the two ends.
  int indentLeft = 0;
  int indentRight = 0;
};

/// Inside the rounded area, or outside it.
PUBLISHED_ENUM(TControlPosition, cpLeftInControl, cpRightInControl, cpLeft, cpRight);

/// One side button. Its look comes from its pictures, or without a Picture from the panel's image list.
class TRoundedControl : public TPersistent {
  Q_OBJECT
  PUBLISHED(int, ImageIndex, -1)
  PUBLISHED_THEN(int, ImageIndexHover, , -1)
  PUBLISHED_THEN(int, ImageIndexDown, , -1)
  PUBLISHED_PART(TKeyedPicture, Picture)
  PUBLISHED_PART(TKeyedPicture, PictureHover)
  PUBLISHED_PART(TKeyedPicture, PictureDown)
  PUBLISHED_THEN(QString, Hint, , {})
  PUBLISHED(bool, DropDown, false)  // shows a triangle, and a press opens PopupMenu
  PUBLISHED(TControlPosition, Position, cpRightInControl)

  enum TControlState { csNormal, csHover, csDown };

  TRoundedControl();
  /// Copies the hint, the image indexes, the position and DropDown; ignores a source of another class.
  void Assign(const QObject* source);
  void DefineProperties(TFiler& filer) override;

  QPointer<TPopupMenu> PopupMenu;
  TControlState State = csNormal;

 private:
  friend class TRoundedControlPanel;
  QString storedMenuName;  // until the form is loaded
};

/// The side buttons of a panel, with the room that they take at each end.
class TRoundedControls : public TPartCollection<TRoundedControl> {
 public:
  /// The size of the images of the panel's image list, for buttons without a picture; (0, 0) without a list.
  QSize ImageListImageSize{0, 0};

  /// Button `index` with its room: its picture or image, 2 pixels more across, 7 with a drop-down triangle.
  QSize ControlSize(int index) const;
  /// Sums the widths of the buttons at each position again.
  void UpdateSizes();
  /// The summed widths at one position; the buttons inside at the right have 2 pixels more.
  int SizeAt(TControlPosition position) const { return sizes[position]; }
  int LeftSize() const { return sizes[cpLeft]; }
  int LeftControlSize() const { return sizes[cpLeftInControl]; }
  int RightSize() const { return sizes[cpRight]; }
  int RightControlSize() const { return sizes[cpRightInControl]; }

 private:
  std::array<int, 4> sizes{};  // by TControlPosition
};

class TRoundedControlPanel : public TRoundedPanel {
  Q_OBJECT
  PUBLISHED_ACCESSORS(TImageList*, Images)
  PUBLISHED_VERSION("1.0.3.1")

  explicit TRoundedControlPanel(QWidget* parent = nullptr);
  /// The side buttons; in a form, the collection "Controls".
  TRoundedControls& SideButtons() { return buttons; }
  TImageList* Images() const { return images; }
  void SetImages(TImageList* list);
  TRect SideButtonRect(int index) const;
  /// Where the side buttons go, from each end's running position; each is drawn when `canvas` is given.
  struct TControlHit {
    int Index = -1;  // the button at x, the last one there when they overlap; -1 for none
    int Left = 0;    // its left edge
  };
  TControlHit LayoutControls(int x, TCanvas* canvas = nullptr) const;
  /// The hint for a pointer at `x`: a side button's own, else the panel's.
  QString HintAt(int x) const;

  void DefineProperties(TFiler& filer) override { buttons.Define(filer, "Controls"); }

 signals:
  void OnControlClick(QObject* sender, int index);

 protected:
  virtual void DoControlClick(int index) { emit OnControlClick(this, index); }
  /// The room between the side buttons has changed.
  virtual void UpdateEditBounds() {}
  int SideWidth(TControlPosition position) const { return buttons.SizeAt(position); }

  void PressSideButton(int x);
  void HoverSideButton(int x);
  void ReleaseSideButton(int x);
  void ResetSideButtons(TRoundedControl::TControlState state);

  void Loaded() override;
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseLeave() override;
  void CaptureLost() override;
  bool event(QEvent* event) override;

 private:
  void UpdateControls();
  QSize FaceSize(const TRoundedControl& button) const;
  /// Where the first side button at each position begins, by TControlPosition.
  std::array<int, 4> ControlStarts() const;
  /// -1 when there is none.
  int SideButtonAt(int x) const;
  void DrawControl(TCanvas& canvas, TPoint at, const TRoundedControl& button) const;

  QPointer<TImageList> images;
  TRoundedControls buttons;
};
