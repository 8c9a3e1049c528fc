#include "link/hid/ReportDescriptor.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxDescriptorBytes = 4096;
constexpr int kMaxReportBits = 16384 * 8;
constexpr std::size_t kMaxNesting = 32;

/// An item's first byte without its two size bits.
enum ItemTag : std::uint8_t {
  kInput = 0x80,
  kOutput = 0x90,
  kFeature = 0xB0,
  kCollection = 0xA0,
  kEndCollection = 0xC0,
  kUsagePage = 0x04,
  kLogicalMin = 0x14,
  kLogicalMax = 0x24,
  kPhysicalMin = 0x34,
  kPhysicalMax = 0x44,
  kUnitExponent = 0x54,
  kUnit = 0x64,
  kReportSize = 0x74,
  kReportId = 0x84,
  kReportCount = 0x94,
  kPush = 0xA4,
  kPop = 0xB4,
  kUsage = 0x08,
  kUsageMin = 0x18,
  kUsageMax = 0x28,
};
constexpr std::uint8_t kLongItem = 0xFE;
constexpr int kTypeBits = 0x0C, kGlobalType = 0x04;
constexpr std::uint32_t kVariableFlag = 2, kRelativeFlag = 4;

struct Item {
  std::uint32_t value = 0;
  int size = 0;

  std::int32_t Signed() const {
    return size == 1   ? static_cast<std::int8_t>(value)
           : size == 2 ? static_cast<std::int16_t>(value)
                       : static_cast<std::int32_t>(value);
  }
  /// A maximum is signed only when its minimum is negative.
  std::int64_t AsMaximumOf(const Item& minimum) const { return minimum.Signed() < 0 ? std::int64_t{Signed()} : value; }
};

