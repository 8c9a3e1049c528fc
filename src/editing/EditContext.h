#pragma once

#include "common/LanguageTexts.h"
#include "link/DeviceLink.h"
#include "model/UnitControl.h"
#include "platform/Form.h"

/// What every page of the main window edits with, and which page and channel are on show.
struct EditContext {
  TForm& Window;
  LUnitControl& Model;
  DeviceLink& Link;
  const LanguageTexts& Texts;

  PageIndex CurrentPage = pgGain;
  /// The channel of the last channel page, or the effect bus.
  ChannelIndex ShownChannel = kFirstInput;
  /// The channel whose graph and bands that page shows: ShownChannel, or the master of its link group.
  ChannelIndex ShownGraphChannel = kFirstInput;

  /// One channel's control of a kind: `Find<TFader>("isDelay", 10)` is isDelayOut3. Throws if there is none.
  template <class T = TControl>
  T& Find(const QString& kind, ChannelIndex channel) const {
    return Window.Find<T>(kind + ChannelSuffix(channel));
  }
};
