// Plots in forms and streams, and the translations file.
#include <QTemporaryDir>

#include "PlotFixture.h"
#include "platform/Files.h"
#include "platform/Properties.h"
#include "platform/Streaming.h"

namespace {

void LoadFromBinary(TXYPlot& plot, const QByteArray& stream) { LoadComponent(plot, ReadBinary(stream)).Bind({}); }

struct TransferPlot : testing::Test {
  TransferPlot() { form.LoadXml(R"(<Include file="TransferPlot.xml" name="ipComp" bounds="8 8 587 230"/>)"); }
  // Static, so that the same points can go into the original and into a copy loaded from a stream.
  static void AddCurve(TXYPlot& plot) {
    plot.GetChannel(0).AddXYArray(std::array<TDoublePoint, 3>{{{20, -20}, {-30, -30}, {-100, -100}}});
    plot.GetChannel(1).AddXY(-29.8, -30.4);
  }
  TestForm form;
};

TEST_F(TransferPlot, DrawsItsCurveAndMarkerOverTheGridAndIgnoresTheMouse) {
  auto& plot = form.Find<TXYPlot>("ipComp");
  ASSERT_EQ(plot.ChannelCount(), 2);
  AddCurve(plot);
  SaveSheet(plot, "transfer-plot");
  const TBitmap picture = Render(plot);
  TPlotAxis &x = plot.GetXAxis(0), &y = plot.GetYAxis(0);
  const auto pixel = [&](double in, double out) {
    return picture.Pixel(x.PositionToPixels(in), y.PositionToPixels(out));
  };
  const auto curveNear = [&](double in, double out) {
    // Searches 7 by 7 pixels around the point, because the line may pass a little beside the
    // rounded position.
    return CountPixels(picture, clWhite, TRect::Bounds(x.PositionToPixels(in) - 3, y.PositionToPixels(out) - 3, 7, 7));
  };
  // The curve rises one to one up to -30, so it passes (-65, -65). Beyond that it gains only 10
  // over 50, so at -5 it has reached -25 and is nowhere near (-5, -5).
  EXPECT_GT(curveNear(-65, -65), 0);
  EXPECT_GT(curveNear(-5, -25), 0);
  EXPECT_EQ(curveNear(-5, -5), 0);
  // The marker of the second channel lies close to the bend of the curve and must cover it there.
  EXPECT_EQ(pixel(-30, -30), Rgb(255, 128, 128));
  // An input of -80 lies on a vertical grid line and -85 between two of them; the output of 5
  // keeps both clear of the horizontal lines and the curve.
  EXPECT_EQ(pixel(-80, 5), plot.GetDataView(0).GridLineColor());
  EXPECT_EQ(pixel(-85, 5), clWell);
  for (const TPlotAxis* axis : plot.Axes()) {
    QStringList labels;
    for (const TPlotTickObject& tick : axis->Ticks())
      if (tick.TickType == ipttMajor) labels.append(tick.Text);
    EXPECT_EQ(labels.join(' '), "-100 -80 -60 -40 -20 0 20");
  }

  // Tries dragging, the wheel and the right button on both axes and in the data area; no menu may
  // open and no pixel may change.
  for (const TPoint from : {x.DrawRect.Center(), y.DrawRect.Center(), TPoint{300, 100}}) {
    MouseDrag(plot, from, {from.X + 40, from.Y - 40});
    MouseWheel(plot, 1);
    MouseClick(plot, from, Qt::RightButton);
  }
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Render(plot).Image(), picture.Image());
}

TEST_F(TransferPlot, SurvivesTheBinaryStream) {
  auto& plot = form.Find<TXYPlot>("ipComp");
  const QByteArray stream = WriteBinary(SaveComponent(plot));
  // Saving must not leave an update open or the layout switched off on the plot it reads.
  EXPECT_FALSE(plot.UpdateActive());
  EXPECT_TRUE(plot.Master().LayoutManager.Enabled());
  EXPECT_EQ(stream.count("DataViewZHorz"), 2);
  EXPECT_FALSE(stream.contains("LimitManager"));
  // Each name follows a byte with its length, such as 14 for ToolBarManager and 10 for Horizontal.
  // The numbers with zero bytes come from hex, because a plain string literal would be cut off at
  // its first NUL.
  const QByteArray toolBar = QByteArray("\x0EToolBarManager\x0E\x01\x04Name\x06\x09Toolbar 1\x07Visible\x08") +
                             "\x0AHorizontal\x09\x06ZOrder\x02\x03\x0BStopPercent\x05" +
                             QByteArray::fromHex("00000000000000C80540") + "\x0FZoomInOutFactor\x05" +
                             QByteArray::fromHex("000000000000008000400000");
  EXPECT_TRUE(stream.contains(toolBar));

  auto& copy = form.Add<TXYPlot>();
  LoadFromBinary(copy, stream);
  // Saving the copy must give the same bytes, so nothing is lost or added on the way through the
  // stream.
  EXPECT_EQ(WriteBinary(SaveComponent(copy)), stream);
  AddCurve(plot);
  AddCurve(copy);
  EXPECT_EQ(copy.CreateBitmap().Image(), plot.CreateBitmap().Image());
}

