/*
 * Copies parts property by property through their published setters, and holds back change reports
 * so that a whole copy raises one. Assign checks the class first, then copies inside an update.
 */
#include "widgets/faders/Parts.h"

#include "widgets/faders/pictures/Picture.h"

void CopyPublished(QObject& target, const QObject& source, const QStringList& except) {
  if (auto* picture = qobject_cast<TEncodedPicture*>(&target)) return picture->Assign(&source);
  for (const TProperty& from : TProperty::Of(const_cast<QObject&>(source))) {
    const auto to = TProperty::Find(target, from.Name());
    // Properties that the target lacks are skipped, so the two classes may differ.
    if (!to || except.contains(from.Name())) continue;
    // Sub-objects are copied in place, and `except` does not reach into them.
    if (from.Kind() == TPropertyKind::Object)
      CopyPublished(*to->Get().value<QObject*>(), *from.Get().value<QObject*>());
    else
      to->Set(from.Get());
  }
}

void RequireAssignable(const QObject& target, const QObject* source) {
  // A null source fails the cast too, and is named "nil" in the message.
  if (target.metaObject()->cast(source)) return;
  throw EConvertError(QString("Cannot assign a %1 to a %2")
                          .arg(source ? source->metaObject()->className() : "nil", target.metaObject()->className()));
}

void TNotifyingPersistent::EndUpdate() {
  if (updateCount > 0) --updateCount;
  Changed();
}

void TNotifyingPersistent::Changed() {
  if (updateCount == 0) emit OnChange(this);
}

void TNotifyingPersistent::Assign(const QObject* source) {
  RequireAssignable(*this, source);
  BeginUpdate();
  CopyPublished(*this, *source);
  EndUpdate();
}

quint32 VersionNumber(const QString& version) {
  quint32 number = 0;
  const QStringList parts = version.split('.');
  // Missing or non-numeric parts count as 0 and larger ones keep their low byte: "1.2" gives
  // 0x01020000.
  for (qsizetype i = 0; i < 4; ++i) number = number << 8 | (i < parts.size() ? parts[i].toUInt() & 0xFF : 0);
  return number;
}
