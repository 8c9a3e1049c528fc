// Whole-file writing when the file system runs out of room, and reading only what is a file.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <optional>
#include <set>

#include "platform/Files.h"
#include "support/ui/FileSizeLimit.h"
#include "support/ui/Input.h"
#include "support/ui/SettingsPlaces.h"
#include "support/ui/UnwrittenPipe.h"
#include "support/ui/WaitingFile.h"

namespace {

TEST(SaveFile, AWriteCutShortAnywhereLeavesTheOldFileAloneAndSaysWhy) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("show.prs");
  // The large file passes through the write buffer more than once, so some cuts fall inside the write and the last
  // one in the flush at its end.
  for (const qint64 size : {qint64{300}, qint64{40000}}) {
    const QByteArray bytes(size, 'n');
    std::set<qint64> rooms{16383, 16384, 16385, 32767, 32768, 32769, size - 1};
    // The small file is cut at each length from 0 to 299. The large one is cut every 997 bytes,
    // besides the lengths around the buffer's edges set above.
    for (qint64 room = 0; room < size; room += size < 1000 ? 1 : 997) rooms.insert(room);
    for (const bool existing : {false, true}) {
      if (existing) SaveFile(path, "old");
      for (const qint64 room : rooms) {
        // The lengths around 16384 are in the set for the small file too, where 300 bytes would
        // fit and nothing would be cut short.
        if (room >= size) continue;
        SCOPED_TRACE(testing::Message() << size << " bytes " << (existing ? "over a file" : "") << ", room for "
                                        << room);
        // Stays empty when SaveFile throws nothing, so a save that claims success in too little
        // room fails the comparison below as well.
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
        // Hidden files are listed too, so a half-written temporary file left beside the target
        // would show up here.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  existing ? QStringList{"show.prs"} : QStringList{});
        if (existing) {
          ASSERT_EQ(ReadFile(path), "old");
        }
      }
      // Room for exactly the file's size must be enough: a save that needed even one byte more in
      // a single file would throw here.
      const auto full = LimitFileSize(size);
      SaveFile(path, bytes);
      EXPECT_EQ(ReadFile(path), bytes);
      // The next round may be the one that starts without a file, and it expects an empty folder
      // after each failed save.
      QFile::remove(path);
    }
  }
}

/// A socket bound at `path` while the result lives.
std::shared_ptr<void> BoundSocket(const QString& path) {
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
  const QByteArray name = QFile::encodeName(path);
  // The array starts zeroed and at most its size less one is copied, so the name keeps a zero byte
  // at its end.
  std::copy_n(name.constData(), std::min<qsizetype>(name.size(), sizeof address.sun_path - 1), address.sun_path);
  EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // A shared_ptr runs its deleter even when it holds a null pointer, so the socket is closed when
  // the last copy goes. Closing does not remove the socket's name, which goes with the temporary
  // folder.
  return {nullptr, [=](void*) { close(socket); }};
}

