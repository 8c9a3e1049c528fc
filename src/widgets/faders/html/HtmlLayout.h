// A mini-HTML text broken into lines of placed pieces. Measuring, drawing and finding anchors all read this one layout.
#pragma once

#include "widgets/faders/html/MiniHtml.h"

class TKeyedPicture;

struct HtmlPiece {
  enum class Kind { Text, Picture, Square, Circle };

  Kind Type = Kind::Text;
  TRect Box;  // from the top left of its line
  QString Text = {};
  TFont Font = {};  // a bullet takes its colour
  TColor Background = clNone;
  bool Shadow = false;
  bool ErrorMark = false;
  int Script = 0;  // -1 for superscript, 1 for subscript
  int Anchor = -1;
  const TKeyedPicture* Picture = nullptr;  // from the container
  TBitmap Image = {};                      // from anywhere else
};

struct HtmlLine {
  std::vector<HtmlPiece> Pieces;
  int Width = 0;
  int Height = 0;      // with the spacing to the next line
  int TextHeight = 0;  // of the font that the line begins in
  int SubscriptExtra = 0;
  int SuperscriptExtra = 0;
  int ImageOffset = 0;  // lifts the band in which the line's anchors also answer
  unsigned Alignment = dtLeft;
  int Indent = 0;
  bool Rule = false;

  int FullHeight() const { return Height + SubscriptExtra + SuperscriptExtra; }
};

struct HtmlLayout {
  std::vector<HtmlLine> Lines;
  QStringList Hrefs;
  QString PlainText;
};

/// Hostile markup could otherwise add lengths up beyond what an int holds.
constexpr int kLongestHtmlExtent = 1 << 24;

HtmlLayout LayOutHtml(TGPGraphics& graphics, const TFont& font, const QString& html, int width,
                      const MiniHtmlOptions& options);
