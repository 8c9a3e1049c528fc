#include "platform/hid/ModuleLoader.h"

#include <dlfcn.h>

#include <QFile>

namespace ModuleLoader {

bool LoadModule(TModuleHandle& module, const QString& name) {
  if (!module) module = dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL);
  return module != nullptr;
}

void UnloadModule(TModuleHandle& module) {
  if (module) dlclose(module);
  module = nullptr;
}

void* GetModuleSymbol(TModuleHandle module, const char* name) { return module ? dlsym(module, name) : nullptr; }

void* GetModuleSymbolEx(TModuleHandle module, const char* name, bool& found) {
  void* const symbol = GetModuleSymbol(module, name);
  found = found && symbol != nullptr;
  return symbol;
}

}  // namespace ModuleLoader
