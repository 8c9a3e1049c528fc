// Fonts and the layout of a string, for smooth drawing.
#pragma once

#include <QFont>
#include <QList>

#include "platform/Font.h"
#include "widgets/faders/drawing/GpTypes.h"

/// The fonts that families are looked up in. The widgets use only the installed fonts, which this stands for, so it
/// holds nothing of its own; a family made without one looks in the same place.
class TGPFontCollection : public TGdiplusBase {
 public:
  TGPFontCollection() = default;
};

class TGPFontFamily : public TGdiplusBase {
 public:
  /// FontFamilyNotFound for a name that is neither installed nor has a stand-in.
  explicit TGPFontFamily(const QString& name, const TGPFontCollection* fontCollection = nullptr);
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
  TGPFont(const QString& familyName, double emSize, TFontStyles style = {}, TGPUnit unit = UnitPoint,
          const TGPFontCollection* fontCollection = nullptr);
  const QFont& ToQt() const { return font; }

 private:
  QFont font;
};

enum TGPStringAlignment { StringAlignmentNear, StringAlignmentCenter, StringAlignmentFar };
/// How a line that does not fit its rectangle ends: None keeps every line whole, also those below the rectangle, and
/// leaves the cutting to the clip; Character keeps the lines that fit and leaves a line that is too wide to the clip;
/// Word ends such a line, and a last line after which text is left out, at its last whole word that fits; the ellipsis
/// forms end it with "…", after a character or a whole word, or leave out the middle of a path.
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

/// How a string is laid out in its rectangle. A copy is a clone.
struct TGPStringFormat {
  int FormatFlags = 0;  // TGPStringFormatFlags
  TGPStringAlignment Alignment = StringAlignmentNear;
  TGPStringAlignment LineAlignment = StringAlignmentNear;
  TGPStringTrimming Trimming = StringTrimmingCharacter;
  TGPHotkeyPrefix HotkeyPrefix = HotkeyPrefixNone;

  TGPStatus SetFormatFlags(int flags) {
    FormatFlags = flags;
    return TGPStatus::Ok;
  }
  int GetFormatFlags() const { return FormatFlags; }
  TGPStatus SetAlignment(TGPStringAlignment align) {
    Alignment = align;
    return TGPStatus::Ok;
  }
  TGPStringAlignment GetAlignment() const { return Alignment; }
  TGPStatus SetLineAlignment(TGPStringAlignment align) {
    LineAlignment = align;
    return TGPStatus::Ok;
  }
  TGPStringAlignment GetLineAlignment() const { return LineAlignment; }
  TGPStatus SetTrimming(TGPStringTrimming trimming) {
    Trimming = trimming;
    return TGPStatus::Ok;
  }
  TGPStringTrimming GetTrimming() const { return Trimming; }
  TGPStatus SetHotkeyPrefix(TGPHotkeyPrefix prefix) {
    HotkeyPrefix = prefix;
    return TGPStatus::Ok;
  }
  TGPHotkeyPrefix GetHotkeyPrefix() const { return HotkeyPrefix; }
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
