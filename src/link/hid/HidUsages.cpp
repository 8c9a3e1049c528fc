#include "link/hid/HidUsages.h"

#include <algorithm>
#include <cmath>

using enum THidStatus;

namespace {

using Report = THidUsages::Report;
using ConstReport = THidUsages::ConstReport;

bool Bit(ConstReport bytes, int index) { return bytes[index / 8] >> index % 8 & 1; }

void SetBit(Report bytes, int index, bool on) {
  bytes[index / 8] = static_cast<std::uint8_t>((bytes[index / 8] & ~(1 << index % 8)) | on << index % 8);
}

int ValueBits(const THidControlCaps& caps) { return std::min(caps.BitSize, 32); }

std::uint32_t Slot(const THidControlCaps& caps, int slot, ConstReport report) {
  std::uint32_t value = 0;
  for (int i = 0; i < ValueBits(caps); ++i)
    value |= std::uint32_t{Bit(report, caps.BitOffset + slot * caps.BitSize + i)} << i;
  return value;
}

void SetSlot(const THidControlCaps& caps, int slot, std::int64_t value, Report report) {
  for (int i = 0; i < ValueBits(caps); ++i) SetBit(report, caps.BitOffset + slot * caps.BitSize + i, value >> i & 1);
}

std::int64_t Logical(const THidControlCaps& caps, std::uint32_t raw) {
  const std::int64_t sign = std::int64_t{1} << (ValueBits(caps) - 1);
  return caps.LogicalMin < 0 ? (raw ^ sign) - sign : raw;
}

/// The pressed buttons of a control, counted from its UsageMin.
std::vector<int> PressedIn(const THidControlCaps& caps, ConstReport report) {
  std::vector<int> pressed;
  for (int slot = 0; slot < (caps.IsArray ? caps.ReportCount : caps.UsageCount()); ++slot) {
    const std::uint32_t raw = Slot(caps, slot, report);
    const std::int64_t index = caps.IsArray ? Logical(caps, raw) - caps.ArrayValueMin : raw ? slot : -1;
    // Usage 0 is what an idle array holds.
    if (index >= 0 && index < caps.UsageCount() && caps.UsageMin + index != 0)
      pressed.push_back(static_cast<int>(index));
  }
  return pressed;
}

THidStatus SetButton(const THidControlCaps& caps, int index, bool down, Report report) {
  if (!caps.IsArray) {
    if (!down && !Slot(caps, index, report)) return ButtonNotPressed;
    SetSlot(caps, index, down, report);
    return Success;
  }
  const std::int64_t value = caps.ArrayValueMin + index;
  const auto find = [&](std::int64_t wanted) {
    int slot = 0;
    while (slot < caps.ReportCount && Logical(caps, Slot(caps, slot, report)) != wanted) ++slot;
    return slot;
  };
  int slot = find(value);
  if (down && slot == caps.ReportCount) slot = find(0);
  if (slot == caps.ReportCount) return down ? BufferTooSmall : ButtonNotPressed;
  SetSlot(caps, slot, down ? value : 0, report);
  return Success;
}

/// Maps a value between the logical and the physical range. A control without a physical range uses its logical one.
THidStatus Rescale(const THidControlCaps& caps, bool toPhysical, std::int64_t& value) {
  std::pair from{caps.LogicalMin, caps.LogicalMax}, to{caps.PhysicalMin, caps.PhysicalMax};
  if (to.first == 0 && to.second == 0) to = from;
  if (from.first >= from.second || to.first >= to.second) return BadLogicalOrPhysicalValues;
  if (!toPhysical) std::swap(from, to);
  if (value < from.first || value > from.second) return ValueOutOfRange;
  const double share = static_cast<double>(value - from.first) / static_cast<double>(from.second - from.first);
  value = to.first + std::llround(share * static_cast<double>(to.second - to.first));
  return Success;
}

int EntryCount(const std::vector<THidControlCaps>& controls) {
  int count = 0;
  for (const THidControlCaps& caps : controls)
    if (!caps.IsValueArray()) count += caps.IsArray ? caps.ReportCount : caps.UsageCount();
  return count;
}

}  // namespace

THidStatus THidUsages::Usable() const {
  return !IsAccessible() ? Null : !PreparsedData() ? InvalidPreparsedData : Success;
}

