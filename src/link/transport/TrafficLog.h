#pragma once

#include <QString>
#include <atomic>

#include "link/protocol/DeviceFrame.h"
#include "platform/GuiHandOver.h"

/// Carries lines about the traffic of the links from any thread to the GUI thread, in order. It costs nothing while
/// nobody listens. Wires keep it alive through a shared pointer.
class TrafficLog {
 public:
  /// On the GUI thread. An empty function stops the logging.
  void SetListener(std::function<void(const QString& line)> value);
  /// The line is `tag` followed by every byte as two hex digits and a blank.
  void Add(const QString& tag, ByteSpan bytes);

 private:
  std::function<void(const QString&)> listener;
  std::atomic<bool> listening = false;
  GuiHandOver gui;
};
