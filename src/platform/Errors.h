#pragma once

#include <QString>
#include <stdexcept>

/// The general exception of the window layer and the widgets; its message is meant for the user.
class EException : public std::runtime_error {
 public:
  explicit EException(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromUtf8(what()); }
};

/// A text or a number that does not fit the type it was meant for.
class EConvertError : public EException {
  using EException::EException;
};

/// A form resource or a binary stream that cannot be read; the message names the place.
class EReadError : public EException {
  using EException::EException;
};

/// A file that cannot be opened, read or written.
class EFileError : public EException {
 public:
  using EException::EException;
  EFileError(const QString& message, const QString& reason) : EException(message), reason(reason) {}
  /// The system's own words for what went wrong, in English, where the message was made from them.
  const QString& Reason() const { return reason; }

 private:
  QString reason;
};

/// An object taken for one of a class that it is not.
class EInvalidCast : public EException {
 public:
  EInvalidCast() : EException("Invalid class typecast") {}
};
