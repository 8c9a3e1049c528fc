#pragma once

#include <QString>
#include <initializer_list>

/// Fills the fields `%[index:][-][width][.digits]d` (or `u`, `x`) of a caption format; "%%" is a percent sign.
/// A field of another kind, or one without a value, stays as it is written.
QString FormatIntegers(const QString& format, std::initializer_list<int> values);
