/*
 * Loads the client library once, on first use, and finds its operations by name; the bridge's
 * lookups and error checks go through the one library object kept here.
 */
#include "widgets/plot/opc/OPCBridge.h"

#include <dlfcn.h>

#include <QFile>
#include <memory>

#include "platform/Errors.h"

TOPCLibrary TOPCLibrary::Load(const QString& path) {
  void* handle = path.startsWith('/') ? dlopen(QFile::encodeName(path), RTLD_NOW | RTLD_LOCAL) : nullptr;
  if (!handle) return {path, {}};
  return {path,
          [library = std::shared_ptr<void>(handle, dlclose)](const char* name) { return dlsym(library.get(), name); }};
}

TOPCLibrary& OPCLibrary() {
  static TOPCLibrary library = TOPCLibrary::Load(KORVEX_OPC_LIBRARY);
  return library;
}

void* opc::AddressOf(const char* name) {
  if (OPCLibraryMissing()) throw EException("The OPC client library was not found");
  void* address = OPCLibrary().Resolve(name);
  if (!address) throw EException(QString("The operation %1 was not found in %2").arg(name, OPCLibrary().FileName));
  return address;
}

void opc::CheckLastCall() {
  // Called through the bare address, because the operator() of Operation ends in CheckLastCall and
  // would recurse without end.
  const QString error = reinterpret_cast<QString (*)()>(AddressOf(GetLastCallErrorString.Name))();
  if (!error.isEmpty()) throw EException(error);
}
