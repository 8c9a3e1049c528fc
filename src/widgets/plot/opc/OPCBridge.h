// The bridge to an OPC client library: its operations, bound by name and guarded at each call.
//
// The library is a shared object that exports each operation below under its name with C linkage. It is loaded only
// from the absolute path given to the build as KORVEX_OPC_LIBRARY; without one, OPC stays inactive.
#pragma once

#include <QVariant>
#include <functional>

#include "platform/DateTime.h"

struct TOPCLibrary {
  QString FileName;
  /// The address of an operation, or null. Empty for a library that could not be loaded.
  std::function<void*(const char* name)> Resolve;

  /// A path that is not absolute is never loaded, because it would be searched for.
  static TOPCLibrary Load(const QString& path);
};

/// The library in use. Replace it only while no item or group is connected.
TOPCLibrary& OPCLibrary();
inline bool OPCLibraryMissing() { return !OPCLibrary().Resolve; }

/// What the library calls back, on the GUI thread. It does not own the listeners.
class TOPCSignalListener {
 public:
  virtual void NewData() = 0;

 protected:
  ~TOPCSignalListener() = default;
};

class TOPCGroupListener {
 public:
  virtual void BeforeGroupUpdate(int groupHandle) = 0;
  virtual void AfterGroupUpdate(int groupHandle) = 0;

 protected:
  ~TOPCGroupListener() = default;
};

struct TOPCSignalRequest {
  QString ComputerName;
  QString ServerName;
  QString ItemName;
  QString GroupName;
  int UpdateRate = 0;  // ms
  bool Suspended = false;
  bool AsText = false;  // otherwise in the server's own type
  TOPCSignalListener* Listener = nullptr;
};

struct TOPCGroupRequest {
  QString Name;
  QString ComputerName;
  QString ServerName;
  int UpdateRate = 0;  // ms
  TOPCGroupListener* Listener = nullptr;
};

namespace opc {

/// Throws EException when the library or the operation is missing.
void* AddressOf(const char* name);
/// Throws the library's error text, if the last call left one.
void CheckLastCall();

template <class Result, class... Parameters>
struct Operation {
  const char* Name;

  bool Available() const { return !OPCLibraryMissing() && OPCLibrary().Resolve(Name); }
  Result operator()(Parameters... arguments) const {
    const auto function = reinterpret_cast<Result (*)(Parameters...)>(AddressOf(Name));
    if constexpr (std::is_void_v<Result>) {
      function(arguments...);
      CheckLastCall();
    } else {
      Result result = function(arguments...);
      CheckLastCall();
      return result;
    }
  }
};

// The result type comes first. An int is a signal's or a group's handle unless it is remarked on.
inline constexpr Operation<int, const TOPCSignalRequest&> SignalAdd{"SignalAdd"};
inline constexpr Operation<void, int> SignalRemove{"SignalRemove"};
inline constexpr Operation<void, int> SignalSuspend{"SignalSuspend"};
inline constexpr Operation<void, int> SignalResume{"SignalResume"};
inline constexpr Operation<void, int> SignalGetDataNow{"SignalGetDataNow"};
inline constexpr Operation<bool, int> SignalGetActive{"SignalGetActive"};
inline constexpr Operation<bool, int> SignalGetUpdateSuspended{"SignalGetUpdateSuspended"};
inline constexpr Operation<void, int, const QVariant&> SignalSendData{"SignalSendData"};
inline constexpr Operation<QVariant, int> SignalGetData{"SignalGetData"};
inline constexpr Operation<TDateTime, int> SignalGetTimeStamp{"SignalGetTimeStamp"};
inline constexpr Operation<quint16, int> SignalGetQuality{"SignalGetQuality"};
inline constexpr Operation<int, const TOPCGroupRequest&> GroupAdd{"GroupAdd"};
inline constexpr Operation<void, int> GroupDelete{"GroupDelete"};
inline constexpr Operation<void, int> GroupResume{"GroupResume"};
inline constexpr Operation<void, int> GroupSuspend{"GroupSuspend"};
inline constexpr Operation<void, int, int> GroupSetUpdateRate{"GroupSetUpdateRate"};  // handle, ms
inline constexpr Operation<void> CloseAllServerConnections{"CloseAllServerConnections"};
inline constexpr Operation<int> ServerConnectionGetCount{"ServerConnectionGetCount"};         // a count
inline constexpr Operation<QString, int> ServerConnectionGetName{"ServerConnectionGetName"};  // by index
inline constexpr Operation<bool> ManagerCreated{"ManagerCreated"};                            // true for the first one
inline constexpr Operation<void> ManagerDestroyed{"ManagerDestroyed"};
inline constexpr Operation<QString> GetLastCallErrorString{"GetLastCallErrorString"};  // empty after a success

}  // namespace opc
