// Folders of a test's own in which QSettings looks for the user's and the system's settings.
#pragma once

#include <QSettings>
#include <QTemporaryDir>

/// While this lives, the user's settings lie in User and the system's list of configuration folders holds First and
/// then Second, all made and empty; the user's place and the list are put back at the end.
class TSettingsPlaces {
 public:
  TSettingsPlaces();
  ~TSettingsPlaces();
  TSettingsPlaces(const TSettingsPlaces&) = delete;
  TSettingsPlaces& operator=(const TSettingsPlaces&) = delete;

  /// False where an earlier test of this process has told Qt one folder for the system's settings, which it then
  /// reads in place of the list, and which cannot be undone.
  bool SystemFollowsTheList() const;

  QString User() const { return folder.filePath("user"); }
  QString First() const { return folder.filePath("first"); }
  QString Second() const { return folder.filePath("second"); }

 private:
  QTemporaryDir folder;
  QByteArray listBefore;
};
