// Panels, group boxes and labels.
#include "support/ui/Input.h"
#include "widgets/panels/UiBmpButton.h"
#include "widgets/panels/UiGroupBox.h"
#include "widgets/panels/UiLabel.h"
#include "widgets/panels/UiPanelDockManager.h"

namespace {

/// The smallest rectangle that holds everything the control draws.
TRect InkOf(TControl& control) {
  const TBitmap drawn = Render(control);
  QRect ink;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x)
      if (drawn.Pixel(x, y) != clDesk) ink |= QRect(x, y, 1, 1);
  return TRect::From(ink);
}

TEST(Panel, EnablingLeavesAnAlreadyDisabledChildDisabled) {
  TestForm form;
  form.LoadXml(R"(<TUiPanel Name="outer" ThemeAware="true" FrameSides="sdTop"><TUiGroupBox Name="inner">
                  <TUiBmpButton Name="on"/><TUiBmpButton Name="off" Top="40" Enabled="false"/>
                  </TUiGroupBox></TUiPanel>)");
  auto& outer = form.Find<TUiPanel>("outer");
  auto &on = form.Find<TControl>("on"), &off = form.Find<TControl>("off");
  const SignalCounter clicks(on, &TControl::OnClick);
  outer.SetEnabled(false);
  EXPECT_FALSE(on.Enabled());
  MouseClick(on);
  auto& late = *new TUiLabel(&outer);
  late.SetEnabled(false);
  outer.SetEnabled(true);
  MouseClick(on);
  EXPECT_EQ(clicks.Count, 1);
  EXPECT_FALSE(off.Enabled());
  EXPECT_TRUE(late.Enabled());
}

TEST(Panel, AlignsChildrenInsideItsBorderAndKeepsItsAlignedEdge) {
  TestForm form(200, 100);
  auto& panel = form.Add<TUiPanel>({0, 0, 10, 40});
  auto& child = *new TUiLabel(&panel);
  child.SetAlign(alClient);
  panel.SetAlign(alBottom);
  panel.SetHeight(50);
  panel.SetBorderWidth(3);
  panel.SetBorderInner(fsFlat);
  EXPECT_EQ(panel.BoundsRect(), TRect(0, 50, 200, 100));
  EXPECT_EQ(child.BoundsRect(), TRect(6, 6, 194, 44));
}

TEST(Panel, AutoSizeFollowsItsVisibleChildren) {
  TestForm form(300, 200);
  auto& panel = form.Add<TUiPanel>({5, 5, 205, 105});
  auto &first = *new TUiPanel(&panel), &second = *new TUiPanel(&panel);
  first.SetBounds(10, 20, 30, 10);
  second.SetBounds(50, 40, 20, 20);
  for (auto* child : {&first, &second}) child->show();
  EXPECT_EQ(panel.Width(), 200);

  panel.SetAutoSize(true);
  EXPECT_EQ(panel.BoundsRect(), TRect(5, 5, 69, 49));
  EXPECT_EQ(first.BoundsRect(), TRect(2, 2, 32, 12));
  second.SetWidth(40);
  panel.SetBorderWidth(3);
  panel.SetHeight(150);
  EXPECT_EQ(panel.BoundsRect(), TRect(5, 5, 95, 55));
  second.SetVisible(false);
  EXPECT_EQ(panel.BoundsRect(), TRect(5, 5, 45, 25));

  second.SetVisible(true);
  for (auto* control : {&first, &second, &panel}) control->SetAlign(alTop);
  EXPECT_EQ(panel.BoundsRect(), TRect(0, 0, 300, 40));
  delete &second;
  EXPECT_EQ(panel.Height(), 20);
}

TEST(Panel, DockedClientsShareTheSiteAndCloseByTheirGlyph) {
  TestForm form;
  auto& site = form.Add<TUiPanel>({0, 0, 104, 104});
  EXPECT_EQ(site.DockManager(), nullptr);
  site.SetDockSite(true);
  auto &upper = form.Add<TUiPanel>(), &lower = form.Add<TUiPanel>();
  for (auto* client : {&upper, &lower}) {
    client->SetCaption("Client");
    site.DockManager()->InsertControl(*client);
  }
  SaveSheet(site, "dock");
  EXPECT_EQ(lower.BoundsRect(), TRect(2, 66, 102, 102));
  MouseClick(site, {95, 8});
  EXPECT_FALSE(upper.Visible());
  EXPECT_EQ(lower.BoundsRect(), TRect(2, 16, 102, 102));
}

