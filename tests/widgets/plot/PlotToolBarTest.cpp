#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>

#include "PlotFixture.h"

namespace {

using Type = TPlotToolBarButtonType;

struct ToolBar : PlotFixture {
  ToolBar() {
    plot.SetWidth(520);
    bar.SetVisible(true);
    plot.EnableAllTracking();
    const QStringList names =
        QString("resume pause scroll zoom select box out in cursor edit copy save print preview").split(' ');
    QObject::connect(&plot, &TPlotEvents::OnBeforeToolBarButtonClick, &listener,
                     [this, names](QObject*, int, Type type, bool& cancel) {
                       events.append("before " + names[type]);
                       cancel = type == refused;
                     });
    QObject::connect(&plot, &TPlotEvents::OnToolBarButtonClick, &listener,
                     [this, names](QObject*, int, Type type) { events.append("after " + names[type]); });
  }

  TRect RectOf(Type type) {
    plot.ReCalcLayout();
    return bar.Button(type).DrawRect;
  }
  void Click(Type type) { MouseClick(plot, RectOf(type).Center()); }
  QImage Face(Type type) { return plot.CreateBitmap().Image().copy(RectOf(type).ToQt()); }

  TPlotToolBar& bar = plot.GetToolBar(0);
  std::optional<Type> refused;
};

TEST_F(ToolBar, LinesUpTheShownButtonsAndTheirSpacers) {
  EXPECT_EQ(RectOf(iptbbtResume), (TRect{3, 3, 33, 33}));
  EXPECT_EQ(RectOf(iptbbtPrint).Right, 3 + 410);
  EXPECT_LT(RectOf(iptbbtZoomOut).Left, RectOf(iptbbtZoomIn).Left);
  EXPECT_EQ(bar.GetMouseObject(450, 10), &bar);

  bar.SetShowResumeButton(false);
  EXPECT_EQ(RectOf(iptbbtScrollAxesMode).Left, 43);
  bar.SetShowPauseButton(false);
  EXPECT_EQ(RectOf(iptbbtScrollAxesMode).Left, 3) << "their spacer went with them";
  EXPECT_EQ(bar.GetMouseObject(10, 10), &bar.Button(iptbbtScrollAxesMode));

  bar.SetShowSelectButton(true);
  bar.SetShowZoomBoxButton(false);
  bar.SetShowCursorButton(false);
  EXPECT_EQ(RectOf(iptbbtEdit).Left, RectOf(iptbbtSelect).Right) << "select alone has no spacer";

  bar.SetSmallButtons(true);
  EXPECT_EQ(RectOf(iptbbtScrollAxesMode), (TRect{3, 3, 25, 25}));
  EXPECT_EQ(bar.DrawRect.Height(), 28);
}

TEST_F(ToolBar, EveryButtonHasItsOwnPictureInBothSizes) {
  bar.SetShowSelectButton(true);
  bar.SetShowPreviewButton(true);
  x.SetTrackingEnabled(false);
  for (const bool small : {false, true}) {
    bar.SetSmallButtons(small);
    EXPECT_EQ(bar.ImageList().Count(), 0);
    EXPECT_EQ(bar.Button(iptbbtPrint).ImageIndex, -1) << "loaded anew at the next draw";
    QList<QImage> faces;
    for (int type = iptbbtResume; type <= iptbbtPreview; ++type) {
      const QImage face = Face(Type(type));
      EXPECT_FALSE(faces.contains(face)) << type;
      faces.append(face);
      const QString file = "toolbar/" + bar.Button(Type(type)).ImageName.toLower() + ".svg";
      EXPECT_EQ(TBitmap::FromResource(file).Width(), small ? 16 : 24);
      const TPlotToolBarButton& button = bar.Button(Type(type));
      EXPECT_EQ(bar.ImageList().Picture(button.ImageIndex).Image(), TBitmap::FromResource(file).Image()) << type;
      EXPECT_EQ(button.ImageList, &bar.ImageList());
      EXPECT_EQ(&button.ToolBar(), &bar);
    }
    EXPECT_EQ(bar.ImageList().Width(), small ? 16 : 24);
    EXPECT_EQ(bar.ImageList().Count(), iptbbtPreview + 1) << "each picture is loaded once";
    SaveSheet(plot, small ? "toolbar-small" : "toolbar");
  }
}

TEST_F(ToolBar, ShowsPressedDisabledAndFlatButtons) {
  const QImage greyed = Face(iptbbtResume), up = Face(iptbbtPause);
  MousePress(plot, RectOf(iptbbtPause).Center());
  EXPECT_GT(CountPixels(TBitmap(Face(iptbbtPause)), Rgb(0xEF, 0xEF, 0xEF)), 400);
  MouseRelease(plot, {300, 200});
  EXPECT_EQ(Face(iptbbtPause), up);
  EXPECT_EQ(TakeEvents(), "") << "a release outside is no click";
  plot.DisableAllTracking();
  EXPECT_NE(Face(iptbbtResume), greyed);

  bar.SetFlatButtons(true);
  const auto corner = [&](Type type) { return TBitmap(Face(type)).Pixel(0, 0); };
  EXPECT_EQ(corner(iptbbtScrollAxesMode), ColorToRGB(clBtnShadow));
  MouseMoveTo(plot, RectOf(iptbbtCopy).Center());
  EXPECT_EQ(corner(iptbbtCopy), ColorToRGB(clBtnHighlight));
  SaveSheet(plot, "toolbar-flat");
  MouseMoveTo(plot, RectOf(iptbbtPause).Center());
  EXPECT_EQ(corner(iptbbtCopy), ColorToRGB(clBtnFace));
  EXPECT_EQ(corner(iptbbtPause), ColorToRGB(clBtnFace)) << "a disabled button does not rise";
}

TEST_F(ToolBar, ZoomPausesFirstAndCanBeCancelled) {
  refused = iptbbtZoomIn;
  Click(iptbbtZoomIn);
  EXPECT_EQ(TakeEvents(), "before in");
  EXPECT_EQ(x.Span(), 100);
  EXPECT_TRUE(x.TrackingEnabled());

  refused.reset();
  y.SetScaleType(ipstLog10);
  y.SetMinSpan(1, 1000);
  Click(iptbbtZoomIn);
  EXPECT_EQ(TakeEvents(), "before in, before pause, after pause, after in");
  EXPECT_EQ(std::pair(x.Min(), x.Span()), std::pair(25.0, 50.0));
  EXPECT_DOUBLE_EQ(y.Min(), 10);
  EXPECT_FALSE(x.TrackingEnabled());
  Click(iptbbtZoomOut);
  EXPECT_EQ(std::pair(x.Min(), x.Span()), std::pair(0.0, 100.0));
  EXPECT_DOUBLE_EQ(y.Min(), 1);

  bar.SetZoomInOutFactor(0.5);
  Click(iptbbtZoomOut);
  EXPECT_EQ(x.Span(), 100);
}

TEST_F(ToolBar, ResumeAndPauseFollowTheTrackingAndEndTheModes) {
  bar.SetShowSelectButton(true);
  Click(iptbbtResume);
  EXPECT_EQ(TakeEvents(), "") << "nothing is paused";
  Click(iptbbtPause);
  Click(iptbbtPause);
  EXPECT_EQ(TakeEvents(), "before pause, after pause");
  EXPECT_FALSE(y.TrackingEnabled());

  plot.EnableAllTracking();
  TPlotDataCursor& cursor = plot.GetDataCursor(0);
  Click(iptbbtCursor);
  EXPECT_TRUE(cursor.Visible() && cursor.UserSelected());
  EXPECT_FALSE(y.TrackingEnabled());
  Click(iptbbtSelect);
  TakeEvents();
  Click(iptbbtResume);
  EXPECT_EQ(TakeEvents(), "before resume, before cursor, after cursor, before select, after select, after resume");
  EXPECT_FALSE(cursor.Visible() || cursor.UserSelected() || bar.CursorActive() || bar.SelectActive());
  EXPECT_TRUE(x.TrackingEnabled() && y.TrackingEnabled());

  Click(iptbbtCursor);
  bar.TurnOffCursor();
  EXPECT_FALSE(cursor.Visible());
}

TEST_F(ToolBar, ModeButtonsReleaseEachOther) {
  const auto down = [&](Type a, Type b) { return std::pair(bar.Button(a).Down(), bar.Button(b).Down()); };
  Click(iptbbtZoomAxesMode);
  EXPECT_EQ(down(iptbbtScrollAxesMode, iptbbtZoomAxesMode), std::pair(false, true));
  EXPECT_EQ(std::pair(x.Mode(), y.Mode()), std::pair(ipamZoom, ipamZoom));
  Click(iptbbtScrollAxesMode);
  Click(iptbbtScrollAxesMode);
  EXPECT_EQ(down(iptbbtScrollAxesMode, iptbbtZoomAxesMode), std::pair(true, false));
  EXPECT_EQ(y.Mode(), ipamScroll);

  bar.SetShowSelectButton(true);
  Click(iptbbtSelect);
  EXPECT_TRUE(plot.GetSelectActive());
  EXPECT_FALSE(x.TrackingEnabled());
  Click(iptbbtZoomBox);
  EXPECT_EQ(down(iptbbtSelect, iptbbtZoomBox), std::pair(false, true));
  MouseDrag(plot, At(20, 80), At(60, 20));
  EXPECT_NEAR(x.Span(), 40, 1);

  TPlotToolBar& second = plot.GetToolBar(plot.AddToolBar());
  second.DoButtonClickSelect();
  EXPECT_EQ(down(iptbbtSelect, iptbbtZoomBox), std::pair(true, false)) << "the first toolbar follows another";
  second.DoButtonClickSelect();
  EXPECT_FALSE(bar.SelectActive());
}

TEST_F(ToolBar, PropertiesOpensTheEditorAndRaisesOnlyItsFirstEvent) {
  plot.SetEditorFormStyle(ipfsStayOnTop);
  Click(iptbbtEdit);
  EXPECT_NE(plot.EditorForm(), nullptr);
  EXPECT_EQ(TakeEvents(), "before edit");
}

TEST_F(ToolBar, CopySaveAndPreviewDoTheirJobsAndAFailureIsShown) {
  QGuiApplication::clipboard()->clear();
  Click(iptbbtCopy);
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("image/emf"));

