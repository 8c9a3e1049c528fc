#include "link/hid/HidDeviceController.h"

#include <QScopedValueRollback>
#include <QTimer>

THidDeviceController::THidDeviceController(std::shared_ptr<HidBackend> source) {
  if (!source || !source->Start([this] { EventPipe(true); })) return;
  backend = std::move(source);
  QTimer::singleShot(0, this, [this] { EventPipe(false); });
}

THidDeviceController::~THidDeviceController() {
  if (!backend) return;
  for (const THidDevicePtr& device : std::exchange(list, {})) {
    device->StopThread();
    if (device->IsCheckedOut()) device->DoUnplug();
    device->pluggedIn = false;
  }
  backend->Stop();
}

void THidDeviceController::SetDeviceChangeEvent(std::function<void()> handler) {
  onDeviceChange = std::move(handler);
  if (scanned) DeviceChange();
}

void THidDeviceController::SetDevData(const THidDataEvent& handler) {
  const THidDataEvent previous = std::exchange(devData, handler);
  for (const THidDevicePtr& device : std::vector(list))
    if (device->OnData() == previous) device->SetDataEvent(handler);
}

void THidDeviceController::SetDevDataError(const THidDataErrorEvent& handler) {
  for (const THidDevicePtr& device : list)
    if (device->OnDataError == devDataError) device->OnDataError = handler;
  devDataError = handler;
}

void THidDeviceController::SetDevUnplug(const THidPlugEvent& handler) {
  for (const THidDevicePtr& device : list)
    if (device->OnUnplug == devUnplug) device->OnUnplug = handler;
  devUnplug = handler;
}

void THidDeviceController::SetDevThreadSleepTime(int milliseconds) {
  for (const THidDevicePtr& device : list)
    if (device->ThreadSleepTime() == devThreadSleepTime) device->SetThreadSleepTime(milliseconds);
  devThreadSleepTime = milliseconds;
}

void THidDeviceController::EventPipe(bool bySystem) {
  systemHasNotified |= bySystem;
  // A notice that comes while a handler runs a nested loop is served afterwards, not lost.
  notifiedMeanwhile = true;
  if (inDeviceChange) return;
  const QScopedValueRollback guard(inDeviceChange, true);
  while (std::exchange(notifiedMeanwhile, false)) DeviceChange();
}

void THidDeviceController::DeviceChange() {
  if (!backend) return;
  scanned = true;
  // Handlers may take long, so each half looks for itself.
  const bool removed = RemoveMissing(backend->PresentInterfaces());
  const bool added = AddNew(backend->PresentInterfaces());
  if (removed || added || !systemHasNotified) DoDeviceChange();
}

void THidDeviceController::DoDeviceChange() {
  if (onDeviceChange) onDeviceChange();
}

void THidDeviceController::DoArrival(THidDevice& device) {
  Visit(device, [this](THidDevice& arrived) {
    OnArrival(arrived);
    return true;
  });
}

void THidDeviceController::DoRemoval(THidDevice& device) {
  Visit(device, [this](THidDevice& removed) {
    OnRemoval(removed);
    return true;
  });
}

bool THidDeviceController::DoEnumerate(THidDevice& device, int index) {
  return OnEnumerate && Visit(device, [&](THidDevice& listed) { return OnEnumerate(listed, index); });
}

// Every walk that raises events goes over a copy of the list, which also keeps a device that a handler checks in alive.
bool THidDeviceController::RemoveMissing(const std::vector<THidPnPInfo>& present) {
  bool changed = false;
  for (const THidDevicePtr& device : std::vector(list.rbegin(), list.rend())) {
    if (device->IsPluggedIn() && std::ranges::count(present, device->PnPInfo().DeviceID, &THidPnPInfo::DeviceID))
      continue;
    changed = true;
    device->DoUnplug();
    DoRemoval(*device);
    if (!device->IsCheckedOut()) std::erase(list, device);
  }
  return changed;
}

bool THidDeviceController::AddNew(const std::vector<THidPnPInfo>& present) {
  bool changed = false;
  for (const THidPnPInfo& info : present) {
    const auto known = std::ranges::find_if(list, [&](const THidDevicePtr& device) {
      return device->IsPluggedIn() && device->PnPInfo().DeviceID == info.DeviceID;
    });
    if (known != list.end()) {
      (*known)->RefreshAccess();
    } else if (const THidDevicePtr device = Make(info)) {
      changed = true;
      list.push_back(device);
      DoArrival(*device);
    }
  }
  return changed;
}

