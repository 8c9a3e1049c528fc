#include "link/hid/HidStatus.h"

QString HidErrorString(THidStatus status) {
  const auto code = static_cast<std::uint32_t>(status);
  if ((code >> 16 & 0xFF) != 0x11 || code >> 30 == 0) return {};
  // From InvalidPreparsedData on, in the order of their codes.
  static const char* const kTexts[] = {
      "invalid preparsed data", "invalid report type",     "invalid report length",
      "usage not found",        "value out of range",      "bad logical or physical values",
      "buffer too small",       "internal error",          "8042 key translation impossible",
      "incompatible report ID", "not a value array",       "is a value array",
      "data index not found",   "data index out of range", "button not pressed",
      "report does not exist"};
  const std::uint32_t index = code - static_cast<std::uint32_t>(THidStatus::InvalidPreparsedData);
  const QString text = status == THidStatus::Null             ? "device not plugged in"
                       : status == THidStatus::NotImplemented ? "not implemented"
                       : index < std::size(kTexts)            ? QString(kTexts[index])
                                                              : QString::asprintf("unknown HID error %x", code);
  return "HID Error: " + text;
}

void HidError(THidStatus status) {
  if (const QString text = HidErrorString(status); !text.isEmpty()) throw EHidClientError(text);
}

THidStatus HidCheck(THidStatus status) {
  if (status != THidStatus::Success) HidError(status);
  return status;
}
