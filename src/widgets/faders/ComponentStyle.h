#pragma once

enum TComponentStyle : int {
  tsOffice2003Blue,
  tsOffice2003Silver,
  tsOffice2003Olive,
  tsOffice2003Classic,
  tsOffice2007Luna,
  tsOffice2007Obsidian,
  tsWindowsXP,
  tsWhidbey,
  tsCustom,
  tsOffice2007Silver,
  tsWindowsVista,
  tsWindows7,
  tsTerminal,
  tsOffice2010Blue,
  tsOffice2010Silver,
  tsOffice2010Black,
};

/// A component that can take one of the colour presets.
class IComponentStyle {
 public:
  virtual void SetComponentStyle(TComponentStyle style) = 0;

 protected:
  ~IComponentStyle() = default;
};
