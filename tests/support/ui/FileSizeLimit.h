// A file system that runs out of room, for tests of what a cut write leaves behind.
#pragma once

#include <QtGlobal>
#include <memory>

/// While the result lives, no file of this process grows beyond `bytes`: a write that would pass the limit writes up
/// to it and then fails with the system's "File too large", as a full disk does with "No space left on device".
[[nodiscard]] std::shared_ptr<void> LimitFileSize(qint64 bytes);
