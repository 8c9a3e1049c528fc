/*
 * Ties items to signals of the client library and passes their values on. Subscribe drops the old
 * signal and asks for a new one; a handle of 0 means there is none. The library then calls
 * NewData, which reads the value, scales it and hands the item to the manager's OnNewData. The
 * manager owns its items, and replaces them as a whole when it reads a stored collection.
 */
#include "widgets/plot/opc/OPCItem.h"

#include "platform/Properties.h"
#include "widgets/plot/core/Instrument.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PropertyText.h"

namespace {

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

/// Integers stay integers, and what is no number stays as it is.
QVariant Adjusted(const QVariant& value, double factor, double offset) {
  // Below the 64-bit limit of about 9.22e18, so that llrint gets a value it can represent.
  constexpr double kLargestInteger = 9e18;
  const double result = value.toDouble() * factor + offset;
  switch (value.typeId()) {
    case QMetaType::Float:
    case QMetaType::Double:
      return result;
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
      return std::llrint(std::clamp(result, -kLargestInteger, kLargestInteger));
    default:
      return value;
  }
}

}  // namespace

TOPCItem::~TOPCItem() {
  // Removing the signal can throw the library's error, which must not leave a destructor.
  IgnoringErrors([this] { Deactivate(); });
}

void TOPCItem::SetAutoConnect(bool value) {
  FAutoConnect = value;
  // While the control or the item loads, other properties may still be unread, so connecting is
  // left to Loaded. Setting false does not disconnect.
  if (value && owner.Control() && !owner.Control()->Loading() && !Loading()) Activate();
}

void TOPCItem::PropertyChanged() {
  if (Active()) Activate();
}

void TOPCItem::AskPropertyType() {
  // Reset first, so that a name the handler does not know cannot keep the kind of the previous
  // one.
  propertyType.reset();
  if (owner.OnGetType) owner.OnGetType(FPropertyName, propertyType);
}

void TOPCItem::Loaded() {
  IgnoringErrors([this] {
    UpdateErrorDisplay();
    if (FAutoConnect) Activate();
  });
}

void TOPCItem::Subscribe(bool suspended) {
  if (OPCLibraryMissing() || owner.IsDesigning()) return;
  UpdateErrorDisplay();
  // The old signal goes before the names are checked, so activating with a needed name blank
  // leaves the item disconnected.
  Deactivate();
  if (IsBlank(FPropertyName) || IsBlank(FItemName) || (IsBlank(FGroupName) && IsBlank(FServerName))) return;
  // An unknown kind compares unequal to String, so it gets the server's own type.
  const bool asText = propertyType == TPropertyKind::String;
  signalHandle =
      opc::SignalAdd({FComputerName, FServerName, FItemName, FGroupName, FUpdateRate, suspended, asText, this});
}

void TOPCItem::Deactivate() {
  // The handle is zeroed before the call, so that a removal that throws is not tried again on the
  // same signal.
  if (signalHandle != 0) opc::SignalRemove(std::exchange(signalHandle, 0));
}

bool TOPCItem::Active() const {
  return signalHandle != 0 && !owner.IsDesigning() && opc::SignalGetActive(signalHandle);
}

void TOPCItem::UpdateSuspend() {
  if (!OPCLibraryMissing()) opc::SignalSuspend(signalHandle);
}

void TOPCItem::UpdateResume() {
  if (!OPCLibraryMissing()) opc::SignalResume(signalHandle);
}

bool TOPCItem::UpdateSuspended() const { return signalHandle != 0 && opc::SignalGetUpdateSuspended(signalHandle); }

void TOPCItem::SetData(const QVariant& value) {
  if (!OPCLibraryMissing()) opc::SignalSendData(signalHandle, value);
}

QVariant TOPCItem::GetDataNow() {
  if (OPCLibraryMissing()) return {};
  opc::SignalGetDataNow(signalHandle);
  ReadValue();
  return data;
}

bool TOPCItem::QualityGood() const {
  constexpr quint16 kGood = 0xC0;
  // Both bits 6 and 7 must be set: 0xD8 gives 0xC0 and passes, 0x40 gives 0x40 and fails.
  return (quality & kGood) == kGood;
}

void TOPCItem::ReadValue() {
  data = opc::SignalGetData(signalHandle);
  timeStamp = opc::SignalGetTimeStamp(signalHandle);
  quality = opc::SignalGetQuality(signalHandle);
}

void TOPCItem::NewData() {
  ReadValue();
  if (QualityGood() && FScalar != 0) data = Adjusted(data, FScalar, 0);
  // An integer is rounded after each step: 5 with Scalar 0.5 and Offset 0.4 becomes 2.5, rounded
  // to the even 2, then 2.4, rounded to 2. One step would give 2.9 and so 3.
  if (QualityGood() && FOffset != 0) data = Adjusted(data, 1, FOffset);
  UpdateErrorDisplay();
  emit owner.OnNewData(this);
}

void TOPCItem::UpdateErrorDisplay() {
  if (FAutoError && owner.Control() && Active()) owner.Control()->SetErrorActive(!QualityGood());
}

TOPCItemManager::~TOPCItemManager() = default;

int TOPCItemManager::Add() {
  items.push_back(std::make_unique<TOPCItem>(*this));
  return Count() - 1;
}

TOPCItem& TOPCItemManager::Item(int index) const {
  iCheckIndex(index, Count());
  return *items[index];
}

int TOPCItemManager::FindIndex(const TOPCItem& item) const {
  const auto found = std::ranges::find(items, &item, &std::unique_ptr<TOPCItem>::get);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void TOPCItemManager::Delete(int index) {
  iCheckIndex(index, Count());
  items.erase(items.begin() + index);
}

bool TOPCItemManager::IsDesigning() {
  bool designing = control && control->GetDesigning();
  // Handlers get the control's answer by reference and may change it; without a control it starts
  // as false.
  emit OnGetDesigning(this, designing);
  return designing;
}

TValue TOPCItemManager::WriteToStream() const {
  std::vector<TPropertyList> entries;
  for (const auto& item : items) entries.push_back(iWriteObjectProperties(*item));
  return TValue::Collection(std::move(entries));
}

void TOPCItemManager::ReadFromStream(const TValue& value) {
  // Every entry is read before the items go, so that a bad one leaves them as they were.
  std::vector<std::unique_ptr<TOPCItem>> read;
  if (value.GetKind() == TValue::Kind::Collection)
    for (const TPropertyList& entry : value.AsCollection()) {
      TOPCItem& item = *read.emplace_back(std::make_unique<TOPCItem>(*this));
      item.BeginLoading();
      ReadProperties(item, entry);
    }
  // The old items remove their signals as they are destroyed, before a new one ends its loading.
  Clear();
  for (auto& item : read) items.emplace_back(std::move(item))->EndLoading();
}
