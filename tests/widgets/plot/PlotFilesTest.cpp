// The properties, annotations, data and log files of plots and of channels.
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <set>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "PlotFixture.h"
#include "platform/Files.h"
#include "platform/Properties.h"
#include "platform/Streaming.h"
#include "support/ui/FileSizeLimit.h"
#include "support/ui/UnwrittenPipe.h"
#include "widgets/plot/TimePlot.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/files/PlotLogFile.h"

namespace {

using TPoints = std::vector<TPlotDataPoint>;

// Given as Y values to AddDataArray, these two become a null and an empty point, as the test of
// the text log shows with "1:Null | 1:Empty".
constexpr double kNullValue = 0.5e-300, kEmptyValue = 0.5e-301;

/// Such as "1:2 3:Null".
QString Describe(const TPlotChannelCustom& channel) {
  QStringList texts;
  for (int i = 0; i < channel.Count(); ++i) {
    const TPlotDataPoint point = channel.GetPoint(i);
    // Null is asked before Empty, so a point with both flags reads as Null. Numbers get Qt's six
    // significant digits: 2e20 reads as "2e+20", and values that differ only beyond that look the
    // same here.
    texts << QString::number(point.X) + ':' + (point.Null ? "Null" : point.Empty ? "Empty" : QString::number(point.Y));
  }
  return texts.join(' ');
}

QString Describe(const TPlotComponent& plot) {
  QStringList texts;
  for (const TPlotChannelCustom* channel : plot.Channels()) texts << Describe(*channel);
  // A channel without points adds an empty text, so a plot of two empty channels reads " | " and
  // not "".
  return texts.join(" | ");
}

/// A plot with the channels A and B, and the path of a file.
template <class Plot>
struct FilesOf : PlotFixtureOf<Plot> {
  // The titles end up in the headings of data files, such as "A(X)" and "B(Y)", which many
  // expected texts below spell out.
  FilesOf() {
    this->channel.SetTitleText("A");
    second.SetTitleText("B");
  }
  static void Add(TPlotChannelCustom& channel, const TPoints& points) {
    // Points go in one at a time, with their Null and Empty flags, which arrays of plain numbers
    // could not carry.
    for (const TPlotDataPoint& point : points) channel.AddDataPoint(point);
  }
  /// What a new plot of two channels makes of the file.
  QString LoadedData() const {
    // The new plot is of the fixture's own kind and starts with one channel, so one more is added.
    // The fixture's plot takes no part, and its event counters and last file names stay as they
    // are.
    Plot other;
    other.AddChannel();
    other.LoadDataFromFile(path);
    return Describe(other);
  }
  /// All that a failed load must leave as it was.
  QByteArray State() {
    Plot& own = this->plot;
    // Gathers the saved properties and the points of all channels. Annotations are added
    // separately by their texts, so a load that put in part of a file's annotations shows as well.
    QByteArray state = WriteBinary(SaveComponent(own)) + Describe(own).toUtf8();
    for (const TPlotAnnotation* annotation : own.Annotations()) state += annotation->Text().toUtf8();
    // A load that gave up halfway could leave updates held back, the layout manager off or a log
    // ended. These flags bring that to light.
    for (const bool flag : {own.UpdateActive(), own.Master().LayoutManager.Enabled(), own.LoggingActive()})
      state += flag ? '1' : '0';
    return state + own.LastDataFileName().toUtf8() + own.LastPropertiesFileName().toUtf8();
  }
  /// The error of loading a file of these bytes, which must change nothing.
  QString Refusal(const QByteArray& bytes, const std::function<void(TPlotComponent&, const QString&)>& load) {
    // Overwrites the fixture's file, so a test that needs the good file afterwards must have kept
    // its bytes and write them again.
    SaveFile(path, bytes);
    const QByteArray before = State();
    const QString error = ErrorOf([&] { load(this->plot, path); });
    EXPECT_TRUE(State() == before) << "changed before: " << error.toStdString();
    return error;
  }

