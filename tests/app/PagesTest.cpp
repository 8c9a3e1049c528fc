/*
 * Walks through the pages of the main window and checks which boxes are on the screen and which
 * button is lit. Channels and functions share one row of page numbers, so a channel's index also
 * opens its page. The later tests add what can change that picture: linked channels that share a
 * graph, groups read from the device, shortcuts in the block diagram and the selectors that swap
 * inputs and outputs.
 */
#include "platform/BasicControls.h"
#include "support/editor/Editor.h"
#include "widgets/panels/UiBmpButton.h"

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

/// The graph, parameter and band boxes that are on the screen.
QStringList ShownBoxes(Editor& editor) {
  // Boxes whose names begin with grpFftShowCh are left out, as they are no graph of a page.
  static const QRegularExpression kBox("^(grpFft(?!ShowCh)|grpParam|pnlPeq)");
  QStringList names;
  for (const TControl* box : editor.Main().findChildren<TControl*>(kBox))
    if (box->isVisible()) names << box->Name();
  return names;
}

void ExpectLitButton(Editor& editor, PageIndex lit) {
  for (PageIndex page = 0; page < kPageCount; ++page) {
    const auto& button = editor.Find<TUiBmpButton>(PageNavigator::PageButtonName(page));
    // Goes over all pages, so it also fails if the button of the page before has stayed lit.
    EXPECT_EQ(button.Down(), page == lit) << page << " with " << lit;
    EXPECT_EQ(button.Font().Color, page == lit ? clLime : clWhite) << page << " with " << lit;
  }
}

}  // namespace

TEST(Pages, EachButtonShowsItsOwnBoxesAloneAndSendsNothing) {
  Editor editor;
  editor.Connect();
  ExpectLitButton(editor, pgGain);
  for (const ChannelIndex channel : kAllChannels) {
    editor.OpenPage(channel);
    // Graph and bands are separate for each channel, but the parameter box is shared by all inputs
    // or all outputs. Out3 therefore shows grpFftOut3 and pnlPeqOut3 with grpParamOut1, whose
    // caption has to follow the channel.
    const QString suffix = ChannelSuffix(channel), shared = IsInput(channel) ? "InA" : "Out1";
    EXPECT_THAT(ShownBoxes(editor), UnorderedElementsAre("grpFft" + suffix, "pnlPeq" + suffix, "grpParam" + shared));
    EXPECT_EQ(editor.Find("lbGainName" + shared).Caption(), ChannelShownName(channel));
    ExpectLitButton(editor, channel);
  }
  editor.OpenPage(pgEffect);
  EXPECT_THAT(ShownBoxes(editor), UnorderedElementsAre("grpFftEff", "pnlPeqEff", "grpParamEff"));
  const std::pair<PageIndex, QString> functionPages[] = {
      {pgComp, "Comp"}, {pgDelay, "Delay"}, {pgMatrix, "Matrix"}, {pgGate, "Gate"}, {pgGain, "Gain"}};
  for (const auto& [page, name] : functionPages) {
    editor.OpenPage(page);
    EXPECT_THAT(ShownBoxes(editor), UnorderedElementsAre("grpFft" + name, "grpParam" + name));
    ExpectLitButton(editor, page);
  }

  const SignalCounter openings(editor.Main().Pages(), &PageNavigator::PageOpening);
  // The loop above ended on this page, so opening it again must not announce a change.
  editor.OpenPage(pgGain);
  EXPECT_EQ(openings.Count, 0);
  EXPECT_THAT(editor.Sent(), IsEmpty());
}

