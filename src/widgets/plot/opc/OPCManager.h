// Named groups of OPC items, which a server updates together.
#pragma once

#include "platform/Control.h"
#include "widgets/plot/opc/OPCBridge.h"

/// A handler of a manager's group updates, given the group's name.
using TGroupUpdateEvent = std::function<void(QObject* sender, const QString& groupName)>;

/// One group as a form's "Groups" data holds it, with every value writable so that the stream can read it back.
class TOPCGroupStream : public TPersistent {
  Q_OBJECT
  PUBLISHED_THEN(QString, Name, , {})
  PUBLISHED_THEN(QString, ComputerName, , {})
  PUBLISHED_THEN(QString, OPCServerName, , {})
  PUBLISHED_THEN(int, UpdateRate, , 0)  // ms
};

/// A group that a manager has declared. What it is called and where its server is stay as it was declared with.
class TOPCGroupObject : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(QString Name READ Name)
  Q_PROPERTY(QString ComputerName READ ComputerName)
  Q_PROPERTY(QString OPCServerName READ OPCServerName)
  PUBLISHED(int, UpdateRate, 0)  // ms; the only change that reaches a connected group

  TOPCGroupObject(const QString& name, const QString& computerName, const QString& serverName, int updateRate);
  ~TOPCGroupObject() override;
  const QString& Name() const { return name; }
  const QString& ComputerName() const { return computerName; }
  const QString& OPCServerName() const { return serverName; }
  void Resume() const;
  void Suspend() const;

 private:
  friend class TOPCManager;

  void PropertyChanged() override;

  QString name;
  QString computerName;
  QString serverName;
  int handle = 0;  // 0 without a client library
};

/// Declares groups. It is a control only so that a form can hold it, and is hidden unless asked to show its icon.
class TOPCManager : public TControl, private TOPCGroupListener {
  Q_OBJECT
  PUBLISHED_EVENTS(OnBeforeGroupUpdate, OnAfterGroupUpdate)
  INHERITED_PUBLISHED(Visible, PopupMenu)
  DECLARED_DEFAULT(Visible, false)
  DECLARED_DEFAULT(Width, 28)
  DECLARED_DEFAULT(Height, 28)

  explicit TOPCManager(QWidget* parent = nullptr);
  ~TOPCManager() override;

  int GroupCount() const { return static_cast<int>(groups.size()); }
  TOPCGroupObject& Group(int index) const;
  /// Answers the index of the new group.
  int GroupAdd(const QString& name, const QString& computerName, const QString& serverName, int updateRate);
  void GroupDelete(int index);
  void GroupClear();
  /// By name in any case; -1 when there is none.
  int GetGroupIndex(const QString& name) const;

  static void CloseAllServerConnections();
  /// Shows the one explorer window that all managers share.
  static TForm& ExplorerShow();

  void SetBounds(int left, int top, int, int) override { TControl::SetBounds(left, top, kSize, kSize); }
  void DefineProperties(TFiler& filer) override;

 signals:
  void OnBeforeGroupUpdate(QObject* sender, const QString& groupName);
  void OnAfterGroupUpdate(QObject* sender, const QString& groupName);

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  static constexpr int kSize = 28;

  void BeforeGroupUpdate(int groupHandle) override { emit OnBeforeGroupUpdate(this, NameOf(groupHandle)); }
  void AfterGroupUpdate(int groupHandle) override { emit OnAfterGroupUpdate(this, NameOf(groupHandle)); }
  QString NameOf(int groupHandle) const;
  void ReadGroups(const TValue& value);
  TValue WriteGroups() const;

  bool firstInstance;
  std::vector<std::unique_ptr<TOPCGroupObject>> groups;
};