  // The order of these members matters: `path` is built from `folder`, and the folder with all its
  // files goes when the fixture does. `second` is set before the constructor's body runs, which
  // already gives it a title. It refers to a channel of the plot and is valid as long as that
  // channel is.
  QTemporaryDir folder;
  QString path = folder.filePath("file");
  TPlotChannelCustom& second = this->plot.GetChannel(this->plot.AddChannel());
};

using PlotFiles = FilesOf<TTimePlot>;
using XYPlotFiles = FilesOf<TXYPlot>;

/// Writes into a file that is there, in its place.
void SaveToExisting(const QString& path, const QByteArray& bytes) {
  // ExistingOnly makes the opening fail where there is no file. A memory file reached through its
  // descriptor has to be written in place like this. A failed ASSERT leaves just this function,
  // and the calling test runs on.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Works on its own copy and replaces every occurrence. If `before` does not occur, the bytes come
// back unchanged, and a test that means to break a file would then load the good one.
QByteArray Replaced(QByteArray bytes, const char* before, const char* after) { return bytes.replace(before, after); }

/// Sets every writable ordinal, also inside fonts, to `value`, or to its declared default without one.
void SetEveryOrdinal(const std::vector<TProperty>& properties, std::optional<int> value, const QStringList& skip = {}) {
  for (const TProperty& property : properties) {
    if (skip.contains(property.Name())) continue;
    // The members of a record are set too, but without `skip`, which holds for names at the top
    // level alone.
    if (property.Kind() == TPropertyKind::Record) SetEveryOrdinal(property.Members(), value);
    if (!property.IsOrdinal() || !property.IsWritable()) continue;
    // Without a value the declared default is used, and a property that declares none is left
    // alone. A `value` of 0 still counts as given. Setters may refuse a number; the property then
    // keeps what it had and the loop goes on.
    if (const auto ordinal = value ? std::optional<std::int64_t>(*value) : property.DefaultOrdinal())
      IgnoringErrors([&] { property.SetOrdinal(*ordinal); });
  }
}

void SetEveryOrdinal(QObject& object, std::optional<int> value, const QStringList& skip = {}) {
  SetEveryOrdinal(TProperty::Of(object), value, skip);
}

/// Every property as a file that keeps defaults holds it.
std::string InFull(QObject& object) {
  QStringList lines;
  // The name is left out so that two objects of the same kind, such as two channels, can compare
  // as equal.
  iSavePropertiesToStrings(object, {}, lines, false, {"Name"});
  return lines.join('\n').toStdString();
}

TEST_F(PlotFiles, PropertiesBringBackEveryObjectAndThePicture) {
  plot.SetXYAxesReverse(true);
  plot.SetTitleVisible(true);
  plot.SetTitleText("Two\nlines");
  plot.GetLegend(0).SetVisible(true);
  plot.GetToolBar(plot.AddToolBar()).SetZoomInOutFactor(5);
  plot.GetLabel(plot.AddLabel()).SetCaption("Größe = 3");
  plot.GetLimit(plot.AddLimit()).SetLine1Position(0);
  plot.AddTable();
  // The first axis takes the name that a new plot would give the second.
  TPlotYAxis& logarithmic = plot.GetYAxis(plot.AddYAxis());
  // Renamed before the first axis, so that "Y-Axis 2" is free when `y` takes it.
  logarithmic.SetName("Level");
  y.SetName("Y-Axis 2");
  logarithmic.SetScaleType(ipstLog10);
  logarithmic.SetMinSpan(0.01, 50);
  // A channel refers to its axis by name. After the load the second channel of the copy must hang
  // on the copy's own second axis, although the names are not in their usual order.
  second.SetYAxisName("Level");
  second.SetColor(clRed);
  channel.SetColor(clLime);
  channel.SetHighLowBarColor(clBlue);
  channel.SetFillReference(-1.5e-7);
  const SignalCounter saved(plot, &TPlotEvents::OnAfterSaveProperties);

  for (const bool differential : {false, true}) {
    plot.SetDifferentialPropertySave(differential);
    plot.SavePropertiesToFile(path);
    const QByteArray file = ReadFile(path);
    EXPECT_TRUE(file.startsWith("File Type = Plot Config\r\nChannelCount = 2\r\nXAxisCount = 1\r\nYAxisCount = 2\r\n"));
    // Red is the number 255. The file that skips defaults leaves the line out although the colour
    // was set explicitly.
    EXPECT_EQ(file.contains("\nChannel1.Color = 255\r"), !differential);
    EXPECT_FALSE(file.contains("\nWidth = "));
    // The plot's own lines carry only what it publishes, without its place, name, hint and help.
    for (const QString& line : QString::fromUtf8(file).split("\r\n").mid(1)) {
      // Keeps what stands before " = " and then before the first dot. "Channel1.Color = 255"
      // becomes "Channel1", which ends in a digit and is passed over below, while a member of a
      // record is reduced to the record's own name.
      const QString name = line.section(" = ", 0, 0).section('.', 0, 0);
      // An object's line, such as Channel1.Color, and the counts of objects are not the plot's properties.
      if (name.isEmpty() || name.back().isDigit() || name.endsWith("Count")) continue;
      EXPECT_TRUE(TProperty::Find(plot, name)) << line.toStdString();
      for (const char* left : {"HelpContext", "Hint", "Cursor", "Left", "Tag", "Visible", "Name"})
        EXPECT_NE(name, left) << line.toStdString();
    }

    // The copy gets the same bounds as the plot, since the pictures of both are compared pixel by
    // pixel at the end.
    TestForm otherForm;
    auto& copy = otherForm.Add<TTimePlot>(plot.BoundsRect());
    // The file holds no annotations, so the load must remove this one.
    copy.AddAnnotation();
    // A file leaves the toolbars as they are.
    copy.AddToolBar();
    const SignalCounter before(copy, &TPlotEvents::OnBeforeLoadProperties);
    const SignalCounter after(copy, &TPlotEvents::OnAfterLoadProperties);
    copy.LoadPropertiesFromFile(path);
    // Exactly one of each, so the trial that goes before a load must not raise them a second time.
    EXPECT_EQ(std::pair(before.Count, after.Count), std::pair(1, 1));
    EXPECT_EQ(copy.LastPropertiesFileName(), path);
    EXPECT_EQ(copy.AnnotationCount(), 0);
    EXPECT_EQ(copy.GetChannel(1).YAxis(), &copy.GetYAxis(1));
    // Saving the copy over the same file must give the same bytes in both rounds. For that the
    // copy has to take over the setting for skipping defaults as well, for it decides which lines
    // are written.
    copy.SavePropertiesToFile(path);
    EXPECT_EQ(ReadFile(path).toStdString(), file.toStdString()) << differential;
    EXPECT_EQ(copy.CreateBitmap().Image(), plot.CreateBitmap().Image()) << differential;
  }
  EXPECT_EQ(saved.Count, 2);
}

TEST_F(PlotFiles, ToolBarSectionsNeitherAddNorRemoveToolBars) {
  plot.GetToolBar(0).SetZoomInOutFactor(3);
  plot.GetToolBar(plot.AddToolBar()).SetZoomInOutFactor(5);
  plot.SavePropertiesToFile(path);

  // Each section goes to the toolbar of its own number; one that the plot lacks is dropped.
  TTimePlot fewer;
  fewer.LoadPropertiesFromFile(path);
  ASSERT_EQ(fewer.ToolBarCount(), 1);
  EXPECT_EQ(fewer.GetToolBar(0).ZoomInOutFactor(), 3);

  TTimePlot more;
  more.AddToolBar();
  // This plot now has three toolbars, and the file speaks of the first two. The factor 7 of the
  // third must outlast the load.
  more.GetToolBar(more.AddToolBar()).SetZoomInOutFactor(7);
  more.LoadPropertiesFromFile(path);
  ASSERT_EQ(more.ToolBarCount(), 3);
  EXPECT_EQ(more.GetToolBar(0).ZoomInOutFactor(), 3);
  EXPECT_EQ(more.GetToolBar(1).ZoomInOutFactor(), 5);
  EXPECT_EQ(more.GetToolBar(2).ZoomInOutFactor(), 7);

  TTimePlot none;
  none.RemoveAllToolBars();
  none.LoadPropertiesFromFile(path);
  EXPECT_EQ(none.ToolBarCount(), 0);
}

/// A file that skips defaults must not lose a value that a new object starts without, nor one that the plot had before.
TEST_F(PlotFiles, EveryWholeNumberAndFlagSurvivesADifferentialFile) {
  plot.AddTable();
  plot.AddLimit();
  plot.AddLabel();
  plot.AddAnnotation();
  // Left out of the comparison are the plot's place, and the two options that themselves govern
  // how a file is written.
  QStringList placeAndOptions = TInstrument::PlacementProperties();
  placeAndOptions << "OptionSaveAllProperties"
                  << "DifferentialPropertySave";
  // One copy serves all rounds and enters each with the values of the round before: first 0, then
  // 1, then the defaults. A value that the file skips and the load fails to reset would show as
  // the old one.
  TTimePlot copy;
  for (const std::optional<int> value : {std::optional(0), std::optional(1), std::optional<int>()}) {
    for (TPlotObject* object : plot.Master().Objects()) SetEveryOrdinal(*object, value, {"Horizontal"});
    SetEveryOrdinal(plot, value, placeAndOptions);
    plot.SetDifferentialPropertySave(true);
    plot.SavePropertiesToFile(path);
    copy.LoadPropertiesFromFile(path);
    // Switches to a full file, so that values at their defaults are compared too, and then back to
    // skipping for the next round. It reuses `path`, which is why the copy has loaded the file
    // before.
    const auto inFull = [&](TTimePlot& each) {
      each.SetDifferentialPropertySave(false);
      each.SavePropertiesToFile(path);
      each.SetDifferentialPropertySave(true);
      return ReadFile(path).toStdString();
    };
    EXPECT_EQ(inFull(copy), inFull(plot)) << value.value_or(-1);
  }
}

TEST_F(PlotFiles, AnnotationsAndChannelsBringBackTheValuesAtTheirDefaults) {
  // The defaults that the plot gives its new annotations differ from those declared.
  plot.SetAnnotationDefaultPenColor(clRed);
  plot.SetAnnotationDefaultBrushColor(clBlue);
  plot.SetAnnotationDefaultPenWidth(3);
  plot.SetAnnotationDefaultBrushStlye(bsCross);
  plot.SetAnnotationDefaultReference(iprtChannel);
  plot.SetAnnotationDefaultFont({.Color = clYellow, .Style = {fsItalic}});
  TPlotAnnotation& annotation = plot.GetAnnotation(plot.AddAnnotation());
  // Brings the annotation to the declared defaults, a white pen among them, while the plot would
  // give a new annotation a red one. A file that skipped the white pen would bring it back red.
  SetEveryOrdinal(annotation, {});
  // Taken before the load, which puts new annotations in the place of the old ones; `annotation`
  // must not be used after it.
  const std::string saved = InFull(annotation);
  plot.SaveAnnotationsToFile(path);
  plot.LoadAnnotationsFromFile(path);
  ASSERT_EQ(plot.AnnotationCount(), 1);
  EXPECT_EQ(plot.GetAnnotation(0).PenColor(), clWhite);
  EXPECT_EQ(InFull(plot.GetAnnotation(0)), saved);

  // A channel's file that skips defaults, loaded into a channel whose values differ.
  plot.SetDifferentialPropertySave(true);
  SetEveryOrdinal(channel, {});
  // Every value that differs from its default must go back to it, although the file of the other
  // channel has no line for it.
  SetEveryOrdinal(second, 1);
  channel.SavePropertiesToFile(path);
  second.LoadPropertiesFromFile(path);
  EXPECT_EQ(InFull(second), InFull(channel));
}

TEST_F(PlotFiles, ABadPropertiesFileChangesNothing) {
  plot.SavePropertiesToFile(path);
  const QByteArray good = ReadFile(path);
  // The point and the margin are set after the save, so the plot differs from the good file and a
  // load that took even part of it would be noticed.
  channel.AddXY(1, 2);
  plot.SetOuterMarginTop(9);
  const SignalCounter loaded(plot, &TPlotEvents::OnAfterLoadProperties);
  // The cases fail at different stages: the type line, an object without lines, the counts, and
  // single values. With a count of 2000000000 the file still describes just Channel0 and Channel1,
  // so the load must stop at Channel2. The last case puts the bad line at the very end, after
  // everything else has been read without error.
  const std::pair<QByteArray, QString> cases[] = {
      {{}, "Incompatible Plot Configuration File Type"},
      {Replaced(good, "Plot Config", "Plot Channel Config"), "Incompatible Plot Configuration File Type"},
      {good.left(good.indexOf("YAxis0.")), "YAxis0 is missing"},
      {Replaced(good, "ChannelCount = 2", "ChannelCount = 2000000000"), "Channel2 is missing"},
      {Replaced(good, "LimitCount = 0", "LimitCount = -1"), "LimitCount is negative"},
      {Replaced(good, "XAxis0.Span = 100", "XAxis0.Span = 1oo"), "'1oo' is not a valid floating point value"},
      {good + "OuterMarginLeft = x\r\n", "'x' is not a valid integer value"}};
  for (const auto& [bytes, reason] : cases)
    EXPECT_EQ(Refusal(bytes, &TPlotComponent::LoadPropertiesFromFile), "Error Loading Properties - " + reason);

  // The trial load has as many toolbars as the plot, so that it meets the lines of each.
  TPlotToolBar& secondToolBar = plot.GetToolBar(plot.AddToolBar());
  plot.SavePropertiesToFile(path);
  const QByteArray twoToolBars = ReadFile(path);
  // Set after the save, so the plot says true where the file says 0. If the second toolbar's line
  // were applied before the failure, the state would change.
  secondToolBar.SetFlatBorder(true);
  for (const char* section : {"ToolBar0", "ToolBar1"}) {
    const QByteArray line = QByteArray(section) + ".FlatBorder = ";
    EXPECT_EQ(Refusal(Replaced(twoToolBars, line + "0", line + "maybe"), &TPlotComponent::LoadPropertiesFromFile),
              "Error Loading Properties - 'maybe' is not a valid integer value")
        << section;
  }
  EXPECT_EQ(Describe(plot), "1:2 | ");

  // The good file was saved without this log name, so loading it would change the name while the
  // log runs, which is refused.
  plot.SetLogFileName(folder.filePath("log"));
  plot.LogActivate(false);
  EXPECT_EQ(Refusal(good, &TPlotComponent::LoadPropertiesFromFile),
            "Error Loading Properties - Log File Name can not be changed while logging is active.");
  plot.LogDeactivate();
  // A format that the file leaves out is the default one, which a log in the other format keeps from being set.
  plot.SetDataFileFormat(ipdffCompactInterval);
  plot.SetDifferentialPropertySave(true);
  plot.SavePropertiesToFile(path);
  // This file was saved with the present log name, so the name is no obstacle now and the refusal
  // comes from the format alone.
  const QByteArray differential = Replaced(ReadFile(path), "DataFileFormat = 1\r\n", "");
  plot.LogActivate(false);
  EXPECT_EQ(Refusal(differential, &TPlotComponent::LoadPropertiesFromFile),
            "Error Loading Properties - Data File Format can not be changed while logging active");
  EXPECT_EQ(loaded.Count, 0);
}

TEST_F(PlotFiles, AnnotationsAreReplacedByThoseOfASoundFileOnly) {
  TPlotAnnotation& text = plot.GetAnnotation(plot.AddAnnotation());
  text.SetText("Peak\nlevel");
  text.SetX(30.25);
  text.SetY(60);
  TPlotAnnotation& box = plot.GetAnnotation(plot.AddAnnotation());
  box.SetStyle(ipasRectangle2);
  box.SetReference(iprtChannel);
  box.SetChannelName(second.Name());
  box.SetX2(20);
  box.SetY2(20);
  // A width of 0 must come back as 0 and not be taken for a value that is absent.
  box.SetPenWidth(0);
  box.SetBrushColor(clBlue);
  const QImage picture = plot.CreateBitmap().Image();
  plot.SaveAnnotationsToFile(path);
  const QByteArray good = ReadFile(path);
  EXPECT_TRUE(good.startsWith("AnnotationCount = 2\r\nAnnotation0."));

  // The plot now holds one annotation and the file two, so a load that got through partly would
  // show.
  plot.DeleteAnnotation(0);
  // The first file lacks the second annotation's lines, the second has a number that cannot be
  // read, and the third has a count that does not fit into 32 bits.
  for (const QByteArray& bad : {good.left(good.indexOf("Annotation1.")), Replaced(good, "X2 = 20", "X2 = ?"),
                                Replaced(good, "Count = 2", "Count = 99999999999")})
    EXPECT_TRUE(Refusal(bad, &TPlotComponent::LoadAnnotationsFromFile).startsWith("Error Loading Annotations - "));
  // Refusal has left the last bad file in this place.
  SaveFile(path, good);
  plot.LoadAnnotationsFromFile(path);
  ASSERT_EQ(plot.AnnotationCount(), 2);
  EXPECT_EQ(plot.GetAnnotation(1).PenWidth(), 0);
  EXPECT_EQ(plot.CreateBitmap().Image(), picture);
}

TEST_F(PlotFiles, AFailedSaveSaysWhatItWasAndRaisesNothing) {
  const QString nowhere = folder.filePath("no/folder");
  const SignalCounter data(plot, &TPlotEvents::OnAfterSaveData), properties(plot, &TPlotEvents::OnAfterSaveProperties);
  EXPECT_TRUE(ErrorOf([&] { plot.SaveDataToFile(nowhere); }).startsWith("Error Saving Data - "));
  EXPECT_TRUE(ErrorOf([&] { plot.SaveAnnotationsToFile(nowhere); }).startsWith("Error Saving Annotations - "));
  EXPECT_TRUE(ErrorOf([&] { plot.SavePropertiesToFile(nowhere); }).startsWith("Error Saving Properties - "));
  EXPECT_TRUE(ErrorOf([&] { channel.SavePropertiesToFile(nowhere); }).startsWith("Error Saving Properties - "));
  EXPECT_EQ(data.Count + properties.Count, 0);
  EXPECT_EQ(plot.LastDataFileName() + plot.LastPropertiesFileName(), "");
}

TEST_F(XYPlotFiles, TextDataKeepsItsGapsOutOfTheStatistics) {
  Add(channel, {{1.5, 2e20}, {.X = 3, .Null = true}, {.X = 4, .Empty = true}});
  Add(second, {{7, 8}});
  const SignalCounter saved(plot, &TPlotEvents::OnAfterSaveData), loaded(plot, &TPlotEvents::OnAfterLoadData);
  plot.SaveDataToFile(path);
  // Rows go by the points' index and not by X, so 1.5 and 7 share a line. The channel with fewer
  // points leaves its cells blank, which differs from the word Empty for a point that is there but
  // empty.
  EXPECT_EQ(ReadFile(path), "A(X)\tA(Y)\tB(X)\tB(Y)\r\n1.5\t2E20\t7\t8\r\n3\tNull\t\t\r\n4\tEmpty\t\t\r\n");
  EXPECT_EQ(LoadedData(), "1.5:2e+20 3:Null 4:Empty | 7:8");

  channel.SetTitleText("");
  plot.SetDataFileColumnSeparator(ipdfcsComma);
  plot.SaveDataToFile(path);
  EXPECT_TRUE(ReadFile(path).startsWith("(X),(Y),B(X),B(Y)\r\n1.5,2E20,7,8\r\n"));
  // Just the first channel is cleared. The load adds to what is there, so the second channel then
  // holds its point twice.
  channel.Clear();
  plot.LoadDataFromFile(path);
  EXPECT_EQ(Describe(plot), "1.5:2e+20 3:Null 4:Empty | 7:8 7:8");
  // The gaps have no Y that counts. If they entered as 0, the minimum would be 0 and not 2e20.
  EXPECT_EQ(channel.RunningYMin(), 2e20);
  EXPECT_EQ(std::pair(saved.Count, loaded.Count), std::pair(2, 1));
  EXPECT_EQ(plot.LastDataFileName(), path);
}

TEST_F(PlotFiles, TextDataIsReadInBothLayoutsWithEitherDecimalMark) {
  // Files have an X column per channel or one "(X)" for all, with words and headings in any case.
  // In the second file "2" is an X without a Y, the line "3" has none either, and "5,6" belongs to
  // a third channel that the plot lacks; all are dropped. In the third the line without an X adds
  // nothing, and a blank cell skips just its own channel. An empty file is no error and adds no
  // points.
  const std::pair<const char*, const char*> cases[] = {
      {"A(X)\tA(Y)\n1,5\t2.5\t3\t4,5\n", "1.5:2.5 | 3:4.5"},
      {"A(X),A(Y)\n1,nULL,2\n3\n\n,,4,EMPTY,5,6\n", "1:Null | 4:Empty"},
      {"(x)\tA(Y)\tB(Y)\n1,5\t2\t3\n2\t4\n\t5\t6\n3\t\tnull\n", "1.5:2 2:4 | 1.5:3 3:Null"},
      {"", " | "}};
  for (const auto& [file, points] : cases) {
    SaveFile(path, file);
    EXPECT_EQ(LoadedData(), points) << file;
  }
  channel.AddXY(1, std::nan(""));
  channel.AddXY(2, -std::numeric_limits<double>::infinity());
  plot.SaveDataToFile(path);
  EXPECT_EQ(LoadedData(), "1:nan 2:-inf | ");
  const QLocale user;
  // The default locale holds for the whole process, so it is put back even if the test ends early.
  const auto restore = qScopeGuard([&] { QLocale::setDefault(user); });
  // German writes 0.25 as "0,25". The file must keep the point whatever the user's locale.
  QLocale::setDefault(QLocale::German);
  channel.AddXY(3, 0.25);
  plot.SaveDataToFile(path);
  EXPECT_TRUE(ReadFile(path).endsWith("\r\n3\t0.25\t\t\r\n")) << "a point in any locale";
  EXPECT_EQ(LoadedData(), "1:nan 2:-inf 3:0.25 | ");
}

TEST_F(PlotFiles, CompactDataHoldsXInItsFirstTwoRowsOnly) {
  Add(channel, {{1, 5}, {3, 6}, {5, 7}});
  Add(second, {{10, -1}, {10.5, -2}, {11, -3}});
  plot.SetDataFileFormat(ipdffCompactInterval);
  plot.SaveDataToFile(path);
  const QByteArray file = ReadFile(path);
  // The head takes 18 + 3 = 21 bytes. The first two rows hold X and Y for two channels, 16 bytes
  // each, the third holds two Y values, 8 bytes, and the end mark takes 4: 21 + 32 + 8 + 4 = 65.
  EXPECT_EQ(file.size(), 65);
  EXPECT_TRUE(file.startsWith("Compact Interval\r\n2\r\n" + QByteArray::fromHex("0000803f 0000a040 00002041")));
  EXPECT_EQ(LoadedData(), "1:5 3:6 5:7 | 10:-1 10.5:-2 11:-3");

  // With one channel against the file's two, the plot must still step through each row by the
  // file's own count and pass over the second channel's values.
  TTimePlot narrow;
  narrow.GetChannel(0).SetDataStyle(ipdsCompactInterval);
  narrow.LoadDataFromFile(path);
  EXPECT_EQ(Describe(narrow), "1:5 3:6 5:7");

  // Neither a gap nor a value that looks like the end mark moves or drops the points after it.
  Add(channel, {{.X = 7, .Null = true}, {9, 3e38}, {11, 8}});
  plot.SaveDataToFile(path);
  EXPECT_EQ(LoadedData(), "1:5 3:6 5:7 11:8 | 10:-1 10.5:-2 11:-3");
}

TEST_F(PlotFiles, ABadDataFileAddsNothing) {
  const auto refusal = [&](const QByteArray& bytes) {
    return Refusal(bytes, [](TPlotComponent& own, const QString& file) { own.LoadDataFromFile(file); });
  };
  for (int i = 0; i < 3; ++i) plot.AddDataArray(i, std::array{1.0, 2.0});
  plot.SetDataFileFormat(ipdffCompactInterval);
  plot.SaveDataToFile(path);
  const QByteArray good = ReadFile(path);
  // Cut inside its head or a value, a file is broken. Cut anywhere else it is what a crash leaves of a log.
  constexpr int kHead = 21, kValue = 4;
  // Starts at 16, the length of "Compact Interval" itself, so each shortened file still has that
  // text in full. Sizes that end on a whole value after the head are passed over; another test
  // loads such files.
  for (int size = 16; size < good.size(); ++size) {
    if (size >= kHead && (size - kHead) % kValue == 0) continue;
    EXPECT_EQ(refusal(good.left(size)), "Error Loading Data - Invalid Data") << size;
  }
  for (const char* count : {"\n0\r", "\n-2\r", "\n99999999999\r"})
    EXPECT_EQ(refusal(Replaced(good, "\n2\r", count)), "Error Loading Data - Invalid Data") << count;
  EXPECT_EQ(refusal("A(X),A(Y)\n5,6\n7,8..\n"), "Error Loading Data - '8..' is not a valid floating point value");
  // The second channel alone refuses an X that goes back from 5 to 4. The first would take both
  // rows, but it must be left as it was too.
  second.setProperty("AllowOutOfOrderXValues", false);
  EXPECT_EQ(refusal("(X),A(Y),B(Y)\n5,6,7\n4,6,7\n"), "Error Loading Data - New Data-Point X-Value is out of order");
}

TEST_F(PlotFiles, APipeInPlaceOfAFileIsRefusedAtOnceAndChangesNothing) {
  for (int i = 0; i < 2; ++i) plot.AddDataArray(i, std::array{1.0, 2.0});
  // Opening a pipe for reading normally waits until someone writes to it. The loads must find out
  // what kind of file it is before that, or the test would hang.
  const TUnwrittenPipe pipe(folder.filePath("pipe"));
  // The prefix names the operation, and the channel's own load adds none. Since every text starts
  // with an empty one, that case checks just the ending.
  const std::pair<QString, std::function<void()>> loads[] = {
      {"Error Loading Data - ", [&] { plot.LoadDataFromFile(pipe.Path); }},
      {"Error Loading Data - ", [&] { plot.LoadDataFromFile(pipe.Path, true); }},
      {"Error Loading Properties - ", [&] { plot.LoadPropertiesFromFile(pipe.Path); }},
      {"", [&] { channel.LoadDataFromFile(pipe.Path, true); }},
  };
  const QByteArray before = State();
  for (const auto& [prefix, load] : loads) {
    const QString error = ErrorOf(load);
    EXPECT_TRUE(error.startsWith(prefix) && error.endsWith("Not a regular file")) << error.toStdString();
  }
  EXPECT_TRUE(State() == before);
  // A log appends to a file that is there, which a pipe is not.
  plot.SetLogFileName(pipe.Path);
  EXPECT_EQ(ErrorOf([&] { plot.LogActivate(true); }), pipe.Path + ": Not a regular file");
  EXPECT_FALSE(plot.LoggingActive());
  EXPECT_FALSE(pipe.Waited());
}

TEST_F(PlotFiles, ACompactFileCutShortOrEndedInMidRowKeepsEachPairItHolds) {
  for (int i = 0; i < 3; ++i) plot.AddDataArray(i, std::array{1.0, 2.0});
  plot.SetDataFileFormat(ipdffCompactInterval);
  plot.SaveDataToFile(path);
  const QByteArray good = ReadFile(path);
  // The mark is as long as one value, four bytes, so it can stand in the place of any value in a
  // row.
  const QByteArray endMark = good.right(4);
  // After the 21 bytes of head, a row of two channels takes 16 bytes while it holds X. At 29 bytes
  // the first pair is complete. At 33 the second channel has its X but no Y, so nothing is added.
  // At 37 that pair is complete too. From byte 53 on a row holds Y values alone, so at 57 the
  // first channel has its third point and the second does not.
  const std::pair<int, const char*> cuts[] = {{21, " | "},
                                              {29, "0:1 | "},
                                              {33, "0:1 | "},
                                              {37, "0:1 | 0:2"},
                                              {49, "0:1 1:1 | 0:2"},
                                              {57, "0:1 1:1 2:1 | 0:2 1:2"},
                                              {61, "0:1 1:1 2:1 | 0:2 1:2 2:2"}};
  for (const auto& [size, points] : cuts) {
    SaveFile(path, good.left(size));
    EXPECT_EQ(LoadedData(), points) << "log cut at " << size;
    SaveFile(path, good.left(size) + endMark);
    EXPECT_EQ(LoadedData(), points) << "end mark at " << size;
  }
  // A head that claims a third channel moves the pairs along the row, and the file ends in mid-row.
  SaveFile(path, Replaced(good, "\n2\r", "\n3\r"));
  // The values after the head are read three pairs to a row. The first row gives 0:1, 0:2 and, for
  // the third channel, 1:1; the second gives 1:2 and 1:2 before the end mark. The plot has no
  // third channel, so that pair is dropped.
  EXPECT_EQ(LoadedData(), "0:1 1:2 | 0:2 1:2");
}

TEST_F(XYPlotFiles, TheTextLogWritesEachRowAsItWasAdded) {
  EXPECT_EQ(ErrorOf([&] { plot.LogDeactivate(); }), "Logging not Active");
  // A name of blanks counts as none.
  plot.SetLogFileName(" ");
  EXPECT_EQ(ErrorOf([&] { plot.LogActivate(false); }), "Log File Name not Defined");
  plot.SetLogFileName(path);
  // With `true` a log appends to a file that is there, and here there is none yet. With `false` it
  // starts a new one.
  EXPECT_THROW(plot.LogActivate(true), EFileError);
  plot.SetLogBufferSize(3);
  // The channel keeps just its latest point, so the rows of the log cannot be gathered from the
  // channel when the buffer is written; they must be kept as they were added.
  channel.SetRingBufferSize(1);
  plot.LogActivate(false);
  EXPECT_EQ(ErrorOf([&] { plot.LogActivate(false); }), "Logging Already Active");

  plot.AddDataArray(1, std::array{kNullValue, kEmptyValue});
  EXPECT_EQ(Describe(plot), "1:Null | 1:Empty");
  plot.AddDataArray(2, std::array{5.0});
  // Three values for two channels are refused, and the row with X 9 must not reach the log either.
  EXPECT_THROW(plot.AddDataArray(9, std::array{1.0, 2.0, 3.0}), EException);
  // Two rows wait in the buffer of three, so the file still holds the heading alone. The next row
  // fills the buffer and writes all three.
  EXPECT_EQ(ReadFile(path), "(X)\tA(Y)\tB(Y)\r\n");
  plot.AddDataArray(3, std::array{6.0, 7.5});
  EXPECT_EQ(ReadFile(path), "(X)\tA(Y)\tB(Y)\r\n1\tNull\tEmpty\r\n2\t5\t\r\n3\t6\t7.5\r\n");
  plot.AddDataArray(4, std::array{8.0, 9.0});
  // Clearing ends the log, which writes the waiting fourth row; the last check finds it in the
  // file.
  plot.ClearAllData();
  EXPECT_FALSE(plot.LoggingActive());

  {
    // The log is left running when this plot goes out of scope, with its one row still in the
    // buffer of ten. Destroying the plot must write it.
    TXYPlot later;
    later.SetLogFileName(path);
    later.SetLogBufferSize(10);
    later.LogActivate(true);
    later.AddDataArray(5, std::array{0.0});
  }
  EXPECT_EQ(LoadedData(), "1:Null 2:5 3:6 4:8 5:0 | 1:Empty 3:7.5 4:9");
}

TEST_F(XYPlotFiles, ALastWriteThatFailsKeepsItsRowsAndSaysSo) {
  TPlotLogFile log;
  log.Activate(path, false, "head\r\n");
  log.AddRow("1\t2\r\n");
  // The write must fail because the file is gone; it is not created anew.
  QFile::remove(path);
  EXPECT_THROW(log.Deactivate(), EFileError);
  EXPECT_FALSE(log.Active());
  // The log has ended in spite of the error, but the row is kept. A later Flush writes it once the
  // file is back, although the log is no longer active.
  EXPECT_EQ(log.BufferCount(), 1);
  SaveFile(path, "head\r\n");
  log.Flush();
  EXPECT_EQ(ReadFile(path), "head\r\n1\t2\r\n");
  EXPECT_EQ(log.BufferCount(), 0);
}

TEST_F(XYPlotFiles, ARowCutShortThatCannotBeCutBackIsFinishedByTheNextWrite) {
  // A file that may grow but never shrink, so that taking a short write back fails.
  const int descriptor = memfd_create("log", MFD_ALLOW_SEALING);
  ASSERT_GE(descriptor, 0);
  const auto close = qScopeGuard([descriptor] { ::close(descriptor); });
  ASSERT_EQ(fcntl(descriptor, F_ADD_SEALS, F_SEAL_SHRINK), 0);
  const QString log = QString("/proc/self/fd/%1").arg(descriptor);
  SaveToExisting(log, "head\r\n");
  TPlotLogFile file;
  // Started in appending mode, which leaves the head in place.
  file.Activate(log, true);
  file.AddRow("1\t2\r\n");
  file.AddRow("3\t4\r\n");
  {
    // The head fills 6 of the 8 bytes, so two bytes of the first row get in before the write
    // fails. They cannot be cut off again because of the seal.
    const auto full = LimitFileSize(8);
    EXPECT_EQ(ErrorOf([&] { file.Flush(); }), log + ": File too large");
  }
  // Neither row is complete in the file, so both still count as waiting. The next write has to go
  // on after the two bytes that are there, or they would appear twice.
  EXPECT_EQ(file.BufferCount(), 2);
  file.Flush();
  EXPECT_EQ(ReadFile(log), "head\r\n1\t2\r\n3\t4\r\n");
}

TEST_F(XYPlotFiles, AWriteCutShortLeavesWholeRowsAndLosesNone) {
  struct Log {
    const char* what;
    std::function<void()> activate;
    std::function<void(int)> addRow;
    std::function<void()> deactivate;
  };
  // Returns the action instead of running it. The format is captured by value, since the parameter
  // is gone by the time the log is activated.
  const auto plotLog = [&](TPlotDataFileFormat format) {
    return [this, format] {
      plot.SetDataFileFormat(format);
      plot.SetLogBufferSize(2);
      plot.SetLogFileName(path);
      plot.LogActivate(false);
    };
  };
  const auto addToPlot = [&](int k) { plot.AddDataArray(k, std::array{k + 0.5, 10.0 * k}); };
  const Log logs[] = {{"channel",
                       [&] {
                         channel.SetLogFileName(path);
                         channel.LogActivate(false);
                       },
                       [&](int k) { channel.AddXY(k, k + 0.5); }, [&] { channel.LogDeactivate(); }},
                      {"plot, text", plotLog(ipdffText), addToPlot, [&] { plot.LogDeactivate(); }},
                      {"plot, compact", plotLog(ipdffCompactInterval), addToPlot, [&] { plot.LogDeactivate(); }}};
  constexpr int kRows = 6;
  for (const Log& log : logs) {
    SCOPED_TRACE(log.what);
    // What the rows write where there is room, and the sizes at which the file holds whole rows.
    plot.ClearAllData();
    log.activate();
    // The first size is that of the file before any row. With a buffer of two rows the size does
    // not change at each row, and the set keeps each size once.
    std::set<qint64> wholeRows{ReadFile(path).size()};
    for (int k = 0; k < kRows; ++k) {
      log.addRow(k);
      wholeRows.insert(ReadFile(path).size());
    }
    log.deactivate();
    const QByteArray complete = ReadFile(path);

    // Tries every limit from just the head up to one byte less than the complete file, so that the
    // failure falls on each possible byte.
    for (qint64 room = *wholeRows.begin(); room < complete.size(); ++room) {
      SCOPED_TRACE(testing::Message() << "room for " << room << " bytes");
      plot.ClearAllData();
      log.activate();
      QStringList errors;
      {
        const auto full = LimitFileSize(room);
        for (int k = 0; k < kRows; ++k) {
          // Errors are gathered and not asserted, because whether a row fails depends on the room
          // and the buffer. The point must be in the channel either way.
          errors << ErrorOf([&] { log.addRow(k); });
          const QByteArray now = ReadFile(path);
          // At any time the file must end where a row ends and agree with the start of the
          // complete one, so a partly written row has to be taken back at once.
          ASSERT_TRUE(wholeRows.contains(now.size()) && complete.startsWith(now)) << "after row " << k;
          ASSERT_EQ(channel.Count(), k + 1);
        }
      }
      // ErrorOf answers this text where nothing was thrown. What remains are the real errors, and
      // since the room is always too small there must be at least one.
      errors.removeAll("(no exception)");
      ASSERT_THAT(errors, testing::Not(testing::IsEmpty()));
      EXPECT_EQ(errors.front(), path + ": File too large");
      // The limit is lifted by now, so ending the log must deliver all that is still waiting.
      log.deactivate();
      ASSERT_EQ(ReadFile(path), complete);
    }
  }
}

TEST_F(XYPlotFiles, ALogWhoseFolderVanishedEndsAtTheNextLoadAndBlocksNoLaterOne) {
  const QString logFolder = folder.filePath("logs"), channelData = folder.filePath("channel");
  SaveFile(channelData, "7\t8\r\n");
  SaveFile(path, "(X)\tA(Y)\tB(Y)\r\n7\t8\t9\r\n");
  // Works on a channel as well as on a plot. The buffer of ten keeps the added row in memory, so
  // the loss of the folder is not noticed before the log is closed.
  const auto vanish = [&](auto& logging, const auto& add) {
    QDir().mkpath(logFolder);
    logging.SetLogBufferSize(10);
    logging.SetLogFileName(logFolder + "/log");
    logging.LogActivate(false);
    add();
    QDir(logFolder).removeRecursively();
  };

  vanish(channel, [&] { channel.AddXY(1, 2); });
  const QString lost = logFolder + "/log: No such file or directory";
  EXPECT_EQ(ErrorOf([&] { channel.LoadDataFromFile(channelData, false); }), lost);
  EXPECT_FALSE(channel.LoggingActive());
  // The failed attempt has ended the log but loaded nothing. The same load now goes through and
  // adds to the point that was there.
  channel.LoadDataFromFile(channelData, false);
  EXPECT_EQ(Describe(channel), "1:2 7:8");

  vanish(plot, [&] { plot.AddDataArray(1, std::array{2.0, 3.0}); });
  EXPECT_EQ(ErrorOf([&] { plot.LoadDataFromFile(path, true); }), "Error Loading Data - " + lost);
  EXPECT_FALSE(plot.LoggingActive());
  plot.LoadDataFromFile(path, true);
  EXPECT_EQ(Describe(plot), "7:8 | 7:9");
}

/// The plot and its three channels each log one row into a folder of its own, which `Break` removes.
struct BrokenLogs : XYPlotFiles {
  BrokenLogs() { third.SetTitleText("C"); }
  // Number 0 is the plot's own log, and 1 to 3 are those of the channels 0 to 2.
  QString FolderOf(int log) const { return folder.filePath("logs" + QString::number(log)); }
  /// Starts all four logs afresh and adds one row; answers the error that log `broken` gives once its folder is gone.
  QString Break(int broken) {
    const std::array<std::function<void()>, 4> starts = {
        [&] { plot.LogActivate(false); }, [&] { channel.LogActivate(false); }, [&] { second.LogActivate(false); },
        [&] { third.LogActivate(false); }};
    // Ends the logs of an earlier call, which must happen before their names are set. One of them
    // may still be broken, and its error is of no interest here.
    IgnoringErrors([&] { plot.ClearAllData(); });
    // With room for ten rows, the single row waits in memory in all four logs, and the broken one
    // fails only when it is closed.
    plot.SetLogBufferSize(10);
    plot.SetLogFileName(FolderOf(0) + "/log");
    for (int i = 1; i < 4; ++i) {
      TPlotChannelCustom& logging = plot.GetChannel(i - 1);
      logging.SetLogBufferSize(10);
      logging.SetLogFileName(FolderOf(i) + "/log");
    }
    for (int i = 0; i < 4; ++i) {
      QDir(FolderOf(i)).removeRecursively();
      QDir().mkpath(FolderOf(i));
      starts[i]();
    }
    plot.AddDataArray(1, std::array{2.0, 3.0, 4.0});
    QDir(FolderOf(broken)).removeRecursively();
    return FolderOf(broken) + "/log: No such file or directory";
  }
  std::array<bool, 4> Active() const {
    return {plot.LoggingActive(), channel.LoggingActive(), second.LoggingActive(), third.LoggingActive()};
  }
  /// Whether each log that can still be written holds its row.
  void ExpectRowsWrittenBesides(int broken) const {
    // The plot's log has a heading and one column per channel; a channel's log has no heading and
    // just its own X and Y.
    const QByteArray rows[] = {"(X)\tA(Y)\tB(Y)\tC(Y)\r\n1\t2\t3\t4\r\n", "1\t2\r\n", "1\t3\r\n", "1\t4\r\n"};
    for (int i = 0; i < 4; ++i)
      if (i != broken) {
        EXPECT_EQ(ReadFile(FolderOf(i) + "/log"), rows[i]) << "log " << i;
      }
  }

  // Added before the constructor's body runs, as that sets its title.
  TPlotChannelCustom& third = plot.GetChannel(plot.AddChannel());
};

TEST_F(BrokenLogs, ClearingEndsEveryLogAndClearsEveryChannelThenSaysWhatWasLost) {
  for (int broken = 0; broken < 4; ++broken) {
    SCOPED_TRACE(testing::Message() << "log " << broken << " broken");
    const QString lost = Break(broken);
    EXPECT_EQ(ErrorOf([&] { plot.ClearAllData(); }), lost);
    // The three channels are all empty, also when the error came from the first log that was
    // closed.
    EXPECT_EQ(Describe(plot), " |  | ");
    EXPECT_EQ(Active(), (std::array{false, false, false, false}));
    ExpectRowsWrittenBesides(broken);
  }
  // The same for one channel alone, and for deleting all its points.
  for (const bool all : {false, true}) {
    // Log 2 belongs to `second`, the channel that is then emptied in one of the two ways.
    Break(2);
    EXPECT_THROW(all ? second.DeletePoints(second.Count()) : second.Clear(), EFileError);
    EXPECT_EQ(Describe(second), "");
    EXPECT_FALSE(second.LoggingActive());
  }
}

TEST_F(BrokenLogs, ALoadThatClearsFirstLoadsTheFileOrLeavesThePlotAsItWas) {
  SaveFile(path, "(X)\tA(Y)\tB(Y)\tC(Y)\r\n7\t8\t9\t10\r\n");
  for (int broken = 0; broken < 4; ++broken) {
    SCOPED_TRACE(testing::Message() << "log " << broken << " broken");
    const QString lost = Break(broken);
    EXPECT_EQ(ErrorOf([&] { plot.LoadDataFromFile(path, true); }), "Error Loading Data - " + lost);
    // The load meant to clear first, but the error comes before anything is cleared or loaded.
    EXPECT_EQ(Describe(plot), "1:2 | 1:3 | 1:4");
    EXPECT_FALSE(Active()[broken]) << "so that it blocks no later load";
    ExpectRowsWrittenBesides(broken);
    // The same load again, now without the log that could not be closed, replaces the points and
    // ends the logs that still ran.
    plot.LoadDataFromFile(path, true);
    EXPECT_EQ(Describe(plot), "7:8 | 7:9 | 7:10");
    EXPECT_EQ(Active(), (std::array{false, false, false, false}));
  }
}

TEST_F(XYPlotFiles, APointWhoseLogWriteFailsIsStoredCountedAndTracked) {
  const QString logFolder = folder.filePath("logs");
  QDir().mkpath(logFolder);
  x.SetTrackingEnabled(true);
  channel.SetLogFileName(logFolder + "/log");
  channel.LogActivate(false);
  QDir(logFolder).removeRecursively();
  // No buffer size has been set, and the point's row is written at once, so the error comes out of
  // this very call.
  EXPECT_THROW(channel.AddXY(500, 60), EFileError);
  EXPECT_EQ(Describe(channel), "500:60");
  EXPECT_EQ(channel.RunningXMax(), 500);
  EXPECT_TRUE(x.Min() <= 500 && x.Max() >= 500) << x.Min() << " to " << x.Max();

  // The other points of a row still go in, and the plot's own log gets the row.
  plot.SetLogFileName(path);
  plot.LogActivate(false);
  EXPECT_THROW(plot.AddDataArray(600, std::array{1.0, 2.0}), EFileError);
  // The outer index is the channel and the inner one the row. The first argument is the step in X,
  // so the rows go on from 600 to 601 and 602.
  EXPECT_THROW(plot.AddDataArray(1, std::vector<std::vector<double>>{{3, 4}, {5, 6}}), EFileError);
  EXPECT_EQ(Describe(plot), "500:60 600:1 601:3 602:4 | 600:2 601:5 602:6");
  plot.LogDeactivate();
  EXPECT_EQ(ReadFile(path), "(X)\tA(Y)\tB(Y)\r\n600\t1\t2\r\n601\t3\t5\r\n602\t4\t6\r\n");
}

TEST_F(XYPlotFiles, APointThatFailsStopsNoOtherPointOfARowOrAFile) {
  // A handler of the axis that refuses the first move, which the first point of a row makes.
  x.SetTrackingEnabled(true);
  // The exchange sets the flag and answers its old value, so the handler throws once and then lets
  // everything pass until the flag is set back.
  bool refused = false;
  QObject::connect(&plot, &TPlotEvents::OnXAxisMinChange, &listener, [&] {
    if (!std::exchange(refused, true)) throw EException("refused");
  });
  plot.SetLogFileName(path);
  plot.LogActivate(false);
  // The error reaches the caller, but only after the second channel and the log have had their
  // share of the row.
  EXPECT_EQ(ErrorOf([&] { plot.AddDataArray(500, std::array{1.0, 2.0}); }), "refused");
  EXPECT_EQ(Describe(plot), "500:1 | 500:2");
  plot.LogDeactivate();
  EXPECT_EQ(ReadFile(path), "(X)\tA(Y)\tB(Y)\r\n500\t1\t2\r\n");

  // A channel's log that cannot be written stops no point of a file that the plot loads.
  const QString logFolder = folder.filePath("logs"), data = folder.filePath("data");
  SaveFile(data, "(X)\tA(Y)\tB(Y)\r\n7\t8\t9\r\n10\t11\t12\r\n");
  QDir().mkpath(logFolder);
  channel.SetLogFileName(logFolder + "/log");
  channel.LogActivate(false);
  QDir(logFolder).removeRecursively();
  EXPECT_EQ(ErrorOf([&] { plot.LoadDataFromFile(data, false); }),
            "Error Loading Data - " + logFolder + "/log: No such file or directory");
  EXPECT_EQ(Describe(plot), "500:1 7:8 10:11 | 500:2 7:9 10:12");

  // Nor does a handler that refuses a point of a file that a channel loads.
  SaveFile(data, "-300\t1\r\n-200\t2\r\n");
  // Lets the handler refuse once more. The points at -300 and -200 lie below the axis's present
  // range, so loading them moves it again.
  refused = false;
  EXPECT_EQ(ErrorOf([&] { second.LoadDataFromFile(data, true); }), "refused");
  EXPECT_EQ(Describe(second), "-300:1 -200:2");
}

TEST_F(XYPlotFiles, ALogHoldsThePointsThatATrackingHandlerAddsAfterThePointThatItTracks) {
  // The first move of the X axis adds a point of its own, which the channel holds after the point that moved it.
  const std::pair<const char*, std::function<void(double, double)>> adds[] = {
      {"the channel's log", [&](double x, double y) { channel.AddXY(x, y); }},
      {"the plot's log", [&](double x, double y) { plot.AddDataArray(x, std::array{y}); }},
  };
  x.SetTrackingEnabled(true);
  for (const auto& [name, add] : adds) {
    SCOPED_TRACE(name);
    const bool ofChannel = name == std::string("the channel's log");
    plot.ClearAllData();
    // Both rounds must start with 0 to 100 in view, so that 5 moves nothing and 500 does.
    x.SetMinSpan(0, 100);
    // The log appends to this empty file, and the rows expected below therefore have no heading,
    // for the plot's log either.
    SaveFile(path, {});
    ofChannel ? channel.SetLogFileName(path) : plot.SetLogFileName(path);
    ofChannel ? channel.LogActivate(true) : plot.LogActivate(true);
    add(5, 5);
    bool added = false;
    // The connection lasts as long as this object, one round, so the handler of the first round
    // does not act in the second.
    QObject listening;
    QObject::connect(&plot, &TPlotEvents::OnXAxisMinSpanChange, &listening, [&, add = add] {
      // The added point moves the axis as well and raises the event again. Without the flag the
      // handler would call itself without end.
      if (!std::exchange(added, true)) add(1000, 7);
    });
    add(500, 50);
    EXPECT_EQ(Describe(channel), QString("5:5 500:50 1000:7"));
    ofChannel ? channel.LogDeactivate() : plot.LogDeactivate();
    EXPECT_EQ(ReadFile(path),
              QByteArray(ofChannel ? "5\t5\r\n500\t50\r\n1000\t7\r\n" : "5\t5\t\r\n500\t50\t\r\n1000\t7\t\r\n"))
        << "as the channel holds them";
  }
}

TEST_F(XYPlotFiles, RowsGoOnIntoTheChannelsThatATrackingHandlerLeaves) {
  // The second row moves the X axis, whose handler deletes the first channel.
  x.SetTrackingEnabled(true);
  QObject::connect(&plot, &TPlotEvents::OnXAxisSpanChange, &listener, [&] {
    // Asks for two channels so that just one is deleted, though the axis may move again at later
    // rows.
    if (plot.ChannelCount() == 2) plot.DeleteChannel(0);
  });
  plot.SetLogFileName(path);
  plot.LogActivate(false);
  EXPECT_EQ(ErrorOf([&] {
              plot.AddDataArray(200, std::vector<std::vector<double>>{{1, 2, 3}, {10, 20, 30}});
            }),
            "(no exception)");
  EXPECT_EQ(Describe(plot), QString("0:10 200:20 400:30")) << "the second channel takes every row";
  plot.LogDeactivate();
  // The first channel had taken its 2 before the handler deleted it, so the second row is
  // complete. In the third its cell is blank, and 30 stays in the column of B.
  EXPECT_EQ(ReadFile(path), QByteArray("(X)\tA(Y)\tB(Y)\r\n0\t1\t10\r\n200\t2\t20\r\n400\t\t30\r\n"))
      << "each column stays in its place";
}

TEST_F(PlotFiles, EachAddOfManyPointsAddsThemAllWhenTheLogFailsAndNoneWhenTheOrderIsRefused) {
  const QString logFolder = folder.filePath("logs");
  const TPlotDataPoint source[] = {{1, 4}, {2, 5}, {3, 6}};
  const std::pair<const char*, std::function<void()>> adds[] = {
      {"AddXYArrays",
       [&] {
         channel.AddXYArrays(std::array{1.0, 2.0, 3.0}, std::array{4.0, 5.0, 6.0});
       }},
      {"AddXYArray",
       [&] {
         channel.AddXYArray(std::array<TDoublePoint, 3>{{{1, 4}, {2, 5}, {3, 6}}});
       }},
      {"AddYArray",
       [&] {
         channel.AddYArray(1, std::array{4.0, 5.0, 6.0});
       }},
      {"TransferChannelData", [&] { plot.TransferChannelData(1, 0, 0, 2); }}};
  for (const auto& [what, add] : adds) {
    SCOPED_TRACE(what);
    // Also ends the broken log of the round before, whose error does not matter here. It empties
    // the source channel too, which is why that is filled again.
    IgnoringErrors([&] { plot.ClearAllData(); });
    Add(second, {std::begin(source), std::end(source)});
    // The second point fills the buffer, and its write fails.
    QDir().mkpath(logFolder);
    channel.SetLogBufferSize(2);
    channel.SetLogFileName(logFolder + "/log");
    channel.LogActivate(false);
    QDir(logFolder).removeRecursively();
    EXPECT_EQ(ErrorOf(add), logFolder + "/log: No such file or directory");
    // AddYArray gets no X values: it counts from 0 in steps of its first argument, here 1.
    EXPECT_EQ(Describe(channel), std::string_view(what) == "AddYArray" ? "0:4 1:5 2:6" : "1:4 2:5 3:6");
  }

  IgnoringErrors([&] { plot.ClearAllData(); });
  channel.SetAllowOutOfOrderXValues(false);
  Add(channel, {{10, 0}, {20, 0}});
  // 30 would fit after 20, but 25 does not fit after 30. The whole transfer must be refused before
  // its first point goes in.
  Add(second, {{30, 1}, {25, 2}});
  EXPECT_EQ(ErrorOf([&] { plot.TransferChannelData(1, 0, 0, 1); }), "New Data-Point X-Value is out of order");
  EXPECT_EQ(Describe(channel), "10:0 20:0");
}

TEST_F(PlotFiles, ACompactLogWhoseHeadCannotBeReadIsNotTakenUp) {
  plot.SetDataFileFormat(ipdffCompactInterval);
  plot.SetLogFileName(path);
  // The type line is there, but the line with the number of channels is missing, so the log could
  // not tell how its rows are laid out.
  SaveFile(path, "Compact Interval\r\n");
  EXPECT_EQ(ErrorOf([&] { plot.LogActivate(true); }), "Invalid Data");
  EXPECT_FALSE(plot.LoggingActive());
}

TEST_F(XYPlotFiles, ASaveCutShortLeavesTheOldFileAndClaimsNothing) {
  Add(channel, {{1, 2.5}, {.X = 3, .Null = true}});
  second.AddXY(4, 5);
  plot.AddAnnotation();
  int saved = 0;
  for (const auto event : {&TPlotEvents::OnAfterSaveData, &TPlotEvents::OnAfterSaveProperties})
    QObject::connect(&plot, event, &listener, [&] { ++saved; });
  using TSave = std::function<void(const QString&)>;
  const std::pair<const char*, TSave> saves[] = {
      {"properties", [&](const QString& file) { plot.SavePropertiesToFile(file); }},
      {"annotations", [&](const QString& file) { plot.SaveAnnotationsToFile(file); }},
      {"text data", [&](const QString& file) { plot.SaveDataToFile(file); }},
      {"compact data",
       [&](const QString& file) {
         plot.SetDataFileFormat(ipdffCompactInterval);
         // The format goes back to text even when the save throws. Otherwise the state would
         // differ from before, and the cases after this one would start with the wrong format.
         const auto text = qScopeGuard([&] { plot.SetDataFileFormat(ipdffText); });
         plot.SaveDataToFile(file);
       }},
      {"translations", [&](const QString& file) { plot.SaveTranslationsToFile(file); }},
      {"channel properties", [&](const QString& file) { channel.SavePropertiesToFile(file); }},
      {"channel data", [&](const QString& file) { channel.SaveDataToFile(file); }},
      {"bitmap", [&](const QString& file) { plot.SaveImageToBitmap(file); }},
      {"metafile", [&](const QString& file) { plot.SaveImageToMetaFile(file); }},
      {"JPEG", [&](const QString& file) { plot.SaveImageToJPEG(file, 80, false); }},
      {"PNG", [&](const QString& file) { plot.SaveImageToPNG(file, 5); }}};
  plot.AddTranslation("Edit...", "Bearbeiten...");
  // A first save without a limit tells how long the complete file is. It is removed again, because
  // the folder must later hold nothing but the old file.
  const QString roomy = folder.filePath("roomy");
  for (const auto& [what, save] : saves) {
    SCOPED_TRACE(what);
    save(roomy);
    const qint64 size = ReadFile(roomy).size();
    QFile::remove(roomy);
    // The save without a limit may have raised an event, which must not count for the failing
    // ones.
    saved = 0;
    for (const qint64 room : {qint64{0}, size / 2, size - 1}) {
      SCOPED_TRACE(room);
      SaveFile(path, "old");
      const QByteArray before = State();
      QString error;
      {
        // The limit covers the save alone. The old file is written before it.
        const auto full = LimitFileSize(room);
        error = ErrorOf([&] { save(path); });
      }
      EXPECT_TRUE(error.endsWith(QString("Cannot write file \"%1\". File too large").arg(path))) << error.toStdString();
      EXPECT_EQ(ReadFile(path), "old");
      // Hidden files are listed too, so that a temporary file left behind by the failed save would
      // be found.
      EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
      EXPECT_TRUE(State() == before);
      EXPECT_EQ(saved, 0);
    }
  }
}

TEST_F(PlotFiles, TheCompactLogBeginsWithXWhateverTheChannelsHold) {
  using TRows = std::vector<std::vector<double>>;
  // The first argument is the step in X, and the rows of an empty plot start at 0.
  plot.AddDataArray(0.5, TRows{{1, 2, 3}, {4, 5, 6}});
  EXPECT_EQ(Describe(plot), "0:1 0.5:2 1:3 | 0:4 0.5:5 1:6");
  EXPECT_EQ(ErrorOf([&] { plot.AddDataArray(1, TRows{{1, 2}, {3}}); }), "Data Array must be 1 or 2 Dimensions");

  plot.SetDataFileFormat(ipdffCompactInterval);
  plot.SetLogFileName(path);
  // The channels already hold three points each, but the log is new, so its own first two rows
  // must carry X.
  plot.LogActivate(false);
  plot.AddDataArray(2, std::array{7.0});
  plot.LogDeactivate();
  plot.LogActivate(true);
  plot.AddDataArray(3, std::array{kNullValue, 8.0});
  plot.AddDataArray(1, TRows{{9, 10}, {11, 12}});
  // Two rows with X and Y for two channels take four values each, and the two rows of the last
  // call take two each. At 4 bytes a value this makes 48 after the 21 of the head. The second
  // session must count the first one's row, or its rows would have X too often.
  EXPECT_EQ(ReadFile(path).size(), 21 + 4 * (4 + 4 + 2 + 2));
  EXPECT_EQ(LoadedData(), "2:7 3:0 4:9 5:10 | 3:8 4:11 5:12");
}

TEST_F(XYPlotFiles, RowsThatALogCouldNotWriteNeverGoIntoTheNextLog) {
  const QString oldFolder = folder.filePath("old"), oldLog = oldFolder + "/log";
  for (const TPlotDataFileFormat format : {ipdffText, ipdffCompactInterval})
    for (const bool restored : {false, true}) {
      SCOPED_TRACE(testing::Message() << "format " << format << (restored ? ", folder restored" : ""));
      QDir().mkpath(oldFolder);
      plot.SetDataFileFormat(format);
      plot.SetLogBufferSize(10);
      plot.SetLogFileName(oldLog);
      plot.LogActivate(false);
      // What the log writes on being started. Putting it back later stands for the folder being
      // restored with the file as it was.
      const QByteArray header = ReadFile(oldLog);
      plot.AddDataArray(1, std::array{2.0, 3.0});
      QDir(oldFolder).removeRecursively();
      EXPECT_THROW(plot.LogDeactivate(), EFileError);
      if (restored) {
        QDir().mkpath(oldFolder);
        SaveFile(oldLog, header);
      }

      plot.SetLogFileName(path);
      // Starting the next log settles the rows that the old one still holds: they go into the old
      // file if it is back, and otherwise nowhere.
      plot.LogActivate(false);
      plot.AddDataArray(5, std::array{6.0, 7.0});
      plot.LogDeactivate();
      EXPECT_EQ(LoadedData(), "5:6 | 5:7");
      EXPECT_EQ(QFile::exists(oldLog), restored);
      if (restored) {
        // Removed first because QFile::rename does not overwrite a file, and LoadedData reads from
        // `path`.
        QFile::remove(path);
        QFile::rename(oldLog, path);
        EXPECT_EQ(LoadedData(), "1:2 | 1:3");
      }
    }
}

TEST_F(XYPlotFiles, ACompactLogTakenUpAgainCountsTheRowsThatItsLastSessionLeft) {
  const QString logFolder = folder.filePath("logs"), log = logFolder + "/log";
  QDir().mkpath(logFolder);
  plot.SetDataFileFormat(ipdffCompactInterval);
  plot.SetLogBufferSize(10);
  plot.SetLogFileName(log);
  plot.LogActivate(false);
  const QByteArray header = ReadFile(log);
  plot.AddDataArray(1, std::array{2.0, 3.0});
  plot.AddDataArray(4, std::array{5.0, 6.0});
  QDir(logFolder).removeRecursively();
  EXPECT_THROW(plot.LogDeactivate(), EFileError);
  QDir().mkpath(logFolder);
  // The file is back with its head alone, while the two rows of the last session still wait in
  // memory.
  SaveFile(log, header);

  plot.LogActivate(true);
  // This is the third row, so it holds just its two Y values, and its X follows from the first
  // two: 4 + 3 = 7. If the waiting rows were not counted, it would be written with X.
  plot.AddDataArray(7, std::array{8.0, 9.0});
  plot.LogDeactivate();
  QFile::rename(log, path);
  EXPECT_EQ(LoadedData(), "1:2 4:5 7:8 | 1:3 4:6 7:9");
}

TEST_F(XYPlotFiles, AChannelLogThatFailedToCloseNeitherBlocksLoadsNorLeaksIntoTheNextLog) {
  const QString oldFolder = folder.filePath("old"), oldLog = oldFolder + "/log", newLog = folder.filePath("new");
  SaveFile(path, "7,8\r\n");
  for (const bool restored : {false, true}) {
    SCOPED_TRACE(restored ? "folder restored" : "folder gone");
    channel.Clear();
    QDir().mkpath(oldFolder);
    channel.SetLogBufferSize(10);
    channel.SetLogFileName(oldLog);
    channel.LogActivate(false);
    channel.AddXY(1, 2);
    QDir(oldFolder).removeRecursively();
    EXPECT_THROW(channel.LogDeactivate(), EFileError);

    // The log has ended, though its row is still unwritten, so neither this load nor the smaller
    // buffer and the point after it may fail on account of that row.
    channel.LoadDataFromFile(path, false);
    channel.SetLogBufferSize(0);
    channel.AddXY(3, 4);
    EXPECT_EQ(Describe(channel), "1:2 7:8 3:4");

    if (restored) {
      QDir().mkpath(oldFolder);
      // A channel's log has no heading, so an empty file is what it began with.
      SaveFile(oldLog, {});
    }
    channel.SetLogFileName(newLog);
    channel.LogActivate(false);
    channel.AddXY(5, 6);
    channel.LogDeactivate();
    // The point 1, 2 of the old log must not appear here, nor 3, 4, which was added while no log
    // ran.
    EXPECT_EQ(ReadFile(newLog), "5\t6\r\n");
    EXPECT_EQ(QFile::exists(oldLog), restored);
    if (restored) {
      EXPECT_EQ(ReadFile(oldLog), "1\t2\r\n");
    }
  }
}

TEST_F(PlotFiles, AChannelTakesThePropertiesOfASoundFileButNotItsName) {
  channel.SetColor(clLime);
  channel.SetInterpolationStyle(ipistRational);
  channel.SavePropertiesToFile(path);
  const QByteArray good = ReadFile(path);
  EXPECT_TRUE(good.startsWith("File Type = Plot Channel Config\r\nChannel."));
  second.AddXY(1, 2);
  const QByteArray before = State();
  // The first file has lost its type line. In the second a sound line comes before the bad one,
  // and that sound line must not take effect either.
  const std::pair<QByteArray, QString> cases[] = {
      {good.mid(good.indexOf('\n') + 1), "Incompatible Plot Channel Configuration File Type"},
      {good + "Channel.DataStyle = 1\r\nChannel.BarWidth = wide\r\n", "'wide' is not a valid floating point value"}};
  for (const auto& [bytes, reason] : cases) {
    SaveFile(path, bytes);
    EXPECT_EQ(ErrorOf([&] { second.LoadPropertiesFromFile(path); }), "Error Loading Properties - " + reason);
    EXPECT_TRUE(State() == before);
  }

  SaveFile(path, good);
  second.LoadPropertiesFromFile(path);
  EXPECT_EQ(second.Color(), clLime);
  EXPECT_EQ(plot.GetChannel(1).InterpolationStyle(), ipistRational);
  // The file was saved from the other channel, and taking its name would leave two channels with
  // the same one.
  EXPECT_EQ(second.Name(), "Channel 2");
  EXPECT_EQ(Describe(second), "1:2");
}

TEST_F(PlotFiles, AChannelsTagComesBackFromBothPropertiesFilesAsItsTextReads) {
  // The type belongs to the comparison, as the number 7 and the text "7" would otherwise look the
  // same.
  const auto described = [](const QVariant& value) { return QString(value.typeName()) + ' ' + value.toString(); };
  // Each file is loaded into a channel that holds the tag before, so an empty one must take the place of "Untagged".
  const QVariant tags[] = {qlonglong{7}, 2.5, QString("two\r\nlines"), true, QString("Untagged"), {}};
  for (const QVariant& tag : tags) {
    SCOPED_TRACE(described(tag).toStdString());
    channel.SetTag(tag);
    plot.SavePropertiesToFile(path);
    TTimePlot copy;
    copy.LoadPropertiesFromFile(path);
    EXPECT_EQ(described(copy.GetChannel(0).Tag()), described(tag));
    channel.SavePropertiesToFile(path);
    second.LoadPropertiesFromFile(path);
    EXPECT_EQ(described(second.Tag()), described(tag));
  }
  // The last tag is the empty one, and `path` still holds the channel file written for it.
  EXPECT_FALSE(ReadFile(path).contains("Tag")) << "nothing to write";
}

TEST_F(PlotFiles, ATimeChannelWritesItsOwnPropertiesBeforeItsOPCSettingsAndReadsEitherOrder) {
  QStringList names;
  for (const TProperty& property : TProperty::Of(channel)) names.append(property.Name());
  // Cuts off all properties before BarBrushStyle, so the comparison covers that one and everything
  // after it, in order.
  names = names.mid(names.indexOf("BarBrushStyle"));
  EXPECT_EQ(names.join(' ').toStdString(),
            "BarBrushStyle OPCGroupName OPCComputerName OPCServerName OPCItemName OPCItem2Name OPCUpdateRate OPCScalar "
            "OPCOffset OPCScalar2 OPCOffset2 OPCAutoConnect OPCXValueSource");

  channel.SetFastDrawEnabled(false);
  channel.SetOPCGroupName("Levels");
  channel.SetOPCServerName("Desk");
  channel.SetOPCScalar2(0.5);
  channel.SetOPCAutoConnect(false);
  plot.SavePropertiesToFile(path);
  QStringList lines = ReadLines(path);
  const auto at = [&](const QString& name) {
    // The pattern must fit a whole line. The answer is -1 if there is none, which would let a
    // comparison of positions pass for a line that is missing on the left.
    return lines.indexOf(QRegularExpression("Channel0\\." + name + " = .*"));
  };
  EXPECT_LT(at("BarBrushStyle"), at("OPCGroupName"));
  EXPECT_LT(at("OPCGroupName"), at("OPCComputerName"));

  // As files were written before: the shared OPC settings first, then the channel's own, then the group and source.
  const qsizetype first = at("OPCComputerName"), count = at("OPCAutoConnect") - first + 1;
  const QStringList shared = lines.mid(first, count);
  lines.remove(first, count);
  // Looked up after the block has been removed, since that shifts the lines behind it. The block
  // then goes in front of this line in its own order.
  const qsizetype own = at("FastDrawEnabled");
  for (qsizetype i = 0; i < count; ++i) lines.insert(own + i, shared[i]);
  ASSERT_LT(at("OPCAutoConnect"), at("FastDrawEnabled"));
  SaveLines(path, lines);
  TTimePlot copy;
  copy.LoadPropertiesFromFile(path);
  const TPlotChannel& loaded = copy.GetChannel(0);
  EXPECT_FALSE(loaded.FastDrawEnabled());
  EXPECT_EQ(loaded.OPCGroupName() + loaded.OPCServerName(), "LevelsDesk");
  EXPECT_EQ(loaded.OPCScalar2(), 0.5);
  EXPECT_FALSE(loaded.OPCAutoConnect());
}

// Unlike the plot's data file, a channel's leaves an empty point out altogether and has no
// heading. It uses the separator that is set on the plot.
TEST_F(PlotFiles, AChannelsDataFileOmitsEmptyPointsAndLoadsWholeOrNotAtAll) {
  Add(channel, {{1, 2.5}, {.X = 3, .Null = true}, {.X = 4, .Empty = true}});
  plot.SetDataFileColumnSeparator(ipdfcsComma);
  channel.SaveDataToFile(path);
  EXPECT_EQ(ReadFile(path), "1,2.5\r\n3,Null\r\n");
  second.AddXY(0, 9);
  second.LoadDataFromFile(path, false);
  EXPECT_EQ(Describe(second), "0:9 1:2.5 3:Null");

  const QString log = folder.filePath("log");
  second.SetLogFileName(log);
  second.SetLogBufferSize(10);
  second.LogActivate(false);
  second.AddXY(5, 6);
  // The first file has a sound row before the bad one, and the second has more cells than one
  // point needs. Both loads ask for clearing first, which must wait until the file has been read.
  for (const char* bad : {"1,2\n3,x\n", "1,5,2,5\n"}) {
    SaveFile(path, bad);
    EXPECT_THROW(second.LoadDataFromFile(path, true), EConvertError) << bad;
  }
  EXPECT_EQ(Describe(second), "0:9 1:2.5 3:Null 5:6");
  EXPECT_TRUE(second.LoggingActive());

  // With a tab between the cells, a comma is the decimal mark. A line without a separator is
  // passed over and is no error.
  SaveFile(path, "1,5\t2,5\nno separator\n4\tNULL\n");
  second.LoadDataFromFile(path, true);
  EXPECT_EQ(Describe(second), "1.5:2.5 4:Null");
  EXPECT_FALSE(second.LoggingActive());
  // Clearing ended the log and so wrote the row that was waiting in its buffer, with the plot's
  // comma between the values.
  EXPECT_EQ(ReadFile(log), "5,6\r\n");
}

}  // namespace
