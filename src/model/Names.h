// Channel and preset names between the device's fixed 8-bit fields and text.
#pragma once

#include <QString>

#include "model/ParameterImage.h"

// A name that is too long ends at the last whole character that fits.
ChannelNameBytes EncodeChannelName(QStringView text);
PresetNameBytes EncodePresetName(QStringView text);

/// The name up to its first NUL, with a blank for each control character.
QString ChannelNameText(const ChannelNameBytes& name);
/// The whole field, padding included, with a blank for each NUL or control character.
QString PresetNameText(const PresetNameBytes& name);
QString WithoutTrailingBlanks(QString name);

/// "F00" for preset 0, else "U01" to "U21".
QString PresetNumberText(int preset);
