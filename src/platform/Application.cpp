#include "platform/Application.h"

#include <QDBusConnection>
#include <QFontDatabase>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QToolTip>
#include <QTreeView>
#include <QWheelEvent>
#include <clocale>

#include "platform/Bitmap.h"
#include "platform/Control.h"
#include "platform/Dialogs.h"

namespace {

bool visualStyles = false;

constexpr int kMessageIconSize = 32;
/// Room on either side of a list header's title, so that the first one keeps clear of the list's edge.
constexpr int kHeaderMargin = 6;

/// The face of a Qt push button, from the pictures of the program's own buttons: the card edge's grey, and the
/// selection blue for the button that Enter presses.
TBitmap PushButtonFace(const QStyleOptionButton& button) {
  const QStyle::State state = button.state;
  if (!state.testFlag(QStyle::State_Enabled)) return TBitmap::FromResource("button-disabled.svg");
  const QString color = button.features.testFlag(QStyleOptionButton::DefaultButton) ? "#2A6FD6" : "#3A404A";
  const char* face = state & (QStyle::State_Sunken | QStyle::State_On) ? "button-down.svg"
                     : state.testFlag(QStyle::State_MouseOver)         ? "button-hot.svg"
                     : state.testFlag(QStyle::State_HasFocus)          ? "button-focused.svg"
                                                                       : "button-up.svg";
  return TBitmap::FromResource(face + color);
}

/// The program's own pictures for the icons of message boxes, in place of the stock ones.
QIcon MessageIcon(const QString& picture) {
  QIcon icon;
  for (const double scale : {1.0, 2.0}) {
    QPixmap pixels(QSize(kMessageIconSize, kMessageIconSize) * scale);
    pixels.setDevicePixelRatio(scale);
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    TBitmap::FromResource(picture).Draw(painter, TRect::Bounds(0, 0, kMessageIconSize, kMessageIconSize));
    painter.end();
    icon.addPixmap(pixels);
  }
  return icon;
}

/// Fusion, with the flat edges of the program's cards around the Qt widgets that it uses.
class DeskStyle : public QProxyStyle {
 public:
  DeskStyle() : QProxyStyle("Fusion") {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* data) const override {
    if (hint == SH_LineEdit_PasswordCharacter) return '*';
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons || hint == SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, data);
  }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_MenuPanelWidth) return 1;
    if (metric == PM_HeaderMargin) return kHeaderMargin;
    if (metric == PM_MessageBoxIconSize) return kMessageIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  /// The texts of a control's list of columns begin under their titles. Qt's own dialogs keep Fusion's room, since
  /// their columns are sized for it.
  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    if (element == SE_ItemViewItemText && item && qobject_cast<const QTreeView*>(widget) &&
        qobject_cast<const TControl*>(widget->parentWidget()) &&
        !item->features.testFlag(QStyleOptionViewItem::HasDecoration))
      // Fusion's own room before a cell's text is the focus frame's margin and one pixel.
      rect.setLeft(
          std::min(rect.left() + kHeaderMargin - pixelMetric(PM_FocusFrameHMargin, option, widget) - 1, rect.right()));
    return rect;
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (DrawPushButton(element, option, painter, widget) || DrawHeader(element, option, painter, widget)) return;
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || item->menuItemType != QStyleOptionMenuItem::Separator)
      return QProxyStyle::drawControl(element, option, painter, widget);
    const QRect& rect = item->rect;
    TCanvas(*painter).FillRect(TRect::Bounds(rect.x(), rect.center().y(), rect.width(), 1), clCardEdge);
  }

  /// Qt's own dialogs' push buttons look like the program's buttons: flat faces without a focus frame, and a white
  /// caption on the default one.
  bool DrawPushButton(ControlElement element, const QStyleOption* option, QPainter* painter,
                      const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button || button->features.testFlag(QStyleOptionButton::Flat)) return false;
    if (element == CE_PushButtonBevel) {
      PushButtonFace(*button).Draw(*painter, TRect::From(button->rect));
      return true;
    }
    if (element != CE_PushButtonLabel || !button->features.testFlag(QStyleOptionButton::DefaultButton)) return false;
    QStyleOptionButton label = *button;
    label.palette.setColor(QPalette::ButtonText, ToQColor(clWhite));
    QProxyStyle::drawControl(element, &label, painter, widget);
    return true;
  }

  /// A list's header is a strip of the card colour under bold titles, with the card edge between the sections and
  /// beneath them, as the program's own tables head their columns.
  bool DrawHeader(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const {
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (!header) return false;
    if (element == CE_HeaderSection) {
      TCanvas canvas(*painter);
      const TRect bounds = TRect::From(header->rect);
      canvas.FillRect(bounds, clCard);
      canvas.FillRect({bounds.Left, bounds.Bottom - 1, bounds.Right, bounds.Bottom}, clCardEdge);
      const bool last =
          header->position == QStyleOptionHeader::End || header->position == QStyleOptionHeader::OnlyOneSection;
      if (header->orientation == Qt::Horizontal && !last)
        canvas.FillRect({bounds.Right - 1, bounds.Top + 4, bounds.Right, bounds.Bottom - 4}, clCardEdge);
      return true;
    }
    if (element != CE_HeaderLabel) return false;
    painter->save();
    QFont bold = painter->font();
    bold.setBold(true);
    painter->setFont(bold);
    QProxyStyle::drawControl(element, option, painter, widget);
    painter->restore();
    return true;
  }

  /// A dark groove with a rounded handle and small arrows, in place of the stock grey bar.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto lit = [bar](SubControl part) {
      if (!bar->state.testFlag(State_Enabled)) return clGrayText;
      if (!bar->activeSubControls.testFlag(part)) return part == SC_ScrollBarSlider ? clCardEdge : clSecondaryText;
      return bar->state.testFlag(State_Sunken) ? clAccent : clWindowFrame;
    };
    painter->save();
    TCanvas(*painter).FillRect(TRect::From(bar->rect), clDesk);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QRect handle = subControlRect(control, bar, SC_ScrollBarSlider, widget).adjusted(2, 2, -2, -2);
    if (bar->maximum > bar->minimum && handle.isValid()) {
      painter->setBrush(ToQColor(lit(SC_ScrollBarSlider)));
      painter->drawRoundedRect(handle, 3, 3);
    }
    const bool across = bar->orientation == Qt::Horizontal;
    for (const SubControl part : {SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
      const QRectF box = subControlRect(control, bar, part, widget);
      if (box.isEmpty()) continue;
      // A triangle that points away from the middle of the bar.
      const double sign = part == SC_ScrollBarAddLine ? 1 : -1, size = 3.5;
      const QPointF tip = box.center() + (across ? QPointF(sign * size, 0) : QPointF(0, sign * size));
      const QPointF side = across ? QPointF(0, size) : QPointF(size, 0);
      const QPointF base = box.center() - (tip - box.center());
      painter->setBrush(ToQColor(lit(part)));
      painter->drawPolygon(QPolygonF{tip, base + side, base - side});
    }
    painter->restore();
  }

  /// The menu bar asks for its overflow button's icon as it is made. Fusion's comes from an image file, whose reading
  /// would load every image plugin while the program starts; this one is drawn.
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    const std::pair<StandardPixmap, const char*> kMessageIcons[] = {
        {SP_MessageBoxQuestion, "message-question.svg"},
        {SP_MessageBoxInformation, "message-information.svg"},
        {SP_MessageBoxWarning, "message-warning.svg"},
        {SP_MessageBoxCritical, "message-error.svg"}};
    for (const auto& [kind, picture] : kMessageIcons)
      if (icon == kind) return MessageIcon(picture);
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
      return QProxyStyle::standardIcon(icon, option, widget);
    QPixmap chevron(8, 8);
    chevron.fill(Qt::transparent);
    QPainter painter(&chevron);
    painter.setPen(ToQColor(clWindowText));
    const bool across = icon == SP_ToolBarHorizontalExtensionButton;
    for (const int x : {1, 4}) {
      QPolygon chevronLine({{x, 1}, {x + 3, 4}, {x, 7}});                        // pointing right
      if (!across) chevronLine = QTransform(0, 1, 1, 0, 0, 0).map(chevronLine);  // pointing down
      painter.drawPolyline(chevronLine);
    }
    return QIcon(chevron);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element == PE_PanelMenu) return TCanvas(*painter).FillRect(TRect::From(option->rect), clCard);
    // A push button shows its focus in its face.
    if (element == PE_FrameFocusRect && qobject_cast<const QPushButton*>(widget)) return;
    if (element != PE_FrameLineEdit && element != PE_Frame && element != PE_FrameMenu)
      return QProxyStyle::drawPrimitive(element, option, painter, widget);
    const bool typing = element == PE_FrameLineEdit && option->state.testFlag(State_HasFocus);
    TCanvas(*painter).FrameRect(TRect::From(option->rect), typing ? clAccent : clCardEdge);
  }
};

