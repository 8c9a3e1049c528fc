/*
 * Copies one hint into another of the same class.
 */
#include "widgets/faders/pictures/RichHint.h"

#include "widgets/faders/Parts.h"

void TRichHint::Assign(const QObject* source) {
  const auto* other = qobject_cast<const TRichHint*>(source);
  if (!other) return;
  CopyPublished(*this, *other);
  // The wide strings are plain fields, not published ones, so they are copied by hand.
  WideTitle = other->WideTitle;
  WideNotes = other->WideNotes;
}
