#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "link/protocol/LCmd.h"
#include "model/ParameterStream.h"

using EepromInfo = std::array<std::uint8_t, 19>;
/// A preset read from the device: its number, 1 to 21, and the beginning of its stream.
using StoredPresetBlock = std::array<std::uint8_t, 1259>;

/// The model of the one device. A setter stores its value, in every channel of the link group where the parameter is
/// linked, and then raises one command for the edited channel.
///
/// Codes are kept as the device or a caller gave them (files with codes beyond their ranges are refused before they get
/// here), so a getter's result must be bounded before it indexes a table.
/// For a channel or band that lacks a parameter the getter answers zeros and the setter stores nothing.
struct UnitFile;

class LUnitControl : public QObject {
  Q_OBJECT

 public:
  /// Asked for the ID to address each command to.
  std::function<int()> GetDeviceId = [] { return 1; };
  /// Asked to save a file of the kind that `extension` names: runs the save dialog and writes `bytes` to the file
  /// chosen. False when the user cancels.
  std::function<bool(const QString& extension, const QByteArray& bytes)> SaveFileAs =
      [](const QString&, const QByteArray&) { return false; };

  LUnitControl() { LoadDefaults(); }
  void LoadDefaults() { image = DefaultParameterImage(); }
  const ParameterImage& Image() const { return image; }

  /// True while a SuppressSendScope lives or the flag is set: controls are being filled, so their change events are
  /// no edits.
  bool GetSuppressSend() const { return suppressions > 0 || suppressFlag; }
  /// Sets or clears a flag that suppresses sending besides the scopes, for a caller that cannot hold one; a scope
  /// still suppresses while the flag is clear.
  void SetSuppressSend(bool suppress) { suppressFlag = suppress; }

  /// The channels that are edited together with n, as a mask of its half: n and every channel that a link word joins
  /// to it, directly or through others. The editor's link dialog writes the whole group into the word of its lowest
  /// channel and leaves the other words empty. The effect bus has no group.
  unsigned LinkMaskOf(ChannelIndex n) const;
  /// The same channels in ascending order. The effect bus is always alone.
  std::vector<ChannelIndex> LinkGroupOf(ChannelIndex n) const;
  /// The lowest channel of n's group, which leads it: its page shows the group's graph and takes the group's edits.
  ChannelIndex LinkMasterOf(ChannelIndex n) const { return LinkGroupOf(n).front(); }

  int GetGain(ChannelIndex n) const;
  bool GetMute(ChannelIndex n) const { return image.MuteBits.IsSet(n); }
  bool GetPolarity(ChannelIndex n) const;
  /// The model holds no input delays.
  int GetDelay(ChannelIndex n) const;
  PeqBandRecord GetPeqBand(ChannelIndex n, int band) const;
  static PeqBandRecord GetDefaultPeqBand(ChannelIndex n, int band);
  bool IsPeqBandBypassed(ChannelIndex n, int band) const;
  /// The whole word of n's half, or of the effect bus.
  int GetEqBypass(ChannelIndex n) const { return image.EqBypassBits.WordOf(n); }
  bool IsEqBypassed(ChannelIndex n) const { return image.EqBypassBits.IsSet(n); }
  CutFilters GetCutFilters(ChannelIndex n) const;
  CompressorRecord GetCompressor(ChannelIndex n) const;
  GateRecord GetGate(ChannelIndex n) const;
  bool GetPhantom(ChannelIndex n) const;
  int GetMicGainStep(ChannelIndex n) const;
  /// An output's routing, or the effect bus's input selection.
  int GetMatrixMask(ChannelIndex n) const;
  int GetLinkMask(ChannelIndex n) const;
  ChannelNameBytes GetChannelName(ChannelIndex n) const;

  int GetFbqLevel() const { return image.EffectBus.FbqLevel; }
  int GetEffectOn() const { return image.EffectBus.EffectOn; }
  int GetEffectVolume() const { return image.EffectBus.EffectVolume; }
  int GetCameraDefault() const { return image.EffectBus.CameraDefault; }
  int GetAutoMixSlope() const { return image.EffectBus.AutoMixSlope; }
  MixGateRecord GetAutoMix() const { return image.EffectBus.AutoMix; }
  MixGateRecord GetCameraTracking() const { return image.EffectBus.CameraTracking; }
  EchoRecord GetEcho() const { return image.EffectBus.Echo; }
  ReverbRecord GetReverb() const { return image.EffectBus.Reverb; }

  const PresetNameBytes& GetPresetName() const { return image.PresetName; }
  /// Group 0 is the inputs, any other the outputs.
  SubCtrlRecord GetSubCtrl(int group) const { return image.SubCtrl[group != 0]; }
  int GetTestToneSource() const { return image.TestToneSource; }
  int GetSineFrequency() const { return image.SineFrequency; }
  int GetDelayUnit() const { return image.DelayUnit; }
  int GetWorkingStatus() const { return image.WorkingStatus; }