THidDevicePtr THidDeviceController::Make(const THidPnPInfo& info) const {
  try {
    const THidDevicePtr device(new THidDevice(backend, info));
    device->SetThreadSleepTime(devThreadSleepTime);
    device->SetDataEvent(devData);
    device->OnUnplug = devUnplug;
    return device;
  } catch (const EControllerError&) {
    return nullptr;  // the next scan tries it again
  }
}

bool THidDeviceController::Visit(THidDevice& device, const THidCheckCallback& action) {
  device.enumerated = true;
  const auto leave = qScopeGuard([&] {
    device.enumerated = false;
    if (!device.IsCheckedOut()) device.CloseHandles();
  });
  return action(device);
}

int THidDeviceController::Enumerate() {
  int count = 0;
  for (const THidDevicePtr& device : std::vector(list)) {
    if (!device->IsPluggedIn()) continue;
    ++count;
    const auto index = static_cast<int>(std::ranges::find(list, device) - list.begin());
    if (!DoEnumerate(*device, index)) break;
  }
  return count;
}

THidDeviceController::THidCheckCallback THidDeviceController::ById(int vendor, int product) {
  return [=](const THidDevice& device) {
    return device.Attributes().VendorID == vendor && (product == -1 || device.Attributes().ProductID == product);
  };
}

THidDeviceController::THidCheckCallback THidDeviceController::ByText(QString THidPnPInfo::*field, const QString& text) {
  return [=](const THidDevice& device) { return device.PnPInfo().*field == text; };
}

bool THidDeviceController::CheckOut(THidDevicePtr& device) {
  return CheckOutByCallback(device, [](THidDevice&) { return true; });
}

bool THidDeviceController::CheckOutByIndex(THidDevicePtr& device, int index) {
  device = nullptr;
  return index >= 0 && index < std::ssize(list) && CheckThisOut(device, index, true);
}

bool THidDeviceController::CheckThisOut(THidDevicePtr& device, std::size_t position, bool condition) {
  if (!condition || !list.at(position)->CheckOut()) return false;
  device = list[position];
  return true;
}

bool THidDeviceController::CheckOutByText(THidDevicePtr& device, QString THidPnPInfo::*field, const QString& text) {
  device = nullptr;
  return !text.isEmpty() && CheckOutByCallback(device, ByText(field, text));
}

bool THidDeviceController::CheckOutByCallback(THidDevicePtr& device, const THidCheckCallback& check) {
  device = nullptr;
  for (const THidDevicePtr& listed : std::vector(list)) {
    if (listed->IsCheckedOut()) continue;
    // The check may change the list, so the place is looked up when it has answered.
    const bool taken = Visit(*listed, [&](THidDevice& candidate) {
      const bool accepted = check(candidate);
      const auto place = std::ranges::find(list, listed);
      return place != list.end() && CheckThisOut(device, place - list.begin(), accepted);
    });
    if (taken) return true;
  }
  return false;
}

void THidDeviceController::CheckIn(THidDevicePtr& held) {
  const THidDevicePtr device = held;
  if (!device) return;
  device->StopThread();
  device->checkedOut = false;
  device->CloseHandles();
  if (!device->IsPluggedIn()) std::erase(list, device);
  held = nullptr;
}

void THidDeviceController::Discard(THidDevicePtr& held) {
  const THidDevicePtr old = held;
  CheckIn(held);
  const auto place = std::ranges::find(list, old);
  if (place == list.end()) return;
  old->pluggedIn = false;
  const THidDevicePtr fresh = Make(old->PnPInfo());
  if (!fresh) return void(list.erase(place));
  fresh->SetThreadSleepTime(old->ThreadSleepTime());
  fresh->SetDataEvent(old->OnData());
  fresh->OnUnplug = old->OnUnplug;
  *place = fresh;
}

int THidDeviceController::CountByCallback(const THidCheckCallback& check) {
  return static_cast<int>(std::ranges::count_if(
      std::vector(list), [&](const THidDevicePtr& device) { return device->IsPluggedIn() && Visit(*device, check); }));
}

int THidDeviceController::NumCheckedInDevices() const {
  return static_cast<int>(std::ranges::count(list, false, &THidDevice::IsCheckedOut));
}

int THidDeviceController::NumUnpluggedDevices() const {
  return static_cast<int>(std::ranges::count(list, false, &THidDevice::IsPluggedIn));
}

int THidDeviceController::NumCheckedOutDevices() const {
  return static_cast<int>(list.size()) - NumCheckedInDevices() - NumUnpluggedDevices();
}
