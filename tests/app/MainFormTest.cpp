#include "support/editor/Editor.h"

TEST(MainForm, WithoutADeviceDemoLeavesTheGainPage) {
  Editor editor;
  editor.StartDemo();
  EXPECT_EQ(editor.Main().Caption(), "KORVEX44 DSP Processor Editor V1.2");
  EXPECT_TRUE(editor.Find("grpParamGain").isVisible());
}