QPalette DarkPalette() {
  const std::pair<QPalette::ColorRole, TColor> kRoles[] = {{QPalette::Window, clDesk},
                                                           {QPalette::WindowText, clWindowText},
                                                           {QPalette::Base, clWindow},
                                                           {QPalette::AlternateBase, clDesk},
                                                           {QPalette::Text, clWindowText},
                                                           {QPalette::PlaceholderText, clGrayText},
                                                           {QPalette::Button, clCardEdge},
                                                           {QPalette::ButtonText, clBtnText},
                                                           {QPalette::Highlight, clHighlight},
                                                           {QPalette::HighlightedText, clHighlightText},
                                                           {QPalette::ToolTipBase, clInfoBk},
                                                           {QPalette::ToolTipText, clInfoText},
                                                           {QPalette::Light, clBtnHighlight},
                                                           {QPalette::Midlight, cl3DLight},
                                                           {QPalette::Mid, clCard},
                                                           {QPalette::Dark, clBtnShadow},
                                                           {QPalette::Shadow, cl3DDkShadow},
                                                           {QPalette::Link, clHotLight},
                                                           {QPalette::BrightText, clWhite}};
  QPalette palette;
  for (const auto& [role, color] : kRoles) palette.setColor(role, ToQColor(color));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, ToQColor(clGrayText));
  palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);  // no etched text
  return palette;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  std::setlocale(LC_NUMERIC, "C");  // Qt has just taken the user's, which may have a decimal comma
  setQuitOnLastWindowClosed(false);
  setStyle(new DeskStyle);
  setPalette(DarkPalette());
  QToolTip::setPalette(palette());
  setFont(TFont{.Size = 9}.ToQt());
  OnException = [](const QString& message) { ShowMessage(activeWindow(), message, TMessageKind::Error); };
  connect(this, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { RouteFocus(now); });
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    if (event->type() == QEvent::Wheel && receiver->isWidgetType() &&
        RouteWheel(*static_cast<QWidget*>(receiver), *static_cast<QWheelEvent*>(event)))
      return true;
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    OnException(QString::fromUtf8(error.what()));
    return true;
  }
}