  const QTemporaryDir folder;
  {
    const auto answer = AnswerFileDialog(folder.filePath("plot"));
    Click(iptbbtSave);
  }
  EXPECT_TRUE(QFile::exists(folder.filePath("plot.bmp")));

  bar.SetShowPreviewButton(true);
  const auto close = When([] { return QApplication::activeModalWidget(); },
                          [] { KeyClick(*QApplication::activeModalWidget(), Qt::Key_Escape); });
  Click(iptbbtPreview);
  EXPECT_EQ(TakeEvents(), "before copy, after copy, before save, after save, before preview, after preview");

  plot.SetCopyToClipBoardFormat(ipefBitmap);
  const TPoint copy = RectOf(iptbbtCopy).Center();
  QObject::connect(&plot, &TPlotEvents::OnAfterPaint, &listener, [&] {
    if (!bar.Visible()) throw EException("No ink");
  });
  QString message;
  const auto answer = AnswerMessageBox(message);
  MouseClick(plot, copy);
  EXPECT_EQ(message, "No ink");
  EXPECT_EQ(TakeEvents(), "before copy");
}

TEST_F(ToolBar, HintsAreTranslatedAndCustomised) {
  plot.AddTranslation("Print", "Drucken");
  TPlotHintData offered;
  QObject::connect(&plot, &TPlotEvents::OnToolBarCustomizeHint, &listener,
                   [&](QObject*, int index, TPlotHintData& hint) {
                     offered = hint;
                     hint.Text += QString::number(index);
                   });
  const TRect button = RectOf(iptbbtPrint);
  TPlotHintData hint;
  bar.Button(iptbbtPrint).DoMouseHint({}, hint);
  EXPECT_EQ(hint.Text, "Drucken0");
  EXPECT_EQ(offered.Text, "Drucken");
  EXPECT_EQ(std::tuple(offered.Left, offered.Top, offered.Width),
            std::tuple(button.Left, button.Bottom + 3, hint.Width))
      << "the handler gets the finished box";

  plot.SetHintsPause(1);
  plot.SetHintsHidePause(60000);
  MouseMoveTo(plot, button.Center());
  EXPECT_TRUE(WaitFor([&] { return Render(plot).Pixel(button.Left, button.Bottom + 3) == ColorToRGB(clInfoBk); }));
}

TEST_F(ToolBar, AHandlerMayDeleteItInTheMiddleOfAClick) {
  QObject::connect(&plot, &TPlotEvents::OnToolBarButtonClick, &listener, [&] { plot.RemoveAllToolBars(); });
  Click(iptbbtZoomIn);
  EXPECT_EQ(x.Span(), 50);
  MouseMoveTo(plot, {20, 20});
  EXPECT_EQ(plot.ToolBarCount(), 0);
}

}  // namespace
