#pragma once

#include <functional>

#include "link/hid/HidStatus.h"
#include "link/hid/ReportDescriptor.h"

/// A pressed button (1) or a value, by its data index.
struct THidData {
  int DataIndex = 0;
  std::uint32_t RawValue = 0;
  bool operator==(const THidData&) const = default;
};

struct THidUsageAndPage {
  int Usage = 0;
  int UsagePage = 0;
  bool operator==(const THidUsageAndPage&) const = default;
};

/// Reads and writes the buttons and values in a device's reports. The four parameters say which are meant; a page,
/// collection or usage of 0 means any. A report has the length of the longest of its type and begins with its ID.
class THidUsages {
 public:
  using Report = std::span<std::uint8_t>;
  using ConstReport = std::span<const std::uint8_t>;

  virtual ~THidUsages() = default;

  THidReportType ReportTypeParam = THidReportType::Input;
  int UsagePageParam = 0;
  // The list lengths follow the two at once, as they are worked out when asked for.
  void SetReportTypeParam(THidReportType type) { ReportTypeParam = type; }
  void SetUsagePageParam(int page) { UsagePageParam = page; }
  int LinkCollectionParam = 0;
  int UsageParam = 0;

  // The most entries that GetData and GetUsages can give.
  int MaxDataListLength() const;
  int MaxUsageListLength() const;
  /// Buttons are read as usages, so the longest list of pressed buttons is the longest usage list.
  int MaxButtonListLength() const { return MaxUsageListLength(); }

  /// The global items of the descriptor that the parser does not know, for the control at that data index.
  THidStatus GetExtendedAttributes(THidReportType type, int dataIndex, std::vector<THidUnknownToken>& unknowns) const;

  // Every button and every value, whatever the four parameters say. Where an operating system's HID parser gives
  // these lists, through HidP_GetButtonCaps_ and HidP_GetValueCaps_, here they come from the device's own descriptor.
  THidStatus GetButtonCaps(std::vector<THidControlCaps>& caps) const { return Select(true, {}, caps); }
  THidStatus GetValueCaps(std::vector<THidControlCaps>& caps) const { return Select(false, {}, caps); }
  THidStatus GetSpecificButtonCaps(std::vector<THidControlCaps>& caps) const {
    return Select(true, Wanted(UsageParam), caps);
  }
  THidStatus GetSpecificValueCaps(std::vector<THidControlCaps>& caps) const {
    return Select(false, Wanted(UsageParam), caps);
  }

  THidStatus InitializeReportForID(THidReportType type, int reportId, Report report) const;
  THidStatus GetData(std::vector<THidData>& data, ConstReport report) const;
  THidStatus SetData(std::span<const THidData> data, Report report) const;

  // Buttons.
  THidStatus GetUsages(std::vector<int>& usages, ConstReport report) const;
  THidStatus GetUsagesEx(std::vector<THidUsageAndPage>& usages, ConstReport report) const;
  THidStatus SetUsages(std::span<const int> usages, Report report) const { return Press(usages, true, report); }
  THidStatus UnsetUsages(std::span<const int> usages, Report report) const { return Press(usages, false, report); }
  // The same under the names of buttons: a pressed button is a usage in the list.
  THidStatus GetButtons(std::vector<int>& usages, ConstReport report) const { return GetUsages(usages, report); }
  THidStatus GetButtonsEx(std::vector<THidUsageAndPage>& usages, ConstReport report) const {
    return GetUsagesEx(usages, report);
  }
  THidStatus SetButtons(std::span<const int> usages, Report report) const { return SetUsages(usages, report); }
  THidStatus UnsetButtons(std::span<const int> usages, Report report) const { return UnsetUsages(usages, report); }

  // The value of UsageParam: raw, in physical units, or all of a value array as packed bits.
  THidStatus GetUsageValue(std::uint32_t& value, ConstReport report) const;
  THidStatus SetUsageValue(std::uint32_t value, Report report) const;
  THidStatus GetScaledUsageValue(std::int32_t& value, ConstReport report) const;
  THidStatus SetScaledUsageValue(std::int32_t value, Report report) const;
  THidStatus GetUsageValueArray(std::span<std::uint8_t> values, ConstReport report) const;
  THidStatus SetUsageValueArray(std::span<const std::uint8_t> values, Report report) const;

 protected:
  virtual bool IsAccessible() const = 0;
  /// Null when the device's descriptor was refused.
  virtual const ReportDescriptor* PreparsedData() const = 0;

 private:
  struct Filter {
    int page, collection, usage;
  };
  using Action = std::function<THidStatus(const THidControlCaps&)>;

  Filter Wanted(int usage) const { return {UsagePageParam, LinkCollectionParam, usage}; }
  THidStatus Usable() const;
  THidStatus Fits(THidReportType type, ConstReport report) const;
  THidStatus Select(bool buttons, Filter filter, std::vector<THidControlCaps>& caps) const;
  /// The same, of the controls that lie in this report.
  THidStatus SelectIn(ConstReport report, bool buttons, Filter filter, std::vector<THidControlCaps>& caps) const;
  THidStatus Pressed(Filter filter, std::vector<THidUsageAndPage>& usages, ConstReport report) const;
  THidStatus Press(std::span<const int> usages, bool down, Report report) const;
  THidStatus WithValue(ConstReport report, bool array, const Action& action) const;
};