THidStatus THidUsages::Fits(THidReportType type, ConstReport report) const {
  if (const THidStatus status = Usable(); status != Success) return status;
  const int length = PreparsedData()->ReportByteLength(type);
  return length == 0 ? ReportDoesNotExist : std::ssize(report) != length ? InvalidReportLength : Success;
}

THidStatus THidUsages::Select(bool buttons, Filter filter, std::vector<THidControlCaps>& caps) const {
  caps.clear();
  if (const THidStatus status = Usable(); status != Success) return status;
  std::ranges::copy_if(PreparsedData()->Controls, std::back_inserter(caps), [&](const THidControlCaps& control) {
    return control.ReportType == ReportTypeParam && control.IsButton == buttons &&
           (filter.page == 0 || control.UsagePage == filter.page) &&
           (filter.collection == 0 || control.LinkCollection == filter.collection) &&
           (filter.usage == 0 || (filter.usage >= control.UsageMin && filter.usage <= control.UsageMax));
  });
  return caps.empty() ? UsageNotFound : Success;
}

THidStatus THidUsages::SelectIn(ConstReport report, bool buttons, Filter filter,
                                std::vector<THidControlCaps>& caps) const {
  THidStatus status = Fits(ReportTypeParam, report);
  if (status == Success) status = Select(buttons, filter, caps);
  if (status != Success) return status;
  std::erase_if(caps, [&](const THidControlCaps& control) { return control.ReportID != report[0]; });
  return caps.empty() ? IncompatibleReportId : Success;
}

int THidUsages::MaxDataListLength() const {
  std::vector<THidControlCaps> buttons, values;
  GetButtonCaps(buttons);
  GetValueCaps(values);
  return EntryCount(buttons) + EntryCount(values);
}

int THidUsages::MaxUsageListLength() const {
  std::vector<THidControlCaps> buttons;
  Select(true, {UsagePageParam, 0, 0}, buttons);
  return EntryCount(buttons);
}

THidStatus THidUsages::GetExtendedAttributes(THidReportType type, int dataIndex,
                                             std::vector<THidUnknownToken>& unknowns) const {
  unknowns.clear();
  // Only the descriptor is asked, so the device need not be open.
  if (!PreparsedData()) return InvalidPreparsedData;
  for (const THidControlCaps& caps : PreparsedData()->Controls) {
    if (caps.ReportType != type || dataIndex < caps.DataIndexMin || dataIndex >= caps.DataIndexMin + caps.UsageCount())
      continue;
    unknowns = caps.GlobalUnknowns;
    return Success;
  }
  return DataIndexNotFound;
}

THidStatus THidUsages::InitializeReportForID(THidReportType type, int reportId, Report report) const {
  if (const THidStatus status = Fits(type, report); status != Success) return status;
  if (!PreparsedData()->ReportBits.contains({type, reportId})) return ReportDoesNotExist;
  std::ranges::fill(report, 0);
  report[0] = static_cast<std::uint8_t>(reportId);
  return Success;
}

THidStatus THidUsages::GetData(std::vector<THidData>& data, ConstReport report) const {
  data.clear();
  if (const THidStatus status = Fits(ReportTypeParam, report); status != Success) return status;
  for (const THidControlCaps& caps : PreparsedData()->Controls) {
    if (caps.ReportType != ReportTypeParam || caps.ReportID != report[0] || caps.IsValueArray()) continue;
    if (caps.IsButton) {
      for (const int index : PressedIn(caps, report)) data.push_back({caps.DataIndexMin + index, 1});
    } else {
      for (int i = 0; i < caps.UsageCount(); ++i) data.push_back({caps.DataIndexMin + i, Slot(caps, i, report)});
    }
  }
  return Success;
}

THidStatus THidUsages::SetData(std::span<const THidData> data, Report report) const {
  if (const THidStatus status = Fits(ReportTypeParam, report); status != Success) return status;
  const std::vector<THidControlCaps>& controls = PreparsedData()->Controls;
  for (const auto& [dataIndex, value] : data) {
    const auto caps = std::ranges::find_if(controls, [&, at = dataIndex](const THidControlCaps& c) {
      return c.ReportType == ReportTypeParam && at >= c.DataIndexMin && at < c.DataIndexMin + c.UsageCount();
    });
    if (caps == controls.end()) return DataIndexNotFound;
    if (caps->ReportID != report[0]) return IncompatibleReportId;
    if (caps->IsValueArray()) return IsValueArray;
    const int index = dataIndex - caps->DataIndexMin;
    if (!caps->IsButton)
      SetSlot(*caps, index, value, report);
    else if (const THidStatus status = SetButton(*caps, index, value != 0, report); status != Success)
      return status;
  }
  return Success;
}