using PlotStream = PlotFixture;

TEST_F(PlotStream, KeepsValuesThatDifferFromTheConstructorsOwn) {
  plot.SetXYAxesReverse(true);
  // Refers to the first Y axis by the name it has now. The next line renames that axis, and the
  // reference has to follow, or the copy could not resolve it.
  plot.GetYAxis(plot.AddYAxis()).SetAlignRefAxisName("Y-Axis 1");
  y.SetName("Level");
  x.SetLabelSeparation(0);
  x.SetTrackingAlignFirstStyle(ipafsNone);
  channel.SetTag(2.5);
  plot.GetLabel(0).SetHorizontal(false);
  plot.GetDataCursor(0).SetVisible(true);
  plot.GetLimit(plot.AddLimit()).SetLine1Position(0);
  plot.AddAnnotation();
  plot.AddTranslation("Edit...", "Bearbeiten...");
  plot.ImageList(1)->Add(TBitmap(24, 24));

  auto& copy = form.Add<TXYPlot>();
  // Counts from before the load: the copy gains a second Y axis from the stream, but that must not
  // be announced as an added one.
  const SignalCounter added(copy, &TPlotEvents::OnAddYAxis);
  LoadFromBinary(copy, WriteBinary(SaveComponent(plot)));
  EXPECT_EQ(added.Count, 0);
  EXPECT_TRUE(copy.GetXAxis(0).IsVert());
  EXPECT_EQ(copy.DataViewZHorz(), plot.DataViewZHorz());
  EXPECT_EQ(copy.GetYAxis(0).ZOrder(), y.ZOrder());
  // The reference leads to an axis of the copy itself, and names are found whatever their case.
  EXPECT_EQ(copy.GetYAxis(1).GetAlignRefAxis(), copy.GetYAxisByName("level"));
  EXPECT_EQ(copy.GetChannel(0).YAxis(), &copy.GetYAxis(0));
  EXPECT_EQ(copy.GetXAxis(0).LabelSeparation(), 0);
  EXPECT_EQ(copy.GetXAxis(0).TrackingAlignFirstStyle(), ipafsNone);
  EXPECT_EQ(copy.GetChannel(0).Tag(), QVariant(2.5));
  EXPECT_FALSE(copy.GetLabel(0).Horizontal());
  EXPECT_TRUE(copy.GetDataCursor(0).Visible());
  EXPECT_EQ(copy.GetLimit(0).Line1Position(), 0);
  // Annotations are not part of the stream, although one was added above.
  EXPECT_EQ(copy.AnnotationCount(), 0);
  EXPECT_EQ(copy.GetTranslationReplacementString(0), "Bearbeiten...");
  EXPECT_EQ(copy.ImageList(1)->Count(), 1);
}

TEST_F(PlotStream, ReadsOddEntriesSoundly) {
  // Mixes bad entries with good ones: a number where a collection belongs, a negative span and
  // items without names. The good ones next to them must still be read.
  form.LoadXml(R"(<TXYPlot Name="odd" LegendManager="7" OuterMarginTop="9">
      <Collection name="ToolBarManager"><Item Name="Bar" Horizontal="true" ZOrder="2"/></Collection>
      <Collection name="XAxisManager"><Item Name="A" Span_2="-4"/><Item Name="B" Span_2="8"/></Collection>
      <Collection name="ChannelManager"><Item Name="Named"/><Item TraceLineWidth="4"/></Collection>
    </TXYPlot>)");
  auto& odd = form.Find<TXYPlot>("odd");
  EXPECT_EQ(odd.LegendCount(), 0);
  EXPECT_EQ(odd.OuterMarginTop(), 9);
  EXPECT_EQ(odd.GetToolBar(0).ZOrder(), 3) << "it leaves the title's row";
  EXPECT_GT(odd.GetXAxis(0).Span(), 0);
  EXPECT_EQ(odd.GetXAxis(1).Span(), 8);
  // A channel that brings its own name but no axis stays without one, while the nameless channel
  // after it gets a default name, colour and the first X axis.
  EXPECT_EQ(odd.GetChannel(0).XAxisName(), "");
  EXPECT_EQ(odd.GetChannel(1).Name(), "Channel 1");
  EXPECT_EQ(odd.GetChannel(1).Color(), clYellow);
  EXPECT_EQ(odd.GetChannel(1).XAxisName(), "A");

  const TValue badItem = TValue::Collection({{{"NoSuchProperty", TValue::Integer(1)}}});
  EXPECT_THAT(ErrorOf([&] {
                ReadProperties(plot, {{"ChannelManager", badItem}});
              }).toStdString(),
              testing::HasSubstr("NoSuchProperty"));
  // The failed read must leave the very channel object that was there before, with the layout
  // switched on and no update open.
  EXPECT_EQ(plot.GetChannelByName("Channel 1"), &channel);
  EXPECT_TRUE(plot.Master().LayoutManager.Enabled());
  EXPECT_FALSE(plot.UpdateActive());
  EXPECT_EQ(ErrorOf([&] {
              ReadProperties(plot, {{"ImageList0", TValue::Binary("junk")}});
            }),
            "Failed to read ImageList data from stream");
}

