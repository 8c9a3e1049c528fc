/*
 * Points QSettings at folders of a temporary directory for the life of one object, by Qt's path
 * for the user's scope and by XDG_CONFIG_DIRS for the system's, and puts both back in the
 * destructor.
 */
#include "support/ui/SettingsPlaces.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/Files.h"

TSettingsPlaces::TSettingsPlaces() : listBefore(qgetenv("XDG_CONFIG_DIRS")) {
  for (const QString& place : {User(), First(), Second()}) QDir().mkpath(place);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, User());
  // The list is separated by colons and searched from the front, so First comes before Second.
  qputenv("XDG_CONFIG_DIRS", QFile::encodeName(First() + ':' + Second()));
}

TSettingsPlaces::~TSettingsPlaces() {
  qputenv("XDG_CONFIG_DIRS", listBefore);
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

bool TSettingsPlaces::SystemFollowsTheList() const {
  return SettingsFolders(QSettings::SystemScope).value(0) == First();
}
