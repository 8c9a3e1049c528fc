// The 8-bit text of names and passwords in the device.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <span>

enum class TCodePage { Western, Gbk };

/// GBK in a Chinese locale, Windows-1252 otherwise, whatever the language of the texts.
TCodePage SystemCodePage();

/// "?" stands for each character that the code page lacks. The result ends at the last whole character that fits into
/// `maxBytes`; a negative limit is none.
QByteArray ToCodePage(QStringView text, qsizetype maxBytes = -1, TCodePage page = SystemCodePage());
/// "?" stands for each byte that begins no character. NUL and control bytes are converted like any other.
QString FromCodePage(std::span<const std::uint8_t> bytes, TCodePage page = SystemCodePage());
