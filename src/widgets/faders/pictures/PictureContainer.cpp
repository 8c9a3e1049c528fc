/*
 * Copies picture items and finds a picture by a linear scan over the item names.
 */
#include "widgets/faders/pictures/PictureContainer.h"

REGISTER_CLASS(TGDIPPictureContainer);

void TPictureItem::Assign(const QObject* source) {
  if (!qobject_cast<const TPictureItem*>(source)) throw EInvalidCast();
  CopyPublished(*this, *source);
}

// The result points at the item's own picture, not at a copy.
const TKeyedPicture* TGDIPPictureContainer::FindPicture(const QString& name) const {
  for (int i = 0; i < items.Count(); ++i)
    if (items[i].Name().compare(name, Qt::CaseInsensitive) == 0) return &items[i].Picture();
  return nullptr;
}
