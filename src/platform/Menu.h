// Menu items, a form's menu bar and pop-up menus.
#pragma once

#include <QAction>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Geometry.h"

class QMenu;

/// A menu command. Constructed in a menu or in another item, it appends itself there. The caption "-" is a separator.
/// A click never changes Checked by itself.
class TMenuItem : public QAction, public TStreamable {
  Q_OBJECT
  PUBLISHED_THEN(int, Tag, , 0)
  PUBLISHED_THEN(QString, Caption, Apply(), {})
  PUBLISHED_THEN(bool, Checked, Apply(), false)
  PUBLISHED_THEN(bool, Enabled, Apply(), true)
  PUBLISHED_THEN(bool, Visible, Apply(), true)

  explicit TMenuItem(QObject* parent = nullptr);
  ~TMenuItem() override;
  QString Name() const { return objectName(); }
  std::vector<TMenuItem*> Items() const;
  /// Raises OnClick unless the item is disabled; a hidden item can be clicked from code.
  void Click();

 signals:
  void OnClick(QObject* sender);

 private:
  void Apply();

  std::unique_ptr<QMenu> submenu;
};

/// The menu bar of the form that owns it.
class TMainMenu : public TComponent {
  Q_OBJECT

 public:
  using TComponent::TComponent;
};

class TPopupMenu : public TComponent {
  Q_OBJECT

 public:
  explicit TPopupMenu(QObject* owner = nullptr);
  ~TPopupMenu() override;
  std::vector<TMenuItem*> Items() const;
  /// Raises OnPopup, opens the menu and returns without waiting for a choice.
  void Popup(TPoint screenPosition);

 signals:
  void OnPopup(QObject* sender);

 private:
  std::unique_ptr<QMenu> menu;
};
