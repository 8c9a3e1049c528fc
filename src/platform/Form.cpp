/*
 * Runs a top-level window around an inner client widget that holds its controls and is moved to
 * scroll them. Showing and hiding both pass through setVisible, which raises the events, places
 * the window and hands the keyboard on; Close asks OnClose first and then hides. ShowModal lends
 * the form pointers to a loop and an answer on its own stack, and EndModal, reached by hiding or
 * destroying the form, fills in the answer and quits that loop. The window's height includes the
 * menu bar, so client sizes are converted through MenuHeight.
 */
#include "platform/Form.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include "platform/Streaming.h"

namespace {

constexpr int kMenuHeight = 24;
constexpr int kScrollBarSize = 14;
constexpr int kScrollStep = 30;

[[maybe_unused]] const bool kModalResultsNamed = RegisterEnumeration(
    QMetaType::fromType<TModalResult>(), "mrNone, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo");

// Depth first and in the order of Controls(), ending at the first taker. A hidden or disabled
// child takes its whole subtree out of the search.
bool OfferAccelerator(TControl& parent, QChar character) {
  return std::ranges::any_of(parent.Controls(), [&](TControl* child) {
    return child->isVisible() && child->isEnabled() &&
           (child->DialogChar(character) || OfferAccelerator(*child, character));
  });
}

/// When two dialogs close together, a window manager may give the keyboard to the second one and then to nobody.
void HandKeyboardBack(QWidget& owner) {
  // The zero timer lets the closing finish first. With the owner as its context it is dropped if
  // the owner is destroyed, so the captured reference is not used afterwards.
  QTimer::singleShot(0, &owner, [&owner] {
    QWidget* heir = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : &owner;
    while (heir && !heir->isVisible()) heir = heir->parentWidget();
    if (heir) heir->activateWindow();
  });
}

}  // namespace

TForm::TForm(QWidget* parent) : TControl(parent, parent ? Qt::Dialog : Qt::Window), client(new QWidget(this)) {
  FVisible = false;
  FColor = clDesk;
  client->setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetClientSize(320, 240);
}

TForm::~TForm() {
  EndModal();
  // Hiding moves the focus and ends drags, which must not reach handlers whose owners may be gone already.
  for (QObject* component : findChildren<QObject*>())
    if (dynamic_cast<TStreamable*>(component)) component->blockSignals(true);
}

void TForm::Load(const QString& resource, const THandlers& handlers) { Bind(LoadControls(resource), handlers); }

TEventBindings TForm::LoadControls(const QString& resource) { return LoadComponent(*this, ReadFormResource(resource)); }

void TForm::Bind(const TEventBindings& events, const THandlers& handlers) {
  try {
    events.Bind(handlers);
  } catch (const EReadError&) {
    qDeleteAll(Controls());
    throw;
  }
  emit OnCreate(this);
}

bool TForm::IsStored(const char* name) const {
  const QLatin1String property(name);
  // ClientWidth and ClientHeight carry the size, without the menu bar that the window's height
  // includes.
  return property != u"Width" && property != u"Height" && TControl::IsStored(name);
}

int TForm::MenuHeight() const { return menuBar ? kMenuHeight : 0; }

QMenuBar& TForm::MenuBar() {
  if (!menuBar) {
    // Measured before the bar exists, because MenuHeight changes from 0 to 24 with it. A client
    // height of 240 then makes the window 264 high, and the client keeps its 240.
    const int clientHeight = ClientHeight();
    menuBar = new QMenuBar(this);
    menuBar->setNativeMenuBar(false);
    menuBar->setContentsMargins(4, 2, 0, 0);
    SetClientHeight(clientHeight);
    if (isVisible()) menuBar->show();
  }
  return *menuBar;
}

void TForm::SetClientSize(int clientWidth, int clientHeight) {
  const QSize size(clientWidth, clientHeight + MenuHeight());
  FBorderStyle == TFormBorderStyle::bsSizeable ? resize(size) : setFixedSize(size);
  NoteSize();
}

void TForm::SetOuterSize(int outerWidth, int outerHeight) {
  SetClientSize(outerWidth - kFrameSize.X, outerHeight - kFrameSize.Y);
}