  // Linked parameters.
  void SetGain(ChannelIndex n, int code);
  void SetMute(ChannelIndex n, std::uint8_t flag);
  void SetPolarity(ChannelIndex n, std::uint8_t flag);
  void SetDelay(ChannelIndex n, int samples);
  void SetPeqBand(ChannelIndex n, int band, const PeqBandRecord& record, bool bypass);
  /// Each takes its own half of the pair.
  void SetHighPass(ChannelIndex n, const CutFilters& filters);
  void SetLowPass(ChannelIndex n, const CutFilters& filters);
  void SetCompressor(ChannelIndex n, const CompressorRecord& record);
  void SetGate(ChannelIndex n, const GateRecord& record);
  /// These two send even while sending is suppressed. Line level, step 0, also turns the phantom power off.
  void SetPhantom(ChannelIndex n, std::uint8_t flag);
  void SetMicGainStep(ChannelIndex n, int step);

  // Parameters that are not linked.
  /// For the effect bus, inputs that are no longer selected also leave the automatic mixer and the camera tracking.
  void SetMatrixMask(ChannelIndex n, int mask);
  void SetLinkMask(ChannelIndex n, int mask);
  void SetChannelName(ChannelIndex n, const ChannelNameBytes& name);
  void SetSubCtrl(int group, const SubCtrlRecord& record);
  void SetDelayUnit(int unit);
  /// The source is 0 for the analog inputs, 1 pink noise, 2 white noise, 3 the sine.
  void SetTestTone(int source, int sineFrequency);
  void SetFbqLevel(int level);
  void SetEffectOnVolume(int on, int volume);
  void SetAutoMix(const MixGateRecord& record);
  void SetCameraTracking(const MixGateRecord& record);
  void SetAutoMixSlope(int slope);
  void SetCameraDefault(int camera);

  // These only store; the caller sends the command (see ParameterCommands).
  void SetPresetName(const PresetNameBytes& name) { image.PresetName = name; }
  void SetEcho(const EchoRecord& record) { image.EffectBus.Echo = record; }
  void SetReverb(const ReverbRecord& record) { image.EffectBus.Reverb = record; }
  void SetEqBypassBits(ChannelIndex n, int word) { image.EqBypassBits.WordOf(n) = word; }
  void SetWorkingStatus(int status) { image.WorkingStatus = status; }
  /// Within a half. The target keeps its name, its link mask and its routing.
  void CopyChannel(ChannelIndex source, ChannelIndex target);

  /// The preset file's header followed by the body of the present setting, every byte kept: the file without the line
  /// end that closes it.
  QByteArray SerializePreset() const;
  /// Replaces all that a preset body holds and raises a command for every parameter, suppressed or not.
  void LoadPresetBody(ByteSpan body);

  // The device's preset memory. Slots count from 0 for U01.
  bool IsPresetSlotUsed(int slot) const { return IsSlot(slot) && presetSlotFlags[slot]; }
  void SetPresetSlotUsed(int slot);
  int StoredPresetCount() const { return presetSlotFlags.count(); }
  const EepromInfo& GetEepromInfo() const { return eepromInfo; }
  const StoredPresetBlock& GetStoredPresetBlock(int slot) const { return storedPresets.at(slot); }
  /// The save dialog and the file writer after an upload: `unit`, the EEPROM block and every stored preset as the
  /// reading left them, as a whole-unit file. False when the user cancels.
  bool WriteUnitFile(const UnitFile& unit) const;

  // Reply payloads. One that is short or out of range changes nothing, and answers false or Ignored.
  bool SetPresetSlotFlags(ByteSpan payload);
  void FillDefaultPresetNames();
  /// The payload is the slot and its name.
  bool ShowPresetName(ByteSpan payload);
  bool SetEepromInfo(ByteSpan payload);
  /// A complete stream replaces the image.
  PacketResult StoreParameterPacket(ByteSpan payload);
  /// A complete stream becomes the block of that preset, 1 to 21.
  PacketResult StorePresetPacket(int preset, ByteSpan payload);
  /// Forgets the packets of a read that will not be finished.
  void AbandonStream() { staging.Reset(); }

 signals:
  /// Without `append` the command may take the place of a waiting one for the same parameter.
  void CommandReady(const LCmd& command, bool append);
  /// A band or a cut filter of the channel was set, sent or not.
  void CurveDirty(ChannelIndex channel);
  void PresetNameRead(int slot, const QString& name);

 private:
  friend class SuppressSendScope;

  static bool IsSlot(int slot) { return slot >= 0 && slot < kUserPresetCount; }
  void Send(const LCmd& command, bool append = false);
  template <class Field, class Value>
  void StoreLinked(ChannelIndex n, Field field, const Value& value);

  ParameterImage image;
  int suppressions = 0;
  bool suppressFlag = false;
  std::bitset<kUserPresetCount> presetSlotFlags;
  EepromInfo eepromInfo{};
  PacketStaging staging;
  std::array<StoredPresetBlock, kUserPresetCount> storedPresets{};
};

/// While one lives, the model's setters store without sending. Scopes nest.
class [[nodiscard]] SuppressSendScope {
 public:
  explicit SuppressSendScope(LUnitControl& model) : model(model) { ++model.suppressions; }
  ~SuppressSendScope() { --model.suppressions; }
  Q_DISABLE_COPY_MOVE(SuppressSendScope)

 private:
  LUnitControl& model;
};
