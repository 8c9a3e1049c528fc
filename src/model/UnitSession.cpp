/*
 * The constructor makes every connection once, and afterwards control runs through signals and
 * callbacks. Commands that the model has ready go out through the link, and payloads that the link
 * reads come back into the model, where the end of a read is passed on as ModelReplaced. A pick in
 * either preset list opens the one name dialog they share, and its answer goes to the preset
 * memory. Names that are read or stored return to both lists through ShowPresetName.
 */
#include "model/UnitSession.h"

#include "link/DeviceLink.h"
#include "model/Names.h"
#include "model/files/FileChoice.h"

UnitSession::UnitSession(const UnitContext& context, const LanguageTexts& texts)
    : context(context),
      fmStorePreset(texts, &context.Window),
      fmRecallPreset(texts, &context.Window),
      fmStoreName(texts, &context.Window) {
  ConnectModelAndLink();
  ConnectPresetDialogs();
  connect(&files, &PresetFiles::FileChosen, this, &UnitSession::PresetFileChosen);
  connect(&files, &PresetFiles::Loaded, this, &UnitSession::ModelReplaced);
  connect(&memory, &PresetMemory::CurrentPresetChanged, this, &UnitSession::CurrentPresetChanged);
}

void UnitSession::ConnectModelAndLink() {
  LUnitControl& model = context.Model;
  DeviceLink& link = context.Link;
  model.GetDeviceId = [&link] { return link.GetDeviceId(); };
  model.SaveFileAs = [this](const QString& extension, const QByteArray& bytes) {
    return AskAndSaveFile(this->context, extension, bytes);
  };
  connect(&model, &LUnitControl::CommandReady, this, [&link](const LCmd& command, bool append) {
    link.SendCommand(command, append ? Queueing::Append : Queueing::Replace);
  });
  connect(&link, &DeviceLink::SequenceAbandoned, &model, &LUnitControl::AbandonStream);

  const ParameterRead* read = &link.Parameters();
  // Default names are filled in just when the model accepts the table of slot flags; a refused
  // payload leaves the names alone.
  connect(read, &ParameterRead::PresetTableReceived, this, [&model](ByteSpan payload) {
    if (model.SetPresetSlotFlags(payload)) model.FillDefaultPresetNames();
  });
  connect(read, &ParameterRead::PresetNameReceived, this,
          [&model](int, ByteSpan payload) { model.ShowPresetName(payload); });
  // A packet that the model ignores or finds incomplete ends the exchange as a lost link, instead
  // of leaving the model half read without notice.
  connect(read, &ParameterRead::PacketReceived, this, [&model, &link](ByteSpan payload) {
    const PacketResult result = model.StoreParameterPacket(payload);
    if (result == PacketResult::Ignored || result == PacketResult::Incomplete) link.EndAsLostLink();
  });
  connect(read, &ParameterRead::Finished, this, &UnitSession::ModelReplaced);
}

void UnitSession::ConnectPresetDialogs() {
  // Which list raised the pick is the sole difference between a store and a recall.
  for (TPresetList* list : std::initializer_list<TPresetList*>{&fmStorePreset, &fmRecallPreset}) {
    connect(list, &TPresetList::PresetPicked, this, [this, list](int preset, const QString& name) {
      fmStoreName.Open(*list, preset, name, list == &fmStorePreset);
    });
    // The dialog is open over the list, so it must not outlast it.
    connect(list, &TForm::OnHide, &fmStoreName, &TForm::Close);
  }
  const auto showStored = [this](int slot, const PresetNameBytes& name) { ShowPresetName(slot, PresetNameText(name)); };
  // With a device the lists change when PresetMemory reports Stored; without one they take the new
  // name at once.
  connect(&fmStoreName, &TfmStoreName::StoreChosen, this, [=, this](int slot, const PresetNameBytes& name) {
    context.Link.IsConnected() ? memory.StorePreset(slot, name) : showStored(slot, name);
  });
  connect(&fmStoreName, &TfmStoreName::RecallChosen, &memory, &PresetMemory::RecallPreset);
  connect(&memory, &PresetMemory::Stored, this, showStored);
  connect(&context.Model, &LUnitControl::PresetNameRead, this, &UnitSession::ShowPresetName);
}

// Slots count from 0 at U01. The store list begins with U01, so row and slot agree, while the
// recall list has F00 in front: slot 4 is row 4 in the first and row 5 in the second.
void UnitSession::ShowPresetName(int slot, const QString& name) {
  fmStorePreset.SetRowName(slot, name);
  fmRecallPreset.SetRowName(slot + 1, name);
}
