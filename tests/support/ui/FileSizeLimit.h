// A file system that runs out of room, for tests of what a cut write leaves behind.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

/// While the result lives, no file of this process grows beyond `bytes`: a write that would pass the limit writes up
/// to it and then fails with the system's "File too large", as a full disk does with "No space left on device".
[[nodiscard]] std::shared_ptr<void> LimitFileSize(qint64 bytes);

/// Runs `test` in a child process that sees a file system of `bytes` (in whole pages) mounted on an empty folder, whose
/// path it is given, and answers what `test` returned, or how the child ended when it returned nothing. Nothing is
/// answered where the system lets no process mount one.
/// The child shares nothing with this process after it starts, so `test` reports through its result alone.
std::optional<QString> OnSmallFileSystem(qint64 bytes, const std::function<QString(const QString& folder)>& test);
