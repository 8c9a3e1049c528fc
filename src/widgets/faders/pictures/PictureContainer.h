// A component that holds pictures by name.
#pragma once

#include "widgets/faders/Parts.h"
#include "widgets/faders/pictures/Picture.h"

class TPictureItem : public TPersistent {
  Q_OBJECT
  PUBLISHED_PART(TKeyedPicture, Picture)
  PUBLISHED(QString, Name, {})
  PUBLISHED(int, Tag, 0)

  /// Throws EInvalidCast for a source of another class.
  void Assign(const QObject* source);
};

using TPictureCollection = TPartCollection<TPictureItem>;

class TGDIPPictureContainer : public TComponent {
  Q_OBJECT
  PUBLISHED_VERSION("1.0.0.0")

  using TComponent::TComponent;
  TPictureCollection& Items() { return items; }
  void SetItems(const TPictureCollection& source) { items.Assign(source); }
  /// The picture of the first item of that name, in any case; null when there is none.
  virtual const TKeyedPicture* FindPicture(const QString& name) const;

  void DefineProperties(TFiler& filer) override { items.Define(filer, "Items"); }

 private:
  TPictureCollection items;
};
