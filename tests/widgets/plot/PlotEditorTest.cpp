/*
 * Drives the property editor of a live plot and checks both directions: what its controls write
 * into the plot's objects, and what it shows after the plot is changed from outside. The fixture
 * opens the editor at the first use of a field, so whatever must be in place before that, such as
 * translations or the modal style, is set first. A modal editor or dialog blocks its caller, so
 * the steps to take inside it are set up before the call that opens it.
 */
#include <QComboBox>
#include <QTemporaryDir>

#include "PlotEditorFixture.h"
#include "platform/Files.h"
#include "widgets/plot/TimePlot.h"
#include "widgets/plot/editor/controls/EditorPickers.h"
#include "widgets/plot/editor/controls/ValueConverterEdit.h"

namespace {

struct PlotEditor : PlotEditorFixtureOf<TXYPlot> {
  // Uses Find and not Field, which would turn the pages that hold the control and so could change
  // the answer.
  QString PageCaption(const QString& pages = "PageControl") {
    return Editor().Find<TEditorPageControl>(pages).ActivePage()->Caption();
  }
  void ClickRow(const QString& prefix, int row) { MouseClick(List(prefix), RowPoint(prefix, row)); }
  // A point 8 pixels into the row, so with rows 16 high row 2 is hit at 40. It counts from the top
  // of the list box, which must not be scrolled.
  TPoint RowPoint(const QString& prefix, int row) { return {30, row * List(prefix).ItemHeight() + 8}; }
};

TEST_F(PlotEditor, ModalOpensAtTheObjectAndRemembersItsPages) {
  plot.SetEditorFormStyle(ipfsModal);
  TPlotYAxis& second = plot.GetYAxis(plot.AddYAxis());
  QObject::connect(&plot, &TPlotEvents::OnAfterOpenEditor, &listener, [&] { events.append("open"); });
  QObject::connect(&plot, &TPlotEvents::OnAfterCloseEditor, &listener, [&] { events.append("close"); });
  // Becomes null by itself when the form is deleted, so the check after EditProperties can tell
  // that a modal editor is gone by then.
  QPointer<TPlotEditorForm> opened;
  const auto whileOpen = [&](TPlotObject* object, const std::function<void()>& action) {
    const auto done = When([&] { return plot.EditorForm() && plot.EditorForm()->IsModal(); },
                           [&] {
                             opened = plot.EditorForm();
                             action();
                             opened->Close();
                           });
    plot.Master().EditProperties(object);
    EXPECT_FALSE(opened);
    EXPECT_EQ(TakeEvents(), "open, close");
  };

  whileOpen(&second, [&] {
    EXPECT_EQ(PageCaption(), "Y-Axes");
    EXPECT_EQ(List("YAxis").SelectedObject(), &second);
    Edit("YAxisTitle").SetFocus();
    Edit("YAxisTitle").SelectAll();
    TypeText(Edit("YAxisTitle"), "Volts");
  });
  EXPECT_EQ(second.Title(), "Volts") << "closing keeps what was being typed";

  // This is a new form, so the pages must have been kept outside the old one; reaching YAxisTitle
  // had turned the inner pages to Title. Passing a label does not lead away from them.
  whileOpen(&plot.GetLabel(0), [&] {
    EXPECT_EQ(PageCaption(), "Y-Axes");
    EXPECT_EQ(PageCaption("YAxisPageControl"), "Title");
  });
}

TEST_F(PlotEditor, MayRemoveTheObjectWhoseMenuOpenedIt) {
  plot.SetEditorFormStyle(ipfsModal);
  x.AddMenuItems(plot.ObjectMenu());
  const auto done = When([&] { return plot.EditorForm() && plot.EditorForm()->IsModal(); },
                         [&] {
                           Click("XAxisRemoveButton");
                           Editor().Close();
                         });
  // The modal editor runs inside this trigger, so the axis is removed while its own menu entry is
  // still being carried out. Nothing that follows there may touch the axis.
  plot.ObjectMenu().Items().back()->trigger();
  EXPECT_EQ(plot.XAxisCount(), 0);
}

TEST_F(PlotEditor, StayOnTopIsFreedAfterItsCloseNoticeOrWithThePlot) {
  const SignalCounter closed(plot, &TPlotEvents::OnAfterCloseEditor);
  QPointer<TPlotEditorForm> editor = &Editor();
  plot.Master().EditProperties(&channel);
  EXPECT_EQ(plot.EditorForm(), editor) << "there is only one";
  EXPECT_EQ(PageCaption(), "Channels");

  x.SetSpan(42);
  ShowAndActivate(form);
  ShowAndActivate(*editor);
  EXPECT_EQ(Edit("XAxisSpan").AsString(), "42");

  editor->Close();
  // Close leaves the form in existence for now. The plot is changed in between, which the closed
  // editor must bear until it is deleted.
  ASSERT_TRUE(editor);
  plot.RemoveAllChannels();
  EXPECT_TRUE(WaitFor([&] { return !editor; }));
  EXPECT_EQ(closed.Count, 1);

  editor = &Editor();
  Edit("XAxisSpan").SetFocus();
  TypeText(Edit("XAxisSpan"), "7");
  // The editor must be gone as soon as delete returns, even with a half typed entry in the focus.
  // The plot may not be used from here on.
  delete &plot;
  EXPECT_FALSE(editor);
}

TEST_F(PlotEditor, ListsFollowAddAndRemoveAndAnEmptyPageIsGreyed) {
  EXPECT_FALSE(Edit("LimitName").Enabled());
  EXPECT_FALSE(Field("LimitRemoveButton").Enabled());
  // Two limits come from the button and one from the plot itself, and the last is selected
  // although the editor did not add it. Removing it moves the selection to Limit 2.
  for (int i = 0; i < 2; ++i) Click("iLimitAddButton");
  plot.AddLimit();
  EXPECT_TRUE(Edit("LimitName").Enabled());
  EXPECT_EQ(Edit("LimitName").AsString(), "Limit 3");

  Click("LimitRemoveButton");
  EXPECT_EQ(Edit("LimitName").AsString(), "Limit 2");
  ClickRow("Limit", 0);
  Click("LimitRemoveButton");
  ASSERT_EQ(plot.LimitCount(), 1);
  EXPECT_EQ(plot.GetLimit(0).Name(), "Limit 2");

  // The limit is removed past the editor, which must still empty and grey its page. The add button
  // stays enabled, as the way out of an empty list.
  plot.DeleteLimit(0);
  EXPECT_EQ(Edit("LimitName").AsString(), "");
  EXPECT_FALSE(Field<TEditorCheckBox>("LimitVisible").Checked());
  EXPECT_FALSE(List("Limit").Enabled());
  EXPECT_TRUE(Field("iLimitAddButton").Enabled());
}

TEST_F(PlotEditor, AChannelRowOfAnotherClassIsRefusedAsAnInvalidCast) {
  // Only InsertObject puts an object of another class into the channel list; an axis lacks the channel's colour too.
  ASSERT_TRUE(plot.Master().ChannelManager.InsertObject(x));
  TEditorListBox& rows = List("Channel");
  ASSERT_EQ(rows.Count(), 2);
  Render(rows);
  rows.SetItemIndex(1);
  EXPECT_THROW(Editor().UpdateAll(), EInvalidCast);
  rows.SetItemIndex(0);
  Editor().UpdateAll();
  EXPECT_EQ(Edit("ChannelName").AsString(), channel.Name()) << "a channel's row still shows it";
  // The qualified name calls the base class's Delete even where a derived manager overrides it,
  // and takes the axis out of the channel list before the fixture is torn down.
  plot.Master().ChannelManager.TPlotObjectManagerCustom::Delete(1);
}

TEST_F(PlotEditor, ControlsAreGreyedByTheBeginningOfTheirNamesOnly) {
  plot.GetLegend(0).SetVisible(true);
  Editor().UpdateAll();
  ASSERT_TRUE(Field<TEditorCheckBox>("LegendVisible").Checked());
  // The lower case prefix must match too. The page control stays enabled although its name begins
  // the same way, so a greyed page can still be looked through.
  Editor().DisableControls("legend");
  EXPECT_FALSE(Field("LegendVisible").Enabled());
  EXPECT_FALSE(Field<TEditorCheckBox>("LegendVisible").Checked());
  EXPECT_FALSE(Edit("LegendColumnSpacing").Enabled());
  EXPECT_EQ(Edit("LegendColumnSpacing").AsString(), "");
  EXPECT_TRUE(Field("LegendPageControl").Enabled());
  EXPECT_TRUE(Edit("XAxisMin").Enabled());
  Editor().EnableControls("Legend");
  EXPECT_TRUE(Field("LegendVisible").Enabled());
  EXPECT_TRUE(Edit("LegendColumnSpacing").Enabled());
  EXPECT_TRUE(plot.GetLegend(0).Visible()) << "greying writes nothing into the object";
}

TEST_F(PlotEditor, TheTitleShowsOnBothPagesAndCannotBeRemovedFromAnyRow) {
  Enter(Edit("ControlTitleText"), "Levels");
  EXPECT_EQ(Field<TEditorMemo>("LabelCaption").AsString(), "Levels");
  Enter(Edit("LabelMarginBottom"), "2.5");
  EXPECT_EQ(Edit("ControlTitleMargin").AsString(), "2.5");

  Click("iLabelAddButton");
  // Moves the title to row 1 of the list, where the remove button must still be off: the rule
  // follows the object and not the row. The added label, now in row 0, can go.
  MouseDrag(List("Label"), RowPoint("Label", 0), RowPoint("Label", 1));
  ASSERT_EQ(List("Label").Object(1), &plot.GetLabel(0));
  EXPECT_FALSE(Field("LabelRemoveButton").Enabled());
  ClickRow("Label", 0);
  Click("LabelRemoveButton");
  ASSERT_EQ(plot.LabelCount(), 1);
  EXPECT_EQ(plot.TitleText(), "Levels");
}

TEST_F(PlotEditor, AChangeWritesTheWholePageAndARefusedValueLeavesIt) {
  x.SetMin(5);
  // This text is no number, so the axis gets 0 in place of 5 once the check box makes the page
  // write its fields.
  Edit("XAxisMin").SetText("five");
  Click("XAxisReverseScale");
  EXPECT_EQ(x.Min(), 0);

  EXPECT_THROW(Edit("ChannelRingBufferSize").SetStringWithEvent("-1"), EException);
  EXPECT_EQ(Edit("ChannelRingBufferSize").AsString(), "0");
}

TEST_F(PlotEditor, EachAxisPageWritesInItsOwnOrder) {
  // Values changed behind the page's back are written back by its next change, one by one in the page's order.
  const auto order = [&](TPlotAxis& axis, const QString& page) {
    Field(page + "Min");
    axis.SetDesiredStart(7);
    axis.SetDesiredIncrement(3);
    axis.SetLabelsRotation(ira090);
    axis.SetLabelsFormatStyle(iptfExponent);
    QStringList written;
    // A name is added at the first change notice that finds its value no longer as set above, so
    // the list gives the order of writing. A value equal to what the page holds would never be
    // listed.
    const auto note = [&](bool restored, const char* name) {
      if (restored && !written.contains(name)) written << name;
    };
    const QMetaObject::Connection connection = QObject::connect(&axis, &TPlotObject::OnChange, [&] {
      note(axis.DesiredStart() != 7, "Start");
      note(axis.DesiredIncrement() != 3, "Increment");
      note(axis.LabelsRotation() != ira090, "Rotation");
      note(axis.LabelsFormatStyle() != iptfExponent, "Format");
    });
    Click(page + "ReverseScale");
    // The connected lambda refers to the local list, so it must be cut off before the list goes.
    QObject::disconnect(connection);
    return written.join(' ');
  };
  EXPECT_EQ(order(x, "XAxis"), "Start Increment Format Rotation");
  EXPECT_EQ(order(y, "YAxis"), "Increment Start Rotation Format");
}

TEST_F(PlotEditor, NameListsFollowRenamesAndStoreTheirFixedEntriesUntranslated) {
  plot.AddTranslation("<All>", "<Alle>");
  plot.AddTranslation("Plot", "Diagramm");
  plot.AddTranslation("Log10", "Logarithmisch");
  view.SetGridXAxisName(x.Name());
  EXPECT_EQ(Editor().Caption(), "Diagramm");
  EXPECT_EQ(Field<TEditorRadioGroup>("XAxisScaleType").Items().last(), "Logarithmisch");

  x.SetName("Time");
  EXPECT_EQ(Combo("ChannelXAxisName").AsString(), "Time");
  TEditorComboBox& grid = Combo("DataViewGridXAxisName");
  plot.AddXAxis();
  // The list is opened and shut before its entries are compared, so the new axis needs to be in it
  // only from the moment it drops down.
  grid.Body().showPopup();
  grid.Body().hidePopup();
  EXPECT_EQ(grid.Items().join('|'), "<None>|Time|X-Axis 1|<Alle>");
  EXPECT_EQ(grid.AsString(), "Time");
  // End picks the last entry; the translated word is for display, and the view must store the
  // untranslated one.
  KeyClick(grid, Qt::Key_End);
  EXPECT_EQ(view.GridXAxisName(), "<All>");
  EXPECT_EQ(grid.AsString(), "<Alle>");

  ClickRow("XAxis", 0);
  Click("XAxisRemoveButton");
  EXPECT_EQ(Combo("ChannelXAxisName").AsInteger(), -1);
}

TEST_F(PlotEditor, AnXYChannelHasOnlyItsOwnFields) {
  QStringList tabs;
  for (const TEditorTabSheet* sheet : Field<TEditorPageControl>("ChannelPageControl").Pages())
    if (sheet->TabVisible()) tabs.append(sheet->Caption());
  EXPECT_EQ(tabs.join('|'), "General|Trace|Marker|File I/O|Stats");
  for (const char* name : {"ChannelFastDrawEnabled", "ChannelInterpolationStyle", "iChannelAddButton"})
    EXPECT_FALSE(Field(name).isVisible()) << name;
  Click("ChannelClipToAxes");
  EXPECT_TRUE(channel.ClipToAxes());
}

TEST_F(PlotEditor, CopyDefaultGivesTheCursorTheLabelsFormat) {
  y.SetLabelsFormatStyle(TPlotTextFormat(3));
  y.SetDateTimeFormat("nn:ss");
  y.SetLabelsPrecision(7);
  y.SetLabelsMinLength(4);
  Click("YAxisCursorCopyDefaultButton");
  EXPECT_EQ(y.CursorFormatStyle(), y.LabelsFormatStyle());
  EXPECT_EQ(y.CursorDateTimeFormat(), "nn:ss");
  EXPECT_EQ(y.CursorPrecision(), 7);
  EXPECT_EQ(y.CursorMinLength(), 4);
  // The legend keeps a format of its own, which the copy must leave alone.
  EXPECT_NE(y.LegendPrecision(), 7);
}

TEST_F(PlotEditor, StatisticsComeOnRequestInTheAxisFormat) {
  channel.AddXY(1, 10);
  channel.AddXY(4, 30);
  // Without an X axis there is no axis format to apply, so the mean of 1 and 4 shows as plain 2.5,
  // while the Y maximum takes the label text of its axis.
  channel.SetXAxisName("<None>");
  EXPECT_EQ(Field("ChannelStatsPointCount").Caption(), "Click Refresh");
  Click("ChannelStatsRefreshButton");
  EXPECT_EQ(Field("ChannelStatsPointCount").Caption(), "2");
  EXPECT_EQ(Field("ChannelStatsXMean").Caption(), "2.5");
  EXPECT_EQ(Field("ChannelStatsYMax").Caption(), y.GetLabelText(30));
  Editor().ResetChannelStats();
  EXPECT_EQ(Field("ChannelStatsPointCount").Caption(), "Click Refresh");
  Editor().UpdateChannelStats();
  EXPECT_EQ(Field("ChannelStatsPointCount").Caption(), "2");
  plot.DeleteChannel(0);
  EXPECT_EQ(Field("ChannelStatsPointCount").Caption(), "");
}

TEST_F(PlotEditor, TheConverterIsTranslatedAndWritesThroughItsEdit) {
  plot.AddTranslation("Value Converter", "Umrechner");
  const auto converter = [] { return qobject_cast<TValueConverterEditForm*>(QApplication::activeModalWidget()); };
  const auto answer = When(converter, [&] {
    EXPECT_EQ(converter()->Caption(), "Umrechner");
    EXPECT_EQ(converter()->GetValue(), 100);
    // The value counts days: 6 hours are 6 / 24 = 0.25, added to the 100 whole days already there.
    Enter(converter()->Find<TEditorEdit>("HoursEdit"), "6");
    converter()->Find<TControl>("OkButton").Click();
  });
  Click("XAxisSpanPicker");
  EXPECT_EQ(x.Span(), 100.25);
}

struct PlotEditorFiles : PlotEditorFixtureOf<TTimePlot> {
  void Pick(const QString& picker, const QString& file) {
    auto& button = Field<TEditorFilePicker>(picker + "Picker");
    button.SetFileName({});  // or the dialog would begin with the last file selected
    const auto answer = AnswerFileDialog(folder.filePath(file));
    button.Click();
  }