TEST(ReadFile, TakesARegularFileAndRefusesAnyOtherKindAtOnceWithoutWaitingOnIt) {
  const QTemporaryDir folder;
  const TUnwrittenPipe pipe(folder.filePath("pipe.prs"));
  const auto socket = BoundSocket(folder.filePath("socket.prs"));
  QDir(folder.path()).mkdir("folder.prs");
  QFile::link(pipe.Path, folder.filePath("link.prs"));
  const std::pair<QString, QString> refused[] = {
      {pipe.Path, "Not a regular file"},
      {folder.filePath("link.prs"), "Not a regular file"},  // the kind of what a link leads to counts
      {folder.filePath("socket.prs"), "Not a regular file"},
      {"/dev/null", "Not a regular file"},
      {folder.filePath("folder.prs"), "Is a directory"},
      {folder.filePath("missing.prs"), "No such file or directory"},
  };
  for (const auto& [path, reason] : refused) {
    SCOPED_TRACE(path.toStdString());
    // All three ways to open must refuse with the same words, so a caller gets one message
    // whichever it uses. ADD_FAILURE does not end the test, so the remaining kinds are still
    // tried.
    for (const auto& open : std::initializer_list<std::function<void()>>{
             [&] { ReadFile(path); }, [&] { OpenFileForReading(path); }, [&] { OpenFileForAppending(path); }}) {
      try {
        open();
        ADD_FAILURE() << "opened";
      } catch (const EFileError& error) {
        EXPECT_EQ(error.Message(), QString("Cannot open file \"%1\". %2").arg(path, reason));
      }
    }
  }
  // Asked once after the loop, since both the pipe's own path and the link lead to this pipe. A
  // plain open for reading would block until someone opened it for writing.
  EXPECT_FALSE(pipe.Waited());

  const QString file = folder.filePath("show.prs");
  SaveFile(file, "preset");
  EXPECT_EQ(ReadFile(file), "preset");
  const std::unique_ptr<QFile> appended = OpenFileForAppending(file);
  appended->write("!");
  // Closing writes out whatever QFile still buffers. Without it the read below could still find
  // the text without its last character.
  appended->close();
  EXPECT_EQ(ReadFile(file), "preset!");
  // The second argument limits the size: the file now holds 7 bytes, one more than the 6 allowed.
  EXPECT_THROW(ReadFile(file, 6), EFileError);
}

TEST(ReadFile, ARegularFileWhoseReadWaitsIsRefusedAtOnce) {
  const QTemporaryDir folder;
  const TWaitingRegularFile file(folder.filePath("trace_pipe.prs"));
  try {
    ReadFile(file.Path);
    ADD_FAILURE() << "read";
  } catch (const EFileError& error) {
    EXPECT_EQ(error.Message(), QString("Cannot read file \"%1\". Reading the file would wait").arg(file.Path));
  }
  // A reader of its own, such as the plot's look at a log's head, does not wait either.
  EXPECT_LE(OpenFileForReading(file.Path)->read(64).size(), 0);
  // One open comes from ReadFile and one from OpenFileForReading. The count shows that both
  // reached the file, without which a false Waited would prove nothing.
  EXPECT_EQ(file.Opens(), 2) << "the file stood in for a file of the system";
  EXPECT_FALSE(file.Waited()) << "the read waited for more";
}

TEST(ReadFile, TheKernelsTracePipeIsRefusedAtOnceWhereItCanBeRead) {
  // Read as tracing leaves it: with nothing traced, a read waits for the first event.
  for (const QString path : {"/sys/kernel/tracing/trace_pipe", "/sys/kernel/debug/tracing/trace_pipe"}) {
    // The second path is tried when the first is missing or this user may not read it. One
    // readable pipe is enough, so the test returns after it and does not reach the skip.
    if (access(QFile::encodeName(path).constData(), R_OK) != 0) continue;
    EXPECT_THROW(ReadFile(path), EFileError);
    return;
  }
  GTEST_SKIP() << "no trace pipe can be read here";
}

/// Swaps the path for what `swap` makes in the moment between the look at the path and its open.
class TSwapBeforeOpen : public TFileOpening {
 public:
  // The object registers itself for file opens, and the destructor must take it off again, or
  // later opens would go through a pointer to a dead object.
  explicit TSwapBeforeOpen(std::function<void()> swap) : swap(std::move(swap)) { SetFileOpening(this); }
  ~TSwapBeforeOpen() override { SetFileOpening(nullptr); }

 private:
  int Open(const QByteArray& name, int flags) override {
    // The function is taken out before it is called, so it runs once. A second Open through the
    // same object would call an empty std::function, which throws std::bad_function_call.
    std::exchange(swap, nullptr)();
    return TFileOpening::Open(name, flags);
  }
  std::function<void()> swap;
};