TEST(PlotTranslations, TheNewestExactPairWinsAndFilesFailWithoutDamage) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("words.txt");
  TPlotTranslationManager pairs;
  // Mixes both kinds of line end, has "O" twice and has a line with two tabs.
  SaveFile(path, "O\t1\r\na\tb\tc\nO\t2\r\n");
  pairs.LoadFromFile(path);
  EXPECT_EQ(pairs.FindReplacement("O"), "2");
  EXPECT_EQ(pairs.FindReplacement("o"), "o");
  // Only the first tab separates; later ones belong to the replacement.
  EXPECT_EQ(pairs.FindReplacement("a"), "b\tc");
  pairs.SaveToFile(path);
  // New pairs go to the front, so the file comes out in the reverse order of reading, with uniform
  // line ends.
  const QByteArray saved = "O\t2\r\na\tb\tc\r\nO\t1\r\n";
  EXPECT_EQ(ReadFile(path), saved);

  // A tab in the original or a line break in the replacement could not be read back as the same
  // pair, so saving has to refuse them.
  for (const auto& [original, replacement] : {std::pair{"x\ty", "z"}, {"x", "y\nz"}}) {
    pairs.Add(original, replacement);
    EXPECT_TRUE(ErrorOf([&] { pairs.SaveToFile(path); }).startsWith("Error Saving Translation Data - "));
    // The pair just added is at index 0; removing it brings back the three loaded ones.
    pairs.Delete(0);
  }
  EXPECT_EQ(ReadFile(path), saved);

  // The first line is valid, yet the second must make the whole load fail: the count stays at 3
  // and "O" keeps its old replacement.
  SaveFile(path, "O\t3\r\nno tab\r\n");
  EXPECT_EQ(ErrorOf([&] { pairs.LoadFromFile(path); }),
            "Error Loading Data - Invalid Format - Tab Deliminator Missing");
  EXPECT_EQ(pairs.Count(), 3);
  EXPECT_EQ(pairs.FindReplacement("O"), "2");
}

TEST(PlotTranslations, PairsTellTheirManagerWhenTheyComeAndGo) {
  const TPlotTranslationManager::TNotifyEvent none, ignore = [](QObject*) {};
  EXPECT_EQ(ErrorOf([&] { TPlotTranslationManager manager(none, none); }), "OnInsert event handler can not be null");
  // The first argument is the remove handler and the second the insert handler; the insert handler
  // is checked first, as the case with both empty shows.
  EXPECT_EQ(ErrorOf([&] { TPlotTranslationManager manager(ignore, none); }), "OnInsert event handler can not be null");
  EXPECT_EQ(ErrorOf([&] { TPlotTranslationManager manager(none, ignore); }), "OnRemove event handler can not be null");

  QStringList heard;
  TPlotTranslationManager* pairs = nullptr;
  const auto hear = [&](const QString& what, void (TPlotTranslationManager::*pass)(QObject*)) {
    // Copies `what` and `pass`, which end with the call to `hear`, but refers to `heard` and
    // `pairs`, which outlive the manager.
    return [&, what, pass](QObject* sender) {
      heard.append(what + (qobject_cast<TPlotTranslationObject*>(sender) ? " pair" : " manager"));
      // Still null while the manager is being constructed, so its own insert notice is only
      // recorded and not passed on.
      if (pairs) (pairs->*pass)(sender);
    };
  };
  auto manager =
      std::make_unique<TPlotTranslationManager>(hear("remove", &TPlotTranslationManager::NotificationRemove),
                                                hear("insert", &TPlotTranslationManager::NotificationInsert));
  pairs = manager.get();
  EXPECT_FALSE(pairs->DoWriteToStream());
  TPlotTranslationObject& unknown = pairs->CreateObject();
  EXPECT_EQ(pairs->FindReplacement("Unknown"), "Unknown");
  // Add puts the new pair at index 0, which moves the earlier one to index 1.
  EXPECT_EQ(pairs->Add("a", "b"), 0);
  EXPECT_EQ(&pairs->GetItem(1), &unknown);
  EXPECT_TRUE(pairs->DoWriteToStream());
  // The pair's remove notice reaches the manager through the handler, and that takes it off the
  // list, so it is not destroyed a second time.
  delete &unknown;
  EXPECT_EQ(pairs->Count(), 1) << "a pair destroyed elsewhere leaves the list";
  EXPECT_EQ(pairs->FindReplacement("a"), "b");
  // Destroys the pair that is left before the manager sends its own notice; `pairs` still points
  // to the manager meanwhile, so the handler keeps passing notices on.
  manager.reset();
  EXPECT_EQ(heard.join(", "), "insert manager, insert pair, insert pair, remove pair, remove pair, remove manager");
}

}  // namespace
