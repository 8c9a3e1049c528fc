#include <QDir>

#include "Rig.h"

namespace {

constexpr int kConnections = 200;

int DescriptorCount() { return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System).size(); }

/// Qt's pool starts and ends its threads as it likes, so they are left out.
int ThreadCount() {
  int count = 0;
  for (const QString& id : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile name("/proc/self/task/" + id + "/comm");
    count += name.open(QIODevice::ReadOnly) && !name.readAll().startsWith("Thread (pooled)");
  }
  return count;
}

using Reconnecting = testing::TestWithParam<LinkKind>;

TEST_P(Reconnecting, LeavesNoThreadDescriptorOrTransportBehind) {
  Rig rig(GetParam());
  // Counted while connected, when the device's own end of the link is in a known state.
  const auto counts = [&] {
    return std::array<int, 3>{ThreadCount(), DescriptorCount(), int(rig.Link().findChildren<Transport*>().size())};
  };
  const auto before = counts();

  for (int round = 0; round < kConnections; ++round) {
    rig.Disconnect();
    rig.Device.Execute(CM_MCS_GAIN(1, round % 16, round));
    rig.Device.ClearLog();
    rig.Reconnect();
    ASSERT_TRUE(rig.ModelEqualsDevice()) << "connection " << round;
  }
  // A thread that has been joined may stay in the system's list for a moment.
  EXPECT_TRUE(WaitFor([&] { return counts() == before; }));
  EXPECT_EQ(counts(), before) << "threads, descriptors, transports";
}

INSTANTIATE_TEST_SUITE_P(Links, Reconnecting, testing::ValuesIn(kAllLinks));

}  // namespace
