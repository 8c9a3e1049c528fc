#pragma once

#include <QImage>
#include <functional>

#include "platform/Canvas.h"

/// One area of a graph, kept as a picture so that it need not be drawn again at every change of a curve. The picture
/// exists only from the first showing until Release().
class TPaintPage {
 public:
  void SetRect(const TRect& rect);
  /// The page's place in the control.
  const TRect& ScreenRect() const { return screenRect; }
  TRect LocalRect() const { return {0, 0, Width(), Height()}; }
  int Width() const { return screenRect.Width(); }
  int Height() const { return screenRect.Height(); }

  /// The font that the page's canvas starts with when the page is drawn.
  void SetFont(const TFont& value) {
    font = value;
    Invalidate();
  }
  const TFont& Font() const { return font; }

  /// The page is drawn anew at its next showing.
  void Invalidate() { state = State::Stale; }
  /// The page shows nothing but the background until it is invalidated.
  void Erase() { state = State::Erased; }
  bool IsErased() const { return state == State::Erased; }
  void Release() { picture = {}; }
  bool IsAllocated() const { return !picture.isNull(); }

  /// Copies the page to `target`. If it is not up to date, `draw` first draws it over `background`.
  void Show(TCanvas& target, TColor background, const std::function<void(TCanvas&)>& draw);

 private:
  enum class State { Stale, Drawn, Erased };

  TRect screenRect;
  TFont font;
  QImage picture;
  State state = State::Stale;
};
