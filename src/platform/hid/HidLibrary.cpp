/*
 * Opens the library and binds its entries by name into a fresh table, which is handed out only
 * when the required ones were all found. One flag gathers the result over those lookups, so a
 * single test at the end decides. Releasing the table unloads the library.
 */
#include "platform/hid/HidLibrary.h"

using namespace ModuleLoader;

std::shared_ptr<const HidLibrary> HidLibrary::LoadHid(const QString& name) {
  auto library = std::make_shared<HidLibrary>();
  if (!LoadModule(library->HidModule, name)) return nullptr;
  bool complete = true;
  const auto bind = [&]<class Entry>(Entry& entry, const char* symbol, bool& found) {
    entry = reinterpret_cast<Entry>(GetModuleSymbolEx(library->HidModule, symbol, found));
  };
  bool optional = true;
  // This flag is never read afterwards: a missing optional entry stays null, and whoever calls one
  // has to test it first.
  bind(library->GetInputReport, "hid_get_input_report", optional);
  bind(library->SendOutputReport, "hid_send_output_report", optional);
  // Every entry is looked up, also after one is missing.
  bind(library->VersionText, "hid_version_str", complete);
  bind(library->OpenPath, "hid_open_path", complete);
  bind(library->Close, "hid_close", complete);
  bind(library->ReadTimeout, "hid_read_timeout", complete);
  bind(library->Write, "hid_write", complete);
  bind(library->GetFeatureReport, "hid_get_feature_report", complete);
  bind(library->SendFeatureReport, "hid_send_feature_report", complete);
  bind(library->GetIndexedString, "hid_get_indexed_string", complete);
  // Returning null drops the sole owner, whose destructor unloads the library again.
  return complete ? library : nullptr;
}

void HidLibrary::UnloadHid() {
  UnloadModule(HidModule);
  // After unloading, the old addresses may point at nothing, so none is kept.
  VersionText = nullptr;
  OpenPath = nullptr;
  Close = nullptr;
  ReadTimeout = nullptr;
  Write = nullptr;
  GetFeatureReport = nullptr;
  SendFeatureReport = nullptr;
  GetIndexedString = nullptr;
  GetInputReport = nullptr;
  SendOutputReport = nullptr;
}