void TForm::ApplyFrame() {
  Qt::WindowFlags flags = windowType() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (FBorderStyle == TFormBorderStyle::bsNone) flags = windowType() | Qt::FramelessWindowHint;
  if (FBorderStyle == TFormBorderStyle::bsSizeable) flags |= Qt::WindowMinMaxButtonsHint;
  flags.setFlag(Qt::WindowCloseButtonHint, FCloseButton);
  flags.setFlag(Qt::WindowStaysOnTopHint, FFormStyle == fsStayOnTop);
  // Qt hides a window whose flags change. With shown cleared, setVisible takes that for no change,
  // so a modal run goes on and OnHide is not raised; calling QWidget's own setVisible below
  // likewise skips OnShow.
  const bool wasShown = std::exchange(shown, false);
  setWindowFlags(flags);
  if (FBorderStyle == TFormBorderStyle::bsSizeable) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(size());
  }
  shown = wasShown;
  if (shown) QWidget::setVisible(true);
}

void TForm::Resized() {
  const QPointer<TForm> alive(this);
  TControl::Resized();  // raises OnResize, whose handler may delete the form
  if (alive) ArrangeClient();
}

void TForm::ArrangeClient() {
  QSize view(ClientWidth(), ClientHeight()), content(0, 0);
  if (FAutoScroll)
    for (const TControl* child : Controls())
      if (child->Visible()) content = content.expandedTo({child->BoundsRect().Right, child->BoundsRect().Bottom});
  // Each bar takes room from the other, so tall is only a first guess. With a view of 320 by 240
  // and content of 310 by 300, the vertical bar leaves a width of 306, too little for 310; the
  // horizontal one then leaves a height of 226, and the view becomes 306 by 226.
  const bool tall = content.height() > view.height();
  const bool horizontal = content.width() > view.width() - (tall ? kScrollBarSize : 0);
  const bool vertical = content.height() > view.height() - (horizontal ? kScrollBarSize : 0);
  view -= QSize(vertical ? kScrollBarSize : 0, horizontal ? kScrollBarSize : 0);

  const auto place = [this](QScrollBar*& bar, Qt::Orientation orientation, bool needed, int page, int extent,
                            QRect at) {
    if (!bar && !needed) return;
    if (!bar) {
      bar = new QScrollBar(orientation, this);
      bar->setSingleStep(kScrollStep);
      connect(bar, &QScrollBar::valueChanged, this,
              [this] { client->move(-ScrollPosition().X, MenuHeight() - ScrollPosition().Y); });
    }
    // An unneeded bar gets the range 0 to 0, which brings its value, and so the client, back to
    // the start. Content of 300 in a page of 226 scrolls from 0 to 74.
    bar->setRange(0, needed ? extent - page : 0);
    bar->setPageStep(page);
    bar->setGeometry(at);
    bar->setVisible(needed);
  };
  place(horizontalBar, Qt::Horizontal, horizontal, view.width(), content.width(),
        {0, height() - kScrollBarSize, width(), kScrollBarSize});
  place(verticalBar, Qt::Vertical, vertical, view.height(), content.height(),
        {view.width(), MenuHeight(), kScrollBarSize, view.height()});
  client->setGeometry({QPoint(-ScrollPosition().X, MenuHeight() - ScrollPosition().Y), view.expandedTo(content)});
  if (menuBar) {
    menuBar->setGeometry(0, 0, width(), kMenuHeight);
  }
}

TPoint TForm::ScrollPosition() const {
  return {horizontalBar ? horizontalBar->value() : 0, verticalBar ? verticalBar->value() : 0};
}

void TForm::ScrollTo(TPoint position) {
  if (horizontalBar) horizontalBar->setValue(position.X);
  if (verticalBar) verticalBar->setValue(position.Y);
}

bool TForm::HasScrollBars() const {
  // isHidden tells whether the bar itself was hidden, whereas isVisible would be false for both
  // while the form is not shown.
  return (horizontalBar && !horizontalBar->isHidden()) || (verticalBar && !verticalBar->isHidden());
}

bool TForm::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPosition) {
  if (TControl::DoMouseWheel(shift, wheelDelta, screenPosition)) return true;
  ScrollTo({ScrollPosition().X, ScrollPosition().Y - wheelDelta * kScrollStep / 120});
  return HasScrollBars();
}

void TForm::Paint(TCanvas& canvas) { canvas.FillRect(TRect::From(rect()), FColor); }

void TForm::TextChanged() { setWindowTitle(FCaption); }

void TForm::Center() {
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  const QRect room = (owner ? owner : this)->screen()->availableGeometry();
  QRect frame(0, 0, OuterWidth(), height() + kFrameSize.Y - kMenuHeight);
  frame.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : room.center());
  // The upper limit is applied before the lower, so a form larger than the screen keeps its top
  // left corner in view.
  move(std::max(room.left(), std::min(frame.left(), room.right() - frame.width())),
       std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height())));
}

