#pragma once

#include <QTcpSocket>

#include "link/LinkEnvironment.h"
#include "link/protocol/DeviceFrame.h"

/// The TCP connection to the device, on the GUI thread. It swallows errors: they show as missing replies.
class TcpClient : public QObject {
  Q_OBJECT

 public:
  explicit TcpClient(const LinkEnvironment& environment);
  ~TcpClient() override { Deactivate(); }

  /// Starts to connect, unless it is connecting or connected already.
  void Activate();
  void Deactivate();
  /// Drops the connection and starts one to `value`.
  void PointTo(IpAddress value);
  /// Bytes are held while the socket is still connecting, and dropped when it is not active.
  void SendBuf(ByteSpan bytes);

 signals:
  void Connecting();
  void Connected(const QString& remoteAddress);
  void Read(ByteSpan bytes);

 private:
  void OnConnected();
  void OnReadyRead();
  void WriteHeld();

  const std::function<bool(IpAddress)> mayDial;
  const std::uint16_t port;
  IpAddress address;
  QByteArray held;  // until the socket has connected
  QTcpSocket socket;
};
