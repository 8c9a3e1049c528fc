#include "link/transport/TcpClient.h"

#include <QNetworkProxy>

TcpClient::TcpClient(const LinkEnvironment& environment)
    : mayDial(environment.MayDial), port(environment.DevicePort), address(environment.DeviceAddress) {
  socket.setProxy(QNetworkProxy::NoProxy);
  connect(&socket, &QTcpSocket::connected, this, &TcpClient::OnConnected);
  connect(&socket, &QTcpSocket::readyRead, this, &TcpClient::OnReadyRead);
}

void TcpClient::Activate() {
  if (socket.state() != QAbstractSocket::UnconnectedState || !address.IsSet() || port == 0 || !mayDial(address)) return;
  held.clear();
  emit Connecting();
  socket.connectToHost(QHostAddress(address.ToString()), port);
}

void TcpClient::Deactivate() { socket.abort(); }

void TcpClient::PointTo(IpAddress value) {
  Deactivate();
  address = value;
  Activate();
}

void TcpClient::SendBuf(ByteSpan bytes) {
  if (socket.state() == QAbstractSocket::UnconnectedState) return;
  held.append(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  if (socket.state() == QAbstractSocket::ConnectedState) WriteHeld();
}

void TcpClient::WriteHeld() {
  socket.write(std::exchange(held, {}));
  socket.flush();
}

void TcpClient::OnConnected() {
  socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
  WriteHeld();
  emit Connected(socket.peerAddress().toString());
}

void TcpClient::OnReadyRead() {
  const QByteArray bytes = socket.readAll();
  emit Read({reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
}
