// Loading shared libraries by name at run time, for the bindings that the program must also run without.
#pragma once

#include <QString>
#include <cstddef>
#include <span>

namespace ModuleLoader {

/// A loaded library; null for none.
using TModuleHandle = void*;

/// Loads the library into `module` unless that holds one already, so a second call loads nothing. True when `module`
/// holds a library afterwards.
bool LoadModule(TModuleHandle& module, const QString& name);
/// As LoadModule, with the dynamic loader's own flags (RTLD_NOW and the like).
bool LoadModuleEx(TModuleHandle& module, const QString& name, int flags);
/// Releases the library, if any; `module` becomes null.
void UnloadModule(TModuleHandle& module);
/// The library's export of that name; null when there is no library or no such export.
void* GetModuleSymbol(TModuleHandle module, const char* name);
/// As GetModuleSymbol, and `found` becomes false when the export is missing. A false `found` stays false, so one
/// flag can gather a whole table.
void* GetModuleSymbolEx(TModuleHandle module, const char* name, bool& found);
/// Copies the first bytes of the library's exported variable of that name into `buffer`, or `buffer` into them. False
/// without such an export. The caller knows how long the variable is.
bool ReadModuleData(TModuleHandle module, const char* name, std::span<std::byte> buffer);
bool WriteModuleData(TModuleHandle module, const char* name, std::span<const std::byte> buffer);

/// A library that is held as long as the object lives.
class TModuleLoader {
 public:
  explicit TModuleLoader(const QString& name) { LoadModule(module, name); }
  TModuleLoader(const TModuleLoader&) = delete;
  ~TModuleLoader() { UnloadModule(module); }

  bool Valid() const { return module != nullptr; }
  TModuleHandle Handle() const { return module; }
  void* GetProcAddress(const char* name) const { return GetModuleSymbol(module, name); }
  bool ReadData(const char* name, std::span<std::byte> buffer) const { return ReadModuleData(module, name, buffer); }
  bool WriteData(const char* name, std::span<const std::byte> buffer) const {
    return WriteModuleData(module, name, buffer);
  }

 private:
  TModuleHandle module = nullptr;
};

}  // namespace ModuleLoader
