#pragma once

#include <QRegularExpression>

#include "platform/Component.h"
#include "platform/Errors.h"
#include "platform/Properties.h"
#include "widgets/panels/UiFrames.h"

/// Accepts the properties that forms of older versions carry. Each reader takes exactly one value of its type and
/// throws it away, so a value of another type still fails the load; none of them is ever written.
struct TUiOldPropReader {
  using Reader = void (*)(const TValue&);

  static void ReadOldBooleanProp(const TValue& value) { value.AsBoolean(); }
  static void ReadOldEnumProp(const TValue& value) { ReadOldIdentProp(value); }
  static void ReadOldIdentProp(const TValue& value) { RequireIdentifier(value.AsString()); }
  static void ReadOldIntegerProp(const TValue& value) { value.AsInteger(); }
  /// The members of a set are identifiers.
  static void ReadOldSetProp(const TValue& value) {
    for (const QString& member : value.AsSet()) RequireIdentifier(member);
  }
  static void ReadOldStringProp(const TValue& value) {
    if (value.GetKind() == TValue::Kind::Ident) throw EConvertError("A text expected, not \"" + value.AsString() + '"');
    value.AsString();
  }
  /// The writer that goes with every reader: as a legacy property has no data, it is never called.
  static TValue WriteOldProp() { return TValue::Text({}); }

  /// Accepts `name` on reading with `reader`, and never writes it.
  static void DefineOldProp(TFiler& filer, const QString& name, Reader reader) {
    filer.DefineProperty(name, reader, WriteOldProp, false);
  }

  /// The former frame properties of a frame controller or a combo box.
  template <class Owner>
  static void DefineOldFrameProperties(TFiler& filer, Owner& owner, bool& hotTrack) {
    filer.DefineProperty("FrameFlat", [&owner, &hotTrack](const TValue& value) {
      hotTrack = value.AsBoolean();
      if (!hotTrack) return;
      owner.SetFrameStyle(fsStatus);
      owner.SetFrameHotStyle(fsLowered);
    });
    filer.DefineProperty("FrameFocusStyle",
                         [&owner](const TValue& value) { TProperty::Find(owner, u"FrameHotStyle")->SetValue(value); });
    DefineOldProp(filer, "FrameFlatStyle", ReadOldEnumProp);
  }

 private:
  static void RequireIdentifier(const QString& text) {
    static const QRegularExpression identifier("^[A-Za-z_][A-Za-z0-9_]*$");
    if (!identifier.match(text).hasMatch()) throw EConvertError("An identifier expected, not \"" + text + '"');
  }
};
