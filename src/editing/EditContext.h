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
  /// The channels whose transfer curve and meter the compressor page and the gate page show.
  ChannelIndex CompPageChannel = kFirstOutput;
  ChannelIndex GatePageChannel = kFirstInput;
  /// The pixels by which the window is taller than its design.
  int ExtraHeight = 0;

  /// One channel's control of a kind: `Find<TFader>("isDelay", 10)` is isDelayOut3. Throws if there is none.
  template <class T = TControl>
  T& Find(const QString& kind, ChannelIndex channel) const {
    return Window.Find<T>(kind + ChannelSuffix(channel));
  }
  /// Latches or releases a button whose caption names its state.
  void ShowSwitch(const QString& name, bool on, const char* onKey, const char* offKey) const;
};
