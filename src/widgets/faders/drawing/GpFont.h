// Fonts and the layout of a string, for smooth drawing.
#pragma once

#include <QFont>
#include <QList>

#include "platform/Font.h"
#include "widgets/faders/drawing/GpTypes.h"

class TGPFontFamily : public TGdiplusBase {
 public:
  /// FontFamilyNotFound for a name that is neither installed nor has a stand-in.
  explicit TGPFontFamily(const QString& name);
  static const TGPFontFamily& GenericSansSerif();
  static const TGPFontFamily& GenericSerif();
  static const TGPFontFamily& GenericMonospace();
  const QString& Name() const { return name; }

 private:
  QString name;
};

class TGPFont : public TGdiplusBase {
 public:
  TGPFont(const TGPFontFamily& family, double emSize, TFontStyles style = {}, TGPUnit unit = UnitPoint);
  /// Falls back on the generic sans-serif family.
  TGPFont(const QString& familyName, double emSize, TFontStyles style = {}, TGPUnit unit = UnitPoint);
  const QFont& ToQt() const { return font; }

 private:
  QFont font;
};

enum TGPStringAlignment { StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar };
enum TGPStringTrimming {
  StringTrimmingNone,
  StringTrimmingCharacter,
  StringTrimmingWord,
  StringTrimmingEllipsisCharacter,
  StringTrimmingEllipsisWord,
  StringTrimmingEllipsisPath,
};
enum TGPHotkeyPrefix { HotkeyPrefixNone, HotkeyPrefixShow, HotkeyPrefixHide };
enum TGPStringFormatFlags {
  StringFormatFlagsMeasureTrailingSpaces = 0x800,
  StringFormatFlagsNoWrap = 0x1000,
  StringFormatFlagsNoClip = 0x4000,
};

struct TGPStringFormat {
  int FormatFlags = 0;
  TGPStringAlignment Alignment = StringAlignmentNear;
  TGPStringAlignment LineAlignment = StringAlignmentNear;
  TGPStringTrimming Trimming = StringTrimmingCharacter;
  TGPHotkeyPrefix HotkeyPrefix = HotkeyPrefixNone;
};

/// A string broken into lines and placed in a rectangle. A width or height of 0 is no limit.
struct TGPStringLayout {
  struct Line {
    QString Text;
    TGPPointF Baseline;  // its left end
  };

  TGPStringLayout(const QString& text, const TGPFont& font, const TGPRectF& rect, const TGPStringFormat& format);

  QList<Line> Lines;
  /// Includes a margin of about a fifth of the font's size on either side.
  TGPRectF Bounds;
  int FittedCharacters = 0;
  TGPRectF HotkeyUnderline;
};