  QTemporaryDir folder;
};

TEST_F(PlotEditorFiles, LoadedPropertiesShowAndSurviveTheNextEdit) {
  channel.SetTraceLineWidth(4);
  Pick("ChannelPropertiesSave", "channel");
  Pick("ControlPropertiesSave", "plot");
  Enter(Edit("ChannelTraceLineWidth"), "2");
  Pick("ChannelPropertiesOpen", "channel.cfg");
  // Clicking another field writes the whole page back, so a page still showing 2 would overwrite
  // the loaded 4.
  Click("ChannelMarkersVisible");
  EXPECT_EQ(channel.TraceLineWidth(), 4);

  Click("XAxesAddButton");
  Enter(Edit("ControlOuterMarginLeft"), "30");
  // The plot was saved before the axis was added, the margin changed and the markers switched, so
  // loading must undo all three.
  Pick("ControlPropertiesOpen", "plot.cfg");
  EXPECT_EQ(List("XAxis").Count(), 1);
  EXPECT_EQ(List("Channel").SelectedObject(), &plot.GetChannel(0));
  EXPECT_EQ(Edit("ControlOuterMarginLeft").AsString(), "5");
  EXPECT_FALSE(Field<TEditorCheckBox>("ChannelMarkersVisible").Checked());
}

TEST_F(PlotEditorFiles, DataAndAnnotationsAreReplacedButOnlyByASoundFile) {
  for (const QString page : {"Control", "Channel"}) {
    SCOPED_TRACE(page.toStdString());
    channel.Clear();
    for (int i = 0; i < 3; ++i) channel.AddXY(i, i);
    Pick(page + "DataSave", page);
    channel.AddXY(9, 9);
    SaveLines(folder.filePath("bad.dat"), {"one\ttwo", "three\tfour"});
    // The file is refused as a whole: the three saved points and the added one stay. A sound file
    // replaces them, giving 3 points and not 7.
    EXPECT_THROW(Pick(page + "DataOpen", "bad.dat"), EException);
    EXPECT_EQ(channel.Count(), 4);
    Pick(page + "DataOpen", page + ".dat");
    EXPECT_EQ(channel.Count(), 3);
  }
  plot.AddAnnotation();
  Pick("ControlAnnotationSave", "notes");
  plot.AddAnnotation();
  Pick("ControlAnnotationOpen", "notes.ano");
  EXPECT_EQ(plot.AnnotationCount(), 1);
}

TEST_F(PlotEditorFiles, AnActiveLogLocksItsFileName) {
  for (const QString page : {"Control", "Channel"}) {
    SCOPED_TRACE(page.toStdString());
    // Four digits for name, picker, activate and deactivate: 1110 while no log runs, 0001 while
    // one does.
    const auto enabled = [&] {
      QString flags;
      for (const char* name : {"LogFileName", "LogFileNamePicker", "LogActivateButton", "LogDeactivateButton"})
        flags += QString::number(Field(page + name).Enabled());
      return flags;
    };
    Pick(page + "LogFileName", page);
    EXPECT_EQ(Edit(page + "LogFileName").AsString(), folder.filePath(page + ".log"));
    EXPECT_EQ(enabled(), "1110");
    Click(page + "LogActivateButton");
    EXPECT_TRUE(QFile::exists(folder.filePath(page + ".log")));
    // Changing another log field while the log runs must not unlock the file name.
    Enter(Edit(page + "LogBufferSize"), "8");
    EXPECT_EQ(enabled(), "0001");
    Click(page + "LogDeactivateButton");
    EXPECT_EQ(enabled(), "1110");
  }
}

}  // namespace
