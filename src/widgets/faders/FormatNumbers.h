#pragma once

#include <QString>
#include <initializer_list>

/// Fills the fields `%[index:][-][width][.digits]kind` of a caption format. The kinds d, u and x are whole numbers;
/// f, e and g are not. "%%" is a percent sign; any other field, or one without a value, stays as it is written.
QString FormatNumbers(const QString& format, std::initializer_list<double> values);
