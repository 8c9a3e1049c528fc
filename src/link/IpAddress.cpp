/*
 * Converts IPv4 addresses between dotted text and four octets, first part first; unreadable text
 * becomes 0.0.0.0.
 */
#include "link/IpAddress.h"

#include <QHostAddress>
#include <QtEndian>

IpAddress IpAddress::Parse(const QString& text) {
  IpAddress address;
  qToBigEndian(QHostAddress(text).toIPv4Address(), address.Octets.data());
  return address;
}

QString IpAddress::ToString() const {
  return QString::asprintf("%d.%d.%d.%d", Octets[0], Octets[1], Octets[2], Octets[3]);
}
