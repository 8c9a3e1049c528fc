// Rich text format in and out of a QTextDocument: fonts, colours, character styles, paragraphs, tabs and Unicode.
#pragma once

#include <QByteArray>

class QTextDocument;

/// Lengths in RTF are twips; documents are laid out at 96 dpi.
constexpr double kTwipsPerPixel = 15;

/// Replaces the document's content. Unknown words are skipped, the cells of a table become tabbed columns, and bytes
/// that are not RTF are taken as plain text.
void ReadRtf(const QByteArray& rtf, QTextDocument& document);
/// Seven-bit RTF; nothing for an empty document.
QByteArray WriteRtf(const QTextDocument& document);
