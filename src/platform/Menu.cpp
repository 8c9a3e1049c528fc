/*
 * Shows menu items as Qt actions in a form's menu bar, in submenus or in popup menus. The parent
 * given to an item decides its place: submenus and the menu bar take it at construction, while a
 * popup menu gathers its items each time it opens. Clicks arrive through Qt's triggered signal and
 * leave as OnClick.
 */
#include "platform/Menu.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/Form.h"

REGISTER_CLASS(TMenuItem);
REGISTER_CLASS(TMainMenu);
REGISTER_CLASS(TPopupMenu);

namespace {

std::vector<TMenuItem*> ItemsOf(const QObject& parent) {
  const auto items = parent.findChildren<TMenuItem*>(Qt::FindDirectChildrenOnly);
  return {items.begin(), items.end()};
}

}  // namespace

TMenuItem::TMenuItem(QObject* parent) : QAction(parent) {
  if (auto* item = qobject_cast<TMenuItem*>(parent)) {
    if (!item->submenu) {
      item->submenu = std::make_unique<QMenu>();
      item->setMenu(item->submenu.get());
    }
    item->submenu->addAction(this);
  } else if (auto* form = qobject_cast<TMainMenu*>(parent) ? qobject_cast<TForm*>(parent->parent()) : nullptr) {
    form->MenuBar().addAction(this);
  }
  connect(this, &QAction::triggered, this, [this] {
    // Qt has already unchecked a checked item here; FChecked is still true, so the mark returns
    // and only the program changes it.
    Apply();  // undoes Qt's own toggling
    Click();
  });
}

TMenuItem::~TMenuItem() = default;

std::vector<TMenuItem*> TMenuItem::Items() const { return ItemsOf(*this); }

void TMenuItem::Click() {
  if (FEnabled) emit OnClick(this);
}

void TMenuItem::Apply() {
  setSeparator(FCaption == u"-");
  setText(isSeparator() ? QString() : FCaption);
  // Checkable only while checked, so Qt never toggles an unchecked item on.
  setCheckable(FChecked);
  setChecked(FChecked);
  setEnabled(FEnabled);
  setVisible(FVisible);
}

TPopupMenu::TPopupMenu(QObject* owner) : TComponent(owner) {}

TPopupMenu::~TPopupMenu() {
  // An item's handler may destroy its own menu, which is still delivering the click then.
  if (menu) menu->hide();
  if (menu) menu.release()->deleteLater();
}

std::vector<TMenuItem*> TPopupMenu::Items() const { return ItemsOf(*this); }

void TPopupMenu::Popup(TPoint screenPosition) {
  const QPointer<TPopupMenu> alive(this);
  emit OnPopup(this);
  if (!alive) return;  // the handler destroyed the menu
  if (!menu) menu = std::make_unique<QMenu>();
  menu->clear();
  // Gathered after OnPopup, so items that its handler adds or removes are taken into account.
  for (TMenuItem* item : Items()) menu->addAction(item);
  menu->popup(screenPosition.ToQt());
}