void TApplication::RouteFocus(QWidget* now) {
  const QPointer<TControl> entered = TControl::Of(now);
  const QPointer<TControl> window = entered ? qobject_cast<TControl*>(entered->window()) : nullptr;
  if (!window || window->activeControl == entered) return;
  if (TControl* left = std::exchange(window->activeControl, entered)) left->DoExit();
  if (window && entered && window->activeControl == entered) entered->DoEnter();
}

/// The wheel belongs to the focused control, so that scrolling never moves a fader that merely lies under the pointer.
bool TApplication::RouteWheel(QWidget& target, const QWheelEvent& event) {
  auto* window = qobject_cast<TControl*>(target.window());
  if (!window) return false;
  const int delta = event.angleDelta().y();
  TControl* focused = TControl::Of(window->focusWidget());
  for (TControl* control = focused ? focused : window; control && delta != 0; control = control->Parent())
    if (control->CanFocus() && control->DoMouseWheel(ShiftStateOf(event.modifiers(), event.buttons()), delta,
                                                     TPoint::From(event.globalPosition().toPoint())))
      break;
  return true;
}

bool VisualStylesEnabled() { return visualStyles; }

void SetVisualStylesEnabled(bool enabled) {
  visualStyles = enabled;
  for (QWidget* widget : QApplication::allWidgets()) widget->update();
}

std::jthread PrepareFirstWindow() {
  // Both guard themselves: the GUI thread's own calls wait for these instead of starting their own.
  return std::jthread([] {
    QDBusConnection::sessionBus();
    QFontDatabase::families();
  });
}
