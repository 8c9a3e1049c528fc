#include "platform/hid/HidLibrary.h"

#include <dlfcn.h>

#include <QFile>

std::shared_ptr<const HidLibrary> HidLibrary::LoadHid(const QString& name) {
  void* module = dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!module) return nullptr;
  auto library = std::make_shared<HidLibrary>();
  library->Module = {module, dlclose};
  const auto bind = [module]<class Entry>(Entry& entry, const char* symbol) {
    entry = reinterpret_cast<Entry>(dlsym(module, symbol));
    return entry != nullptr;
  };
  bind(library->GetInputReport, "hid_get_input_report");
  bind(library->SendOutputReport, "hid_send_output_report");
  const bool complete = bind(library->VersionText, "hid_version_str") && bind(library->OpenPath, "hid_open_path") &&
                        bind(library->Close, "hid_close") && bind(library->ReadTimeout, "hid_read_timeout") &&
                        bind(library->Write, "hid_write") &&
                        bind(library->GetFeatureReport, "hid_get_feature_report") &&
                        bind(library->SendFeatureReport, "hid_send_feature_report") &&
                        bind(library->GetIndexedString, "hid_get_indexed_string");
  return complete ? library : nullptr;
}
