// The masks behind rows of toggle buttons.
#pragma once

constexpr bool HasBit(unsigned mask, int bit) { return mask >> bit & 1; }
constexpr unsigned WithBit(unsigned mask, int bit, bool set) { return set ? mask | 1u << bit : mask & ~(1u << bit); }