THidStatus THidUsages::Pressed(Filter filter, std::vector<THidUsageAndPage>& usages, ConstReport report) const {
  usages.clear();
  std::vector<THidControlCaps> buttons;
  if (const THidStatus status = SelectIn(report, true, filter, buttons); status != Success) return status;
  for (const THidControlCaps& caps : buttons)
    for (const int index : PressedIn(caps, report)) usages.push_back({caps.UsageMin + index, caps.UsagePage});
  return Success;
}

THidStatus THidUsages::GetUsages(std::vector<int>& usages, ConstReport report) const {
  std::vector<THidUsageAndPage> pressed;
  const THidStatus status = Pressed(Wanted(0), pressed, report);
  usages.clear();
  for (const THidUsageAndPage& button : pressed) usages.push_back(button.Usage);
  return status;
}

THidStatus THidUsages::GetUsagesEx(std::vector<THidUsageAndPage>& usages, ConstReport report) const {
  return Pressed({0, LinkCollectionParam, 0}, usages, report);
}

THidStatus THidUsages::Press(std::span<const int> usages, bool down, Report report) const {
  THidStatus status = Fits(ReportTypeParam, report);
  std::vector<THidControlCaps> buttons;
  for (const int usage : usages) {
    if (status == Success) status = usage == 0 ? UsageNotFound : SelectIn(report, true, Wanted(usage), buttons);
    if (status == Success) status = SetButton(buttons.front(), usage - buttons.front().UsageMin, down, report);
  }
  return status;
}

THidStatus THidUsages::WithValue(ConstReport report, bool array, const Action& action) const {
  std::vector<THidControlCaps> values;
  if (const THidStatus status = SelectIn(report, false, Wanted(UsageParam), values); status != Success) return status;
  if (UsageParam == 0) return UsageNotFound;
  THidControlCaps caps = values.front();
  if (caps.IsValueArray() != array) return array ? NotValueArray : IsValueArray;
  // Narrow the control to the wanted usage, whose value is then slot 0.
  const int skipped = UsageParam - caps.UsageMin;
  caps.BitOffset += skipped * caps.BitSize;
  caps.ReportCount -= skipped;
  return action(caps);
}

THidStatus THidUsages::GetUsageValue(std::uint32_t& value, ConstReport report) const {
  return WithValue(report, false, [&](const THidControlCaps& caps) {
    value = Slot(caps, 0, report);
    return Success;
  });
}

THidStatus THidUsages::SetUsageValue(std::uint32_t value, Report report) const {
  return WithValue(report, false, [&](const THidControlCaps& caps) {
    SetSlot(caps, 0, value, report);
    return Success;
  });
}

THidStatus THidUsages::GetScaledUsageValue(std::int32_t& value, ConstReport report) const {
  return WithValue(report, false, [&](const THidControlCaps& caps) {
    std::int64_t scaled = Logical(caps, Slot(caps, 0, report));
    const THidStatus status = Rescale(caps, true, scaled);
    if (status == Success) value = static_cast<std::int32_t>(scaled);
    return status;
  });
}

THidStatus THidUsages::SetScaledUsageValue(std::int32_t value, Report report) const {
  return WithValue(report, false, [&](const THidControlCaps& caps) {
    std::int64_t logical = value;
    const THidStatus status = Rescale(caps, false, logical);
    if (status == Success) SetSlot(caps, 0, logical, report);
    return status;
  });
}

THidStatus THidUsages::GetUsageValueArray(std::span<std::uint8_t> values, ConstReport report) const {
  return WithValue(report, true, [&](const THidControlCaps& caps) {
    const int bits = caps.BitSize * caps.ReportCount;
    if (std::ssize(values) * 8 < bits) return BufferTooSmall;
    for (int i = 0; i < bits; ++i) SetBit(values, i, Bit(report, caps.BitOffset + i));
    return Success;
  });
}

THidStatus THidUsages::SetUsageValueArray(std::span<const std::uint8_t> values, Report report) const {
  return WithValue(report, true, [&](const THidControlCaps& caps) {
    const int bits = caps.BitSize * caps.ReportCount;
    if (std::ssize(values) * 8 < bits) return BufferTooSmall;
    for (int i = 0; i < bits; ++i) SetBit(report, caps.BitOffset + i, Bit(values, i));
    return Success;
  });
}
