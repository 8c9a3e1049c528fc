/*
 * Sizes a tooltip window to its text, keeps it within the right and bottom edges of the screen and
 * paints it framed.
 */
#include "widgets/faders/fader/TrackHintWindow.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr TPoint kPadding{16, 4};
constexpr int kScreenMargin = 2;

}  // namespace

TTrackHintWindow::TTrackHintWindow(QWidget* owner) : TControl(owner, Qt::ToolTip) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  SetColor(clInfoBk);
  SetFontColor(clInfoText);
}

TRect TTrackHintWindow::CalcHintRect() const { return {0, 0, FFont.TextWidth(FCaption), FFont.TextHeight()}; }

void TTrackHintWindow::ActivateHint(const TRect& rect, const QString& hint) {
  // Has to come first, since CalcHintRect measures the caption.
  SetCaption(hint);
  const int width = CalcHintRect().Width() + kPadding.X, height = CalcHintRect().Height() + kPadding.Y;
  // A point outside all screens gives null; the window's own screen then serves.
  const QScreen* monitor = QGuiApplication::screenAt(rect.TopLeft().ToQt());
  const TRect room = TRect::From((monitor ? monitor : screen())->geometry());
  // If the room ends at 1920, a hint 46 wide at 1900 moves to 1920 - 2 - 46 = 1872.
  SetBounds(rect.Left + width > room.Right ? room.Right - kScreenMargin - width : rect.Left,
            rect.Top + height > room.Bottom ? room.Bottom - kScreenMargin - height : rect.Top, width, height);
  show();
}

void TTrackHintWindow::Paint(TCanvas& canvas) {
  canvas.FillRect(canvas.Frame3D(ClientRect(), cl3DLight, cl3DDkShadow));
  canvas.DrawText(FCaption, ClientRect(), dtSingleLine | dtCenter | dtVCenter | dtNoPrefix);
}
