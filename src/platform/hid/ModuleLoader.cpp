/*
 * Wraps the dynamic loader so that a null handle is a valid input everywhere: lookups in it yield
 * null and releasing it does nothing. The data copies go through the same lookup as the functions.
 */
#include "platform/hid/ModuleLoader.h"

#include <dlfcn.h>

#include <QFile>
#include <algorithm>

namespace ModuleLoader {

bool LoadModule(TModuleHandle& module, const QString& name) {
  // RTLD_NOW makes a library with unresolved functions fail here instead of at a later call;
  // RTLD_LOCAL keeps its symbols from resolving those of libraries loaded later.
  return LoadModuleEx(module, name, RTLD_NOW | RTLD_LOCAL);
}

bool LoadModuleEx(TModuleHandle& module, const QString& name, int flags) {
  if (!module) module = dlopen(QFile::encodeName(name).constData(), flags);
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

bool ReadModuleData(TModuleHandle module, const char* name, std::span<std::byte> buffer) {
  const auto* data = static_cast<const std::byte*>(GetModuleSymbol(module, name));
  // The buffer's size alone sets the length, so it must not exceed the variable's.
  if (data) std::copy_n(data, buffer.size(), buffer.begin());
  return data != nullptr;
}

bool WriteModuleData(TModuleHandle module, const char* name, std::span<const std::byte> buffer) {
  auto* data = static_cast<std::byte*>(GetModuleSymbol(module, name));
  if (data) std::ranges::copy(buffer, data);
  return data != nullptr;
}

}  // namespace ModuleLoader
