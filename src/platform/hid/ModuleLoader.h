// Loading shared libraries by name at run time, for the bindings that the program must also run without.
#pragma once

#include <QString>

namespace ModuleLoader {

/// A loaded library; null for none.
using TModuleHandle = void*;

/// Loads the library into `module` unless that holds one already, so a second call loads nothing. True when `module`
/// holds a library afterwards.
bool LoadModule(TModuleHandle& module, const QString& name);
/// Releases the library, if any; `module` becomes null.
void UnloadModule(TModuleHandle& module);
/// The library's export of that name; null when there is no library or no such export.
void* GetModuleSymbol(TModuleHandle module, const char* name);
/// As GetModuleSymbol, and `found` becomes false when the export is missing. A false `found` stays false, so one
/// flag can gather a whole table.
void* GetModuleSymbolEx(TModuleHandle module, const char* name, bool& found);

}  // namespace ModuleLoader
