/*
 * Checks the hand-over of a function from a worker to the GUI thread, and the conversion of text
 * to and from code pages. The thread that runs the tests is the GUI thread, so it has to handle
 * events while a worker waits in Call. Cancelling has to release that worker with false, or a join
 * on the GUI thread would never end.
 */
#include <atomic>
#include <thread>

#include "platform/CodePage.h"
#include "platform/GuiHandOver.h"
#include "support/ui/Input.h"

namespace {

TEST(GuiHandOver, RunsOnTheGuiThreadWhileTheWorkerWaits) {
  GuiHandOver handOver;
  std::thread::id ranOn;
  std::atomic<bool> finished = false;
  const std::jthread worker([&] {
    EXPECT_TRUE(handOver.Call([&] { ranOn = std::this_thread::get_id(); }));
    EXPECT_NE(ranOn, std::thread::id());
    finished = true;
  });
  ASSERT_TRUE(WaitFor([&] { return finished.load(); }));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(GuiHandOver, CancellingLetsTheGuiThreadWaitForTheWorker) {
  for (int round = 0; round < 200; ++round) {  // the worker is caught before and in its wait
    GuiHandOver handOver;
    std::atomic<bool> started = false;
    std::thread worker([&] {
      started = true;
      EXPECT_FALSE(handOver.Call([] { ADD_FAILURE() << "ran after the cancellation"; }));
    });
    while (!started) std::this_thread::yield();
    handOver.Cancel();
    worker.join();
    QCoreApplication::processEvents();
  }
}

TEST(GuiHandOver, AFunctionMayEndItsOwnWorkerAndHandOver) {
  auto handOver = std::make_unique<GuiHandOver>();
  std::thread worker;
  // The worker gets the plain pointer, taken before it starts, because the unique_ptr itself is
  // reset on the GUI thread.
  worker = std::thread([&, target = handOver.get()] {
    EXPECT_FALSE(target->Call([&] {
      // Must precede the join, since the worker is still waiting in Call for this very function.
      handOver->Cancel();
      worker.join();
      handOver.reset();
    }));
  });
  EXPECT_TRUE(WaitFor([&] { return !handOver; }));
}

TEST(CodePage, ReplacesWhatItLacksAndCutsBetweenCharacters) {
  EXPECT_EQ(ToCodePage(u"é€中😀", -1, TCodePage::Western), QByteArray::fromHex("e9 80 3f 3f"));
  // The limit counts bytes: "a" takes one and each Chinese character two, so the second would end
  // at byte 5 and is dropped whole.
  EXPECT_EQ(ToCodePage(u"a中文", 4, TCodePage::Gbk), QByteArray::fromHex("61 d6d0"));
  const std::uint8_t bytes[] = {0x61, 0xD6, 0xD0, 0x81};
  EXPECT_EQ(FromCodePage(bytes, TCodePage::Gbk), "a中?");
  EXPECT_EQ(FromCodePage(bytes, TCodePage::Western), "aÖÐ?");
}

}  // namespace
