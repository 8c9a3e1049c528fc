// The answers of the report operations, and the HID layer's exceptions.
#pragma once

#include <cstdint>

#include "platform/Errors.h"

enum class THidStatus : std::uint32_t {
  Success = 0x00110000,
  Null = 0x80110001,  // the device is not accessible
  InvalidPreparsedData = 0xC0110001,
  InvalidReportType,
  InvalidReportLength,
  UsageNotFound,
  ValueOutOfRange,
  BadLogicalOrPhysicalValues,
  BufferTooSmall,
  InternalError,
  KeyTranslationUnknown,
  IncompatibleReportId,
  NotValueArray,
  IsValueArray,
  DataIndexNotFound,
  DataIndexOutOfRange,
  ButtonNotPressed,
  ReportDoesNotExist,
  NotImplemented = 0xC0110020,
};

/// A device object cannot be made.
class EControllerError : public EException {
  using EException::EException;
};

class EHidClientError : public EException {
  using EException::EException;
};

/// Empty for a code that is no HID failure.
QString HidErrorString(THidStatus status);
/// Throws EHidClientError with the text of a HID failure; any other code passes.
void HidError(THidStatus status);
/// Calls HidError for every code but Success, and answers the code.
THidStatus HidCheck(THidStatus status);
