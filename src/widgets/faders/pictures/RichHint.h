#pragma once

#include <QStringList>

#include "widgets/faders/pictures/Picture.h"

/// Describes a hint with a title, lines of notes and a picture.
class TRichHint : public TPersistent {
  Q_OBJECT
  PUBLISHED(QString, Title, {})
  PUBLISHED(QStringList, Notes, {})
  PUBLISHED(bool, ShowHelp, false)
  PUBLISHED_PART(TGDIPPicture, Picture)

  QString WideTitle;
  QString WideNotes;

  /// Ignores a source of another class.
  void Assign(const QObject* source);
  /// True without a title and notes, whatever else is set.
  bool IsEmpty() const { return FTitle.isEmpty() && FNotes.isEmpty(); }
};
