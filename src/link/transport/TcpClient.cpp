#include "link/transport/TcpClient.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QNetworkProxy>

#include <cerrno>

#include "platform/Spin.h"

namespace {

constexpr int kFullBufferWaitMs = 1000;

}  // namespace

bool TcpOutlet::Write(ByteSpan bytes) {
  const std::lock_guard lock(mutex);
  if (descriptor < 0) return false;
  for (std::size_t sent = 0; sent < bytes.size();) {
    const ssize_t count = send(descriptor, bytes.data() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (count >= 0) {
      sent += count;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd writable{descriptor, POLLOUT, 0};
      if (poll(&writable, 1, kFullBufferWaitMs) <= 0) break;
    } else if (errno != EINTR) {
      break;
    }
  }
  return true;
}

void TcpOutlet::Open(qintptr socketDescriptor) {
  const std::lock_guard lock(mutex);
  if (descriptor < 0 && socketDescriptor >= 0) descriptor = fcntl(int(socketDescriptor), F_DUPFD_CLOEXEC, 0);
}

void TcpOutlet::Close() {
  const std::lock_guard lock(mutex);
  if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

TcpClient::TcpClient(const LinkEnvironment& environment)
    : mayDial(environment.MayDial), port(environment.DevicePort), address(environment.DeviceAddress) {
  socket.setProxy(QNetworkProxy::NoProxy);
  connect(&socket, &QTcpSocket::connected, this, &TcpClient::OnConnected);
  connect(&socket, &QTcpSocket::readyRead, this, &TcpClient::OnReadyRead);
  connect(&socket, &QTcpSocket::bytesWritten, this, &TcpClient::OpenOutlet);
  connect(&socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
    if (state != QAbstractSocket::ConnectedState) outlet->Close();
  });
}

void TcpClient::Activate() {
  if (socket.state() != QAbstractSocket::UnconnectedState || !address.IsSet() || port == 0 || !mayDial(address)) return;
  held.clear();
  emit Connecting();
  socket.connectToHost(QHostAddress(address.ToString()), port);
}

void TcpClient::Deactivate() {
  outlet->Close();
  socket.abort();
}

void TcpClient::PointTo(IpAddress value) {
  Deactivate();
  address = value;
  Activate();
}

void TcpClient::SendBuf(ByteSpan bytes) {
  if (socket.state() == QAbstractSocket::UnconnectedState || outlet->Write(bytes)) return;
  held.append(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  if (socket.state() == QAbstractSocket::ConnectedState) WriteHeld();
}

void TcpClient::WriteHeld() {
  socket.write(std::exchange(held, {}));
  socket.flush();
  OpenOutlet();
}

void TcpClient::OpenOutlet() {
  if (socket.state() == QAbstractSocket::ConnectedState && socket.bytesToWrite() == 0)
    outlet->Open(socket.socketDescriptor());
}

void TcpClient::OnConnected() {
  socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  WriteHeld();
  emit Connected(socket.peerAddress().toString());
}

void TcpClient::AwaitReadable() {
  if (socket.state() != QAbstractSocket::ConnectedState || socket.bytesAvailable() > 0) return;
  pollfd readable{int(socket.socketDescriptor()), POLLIN, 0};
  SpinUntil([&] { return poll(&readable, 1, 0) != 0; });
}

void TcpClient::OnReadyRead() {
  const QByteArray bytes = socket.readAll();
  emit Read({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
}