TEST(ReadFile, RefusesWhatTookThePlaceOfTheFileBetweenTheLookAndTheOpen) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("live.prs"), aside = folder.filePath("aside");
  // These two live outside the swap function, because a pipe made in it must still be there when
  // the real open and the checks after it run.
  std::shared_ptr<void> held;
  std::optional<TUnwrittenPipe> unwritten;
  const std::pair<const char*, std::function<void()>> swaps[] = {
      {"a pipe that holds a whole file", [&] { held = PipeHolding(aside, "preset"); }},
      {"a pipe that nothing writes to", [&] { unwritten.emplace(aside); }},
      {"another regular file", [&] { SaveFile(aside, "other"); }},
  };
  for (const auto& [kind, make] : swaps) {
    SCOPED_TRACE(kind);
    SaveFile(path, "chosen");
    const TSwapBeforeOpen swap([&] {
      make();
      // QFile::rename does not replace an existing file, so the chosen one has to go first.
      QFile::remove(path);
      QFile::rename(aside, path);
    });
    try {
      // ReadFile runs while the failure's text is being built, so when it throws, no failure is
      // recorded. A read that returns is reported together with what it gave, be it the swapped-in
      // "preset" or "other".
      ADD_FAILURE() << "read " << ReadFile(path).toStdString();
    } catch (const EFileError& error) {
      EXPECT_EQ(error.Message(), QString("Cannot open file \"%1\". The file changed while it was opened").arg(path));
    }
    if (unwritten) {
      EXPECT_FALSE(unwritten->Waited());
    }
    held.reset();
    unwritten.reset();
    QFile::remove(path);
  }
}

TEST(ReadSettingsFile, ReadsAFileAndTakesAPipeAsEmptyWithoutWaitingOnIt) {
  const QTemporaryDir folder;
  const TUnwrittenPipe pipe(folder.filePath("fill.ini"));
  const QString file = folder.filePath("kept.ini");
  // An ini file keeps plain text, so the value comes back as the string "3". From the pipe the key
  // comes back as an invalid QVariant, just as from an empty file.
  SaveLines(file, {"[Box]", "Kind=3"});
  for (const auto& [path, value] : {std::pair{file, QVariant("3")}, {pipe.Path, QVariant()}})
    ReadSettingsFile(path, [&](QSettings& ini) { EXPECT_EQ(ini.value("Box/Kind"), value) << path.toStdString(); });
  EXPECT_FALSE(pipe.Waited());
}

TEST(RequireReadableSettings, RefusesAStoreWhoseFileIsAPipeInEitherScope) {
  const QTemporaryDir folder;
  const auto redirect = [&](const char* user, const char* system) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(user));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, folder.filePath(system));
  };
  redirect("user", "machine");
  // setPath holds for the whole process, so the guard moves both scopes to folders that nothing
  // was written to. It is declared after the temporary folder and therefore runs while that still
  // exists.
  const auto restore = qScopeGuard([&] { redirect("user-after", "machine-after"); });
  for (const char* place : {"user/Store", "machine/Store"}) QDir(folder.path()).mkpath(place);
  EXPECT_NO_THROW(RequireReadableSettings(QSettings::UserScope, "Store", "Key"));

  // A user's store falls back to the organisation's file and then to the system's files, so a pipe
  // under "machine" must stop a request in the user scope too, as the third case asks.
  const std::pair<QString, QSettings::Scope> pipes[] = {{"user/Store/Key.conf", QSettings::UserScope},
                                                        {"user/Store.conf", QSettings::UserScope},
                                                        {"machine/Store/Key.conf", QSettings::UserScope},
                                                        {"machine/Store.conf", QSettings::SystemScope}};
  // Nor does a pipe where a store of a fixed name would show where a scope's files lie.
  for (const QString scope : {"user/", "machine/"})
    for (const QString file : {".korvex-settings-probe.conf", ".korvex-settings-probe/probe.conf"}) {
      SCOPED_TRACE((scope + file).toStdString());
      QDir(folder.path()).mkpath(scope + ".korvex-settings-probe");
      const TUnwrittenPipe pipe(folder.filePath(scope + file));
      EXPECT_NO_THROW(RequireReadableSettings(QSettings::UserScope, "Store", "Key"));
      EXPECT_FALSE(pipe.Waited());
    }
  for (const auto& [file, scope] : pipes) {
    SCOPED_TRACE(file.toStdString());
    {
      // The inner block removes the pipe before a regular file whose read waits takes the same
      // path.
      const TUnwrittenPipe pipe(folder.filePath(file));
      EXPECT_THROW(RequireReadableSettings(scope, "Store", "Key"), EFileError);
      EXPECT_FALSE(pipe.Waited());
    }
    const TWaitingRegularFile waiting(folder.filePath(file));
    EXPECT_THROW(RequireReadableSettings(scope, "Store", "Key"), EFileError) << "a file whose read waits";
    EXPECT_FALSE(waiting.Waited());
  }
}

