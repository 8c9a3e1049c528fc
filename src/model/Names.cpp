/*
 * Converts names both ways: text passes through the code page into a fixed field with the padding
 * of its kind, and a field comes back as text that is fit to show.
 */
#include "model/Names.h"

#include "platform/CodePage.h"

namespace {

template <class Field>
Field Encode(QStringView text, std::uint8_t padding) {
  Field field;
  // Filled first, so a shorter name leaves padding behind it, not indeterminate bytes.
  field.fill(padding);
  std::ranges::copy(ToCodePage(text, std::ssize(field)), field.begin());
  return field;
}

QString Printable(std::span<const std::uint8_t> bytes) {
  QString text = FromCodePage(bytes);
  std::ranges::replace_if(
      text, [](QChar character) { return character.category() == QChar::Other_Control; }, QChar(' '));
  return text;
}

}  // namespace

ChannelNameBytes EncodeChannelName(QStringView text) { return Encode<ChannelNameBytes>(text, '\0'); }

PresetNameBytes EncodePresetName(QStringView text) { return Encode<PresetNameBytes>(text, ' '); }

// A name that fills the field has no NUL; the search then ends at the field's end and the whole
// field is taken.
QString ChannelNameText(const ChannelNameBytes& name) { return Printable({name.begin(), std::ranges::find(name, 0)}); }

QString PresetNameText(const PresetNameBytes& name) { return Printable(name); }

QString WithoutTrailingBlanks(QString name) {
  while (!name.isEmpty() && name.back().isSpace()) name.chop(1);
  return name;
}

QString PresetNumberText(int preset) { return QString::asprintf("%c%02d", preset == 0 ? 'F' : 'U', preset); }