TEST(GroupBox, ABoxDrawsOnlyWhatItsHandlerDraws) {
  TestForm form;
  form.LoadXml(R"(<TUiGroupBox Name="box" style="Box"/>)");
  auto& box = form.Find<TUiGroupBox>("box");
  QObject::connect(&box, &TUiGroupBox::OnPaint, [](QObject*, TCanvas& canvas) { canvas.SetPixel(7, 9, clRed); });
  EXPECT_EQ(InkOf(box), TRect(7, 9, 8, 10));
  box.SetBorderOuter(fsFlatRounded);
  for (const TUiGroupBoxStyle style : {gsStandard, gsTopLine}) {
    box.SetGroupStyle(style);
    EXPECT_TRUE(InkOf(box).IsEmpty()) << style;
  }
}

TEST(GroupBox, CaptionHasItsOwnFontItsRoomAndItsAccelerator) {
  TestForm form;
  auto& box = form.Add<TUiGroupBox>({0, 0, 100, 100});
  auto& child = *new TUiBmpButton(&box);
  child.SetAlign(alClient);
  box.SetCaption("&Gate");
  const int line = box.Font().TextHeight();
  const std::pair<TUiGroupBoxStyle, TPoint> corners[] = {{gsStandard, {2, line + 2}}, {gsCustom, {2, line + 2}},
                                                         {gsTopLine, {0, line}},      {gsFlat, {1, line + 1}},
                                                         {gsBanner, {0, line + 8}},   {gsUnderline, {0, line + 4}}};
  for (const auto& [style, corner] : corners) {
    box.SetGroupStyle(style);
    EXPECT_EQ(child.BoundsRect().TopLeft(), corner) << style;
  }
  box.SetFont({.Size = 12});
  EXPECT_EQ(box.CaptionFont().Size, 12);
  box.SetCaptionFont({.Size = 10});
  box.SetFont({.Size = 7});
  box.ChangeScale(3, 2);
  EXPECT_EQ(box.CaptionFont().Size, 15);
  form.SetFocus();
  KeyClick(form, Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(child.Focused());
}

struct Label : testing::Test {
  Label() { label.SetCaption("A long caption"); }
  TestForm form;
  TUiLabel& label = form.Add<TUiLabel>({100, 100, 200, 200});
};

TEST_F(Label, AngleWrapsAndTheBoundsTurnWithIt) {
  for (const auto& [given, stored] : {std::pair(-30, 330), {400, 40}, {-400, 320}}) {
    label.SetAngle(given);
    EXPECT_EQ(label.Angle(), stored);
  }
  EXPECT_EQ(label.Rotation(), roFlat);
  label.SetAutoSize(true);
  label.SetAngle(10);
  const QSize shallow = label.size();
  EXPECT_GT(shallow.width(), 2 * shallow.height());
  for (const int angle : {170, 190, 350, 80, 100, 280}) {
    label.SetAngle(angle);
    EXPECT_EQ(label.size(), angle % 180 == 80 || angle % 180 == 100 ? shallow.transposed() : shallow) << angle;
  }
}

TEST_F(Label, AutoSizeMakesRoomForBorderMarginAndShadow) {
  label.SetAlignment(taRightJustify);
  label.SetTextMargin(3);
  label.SetTextStyle(tsShadow);
  label.SetAutoSize(true);
  label.SetBorderOuter(fsGroove);
  EXPECT_EQ(label.Height(), label.Font().TextHeight() + 6 + 2 + 4);
  EXPECT_EQ(label.BoundsRect().Right, 200);
  label.SetCondenseCaption(ccAtEnd);
  EXPECT_FALSE(label.AutoSize());
}

TEST_F(Label, CurvedTextNeedsARadius) {
  label.SetRotation(roCurve);
  EXPECT_FALSE(InkOf(label).IsEmpty());
  label.SetBorderSides({});
  label.SetBorderWidth(25);
  EXPECT_TRUE(InkOf(label).IsEmpty());
}

TEST_F(Label, BlinkingAndFlyByEndInTheCurrentFontColour) {
  auto& other = form.Add<TUiLabel>();
  other.SetBlinkIntervalOn(5);
  other.SetBlinkIntervalOff(5);
  label.SetFontColor(clRed);
  label.SetBlinking(true);
  label.SetFontColor(clLime);
  for (const TColor color : {clHighlight, clRed})
    EXPECT_TRUE(WaitFor([&] { return label.CurrentColor() == color; })) << color;
  EXPECT_EQ(other.BlinkState(), TBlinkState::bsOff);
  label.SetBlinking(false);
  EXPECT_EQ(label.CurrentColor(), clLime);

  label.SetFlyByEnabled(true);
  QEnterEvent enter({}, {}, {});
  QCoreApplication::sendEvent(&label, &enter);
  EXPECT_EQ(label.CurrentColor(), clHighlight);
  label.SetFontColor(clAqua);
  label.SetFlyByEnabled(false);
  EXPECT_EQ(label.CurrentColor(), clAqua);

  delete &label;
  delete &other;
  EXPECT_EQ(form.Add<TUiLabel>().BlinkIntervalOn(), 500);
}

}  // namespace
