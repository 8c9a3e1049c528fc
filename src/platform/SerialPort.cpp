#include "platform/SerialPort.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>
#include <QSerialPortInfo>
#include <algorithm>
#include <cerrno>
#include <thread>

namespace {

struct Speed {
  int BaudRate;
  speed_t Code;
};
constexpr Speed kSpeeds[] = {{1200, B1200},   {1800, B1800},   {2400, B2400},   {4800, B4800},    {9600, B9600},
                             {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200}};
constexpr int kFewestDataBits = 5;
constexpr tcflag_t kDataBitFlags[] = {CS5, CS6, CS7, CS8};

constexpr int kOutputPatienceMs = 100;
constexpr std::size_t kReadSize = 512;

}  // namespace

std::vector<SerialPortEntry> ListSerialPorts() {
  std::vector<SerialPortEntry> ports;
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
    ports.push_back({port.portName(), port.systemLocation()});
  }
  return ports;
}

std::unique_ptr<RawSerialPort> RawSerialPort::Open(const QString& path, const SerialSettings& settings) {
  const int descriptor = open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  // The terminal's exclusive mode does not bind the superuser; the advisory lock does.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 || ioctl(descriptor, TIOCEXCL) != 0) {
    close(descriptor);
    return nullptr;
  }
  std::unique_ptr<RawSerialPort> port(new RawSerialPort(descriptor));
  return port->Configure(settings) ? std::move(port) : nullptr;
}

RawSerialPort::~RawSerialPort() {
  for (int waited = 0; waited < kOutputPatienceMs && HasUnsentBytes(); ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Closing a port with unsent bytes would block for half a minute.
  tcflush(descriptor, HasUnsentBytes() ? TCIOFLUSH : TCIFLUSH);
  ioctl(descriptor, TIOCNXCL);
  close(descriptor);
}

bool RawSerialPort::Configure(const SerialSettings& settings) {
  const Speed* speed = std::ranges::find(kSpeeds, settings.BaudRate, &Speed::BaudRate);
  const auto size = static_cast<std::size_t>(settings.DataBits - kFewestDataBits);
  termios mode{};
  if (speed == std::end(kSpeeds) || size >= std::size(kDataBitFlags) || tcgetattr(descriptor, &mode) != 0) return false;

  cfmakeraw(&mode);
  mode.c_iflag &= ~(IXON | IXOFF | IXANY);  // XON and XOFF are also command codes
  mode.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  mode.c_cflag |= CLOCAL | CREAD | kDataBitFlags[size];
  if (settings.Parity != SerialParity::None) mode.c_cflag |= PARENB;
  if (settings.Parity == SerialParity::Odd) mode.c_cflag |= PARODD;
  if (settings.StopBits == 2) mode.c_cflag |= CSTOPB;
  return cfsetspeed(&mode, speed->Code) == 0 && tcsetattr(descriptor, TCSANOW, &mode) == 0 &&
         tcflush(descriptor, TCIOFLUSH) == 0;
}

int RawSerialPort::BaudRate() const {
  termios mode{};
  if (tcgetattr(descriptor, &mode) != 0) return 0;
  const Speed* speed = std::ranges::find(kSpeeds, cfgetospeed(&mode), &Speed::Code);
  return speed == std::end(kSpeeds) ? 0 : speed->BaudRate;
}

bool RawSerialPort::HasUnsentBytes() const {
  int count = 0;
  return ioctl(descriptor, TIOCOUTQ, &count) == 0 && count > 0;
}

std::optional<std::vector<std::uint8_t>> RawSerialPort::Read() {
  std::vector<std::uint8_t> bytes(kReadSize);
  const ssize_t count = read(descriptor, bytes.data(), bytes.size());
  if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR)) return std::nullopt;
  bytes.resize(std::max<ssize_t>(count, 0));
  return bytes;
}

void RawSerialPort::Write(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count > 0) {
      bytes = bytes.subspan(count);
    } else if (errno != EINTR) {
      pollfd output{descriptor, POLLOUT, 0};
      if (errno != EAGAIN || poll(&output, 1, kOutputPatienceMs) == 0) return;
    }
  }
}
