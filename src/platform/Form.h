#pragma once

#include "platform/Control.h"
#include "platform/Handlers.h"

class QEventLoop;
class QMenuBar;
class QScrollBar;

/// mrNone keeps a modal window open; any other value closes it.
enum TModalResult : int { mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo };
PUBLISHED_SCOPED_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog);
PUBLISHED_ENUM(TFormStyle, fsNormal, fsStayOnTop);

/// A top-level window, loaded from a form resource and kept for as long as its owner likes: closing only hides it.
/// It opens centred on its parent's window, or on the screen without one. Color is its background.
class TForm : public TControl {
  Q_OBJECT
  PUBLISHED_ACCESSORS(int, ClientWidth)
  PUBLISHED_ACCESSORS(int, ClientHeight)
  PUBLISHED_THEN(TFormBorderStyle, BorderStyle, ApplyFrame(), TFormBorderStyle::bsSizeable)
  PUBLISHED_THEN(TFormStyle, FormStyle, ApplyFrame(), fsNormal)
  // Without a close button the window manager's close request is ignored, or clicks CancelControl if there is one.
  PUBLISHED_THEN(bool, CloseButton, ApplyFrame(), true)
  PUBLISHED_THEN(bool, AutoScroll, ArrangeClient(), false)  // scroll bars whenever the children do not fit
  PUBLISHED_THEN(bool, KeyPreview, , false)                 // the form's key events come before its controls'
  PUBLISHED_REFERENCE(TControl, DefaultControl)             // clicked by Enter
  PUBLISHED_REFERENCE(TControl, CancelControl)              // clicked by Esc
  DECLARED_DEFAULT(Visible, false)
  DECLARED_DEFAULT(Color, clDesk)

  /// The outer size is the client size plus this, under any window manager.
  static constexpr TPoint kFrameSize{6, 55};

  explicit TForm(QWidget* parent = nullptr);
  ~TForm() override;

  /// Builds the form from a file under resources/forms, binds its handlers and raises OnCreate. Throws EReadError.
  void Load(const QString& resource, const THandlers& handlers = {});
  /// The same in two steps, for a form whose handlers belong to objects that need its controls first.
  TEventBindings LoadControls(const QString& resource);
  void Bind(const TEventBindings& events, const THandlers& handlers);

  int ClientWidth() const { return width(); }
  int ClientHeight() const { return height() - MenuHeight(); }
  void SetClientWidth(int value) { SetClientSize(value, ClientHeight()); }
  void SetClientHeight(int value) { SetClientSize(ClientWidth(), value); }
  void SetClientSize(int clientWidth, int clientHeight);
  int OuterWidth() const { return ClientWidth() + kFrameSize.X; }
  int OuterHeight() const { return ClientHeight() + kFrameSize.Y; }
  void SetOuterSize(int outerWidth, int outerHeight);
  TRect ClientRect() const override { return {0, 0, ClientWidth(), ClientHeight()}; }
  QWidget* ChildHost() override { return client; }

  /// Raises OnShow if the form was hidden, then shows it and brings it to the front.
  void Show();
  /// Shows the form and runs a nested loop, in which timers and replies go on, until it is closed or hidden.
  /// Answers mrNone at once for a form that is already shown.
  TModalResult ShowModal();
  /// Hides the form without raising OnClose; a modal one ends, also from beneath another.
  void Hide();
  /// Raises OnClose and hides the form unless a handler refuses. Does nothing while it is hidden.
  void Close();
  bool IsModal() const { return modalLoop != nullptr; }
  TModalResult ModalResult() const { return modalResult; }
  /// Any result but mrNone closes a modal form once the current event has been handled.
  void SetModalResult(TModalResult result);

  TPoint ScrollPosition() const;
  /// Clamped to what the scroll bars allow.
  void ScrollTo(TPoint position);
  bool HasScrollBars() const;

  /// Created on first use, by the items of a TMainMenu.
  QMenuBar& MenuBar();
  void setVisible(bool visible) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPosition) override;
  bool IsStored(const char* propertyName) const override;

 signals:
  void OnCreate(QObject* sender);
  /// Just before OnShow, for what has to come before every handler of it, such as a splash screen over the form.
  void BeforeShow(QObject* sender);
  /// Just before a hidden form appears.
  void OnShow(QObject* sender);
  void OnHide(QObject* sender);
  void OnActivate(QObject* sender);
  void OnClose(QObject* sender, bool& canClose);

 protected:
  void Paint(TCanvas& canvas) override;
  /// A window draws nothing for its own focus, which it gains and loses whenever another window opens over it, so
  /// painting it and all that it holds again would change no pixel.
  void FocusChanged(bool /*focused*/) override {}
  void Resized() override;
  void TextChanged() override;
  bool event(QEvent* event) override;

 private:
  friend class TControl;

  int MenuHeight() const;
  void ApplyFrame();
  void ArrangeClient();
  void Center();
  void DialogKey(const QKeyEvent& event);
  void EndModal();

  QWidget* client;
  QMenuBar* menuBar = nullptr;
  QScrollBar* horizontalBar = nullptr;
  QScrollBar* verticalBar = nullptr;
  QEventLoop* modalLoop = nullptr;
  TModalResult modalResult = mrNone;
  TModalResult* modalAnswer = nullptr;
  bool awaitingKeyboard = false;  // it has asked to be activated and has had no answer yet
  bool shown = false;
  bool placed = false;
};
