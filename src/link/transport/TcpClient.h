#pragma once

#include <QTcpSocket>
#include <memory>
#include <mutex>

#include "link/LinkEnvironment.h"
#include "link/protocol/DeviceFrame.h"

/// The connected socket as other threads may write to it. It holds a descriptor of its own, so that a socket that Qt
/// closes meanwhile leaves it pointing at nothing but that socket.
class TcpOutlet {
 public:
  ~TcpOutlet() { Close(); }
  /// From any thread: writes the whole of `bytes` and returns true, or returns false while there is no connection.
  /// A write that fails shows as a missing reply.
  bool Write(ByteSpan bytes);

  void Open(qintptr socketDescriptor);
  void Close();

 private:
  std::mutex mutex;
  int descriptor = -1;
};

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
  /// Waits a moment, without sleeping, for bytes to read: a device that answers at once does so sooner than a thread
  /// wakes from a sleep.
  void AwaitReadable();
  /// For a worker thread that writes without waiting for the GUI thread.
  const std::shared_ptr<TcpOutlet>& Outlet() const { return outlet; }

 signals:
  void Connecting();
  void Connected(const QString& remoteAddress);
  void Read(ByteSpan bytes);

 private:
  void OnConnected();
  void OnReadyRead();
  void WriteHeld();
  /// Once nothing waits in Qt's buffer, so that bytes written through the outlet cannot overtake it.
  void OpenOutlet();

  const std::function<bool(IpAddress)> mayDial;
  const std::uint16_t port;
  IpAddress address;
  QByteArray held;  // until the socket has connected
  const std::shared_ptr<TcpOutlet> outlet = std::make_shared<TcpOutlet>();
  QTcpSocket socket;
};
