#pragma once

#include <QFont>
#include <QString>
#include <thread>

#include "platform/Color.h"
#include "platform/Published.h"

PUBLISHED_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
PUBLISHED_SET(TFontStyles, TFontStyle);

/// A font and its text colour, as a value. Sizes are points at 96 dpi whatever the screen, so that layouts hold.
struct TFont {
  Q_GADGET
  Q_PROPERTY(TColor Color MEMBER Color)
  Q_PROPERTY(QString Name MEMBER Name)
  Q_PROPERTY(int Size MEMBER Size)
  Q_PROPERTY(TFontStyles Style MEMBER Style)

 public:
  QString Name = QStringLiteral("Tahoma");
  int Size = 8;
  TColor Color = clWindowText;
  TFontStyles Style = {};

  bool operator==(const TFont&) const = default;
  int PixelSize() const;
  /// The installed font that stands for Name, with a fallback for Chinese.
  QFont ToQt() const;
  int TextWidth(const QString& text) const;
  /// The height of one line.
  int TextHeight() const;
};

/// Reads the system's font configuration on a thread of its own, which ends by itself. Started before the application
/// object, it is done by the first text, which would otherwise wait for it.
std::jthread ReadFontConfigurationAhead();
