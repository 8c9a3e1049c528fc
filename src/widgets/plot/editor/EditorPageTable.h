// What each page of the plot editor edits. Properties are listed in the order in which a page writes them.
#pragma once

#include <span>

#include "widgets/plot/objects/PlotObject.h"

enum class TPageRefresh { NoPage, OwnPage, AllPages };

struct TObjectPageInfo {
  TPlotObjectKind Kind;
  const char* Prefix;      // of the names of the page's controls
  const char* Properties;  // separated by blanks
  TPageRefresh AfterApply;
  const char* AddButton = nullptr;  // none for a page whose list is hidden
  const char* Swatch = nullptr;     // the property whose colour stands beside a name in the list
};

std::span<const TObjectPageInfo> ObjectPageTable();
/// The plot's own properties. Their controls have the prefix "Control".
QStringList ControlPageProperties();
QStringList TitlePageProperties();