void TForm::setVisible(bool visible) {
  const bool changed = std::exchange(shown, visible) != visible;
  FVisible = visible;
  if (changed && visible) {
    activeControl = nullptr;
    if (QWidget* focus = focusWidget()) focus->clearFocus();
    emit BeforeShow(this);
    if (shown) emit OnShow(this);
    if (!shown) return;  // a handler closed it again
    ArrangeClient();
    // A form with a parent is centred at each opening; one without is centred at its first only
    // and then keeps its place.
    if (parentWidget() || !std::exchange(placed, true)) Center();
  }
  // Asked before QWidget hides the window, while it may still be active. A form whose request for
  // activation is unanswered counts as active too.
  if (changed && !visible && parentWidget() && (std::exchange(awaitingKeyboard, false) || isActiveWindow()))
    HandKeyboardBack(*parentWidget()->window());
  QWidget::setVisible(visible);
  if (changed && visible && !focusWidget()) {
    // A dialog begins in its first field. The main window begins with none, so that no key or wheel moves a fader.
    if (FBorderStyle == TFormBorderStyle::bsSizeable || !focusNextPrevChild(true)) SetFocus();
  }
  if (changed && !visible) {
    EndModal();
    emit OnHide(this);
  }
}

void TForm::Show() {
  show();
  if (!shown) return;
  raise();
  awaitingKeyboard = !isActiveWindow();
  activateWindow();
}

void TForm::Hide() { hide(); }

void TForm::Close() {
  if (!shown) return;
  bool canClose = true;
  emit OnClose(this, canClose);
  if (canClose)
    Hide();
  else
    modalResult = mrNone;
}

TModalResult TForm::ShowModal() {
  if (shown) return mrNone;
  // The answer lives here because the form may be shown again, or destroyed, before this loop can return.
  QEventLoop loop;
  TModalResult answer = mrNone;
  modalResult = mrNone;
  modalLoop = &loop;
  modalAnswer = &answer;
  setWindowModality(Qt::ApplicationModal);
  const QPointer<TForm> alive(this);
  // Runs before loop and answer are destroyed, so EndModal can still write through the pointers.
  // Another loop in modalLoop means that the form was shown again, and that run is left alone.
  const auto leave = qScopeGuard([&] {
    if (alive && modalLoop == &loop) Hide();  // the application is ending, or a handler threw
  });
  Show();
  // A handler may have closed the form during Show; the answer is set then, and entering the loop
  // would wait for a quit that has already passed. EndModal does not write mrNone, so that value
  // means no answer yet.
  if (answer == mrNone) loop.exec(QEventLoop::DialogExec);
  return answer == mrNone ? mrCancel : answer;
}

void TForm::EndModal() {
  if (!modalLoop) return;
  *std::exchange(modalAnswer, nullptr) = modalResult == mrNone ? mrCancel : modalResult;
  std::exchange(modalLoop, nullptr)->quit();
  setWindowModality(Qt::NonModal);
}

void TForm::SetModalResult(TModalResult result) {
  modalResult = result;
  if (result == mrNone || !IsModal()) return;
  // Waits for the current event to end, then looks again, since the form may have ended or the
  // result been cleared meanwhile.
  QTimer::singleShot(0, this, [this] {
    if (IsModal() && modalResult != mrNone) Close();
  });
}

void TForm::DialogKey(const QKeyEvent& event) {
  // A held key must not answer the next question too.
  if (event.isAutoRepeat()) return;
  TControl* target = nullptr;
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) target = FDefaultControl;
  if (event.key() == Qt::Key_Escape) target = FCancelControl;
  // Enter and Esc click only without modifiers. Below 0x100 Qt's key codes are Latin-1 characters,
  // so the code itself can be offered as the accelerator.
  if (target && target->CanFocus() && ShiftStateOf(event.modifiers(), {}).IsEmpty())
    target->Click();
  else if (event.modifiers().testFlag(Qt::AltModifier) && event.key() < 0x100)
    OfferAccelerator(*this, QChar(event.key()));
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::Close) {
    // Qt would hide the window for an accepted close event; ignoring it leaves the decision to
    // Close and its OnClose handlers.
    event->ignore();
    if (!FEnabled) return true;
    if (FCloseButton)
      Close();
    else if (FCancelControl && FCancelControl->CanFocus())
      FCancelControl->Click();
    return true;
  }
  if (event->type() == QEvent::WindowActivate) {
    awaitingKeyboard = false;
    emit OnActivate(this);
  }
  // Qt would hand these on to every control of the window, hundreds of them for the main window, each time a modal
  // window opens or closes. Captures are all that they change here, and those few are ended directly.
  if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::WindowUnblocked) {
    if (event->type() == QEvent::WindowBlocked) LoseCapturesWithin(*this);
    return true;
  }
  return TControl::event(event);
}
