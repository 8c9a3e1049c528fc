// Which reply answers which request.
#pragma once

#include "link/protocol/LCmd.h"

/// The device holds this many user presets, and sends a setting in this many packets.
inline constexpr int kPresetNameReplies = 21;
inline constexpr int kParameterPacketReplies = 26;

/// Whether `reply` has the code that `request` asks for, every byte that its reader needs, and the index that was
/// asked for. A request without a reply of its own is answered by ccAck.
bool Answers(const LCmd& request, const LCmd& reply);
