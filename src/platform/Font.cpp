#include "platform/Font.h"

#include <fontconfig/fontconfig.h>
#include <QFontMetrics>
#include <map>
#include <tuple>

#include "platform/Geometry.h"

namespace {

QString InstalledFamily(const QString& name) {
  const auto is = [&](const char* other) { return name.compare(QLatin1String(other), Qt::CaseInsensitive) == 0; };
  if (name.isEmpty() || is("Tahoma") || is("Arial") || is("Verdana") || is("MS Sans Serif")) return "Liberation Sans";
  if (is("Times New Roman")) return "Liberation Serif";
  if (is("Courier New")) return "Liberation Mono";
  return name;
}

}  // namespace

int TFont::PixelSize() const { return std::clamp(Round(Size * 96.0 / 72), 1, 4096); }

QFont TFont::ToQt() const {
  // A shared QFont keeps its resolved engine, so that thousands of labels cost a handful of look-ups.
  static auto& fonts = *new std::map<std::tuple<int, std::uint32_t, QString>, QFont>;
  const auto [entry, isNew] = fonts.try_emplace({PixelSize(), Style.Bits(), Name});
  QFont& font = entry->second;
  if (isNew) {
    font.setFamilies({InstalledFamily(Name), "WenQuanYi Micro Hei"});
    font.setPixelSize(PixelSize());
    font.setBold(Style.Contains(fsBold));
    font.setItalic(Style.Contains(fsItalic));
    font.setUnderline(Style.Contains(fsUnderline));
    font.setStrikeOut(Style.Contains(fsStrikeOut));
  }
  return font;
}

int TFont::TextWidth(const QString& text) const { return QFontMetrics(ToQt()).horizontalAdvance(text); }

int TFont::TextHeight() const { return QFontMetrics(ToQt()).height(); }

std::jthread ReadFontConfigurationAhead() {
  // The configuration is set up once for the process, whichever thread comes first.
  return std::jthread([] { FcInit(); });
}
