/*
 * Turns traffic into text on the calling thread and posts each finished line to the GUI thread,
 * which alone touches the listener.
 */
#include "link/transport/TrafficLog.h"

void TrafficLog::SetListener(std::function<void(const QString&)> value) {
  listener = std::move(value);
  listening = listener != nullptr;
}

void TrafficLog::Add(const QString& tag, ByteSpan bytes) {
  if (!listening) return;
  QString line = tag;
  for (const std::uint8_t byte : bytes) line += QString::asprintf("%02X ", byte);
  gui.Post([this, line] {
    // The listener may have been removed since the line was posted.
    if (listener) listener(line);
  });
}
