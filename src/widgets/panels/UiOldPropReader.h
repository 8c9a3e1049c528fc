#pragma once

#include "platform/Component.h"
#include "platform/Properties.h"
#include "widgets/panels/UiFrames.h"

/// Accepts the properties that forms of older versions carry. None of them is ever written.
struct TUiOldPropReader {
  static void Discard(TFiler& filer, const QString& name) {
    filer.DefineProperty(name, [](const TValue&) {});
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
    Discard(filer, "FrameFlatStyle");
  }
};
