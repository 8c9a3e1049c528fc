// The bindings between published properties and the items of an OPC server.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/Component.h"
#include "platform/Properties.h"
#include "widgets/plot/opc/OPCBridge.h"

class TInstrument;
class TOPCItemManager;

/// Answers the kind of the property that a dotted name gives, or leaves `kind` empty when there is none.
using TOPCItemGetDataTypeEvent = std::function<void(const QString& propertyName, std::optional<TPropertyKind>& kind)>;

/// One subscription. Without a client library it never becomes active; with one, the library's errors are thrown as
/// EException. Changing what it subscribes to subscribes an active item again.
class TOPCItem : public TPersistent, private TOPCSignalListener {
  Q_OBJECT
  PUBLISHED_THEN(QString, PropertyName, AskPropertyType(), {})  // a dotted path from the control
  PUBLISHED(QString, GroupName, {})
  PUBLISHED(QString, ComputerName, "Local")
  PUBLISHED(QString, ServerName, {})
  PUBLISHED(QString, ItemName, {})
  PUBLISHED_THEN(double, Scalar, , 0)  // for values of good quality; 0 is none
  PUBLISHED_THEN(double, Offset, , 0)  // added after Scalar
  PUBLISHED(int, UpdateRate, 500)      // ms
  PUBLISHED_WITH_SETTER(bool, AutoConnect, true)
  PUBLISHED_THEN(bool, AutoError, UpdateErrorDisplay(), false)  // bad quality raises the control's ErrorActive
  Q_PROPERTY(bool UpdateSuspended READ UpdateSuspended)

  explicit TOPCItem(TOPCItemManager& owner) : owner(owner) {}
  ~TOPCItem() override;

  /// Nothing happens until a property, an item and a group or server are named.
  void Activate() { Subscribe(false); }
  void ActivateSuspend() { Subscribe(true); }
  void Deactivate();
  bool Active() const;
  void UpdateSuspend();
  void UpdateResume();
  bool UpdateSuspended() const;

  /// The last value that came from the server.
  const QVariant& Data() const { return data; }
  /// Sends a value to the server.
  void SetData(const QVariant& value);
  /// Asks the server at once and answers its value unscaled, and its quality.
  QVariant GetDataNow();
  QVariant GetDataNow(quint16& valueQuality) {
    QVariant value = GetDataNow();
    valueQuality = quality;
    return value;
  }
  /// The manager that holds the item.
  TOPCItemManager& Owner() const { return owner; }
  TDateTime TimeStamp() const { return timeStamp; }
  quint16 Quality() const { return quality; }
  bool QualityGood() const;
  /// The kind of the bound property, as the manager's OnGetType gave it when PropertyName was set.
  std::optional<TPropertyKind> PropertyType() const { return propertyType; }

  /// Connects if AutoConnect says so, and reports no failure.
  void Loaded() override;

 private:
  void PropertyChanged() override;
  void NewData() override;
  void Subscribe(bool suspended);
  void ReadValue();
  void UpdateErrorDisplay();
  void AskPropertyType();

  TOPCItemManager& owner;
  std::optional<TPropertyKind> propertyType;
  int signalHandle = 0;
  QVariant data;
  TDateTime timeStamp = 0;
  quint16 quality = 0;
};

/// The items of one control, or of one plot channel.
class TOPCItemManager : public QObject {
  Q_OBJECT

 public:
  explicit TOPCItemManager(TInstrument* control = nullptr) : control(control) {}
  ~TOPCItemManager() override;

  /// The control whose properties the items name; null for a channel's items.
  TInstrument* Control() const { return control; }
  TInstrument* Owner() const { return control; }
  int Count() const { return static_cast<int>(items.size()); }
  /// Answers the index of the new item.
  int Add();
  TOPCItem& Item(int index) const;
  /// -1 for an item of another manager.
  int FindIndex(const TOPCItem& item) const;
  void Delete(int index);
  void Clear() { items.clear(); }
  bool IsDesigning();
  /// Asked for the kind of a property that an item binds; a control's manager asks the control.
  TOPCItemGetDataTypeEvent OnGetType;

  /// True when the items are worth a place in the control's form data.
  bool DoWriteToStream() const { return Count() > 0; }
  TValue WriteToStream() const;
  /// A value that is no collection leaves the manager empty.
  void ReadFromStream(const TValue& value);

 signals:
  void OnGetDesigning(QObject* sender, bool& designing);
  void OnNewData(TOPCItem* item);

 private:
  TInstrument* control;
  std::vector<std::unique_ptr<TOPCItem>> items;
};