TEST(RequireReadableSettings, LooksInEveryFolderOfTheSystemsListAsQtReadsThem) {
  const TSettingsPlaces places;
  if (!places.SystemFollowsTheList()) GTEST_SKIP() << "Qt was told one folder for the system's settings";
  EXPECT_EQ(SettingsFolders(QSettings::SystemScope), QStringList({places.First(), places.Second()}));
  QDir().mkpath(places.Second() + "/Store");
  // A real file comes first, to show that Qt does read this folder for a user's store. It is then
  // removed, because the pipes below need its path.
  SaveLines(places.Second() + "/Store.conf", {"[General]", "Kept=yes"});
  EXPECT_EQ(QSettings(QSettings::UserScope, "Store", "Key").value("Kept"), "yes") << "Qt reads the second folder";
  QFile::remove(places.Second() + "/Store.conf");
  for (const QString file : {"/Store.conf", "/Store/Key.conf"}) {
    SCOPED_TRACE(file.toStdString());
    const TUnwrittenPipe pipe(places.Second() + file);
    for (const auto scope : {QSettings::UserScope, QSettings::SystemScope})
      EXPECT_THROW(RequireReadableSettings(scope, "Store", "Key"), EFileError);
    EXPECT_FALSE(pipe.Waited());
  }
}

/// Sets one long value in `path` and answers the error, with what the folder then holds.
QString ChangeWithLongValue(const QString& path) {
  try {
    // The value alone is longer than the largest room tried, 5999 bytes, and than one page of
    // 4096, so the change fits in neither setting.
    ChangeSettingsFile(path, [](QSettings& ini) { ini.setValue("Picture/Data", QString(6000, 'F')); });
  } catch (const EFileError& error) {
    return error.Reason() + " | " + QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden).join(' ');
  }
  // This matches no expected text, so a change that goes through fails the comparison.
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
      // The limit is set after the old file has been written, or the preparation itself would fail
      // at a room of 0.
      const auto full = LimitFileSize(room);
      EXPECT_EQ(ChangeWithLongValue(path), existing ? "File too large | fills.ini" : "File too large | ") << room;
    }
    // A file system of three pages: one for a file that fills it, one for the old file, and one left.
    const std::optional<QString> full = OnSmallFileSystem(3 * 4096, [&](const QString& mounted) {
      SaveFile(mounted + "/filler", QByteArray(4096, 'x'));
      // Without an old file another one takes its page, so both rounds leave one page free: 3 less
      // 2 is 4096 bytes, too few for the 6000 of the value.
      if (!existing) SaveFile(mounted + "/other", QByteArray(4096, 'x'));
      prepare(mounted + "/fills.ini");
      return ChangeWithLongValue(mounted + "/fills.ini");
    });
    if (!full) GTEST_SKIP() << "no file system can be mounted here";
    // A full file system gives a different error from a limit on the file's size, and the message
    // must carry the one that really happened. The old file stays, and a new one leaves nothing
    // behind.
    EXPECT_EQ(*full,
              existing ? "No space left on device | filler fills.ini" : "No space left on device | filler other");
  }
}

}  // namespace