TEST(Pages, ALinkedMemberShowsItsHeadsGraphUnderItsOwnName) {
  Editor editor;
  editor.StartDemo();
  PageNavigator& pages = editor.Main().Pages();
  // Bits count within the outputs, which start at channel 8: bits 1 and 2 link channels 9 and 10,
  // Out2 and Out3. The mask sits at the head, 9, and the member's own mask is zero.
  editor.Model().SetLinkMask(9, 0b0110);
  editor.Model().SetLinkMask(10, 0);
  editor.Model().SetLinkMask(4, 0);  // in no group at all

  editor.OpenPage(10);
  EXPECT_THAT(ShownBoxes(editor), UnorderedElementsAre("grpFftOut2", "pnlPeqOut2", "grpParamOut1"));
  // The graph is that of Out2, but its label names the page that was opened. Going back to 9 has
  // to restore the label.
  EXPECT_EQ(editor.Find("lbFftChannelOut2").Caption(), "Out3");
  EXPECT_EQ(editor.Find<TShape>("spGainColourOut1").Brush().Color, clYellow);
  EXPECT_EQ(pages.ShownGraphChannel(), 9);
  editor.OpenPage(9);
  EXPECT_THAT(ShownBoxes(editor), UnorderedElementsAre("grpFftOut2", "pnlPeqOut2", "grpParamOut1"));
  EXPECT_EQ(editor.Find("lbFftChannelOut2").Caption(), "Out2");

  editor.OpenPage(10);
  // Its mask is zero like that of channel 10, but no head lists it, so it shows its own graph and
  // not the one shown before.
  editor.OpenPage(4);
  EXPECT_THAT(ShownBoxes(editor), UnorderedElementsAre("grpFftInE", "pnlPeqInE", "grpParamInA"));
}

TEST(Pages, TheShownGraphFollowsGroupsThatAreReadFromTheDevice) {
  Editor editor;
  editor.Connect();
  editor.OpenPage(2);
  // Changes the device and not the editor's model. The mask 0b101 links channels 0 and 2, so once
  // the parameters are read again, the open page 2 must turn to the graph of channel 0 by itself.
  editor.Device.Execute(CM_MCS_CMD(1, ccSetLinkMask, 0, 0b101));
  editor.Device.Execute(CM_MCS_CMD(1, ccSetLinkMask, 2, 0));
  editor.Link().Parameters().Start(Queueing::Append);
  ASSERT_TRUE(WaitFor([&] { return editor.Main().Pages().ShownGraphChannel() == 0; }));
  EXPECT_THAT(ShownBoxes(editor), UnorderedElementsAre("grpFftInA", "pnlPeqInA", "grpParamInA"));
}

TEST(Pages, TheBlockDiagramLeadsToEachModulesPage) {
  Editor editor;
  editor.StartDemo();
  const std::pair<const char*, PageIndex> shortcuts[] = {
      {"lbMatrixGainInB", 1},       {"lbMatrixHpLpInH", 7},        {"lbMatrixPhaseInA", 0},
      {"lbMatrixXoverOut1", 8},     {"lbMatrixMuteOut8", 15},      {"lbMatrixPeqOut4", 11},
      {"lbMatrixGateInC", pgGate},  {"lbMatrixCompOut2", pgComp},  {"lbMatrixDelayInD", pgEffect},
      {"lbMatrixFbqEff", pgEffect}, {"lbMatrixCompEff", pgEffect}, {"lbMatrixDelayOut5", pgDelay}};
  // Puts the delay page on its inputs first, so that the last shortcut, to Out5, really has to
  // switch it to the outputs.
  editor.Find("btnDelaySelIn").Click();
  for (const auto& [label, page] : shortcuts) {
    editor.OpenPage(pgMatrix);
    editor.Click(label);
    EXPECT_EQ(editor.Main().Pages().CurrentPage(), page) << label;
    ExpectLitButton(editor, page);
  }
  // Relies on the output delay being the last entry of the list above.
  EXPECT_TRUE(editor.Find("pnlDelayOut").isVisible());
  EXPECT_FALSE(editor.Find("pnlDelayIn").isVisible());
}

TEST(Pages, TheGainSelectorSwapsTheHalves) {
  Editor editor;
  editor.StartDemo();
  // Outputs come first and inputs second, so both directions of the swap are seen.
  for (const bool outputs : {true, false}) {
    editor.Click(outputs ? "btnGainSelOut" : "btnGainSelIn");
    EXPECT_EQ(editor.Find("isGainBackupOut8").isVisible(), outputs);
    EXPECT_EQ(editor.Find("lbGainOutput").isVisible(), outputs);
    EXPECT_EQ(editor.Find("isGainBackupInA").isVisible(), !outputs);
  }
}
