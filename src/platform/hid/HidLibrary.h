#pragma once

#include <QString>
#include <cstddef>
#include <memory>

#include "platform/hid/ModuleLoader.h"

/// The entry points of hidapi's hidraw library, bound by name at run time so that the program also runs without it.
/// The library hands over whole reports and does not parse report descriptors, so the table has no parser entries:
/// there is no HidP_GetButtonCaps_ or HidP_GetValueCaps_. The program reads each device's descriptor itself, and
/// THidUsages::GetButtonCaps and THidUsages::GetValueCaps list the capabilities of every button and every value.
struct HidLibrary {
  static constexpr char kInstalledName[] = "libhidapi-hidraw.so.0";
  using Device = void*;

  /// Null unless the library loads and has every required entry. The last owner releases it.
  static std::shared_ptr<const HidLibrary> LoadHid(const QString& name = kInstalledName);

  HidLibrary() = default;
  HidLibrary(const HidLibrary&) = delete;
  ~HidLibrary() { UnloadHid(); }
  /// Releases the library and clears every entry.
  void UnloadHid();
  bool IsHidLoaded() const { return HidModule != nullptr; }

  const char* (*VersionText)() = nullptr;
  Device (*OpenPath)(const char* path) = nullptr;
  void (*Close)(Device) = nullptr;
  int (*ReadTimeout)(Device, unsigned char* data, std::size_t length, int milliseconds) = nullptr;
  int (*Write)(Device, const unsigned char* data, std::size_t length) = nullptr;
  int (*GetFeatureReport)(Device, unsigned char* data, std::size_t length) = nullptr;
  int (*SendFeatureReport)(Device, const unsigned char* data, std::size_t length) = nullptr;
  int (*GetIndexedString)(Device, int index, wchar_t* text, std::size_t length) = nullptr;
  // Optional: older versions lack these.
  int (*GetInputReport)(Device, unsigned char* data, std::size_t length) = nullptr;
  int (*SendOutputReport)(Device, const unsigned char* data, std::size_t length) = nullptr;

  ModuleLoader::TModuleHandle HidModule = nullptr;
};
