/*
 * Notes which files of a folder are opened, by an inotify watch, and makes a file dialog list a
 * file, complete its name and ask for icons. The kernel queues the notices from the constructor
 * on; Files drains them and adds to the names already found, so a name can occur more than once.
 * Openings from before the watch leave no notice, so it has to be made before the dialog is
 * worked.
 */
#include "support/ui/OpensSeen.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTreeView>

#include "support/ui/Input.h"

TOpensSeen::TOpensSeen(const QString& folder) : watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_OPEN);
}

TOpensSeen::~TOpensSeen() { close(watch); }

QStringList TOpensSeen::Files() {
  alignas(inotify_event) char events[1 << 14];
  // The descriptor does not block, so once the queue is empty read gives -1 and the loop ends
  // instead of waiting for a further opening.
  for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;)
    for (const char* at = events; at < events + size;) {
      const auto& event = *reinterpret_cast<const inotify_event*>(at);
      if (event.len > 0) seen << QFile::decodeName(event.name);  // not the folder itself, which a listing opens
      // The name after the header is padded with nulls and len counts the padding, so the next
      // event starts at 16 + len.
      at += sizeof(inotify_event) + event.len;
    }
  return seen;
}

QString TypeOfTypedFile(QFileDialog& dialog, const QString& name) {
  dialog.setViewMode(QFileDialog::Detail);
  const QTreeView& details = *dialog.findChild<QTreeView*>("treeView");
  const QAbstractItemModel& rows = *details.model();
  // Looked up afresh at each call, as rows can move while the dialog is still listing; invalid
  // while nothing matches.
  const auto row = [&] {
    return rows.match(rows.index(0, 0, details.rootIndex()), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
  };
  // The completion offers only what the dialog has listed by the time a letter comes.
  EXPECT_TRUE(WaitFor([&] { return row().isValid(); }));
  auto& edit = *dialog.findChild<QLineEdit*>("fileNameEdit");
  QCompleter& completion = *edit.completer();
  edit.clear();
  QTest::keyClicks(&edit, name.left(3));
  EXPECT_TRUE(WaitFor([&] { return completion.popup()->isVisible() && completion.completionCount() > 0; }));
  for (int at = 0; at < completion.completionCount(); ++at) {
    completion.setCurrentRow(at);
    (void)completion.currentIndex().data(Qt::DecorationRole);
  }
  // The type can come later than the row itself, so it is awaited too.
  EXPECT_TRUE(WaitFor([&] { return !row().siblingAtColumn(2).data().toString().isEmpty(); }));
  (void)row().data(Qt::DecorationRole);
  return row().siblingAtColumn(2).data().toString();
}
