// Faders with their value boxes, and the tables that tie them to the words of a model's record.
#pragma once

#include <algorithm>

#include "widgets/faders/fader/Fader.h"
#include "widgets/faders/rounded/RoundedEdit.h"

using PositionText = QString (*)(int position);

/// Moves the fader "is" + name, which raises its change event, and writes the box "cvd" + name. A position beyond the
/// fader's range shows as the end of the range.
inline void ShowFaderValue(const TControl& window, const QString& name, int position, const auto& textOf) {
  auto& fader = window.Find<TFader>("is" + name);
  fader.SetPosition(position);
  window.Find<TRoundedEdit>("cvd" + name).SetText(textOf(fader.Position()));
}

template <class Record>
struct FaderField {
  const char* Name;  // of the fader and the box, without prefix and channel
  std::uint16_t Record::*Word;
  PositionText Text;
  int CodeAtZero = 0;                                    // the word at position 0
  std::optional<int> (*Read)(const QString&) = nullptr;  // for a box that takes typed values
};

template <class Record, std::size_t N>
void ShowFields(const TControl& window, const FaderField<Record> (&fields)[N], const Record& record,
                const QString& suffix = {}) {
  for (const auto& field : fields)
    ShowFaderValue(window, field.Name + suffix, record.*field.Word - field.CodeAtZero, field.Text);
}

/// The record with the word that the fader edits taken from the fader's position.
template <class Record, std::size_t N>
Record WithFader(const FaderField<Record> (&fields)[N], Record record, const TFader& fader) {
  for (const auto& field : fields)
    if (fader.Name().startsWith(QString("is") + field.Name)) record.*field.Word = fader.Position() + field.CodeAtZero;
  return record;
}
