// Whole-file writing when the file system runs out of room.
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <set>

#include "platform/Files.h"
#include "support/ui/FileSizeLimit.h"
#include "support/ui/Input.h"

namespace {

TEST(SaveFile, AWriteCutShortAnywhereLeavesTheOldFileAloneAndSaysWhy) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("show.prs");
  // The large file passes through the write buffer more than once, so some cuts fall inside the write and the last
  // one in the flush at its end.
  for (const qint64 size : {qint64{300}, qint64{40000}}) {
    const QByteArray bytes(size, 'n');
    std::set<qint64> rooms{16383, 16384, 16385, 32767, 32768, 32769, size - 1};
    for (qint64 room = 0; room < size; room += size < 1000 ? 1 : 997) rooms.insert(room);
    for (const bool existing : {false, true}) {
      if (existing) SaveFile(path, "old");
      for (const qint64 room : rooms) {
        if (room >= size) continue;
        SCOPED_TRACE(testing::Message() << size << " bytes " << (existing ? "over a file" : "") << ", room for "
                                        << room);
        QString reason;
        {
          const auto full = LimitFileSize(room);
          try {
            SaveFile(path, bytes);
          } catch (const EFileError& error) {
            reason = error.Reason();
            EXPECT_EQ(error.Message(), QString("Cannot write file \"%1\". File too large").arg(path));
          }
        }
        ASSERT_EQ(reason, "File too large");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  existing ? QStringList{"show.prs"} : QStringList{});
        if (existing) {
          ASSERT_EQ(ReadFile(path), "old");
        }
      }
      const auto full = LimitFileSize(size);
      SaveFile(path, bytes);
      EXPECT_EQ(ReadFile(path), bytes);
      QFile::remove(path);
    }
  }
}

/// Sets one long value in `path` and answers the error, with what the folder then holds.
QString ChangeWithLongValue(const QString& path) {
  try {
    ChangeSettingsFile(path, [](QSettings& ini) { ini.setValue("Picture/Data", QString(6000, 'F')); });
  } catch (const EFileError& error) {
    return error.Reason() + " | " + QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).join(' ');
  }
  return "(no exception)";
}

TEST(ChangeSettingsFile, SaysWhyTheFileCouldNotGrowForANewFileAsForAnOldOne) {
  // The change is larger than the room left, and larger than what an old file left behind.
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "over an old file" : "a new file");
    const auto prepare = [&](const QString& path) {
      if (existing) ChangeSettingsFile(path, [](QSettings& ini) { ini.setValue("Old", 1); });
    };
    const QTemporaryDir folder;
    const QString path = folder.filePath("fills.ini");
    prepare(path);
    for (const qint64 room : {0, 10, 100, 5999}) {
      const auto full = LimitFileSize(room);
      EXPECT_EQ(ChangeWithLongValue(path), existing ? "File too large | fills.ini" : "File too large | ") << room;
    }
    // A file system of three pages: one for a file that fills it, one for the old file, and one left.
    const std::optional<QString> full = OnSmallFileSystem(3 * 4096, [&](const QString& mounted) {
      SaveFile(mounted + "/filler", QByteArray(4096, 'x'));
      if (!existing) SaveFile(mounted + "/other", QByteArray(4096, 'x'));
      prepare(mounted + "/fills.ini");
      return ChangeWithLongValue(mounted + "/fills.ini");
    });
    if (!full) GTEST_SKIP() << "no file system can be mounted here";
    EXPECT_EQ(*full,
              existing ? "No space left on device | filler fills.ini" : "No space left on device | filler other");
  }
}

}  // namespace
