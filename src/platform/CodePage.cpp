/*
 * Converts text to and from an 8-bit code page through iconv, one character per call, so that a
 * character without a counterpart costs a single question mark and not the whole text. Both
 * directions open a Converter for the length of the call and read its empty result as failure.
 * SystemCodePage supplies the page when the caller names none.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include "platform/QtTranslations.h"

namespace {

/// One direction of a conversion, applied to a single character at a time.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle(iconv_open(to, from)) {}
  Converter(const Converter&) = delete;
  ~Converter() {
    if (IsOpen()) iconv_close(handle);
  }

  /// Empty unless all of `in` converts exactly.
  QByteArray Convert(QByteArray in) {
    char out[8];
    char *source = in.data(), *target = out;
    std::size_t sourceLeft = in.size(), targetLeft = sizeof out;
    // iconv returns the number of characters that it could only approximate, or -1 on an error, so
    // anything but 0 means that the conversion was not exact.
    if (!IsOpen() || iconv(handle, &source, &sourceLeft, &target, &targetLeft) != 0) return {};
    return {out, target - out};
  }

 private:
  bool IsOpen() const { return reinterpret_cast<std::intptr_t>(handle) != -1; }

  iconv_t handle;
};

const char* NameOf(TCodePage page) { return page == TCodePage::Gbk ? "GBK" : "WINDOWS-1252"; }

}  // namespace

TCodePage SystemCodePage() {
  return LocaleBeneathLanguage().language() == QLocale::Chinese ? TCodePage::Gbk : TCodePage::Western;
}

QByteArray ToCodePage(QStringView text, qsizetype maxBytes, TCodePage page) {
  Converter converter(NameOf(page), "UTF-8");
  QByteArray bytes;
  for (const char32_t code : text.toUcs4()) {
    QByteArray character = converter.Convert(QString::fromUcs4(&code, 1).toUtf8());
    if (character.isEmpty()) character = "?";
    if (maxBytes >= 0 && bytes.size() + character.size() > maxBytes) break;
    bytes += character;
  }
  return bytes;
}

QString FromCodePage(std::span<const std::uint8_t> bytes, TCodePage page) {
  Converter converter("UTF-8", NameOf(page));
  QString text;
  while (!bytes.empty()) {
    const auto* start = reinterpret_cast<const char*>(bytes.data());
    std::size_t length = 1;
    QByteArray character = converter.Convert(QByteArray(start, 1));
    // A GBK lead byte alone is incomplete and fails, so the pair is tried next: D6 D0 gives one
    // character and skips two bytes, while a failing pair costs a question mark for its first byte
    // only.
    if (character.isEmpty() && page == TCodePage::Gbk && bytes.size() > 1) {
      character = converter.Convert(QByteArray(start, 2));
      if (!character.isEmpty()) length = 2;
    }
    text += character.isEmpty() ? QString("?") : QString::fromUtf8(character.constData(), character.size());
    bytes = bytes.subspan(length);
  }
  return text;
}
