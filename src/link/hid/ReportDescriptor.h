#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

enum class THidReportType { Input, Output, Feature };

/// A global item that the parser does not know, as it stood when a control was declared.
struct THidUnknownToken {
  std::uint8_t Token = 0;  // the item's first byte without its two size bits
  std::uint32_t BitField = 0;
  bool operator==(const THidUnknownToken&) const = default;
};

/// One usage, or a range of them, and where it lies in its report.
struct THidControlCaps {
  THidReportType ReportType{};
  int ReportID = 0;
  int UsagePage = 0;
  int UsageMin = 0;
  int UsageMax = 0;
  int LinkCollection = 0;
  int DataIndexMin = 0;  // of UsageMin; the others follow

  /// A button is one bit, or a member of an array whose slots list the pressed ones. Anything else is a value.
  bool IsButton = false;
  bool IsArray = false;
  bool IsAbsolute = false;
  int BitOffset = 0;  // from the start of the report, whose first byte is its ID
  int BitSize = 0;
  int ReportCount = 0;
  std::int64_t ArrayValueMin = 0;  // what an array's slot holds for UsageMin

  std::int64_t LogicalMin = 0;
  std::int64_t LogicalMax = 0;
  std::int64_t PhysicalMin = 0;
  std::int64_t PhysicalMax = 0;
  std::uint32_t Units = 0;
  int UnitsExp = 0;
  /// In the order of their tags.
  std::vector<THidUnknownToken> GlobalUnknowns;

  int UsageCount() const { return UsageMax - UsageMin + 1; }
  /// Several values under one usage.
  bool IsValueArray() const { return !IsButton && ReportCount > UsageCount(); }
};

/// A collection. Nodes name each other by index; 0, the top node, stands for "none".
struct THidLinkCollectionNode {
  int LinkUsage = 0;
  int LinkUsagePage = 0;
  int CollectionType = 0;
  int Parent = 0;
  int NumberOfChildren = 0;
  int NextSibling = 0;
  int FirstChild = 0;
};

struct THidCaps {
  int Usage = 0;
  int UsagePage = 0;
  // The longest report of each type, with its ID byte; 0 where there is none.
  int InputReportByteLength = 0;
  int OutputReportByteLength = 0;
  int FeatureReportByteLength = 0;
  int NumberLinkCollectionNodes = 0;
};

/// What a device's HID report descriptor says about its reports.
struct ReportDescriptor {
  /// Nothing for a descriptor that is cut short, unbalanced, or asks for reports or nesting beyond reason.
  static std::optional<ReportDescriptor> Parse(std::span<const std::uint8_t> bytes);

  int ReportByteLength(THidReportType type) const;
  THidCaps Caps() const;

  std::vector<THidControlCaps> Controls;
  std::vector<THidLinkCollectionNode> Nodes;
  std::map<std::pair<THidReportType, int>, int> ReportBits;  // by type and ID, without the ID byte
  bool NumberedReports = false;
};