class Parser {
 public:
  std::optional<ReportDescriptor> Parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > kMaxDescriptorBytes) return std::nullopt;
    while (!bytes.empty()) {
      const std::uint8_t prefix = bytes[0];
      const bool isLong = prefix == kLongItem && bytes.size() > 1;
      Item item{0, isLong ? 2 + bytes[1] : (prefix & 3) == 3 ? 4 : prefix & 3};
      if (std::ssize(bytes) <= item.size) return std::nullopt;
      if (!isLong) {
        for (int i = item.size; i > 0; --i) item.value = item.value << 8 | bytes[i];
        if (!Take(prefix & ~3, item)) return std::nullopt;
      }
      bytes = bytes.subspan(1 + item.size);
    }
    if (!open.empty() || result.Nodes.empty()) return std::nullopt;
    const auto hasNoId = [](const auto& report) { return report.first.second == 0; };
    if (result.NumberedReports && std::ranges::any_of(result.ReportBits, hasNoId)) return std::nullopt;
    return std::move(result);
  }

 private:
  struct Globals {
    Item logicalMin, logicalMax, physicalMin, physicalMax;
    std::uint32_t usagePage = 0, unit = 0, unitExponent = 0, reportSize = 0, reportId = 0, reportCount = 0;
    std::map<std::uint8_t, std::uint32_t> unknowns;  // by tag; a later item replaces an earlier one, as for any global
  };
  struct UsageRange {
    Item first, last;
  };

  bool Take(int tag, const Item& item) {
    switch (tag) {
      case kInput:
        return AddControls(THidReportType::Input, item.value);
      case kOutput:
        return AddControls(THidReportType::Output, item.value);
      case kFeature:
        return AddControls(THidReportType::Feature, item.value);
      case kCollection:
        return OpenCollection(item.value & 0xFF);
      case kEndCollection:
        if (open.empty()) return false;
        open.pop_back();
        usages.clear();
        break;
      case kUsagePage:
        globals.usagePage = item.value & 0xFFFF;
        break;
      case kLogicalMin:
        globals.logicalMin = item;
        break;
      case kLogicalMax:
        globals.logicalMax = item;
        break;
      case kPhysicalMin:
        globals.physicalMin = item;
        break;
      case kPhysicalMax:
        globals.physicalMax = item;
        break;
      case kUnitExponent:
        globals.unitExponent = item.value;
        break;
      case kUnit:
        globals.unit = item.value;
        break;
      case kReportSize:
        globals.reportSize = item.value;
        break;
      case kReportCount:
        globals.reportCount = item.value;
        break;
      case kReportId:
        globals.reportId = item.value;
        result.NumberedReports = true;
        return item.value >= 1 && item.value <= 255;
      case kPush:
        pushed.push_back(globals);
        return pushed.size() <= kMaxNesting;
      case kPop:
        if (pushed.empty()) return false;
        globals = pushed.back();
        pushed.pop_back();
        break;
      case kUsage:
        usages.push_back({item, item});
        break;
      case kUsageMin:
        rangeStart = item;
        break;
      case kUsageMax:
        usages.push_back({rangeStart, item});
        return (rangeStart.value & 0xFFFF) <= (item.value & 0xFFFF);
      default:
        if ((tag & kTypeBits) == kGlobalType) globals.unknowns[static_cast<std::uint8_t>(tag)] = item.value;
    }
    return true;
  }

  /// A four-byte usage carries its own page.
  int PageOf(const Item& usage) const {
    return static_cast<int>(usage.size == 4 ? usage.value >> 16 : globals.usagePage);
  }

  bool OpenCollection(int type) {
    const int index = static_cast<int>(result.Nodes.size());
    const Item usage = usages.empty() ? Item() : usages.front().first;
    THidLinkCollectionNode node{static_cast<int>(usage.value & 0xFFFF), PageOf(usage), type};
    if (!open.empty()) {
      node.Parent = open.back();
      THidLinkCollectionNode& parent = result.Nodes[node.Parent];
      node.NextSibling = std::exchange(parent.FirstChild, index);
      ++parent.NumberOfChildren;
    }
    result.Nodes.push_back(node);
    open.push_back(index);
    usages.clear();
    return open.size() <= kMaxNesting;
  }

  bool AddControls(THidReportType type, std::uint32_t flags) {
    int& bits = result.ReportBits[{type, globals.reportId}];
    if (open.empty() || globals.reportSize > 256 || globals.reportCount > kMaxReportBits) return false;
    const int size = static_cast<int>(globals.reportSize), count = static_cast<int>(globals.reportCount);
    const int start = 8 + std::exchange(bits, bits + size * count);
    if (bits > kMaxReportBits) return false;

    THidControlCaps caps = CapsFromGlobals(type, flags);
    int taken = 0;  // the slots of a variable item, or the values of an array, that earlier usages have used
    for (const UsageRange& range : usages) {
      if (size == 0 || count == 0 || (!caps.IsArray && taken >= count)) break;
      caps.UsagePage = PageOf(range.first);
      caps.UsageMin = static_cast<int>(range.first.value & 0xFFFF);
      caps.UsageMax = static_cast<int>(range.last.value & 0xFFFF);
      if (caps.IsArray) {
        caps.BitOffset = start;
        caps.ReportCount = count;
        caps.ArrayValueMin = caps.LogicalMin + taken;
      } else {
        caps.UsageMax = std::min(caps.UsageMax, caps.UsageMin + count - taken - 1);
        caps.BitOffset = start + taken * size;
        caps.ReportCount = &range == &usages.back() ? count - taken : caps.UsageCount();  // the last usage repeats
      }
      int& nextIndex = dataIndexes[static_cast<int>(type)];
      caps.DataIndexMin = std::exchange(nextIndex, nextIndex + caps.UsageCount());
      taken += caps.UsageCount();
      result.Controls.push_back(caps);
    }
    usages.clear();
    return true;
  }

  THidControlCaps CapsFromGlobals(THidReportType type, std::uint32_t flags) const {
    const bool isArray = !(flags & kVariableFlag);
    return {.ReportType = type,
            .ReportID = static_cast<int>(globals.reportId),
            .LinkCollection = open.back(),
            .IsButton = isArray || globals.reportSize == 1,
            .IsArray = isArray,
            .IsAbsolute = !(flags & kRelativeFlag),
            .BitSize = static_cast<int>(globals.reportSize),
            .LogicalMin = globals.logicalMin.Signed(),
            .LogicalMax = globals.logicalMax.AsMaximumOf(globals.logicalMin),
            .PhysicalMin = globals.physicalMin.Signed(),
            .PhysicalMax = globals.physicalMax.AsMaximumOf(globals.physicalMin),
            .Units = globals.unit,
            .UnitsExp = static_cast<int>((globals.unitExponent & 15) ^ 8) - 8,  // a signed nibble
            .GlobalUnknowns = Unknowns()};
  }

  std::vector<THidUnknownToken> Unknowns() const {
    std::vector<THidUnknownToken> tokens;
    for (const auto& [tag, value] : globals.unknowns) tokens.push_back({tag, value});
    return tokens;
  }

  ReportDescriptor result;
  Globals globals;
  std::vector<Globals> pushed;
  std::vector<UsageRange> usages;
  Item rangeStart;
  std::vector<int> open;
  std::array<int, 3> dataIndexes{};
};

}  // namespace

std::optional<ReportDescriptor> ReportDescriptor::Parse(std::span<const std::uint8_t> bytes) {
  return Parser().Parse(bytes);
}

int ReportDescriptor::ReportByteLength(THidReportType type) const {
  int length = 0;
  for (const auto& [report, bits] : ReportBits)
    if (report.first == type) length = std::max(length, 1 + (bits + 7) / 8);
  return length;
}

THidCaps ReportDescriptor::Caps() const {
  return {Nodes.front().LinkUsage,
          Nodes.front().LinkUsagePage,
          ReportByteLength(THidReportType::Input),
          ReportByteLength(THidReportType::Output),
          ReportByteLength(THidReportType::Feature),
          static_cast<int>(Nodes.size())};
}
