#pragma once

#include <QDir>
#include <QFileSystemWatcher>

#include "platform/hid/HidBackend.h"

/// Lists the hidraw interfaces that sysfs shows, and watches the folder of their nodes for as long as it has a user.
class HidEnumerator : public QObject {
  Q_OBJECT

 public:
  HidEnumerator(const QString& sysfsRoot, QString nodeFolder);

  /// Counts one more user; false, counting nobody, when the nodes cannot be watched.
  bool LoadSetupApi();
  void UnloadSetupApi();
  bool IsSetupApiLoaded() const { return users > 0; }
  /// What the listing is bound to: the watch on the folder of the nodes, null while nobody uses the enumerator.
  const QFileSystemWatcher* GetSetupApiModuleHandle() const { return watcher.get(); }

  /// In natural order of their node names; empty without a user.
  std::vector<THidPnPInfo> PresentInterfaces() const;
  /// Whether the interface's node still belongs to the same device. From any thread.
  bool IsPresent(const THidPnPInfo& info) const;

 signals:
  /// A node came, went or changed its permissions.
  void Changed();

 private:
  QString DeviceFolder(const QString& node) const;
  std::optional<THidPnPInfo> Describe(const QString& node) const;

  const QString classFolder;
  const QString nodeFolder;
  std::unique_ptr<QFileSystemWatcher> watcher;
  int users = 0;
};
