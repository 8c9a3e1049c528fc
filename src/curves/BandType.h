// The types of an equaliser band.
#pragma once

#include <iterator>

#include "curves/filter/FilterDesign.h"

/// The device's codes, and the order of a band's type list. A band of type ptLowCut passes the low frequencies and
/// one of type ptHighCut the high ones.
enum TPeqBandType : int { ptPeak, ptLowShelf, ptHighShelf, ptLowCut, ptHighCut, ptAllpass1, ptAllpass2 };

inline constexpr int kBandTypeCount = 7;

/// The filter that a band is drawn with; flat for a code that is not a type.
constexpr TFilterKind PeqBandKind(int type) {
  constexpr TFilterKind kKinds[kBandTypeCount] = {fkPeak,      fkLowShelf, fkHighShelf, fkLowPass2,
                                                  fkHighPass2, fkAllPass1, fkAllPass2};
  return type >= 0 && type < kBandTypeCount ? kKinds[type] : fkFlat;
}
