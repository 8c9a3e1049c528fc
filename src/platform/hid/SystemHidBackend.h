/*
 * Joins the enumerator, which finds interfaces and reports changes, with the library that opens
 * them and moves their reports. Start must succeed before Open can return a handle, because it
 * loads the library.
 */
#pragma once

#include "platform/hid/HidEnumerator.h"
#include "platform/hid/HidLibrary.h"

/// The machine's HID devices: sysfs for identity and descriptors, hidapi for reports.
class SystemHidBackend : public HidBackend {
 public:
  SystemHidBackend(const QString& sysfsRoot, const QString& nodeFolder,
                   QString libraryName = HidLibrary::kInstalledName);

  bool Start(std::function<void()> changed) override;
  void Stop() override;
  QString Version() const override;
  std::vector<THidPnPInfo> PresentInterfaces() override { return enumerator.PresentInterfaces(); }
  THidAccess AccessTo(const THidPnPInfo& info) override;
  std::unique_ptr<HidHandle> Open(const THidPnPInfo& info, bool numberedReports) override;

 private:
  HidEnumerator enumerator;
  const QString libraryName;
  // Shared with each open handle, so it stays loaded until the last of them closes, and Stop keeps
  // it for the next Start.
  std::shared_ptr<const HidLibrary> library;
  QMetaObject::Connection listener;
};
