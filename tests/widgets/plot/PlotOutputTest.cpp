/*
 * Checks what a plot hands to the world outside its widget: saved files, clipboard data, a
 * replayable picture, printed pages and the print preview. Each fixture builds on the one before:
 * PlotOutput draws a curve, PlotPrinting sends the printer's output to a PDF that is read back as
 * bitmaps, and PlotPreview works the modal preview and its settings. A modal dialog blocks the
 * call that opens it, so tests prepare an action with When first, hold its result in a local, and
 * then make the call. Many tests compare the plot before and after, since output changes its
 * layout, range and tool bars for a while.
 */
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

#include "PlotFixture.h"
#include "platform/Files.h"
#include "widgets/plot/editor/controls/EditorButton.h"
#include "widgets/plot/editor/controls/EditorChoices.h"
#include "widgets/plot/editor/controls/EditorEdit.h"
#include "widgets/plot/output/PlotPreview.h"

namespace {

constexpr double kJpegLoss = 4;  // it keeps colours at half the resolution, which blurs thin lines

/// The mean distance of the colour channels, from 0 to 255.
double Difference(const QImage& a, const QImage& b) {
  // A file that failed to decode gives a null image; answering the largest distance makes it fail
  // the tolerances used here instead of passing as equal.
  if (a.size() != b.size() || a.isNull()) return 255;
  // One common format with four bytes to a pixel leaves no padding at the row ends, so a single
  // loop over the bytes compares like with like.
  const QImage left = a.convertToFormat(QImage::Format_RGB32), right = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (qsizetype i = 0; i < left.sizeInBytes(); ++i) sum += std::abs(left.constBits()[i] - right.constBits()[i]);
  return sum / left.sizeInBytes();
}

/// The rectangle around all pixels of a colour.
TRect Extent(const TBitmap& picture, TColor color) {
  // Starts as a null rectangle, which a union ignores; if the colour is nowhere in the picture the
  // result stays null.
  QRect extent;
  const QRgb wanted = ToQColor(color).rgb();
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      if (picture.Image().pixel(x, y) == wanted) extent |= QRect(x, y, 1, 1);
  return TRect::From(extent);
}

// Allows each edge to be off by one pixel, because scaling to paper or to the preview rounds
// positions.
MATCHER_P(IsAbout, rect, testing::PrintToString(rect)) {
  return std::max({std::abs(arg.Left - rect.Left), std::abs(arg.Top - rect.Top), std::abs(arg.Right - rect.Right),
                   std::abs(arg.Bottom - rect.Bottom)}) <= 1;
}

/// Walks a metafile from its header to its end record, and answers its description.
QString CheckMetafile(const QByteArray& file) {
  // Reads a little-endian 32-bit number, and 0 past the end of the file, so that a truncated file
  // fails an expectation instead of reading foreign memory.
  const auto word = [&](qsizetype at) {
    return at + 4 <= file.size() ? qFromLittleEndian<qint32>(file.data() + at) : 0;
  };
  // The fixed fields of an EMF header: the signature at byte 40, the file size at 48, the number
  // of records at 52, and the length and offset of the description at 60 and 64.
  EXPECT_EQ(file.mid(40, 4), QByteArray(" EMF"));
  EXPECT_EQ(word(48), file.size());
  int records = 0, lastType = 0;
  qsizetype at = 0;
  // A record begins with its type and its size, so adding the size leads to the next one. The walk
  // stops at a size below 8, which is less than those two fields need; at the end of the file
  // `word` answers 0 and stops it too.
  for (; word(at + 4) >= 8; at += word(at + 4), ++records) lastType = word(at);
  // The walk must end exactly at the end of the file, count as many records as the header claims,
  // and finish on type 14, the EMF end-of-file record.
  EXPECT_EQ(std::tuple(at, records, lastType), std::tuple(file.size(), word(52), 14));
  EXPECT_GT(records, 100);
  // The description is UTF-16 text with NULs between and after its parts; they become bars so that
  // a test can compare one readable string.
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(file.data() + word(64)), word(60)).replace(QChar(), '|');
}

struct PlotOutput : PlotFixture {
  PlotOutput() {
    plot.SetBackGroundColor(clNavy);
    bar.SetVisible(true);
    // The points run from 0 to 25 but the axis shows only 10, so printing the whole curve takes
    // three pages.
    x.SetSpan(10);
    for (int i = 0; i <= 100; ++i) channel.AddXY(i / 4.0, 50 + 40 * std::sin(i / 6.0));
  }

  // The answer is prepared first and stays in scope until Save returns, because Save waits for its
  // dialog.
  void SaveAs(const QString& name) {
    const auto answer = AnswerFileDialog(folder.filePath(name));
    plot.Save();
  }
  // The listener is the context of the connection, so Qt drops the handler when the listener is
  // destroyed. A handler may take fewer parameters than the signal has.
  template <class Event, class Handler>
  void On(Event event, Handler handler) {
    QObject::connect(&plot, event, &listener, handler);
  }

  // Refers to the first tool bar, so a test must be done with it before it calls
  // RemoveAllToolBars.
  TPlotToolBar& bar = plot.GetToolBar(0);
  QTemporaryDir folder;
};

TEST_F(PlotOutput, SavesEachFormatWhateverWasTyped) {
  const QImage picture = plot.CreateBitmap().Image();
  // The name typed, then the name expected on disk: a matching suffix is kept in its own case, a
  // missing one is appended, and "v2" does not count as an image suffix, so "c.v2" becomes
  // "c.v2.jpg".
  const std::tuple<TPlotImageFormatStyle, const char*, const char*, const char*, double> cases[] = {
      {ipifBitmap, "a.BMP", "a.BMP", "bmp", 0},
      {ipifPNG, "b", "b.png", "png", 0},
      {ipifJPEG, "c.v2", "c.v2.jpg", "jpeg", kJpegLoss}};
  for (const auto& [format, typed, saved, codec, tolerance] : cases) {
    plot.SetDefaultSaveImageFormat(format);
    // The reference picture was taken before this, so a selection mark in the saved file would
    // show up as a difference.
    x.SetUserSelected(true);
    SaveAs(typed);
    EXPECT_LE(Difference(QImage::fromData(ReadFile(folder.filePath(saved)), codec), picture), tolerance) << typed;
  }
  // A metafile holds drawing records rather than pixels, so its structure is checked instead of
  // its colours.
  plot.SetDefaultSaveImageFormat(ipifEnhancedMetaFile);
  SaveAs("d");
  CheckMetafile(ReadFile(folder.filePath("d.emf")));
}

TEST_F(PlotOutput, TheSaveDialogStartsInTheDefaultFolderAndMayBeCancelled) {
  plot.SetDefaultSaveImageDirectory(folder.path());
  {
    const auto cancel = AnswerFileDialog({});
    plot.Save();
  }
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
  const auto dialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
  const auto answer = When(dialog, [&] {
    dialog()->selectNameFilter("PNG (*.png)");
    // QFileDialog makes `accept` protected; it is public in QDialog, and the virtual call still
    // reaches the file dialog's own version.
    static_cast<QDialog*>(dialog())->accept();
  });
  plot.Save();
  // Nothing was typed, so the proposed name is used, with the suffix of the chosen filter.
  EXPECT_TRUE(ReadFile(folder.filePath("Untitled.png")).startsWith("\x89PNG"));
}

TEST_F(PlotOutput, NothingIsSavedWhenThePlotGoesWhileTheSaveDialogIsOpen) {
  plot.SetDefaultSaveImageDirectory(folder.path());
  // Becomes null when the plot is destroyed. After that the fixture's `plot` refers to nothing,
  // and only this pointer may be asked.
  const QPointer<TXYPlot> alive(&plot);
  const auto dialog = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
  const auto answer = When(dialog, [&] {
    plot.deleteLater();
    // Carries out the deletion at once, while Save is still waiting on its dialog; the dialog is
    // then accepted with the plot already gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    static_cast<QDialog*>(dialog())->accept();
  });
  plot.Save();
  EXPECT_FALSE(alive);
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(PlotOutput, CopiesWithoutToolBarsAndGivesEachItsOwnVisibilityBack) {
  TPlotToolBar& hidden = plot.GetToolBar(plot.AddToolBar());
  // Hides both tool bars for the reference picture. Showing only `bar` again leaves the two in
  // different states, so restoring one common value to both would be noticed.
  plot.Master().ShowToolBars(false);
  const QImage bare = plot.CreateBitmap().Image();
  bar.SetVisible(true);
  const auto copy = [&](TPlotExportFormat format) {
    plot.SetCopyToClipBoardFormat(format);
    plot.CopyToClipBoard();
    // The clipboard owns this data and replaces it at the next copy, so each result is used before
    // `copy` runs again.
    return QGuiApplication::clipboard()->mimeData();
  };
  x.SetUserSelected(true);
  EXPECT_EQ(Difference(copy(ipefBitmap)->imageData().value<QImage>(), bare), 0);
  EXPECT_LE(Difference(QImage::fromData(copy(ipefJPEG)->data("image/jpeg"), "jpeg"), bare), kJpegLoss);
  // Two parts, each ended by a NUL, and one more NUL that closes an EMF description, hence the two
  // bars at the end.
  EXPECT_EQ(CheckMetafile(copy(ipefMetaFile)->data("image/emf")), "Strip Chart|KORVEX44 Editor||");

  On(&TPlotEvents::OnAfterPaint, [] { throw EException("Broken"); });
  // An exception from a paint handler reaches the caller, yet the tool bars must get their
  // visibility back and no update may stay open.
  EXPECT_EQ(ErrorOf([&] { copy(ipefBitmap); }), "Broken");
  EXPECT_EQ(std::tuple(bar.Visible(), hidden.Visible(), plot.UpdateActive()), std::tuple(true, false, false));
  plot.RemoveAllToolBars();
  EXPECT_TRUE(copy(ipefBitmap)->hasImage());
}

TEST_F(PlotOutput, TheSnapShotReplaysThePlot) {
  const auto& [snapShot, creator, title] = plot.GetSnapShotPicture();
  EXPECT_EQ(creator + '|' + title, "TimePlot|KORVEX44 Editor");
  EXPECT_EQ(snapShot.boundingRect(), plot.rect());
  // Must have the plot's own size, since Difference answers 255 for pictures of unequal sizes.
  TBitmap replay(500, 300);
  TCanvas(replay).Painter().drawPicture(0, 0, snapShot);
  EXPECT_LT(Difference(replay.Image(), plot.CreateBitmap().Image()), 1);
}

TEST_F(PlotOutput, ImageListsPadAndMaskTheirPictures) {
  // The teal pixel in the bottom left corner names the colour that the list treats as transparent.
  const auto make = [](int width, int height) {
    TBitmap bitmap(width, height);
    TCanvas(bitmap).FillRect(bitmap.Rect(), clRed);
    TCanvas(bitmap).SetPixel(0, height - 1, clTeal);
    return bitmap;
  };
  TImageList& list = *plot.ImageList(1);
  TBitmap first = make(24, 24), small = make(16, 16), tall = make(16, 32);
  plot.ImageListAdd(1, first);
  plot.ImageListAdd(1, small);
  // Adding a smaller picture enlarges the caller's own bitmap and fills the new area with the
  // corner colour.
  EXPECT_EQ(small.Pixel(23, 23), clTeal);
  // The small picture is centred: (24 - 16) / 2 = 4 pixels on each side, so it reaches from 4 to
  // 20.
  EXPECT_EQ(Extent(list.Picture(1), clRed), (TRect{4, 4, 20, 20}));
  // Transparent are the padding, 576 - 256 = 320 pixels, and the one teal corner pixel of the
  // picture itself.
  EXPECT_EQ(CountPixels(list.Picture(1), clNone), 24 * 24 - 16 * 16 + 1);
  // 16 by 32 is narrower but taller than 24 by 24, so it can neither be padded nor set a new size.
  EXPECT_EQ(ErrorOf([&] { plot.ImageListAdd(1, tall); }),
            "Image Width and Height must be the same as other images, or both smaller, or both larger");
  EXPECT_EQ(ErrorOf([&] { plot.ImageListAdd(3, first); }), "ImageList Index must be 0-2");
  EXPECT_EQ(ErrorOf([&] { plot.ImageListClear(-1); }), "ImageList Index must be 0-2");

  plot.ImageListClear(1);
  SaveFile(folder.filePath("7.png"), tall.ToBytes());
  // The number is looked up as a file name in the folder, here "7.png". The list was emptied
  // before, so it takes the size of this picture, 16 by 32.
  plot.ImageListLoadFromResourceID(1, folder.path(), 7);
  EXPECT_EQ(std::tuple(list.Count(), list.Width(), list.Height()), std::tuple(1, 16, 32));
  plot.ImageListLoadFromResourceName(2, ":/pictures/toolbar", "SMALLCOPY");
  EXPECT_EQ(plot.ImageList(2)->Width(), 16);
  EXPECT_EQ(ErrorOf([&] { plot.ImageListLoadFromResourceID(1, folder.path(), 8); }), "Resource 8 not found");
}

/// Prints on Letter sheets in a PDF file. The print system is pointed at nothing, so no printer can be reached.
struct PlotPrinting : PlotOutput {
  PlotPrinting() {
    qputenv("CUPS_SERVER", folder.filePath("no-server").toUtf8());
    plot.SetPrintShowDialog(false);
    plot.Printer().setOutputFormat(QPrinter::PdfFormat);
    plot.Printer().setOutputFileName(file);
    plot.Printer().setPageSize(QPageSize(QPageSize::Letter));
  }

  /// At 50 pixels to the inch.
  std::vector<TBitmap> Pages() {
    // Needs the pdftoppm tool on the path. Pages are found by the prefix "page" and sorted by
    // name, which puts them in printing order; the prefix does not match "plot.pdf".
    EXPECT_EQ(QProcess::execute("pdftoppm", {"-r", "50", "-png", file, folder.filePath("page")}), 0);
    std::vector<TBitmap> pages;
    for (const QFileInfo& page : QDir(folder.path()).entryInfoList({"page*"}))
      pages.emplace_back(QImage(page.filePath()));
    return pages;
  }
  // Holds copies of what printing may change for a while, so a tuple taken before can be compared
  // afterwards.
  auto State() { return std::tuple(plot.Height(), plot.OuterMarginLeft(), x.Min(), x.Span(), bar.Visible()); }

  // Initialised before the constructor's body runs, and after the base class that owns `folder`,
  // so the constructor can already use it.
  QString file = folder.filePath("plot.pdf");
};

TEST_F(PlotPrinting, PrintsOneSpanOnEachPage) {
  const auto before = State();
  // Runs with the tool bars already hidden. What it changes here counts for this print only: the
  // comparison with `before` expects the margin, height and range to return.
  On(&TPlotEvents::OnBeforePrint, [&] {
    events.append(QString("%1 to %2").arg(plot.PrintXStart).arg(plot.PrintXStop));
    EXPECT_FALSE(bar.Visible());
    plot.PrintXStop = 25;
    plot.SetOuterMarginLeft(20);
    plot.SetHeight(250);
  });
  On(&TPlotEvents::OnBeforePrintPage, [&](QObject*, int page, bool last) {
    events.append(QString("%1 from %2%3").arg(page).arg(x.Min()).arg(last ? " last" : ""));
  });
  On(&TPlotEvents::OnAfterPrint, [&] { events.append("done"); });
  plot.SetPrintMarginTop(2);
  // Brings the button rectangles up to date, because the click below is aimed at the centre of
  // one.
  plot.ReCalcLayout();
  MouseClick(plot, bar.Button(iptbbtPrint).DrawRect.Center());
  // The range was 0 to 10 until the handler moved its end to 25. Pages then start at 0, 10 and 20,
  // and the third is the last because 20 + 10 reaches past 25.
  EXPECT_EQ(TakeEvents(), "0 to 10, 1 from 0, 2 from 10, 3 from 20 last, done");
  EXPECT_EQ(State(), before);

  const std::vector<TBitmap> pages = Pages();
  ASSERT_EQ(pages.size(), 3u);
  for (const TBitmap& page : pages) {
    EXPECT_EQ(page.Rect(), (TRect{0, 0, 550, 425}));
    // At 50 pixels to the inch the side margins of 1 inch leave 50 to 500, and the top margin of 2
    // inches starts the plot at 100. The plot is 500 by 250, so 450 pixels of width give 225 of
    // height, down to 325.
    EXPECT_THAT(Extent(page, clNavy), IsAbout(TRect{50, 100, 500, 325}));
  }
  EXPECT_GT(Difference(pages[0].Image(), pages[1].Image()), 0.1);
  if (const QString sheets = qEnvironmentVariable("SHEETS"); !sheets.isEmpty()) QFile::copy(file, sheets + "/plot.pdf");
}

TEST_F(PlotPrinting, MeasuresThePaperBeforeTheFirstPrint) {
  EXPECT_EQ(plot.PrinterPaperWidthPixels(), 11 * plot.Printer().resolution());
  EXPECT_DOUBLE_EQ(plot.PrinterPaperHeightCentimeters(), 21.59);
  plot.PrintSizeToFillPage();
  EXPECT_EQ(plot.Height(), 386);
  plot.PrintAdjustXSpanToMinutesPerMillimeter(2);
  // Axis pixels become inches on paper (6.5 for 386 pixels), then millimetres, then minutes at 2
  // per millimetre, and at last days of 1440 minutes, the unit of the span.
  EXPECT_DOUBLE_EQ(x.Span(), (x.MaxPixels() - x.MinPixels()) * 6.5 / 386 * 25.4 * 2 / 1440);

  plot.SetPrintOrientation(poPortrait);
  // A printer name that matches nothing must not keep the PDF from being written.
  plot.SetPrinterName(" No such printer ");
  plot.RemoveAllToolBars();
  plot.PrintChart();
  EXPECT_EQ(Pages().at(0).Rect(), (TRect{0, 0, 425, 550}));
  plot.SetPrintOrientation(poLandscape);
  EXPECT_EQ(plot.PrinterPaperWidthInches(), 8.5) << "that of the last print";
}

TEST_F(PlotPrinting, ReportsFailuresAndLeavesThePlotAsItWas) {
  const auto before = State();
  const auto error = [&] { return ErrorOf([&] { plot.PrintChart(); }); };
  // The folder in this path does not exist, so the printer cannot open its output.
  plot.Printer().setOutputFileName(folder.filePath("missing/plot.pdf"));
  EXPECT_EQ(error(), "Error Printing : The print job could not be started");
  plot.Printer().setOutputFileName(file);
  // The sheet is 11 inches wide; 10 on the left and 1 on the right leave nothing.
  plot.SetPrintMarginLeft(10);
  EXPECT_EQ(error(), "Error Printing : The margins leave no room on the paper");
  plot.SetPrintMarginLeft(1);

  // Fails in the middle of a job, after changing the range and the height, so that restoring has
  // real work to do.
  On(&TPlotEvents::OnBeforePrintPage, [&] {
    x.SetMinSpan(3, 4);
    plot.PrintSizeToFillPage();
    throw EException("Jam");
  });
  EXPECT_EQ(error(), "Error Printing : Jam");
  EXPECT_EQ(State(), before);
  EXPECT_FALSE(plot.UpdateActive() || plot.Printer().paintingActive());
}

TEST_F(PlotPrinting, AHandlersOwnExceptionWhileTheRangeIsRestoredEndsNothing) {
  const auto before = State();
  bool printed = false;
  On(&TPlotEvents::OnBeforePrint, [&] {
    // More than one page is needed here: only then has the axis moved from its start, so that
    // restoring it raises the change event.
    plot.PrintXStop = 25;
    plot.SetHeight(250);
  });
  On(&TPlotEvents::OnAfterPrint, [&] { printed = true; });
  On(&TPlotEvents::OnXAxisMinChange, [&] {
    // Not an EException, and thrown only once printing is over. PrintChart must swallow it and
    // still restore the rest, such as the height.
    if (printed) throw std::runtime_error("Foreign");
  });
  EXPECT_EQ(ErrorOf([&] { plot.PrintChart(); }), "(no exception)");
  EXPECT_EQ(State(), before) << "each part of the layout is restored";
}

TEST_F(PlotPrinting, ACancelledDialogPrintsNothing) {
  plot.SetPrintShowDialog(true);
  const auto dialog = [] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); };
  const auto cancel = When(dialog, [&] { dialog()->reject(); });
  plot.PrintChart();
  EXPECT_FALSE(QFile::exists(file));
}

TEST_F(PlotPrinting, ThePrintDialogEndsWhenThePlotGoes) {
  plot.SetPrintShowDialog(true);
  const QPointer<TXYPlot> alive(&plot);
  const auto dialog = [] { return qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()); };
  // Neither accepts nor rejects the dialog: PrintChart can return only if the dialog ends by
  // itself along with the plot.
  const auto remove = When(dialog, [&] {
    plot.deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  plot.PrintChart();
  EXPECT_FALSE(alive);
  EXPECT_FALSE(QFile::exists(file));
}

TEST(PlotPreviewPage, FitsTheSheetIntoTheBox) {
  const TPlotPreviewPage page({820, 468}, {8.5, 11}, {1, 1, 1, 1});
  // The sheet is as large as fits with 20 pixels to spare: (468 - 20) / 11 is about 40.7 pixels to
  // the inch, so 8.5 inches become 346 pixels in width and 11 become 448 in height.
  EXPECT_EQ(page.Sheet, (TRect{232, 5, 578, 453}));
  // A margin of 1 inch is 41 pixels at that scale, so the printable area starts at 232 + 41 = 273
  // and 5 + 41 = 46.
  EXPECT_EQ(page.Printable, TRect::Bounds(273, 46, 264, 366));
  // Here the width is the limit: 240 - 20 = 220 pixels for 11 inches, which gives a height of 170.
  EXPECT_EQ(TPlotPreviewPage({240, 468}, {11, 8.5}, {}).Sheet, (TRect{5, 144, 225, 314}));
  // A margin far beyond the range of pixel coordinates must end in an empty area.
  EXPECT_TRUE(TPlotPreviewPage({820, 468}, {8.5, 11}, {1e300, 0, 0, 0}).Printable.IsEmpty());
}

struct PlotPreview : PlotPrinting {
  /// Runs `action` inside the open preview, then closes that.
  void InPreview(const std::function<void(TForm&)>& action) {
    const auto shown = [] { return qobject_cast<TPlotPreviewForm*>(QApplication::activeModalWidget()); };
    // Prepared before PreviewChart, which returns only after the preview has closed; the click on
    // the close button is what lets it return.
    const auto visit = When(shown, [&] {
      TForm& preview = *shown();
      action(preview);
      MouseClick(preview.Find<TEditorButton>("CloseButton"));
    });
    plot.PreviewChart();
  }
  // Works like InPreview one dialog deeper: the click on the settings button does not return until
  // `button` has been clicked in the settings.
  static void InSettings(TForm& preview, const QString& button, const std::function<void(TForm&)>& action) {
    const auto shown = [] { return qobject_cast<TPlotPreviewSettingsForm*>(QApplication::activeModalWidget()); };
    const auto visit = When(shown, [&] {
      TForm& settings = *shown();
      action(settings);
      MouseClick(settings.Find<TEditorButton>(button));
    });
    MouseClick(preview.Find<TEditorButton>("SettingsButton"));
  }
  static TBitmap Page(TForm& preview) { return Render(preview.Find<TPlotPaintBox>("Preview")); }
};

TEST_F(PlotPreview, ShowsThePlotInsideItsMarginsAndPrintsIt) {
  plot.SetPrintOrientation(poPortrait);
  plot.AddTranslation("Close", "Zu");
  QObject* sender = nullptr;
  On(&TPlotEvents::OnAfterPrint, [&](QObject* from) { sender = from; });
  InPreview([&](TForm& preview) {
    EXPECT_EQ(preview.Caption(), "Untitled (Preview)");
    EXPECT_EQ(preview.Find<TEditorButton>("CloseButton").Caption(), "Zu");
    const TBitmap page = Page(preview);
    EXPECT_THAT(Extent(page, clNavy), IsAbout(TRect::Bounds(273, 46, 264, 158)));
    for (const int gridLine : {2, 4, 6, 8}) {
      // Takes the grid line's pixel in the 500 pixel wide plot to the preview, where the plot
      // starts at 273 and is 264 wide.
      const int column = 273 + x.PositionToPixels(gridLine) * 264 / 500;
      // Three columns of 120 rows hold 360 pixels. A visible line takes at least one column, which
      // leaves at most 240 in the background colour; a dropped line would leave all 360.
      EXPECT_LT(CountPixels(page, clNavy, {column - 1, 56, column + 2, 176}), 2 * 120 + 1) << "no line is dropped";
    }
    SaveSheet(preview, "preview-portrait");
    // Drawing the preview raises the print events too, with the preview form as their sender
    // instead of the plot.
    EXPECT_EQ(sender, &preview);
    EXPECT_TRUE(bar.Visible());
    MouseClick(preview.Find<TEditorButton>("PrintButton"));
  });
  EXPECT_EQ(Pages().size(), 1u);
}

TEST_F(PlotPreview, SettingsCountOnlyWhenConfirmed) {
  plot.SetPrintMarginRight(0.5);
  // Makes the same edits twice, first to be cancelled and then to be confirmed. The "x" is no
  // number and counts as 0 once confirmed.
  const auto change = [](TForm& settings) {
    EXPECT_EQ(settings.Find<TEditorEdit>("PrintMarginRightEdit").AsString(), "0.5");
    SaveSheet(settings, "preview-settings");
    for (const auto& [name, text] : {std::pair("MarginLeft", "2"), {"MarginTop", "x"}, {"DocumentName", "Gate"}}) {
      auto& edit = settings.Find<TEditorEdit>(QString("Print%1Edit").arg(name));
      // Selects the old text, so that typing replaces it.
      KeyClick(edit, Qt::Key_A, Qt::ControlModifier);
      TypeText(edit, text);
    }
    auto& orientation = settings.Find<TEditorRadioGroup>("PrintOrientationRadioGroup");
    MouseClick(orientation, orientation.ItemCenter(poPortrait));
    KeyClick(settings.Find<TEditorComboBox>("PaperSizeComboBox"), Qt::Key_Down);
  };
  const auto settings = [&] {
    return std::tuple(plot.PrintMarginLeft(), plot.PrintMarginTop(), plot.PrintMarginRight(), plot.PrintOrientation());
  };
  InPreview([&](TForm& preview) {
    const auto& fields = static_cast<const TPlotPreviewForm&>(preview);
    EXPECT_EQ(&fields.Instrument, &plot);
    EXPECT_EQ(std::tuple(fields.PrintMarginRight, fields.PrintOrientation, fields.PrintSize),
              std::tuple(0.5, poLandscape, 0));
    SaveSheet(preview, "preview");
    InSettings(preview, "CancelButton", change);
    EXPECT_EQ(settings(), std::tuple(1.0, 1.0, 0.5, poLandscape));
    // A Letter sheet on its side is 448 pixels high and 448 * 11 / 8.5 = 580 wide; its outline
    // takes one pixel on each side.
    EXPECT_EQ(Extent(Page(preview), clWhite).Width(), 580 - 2);
    InSettings(preview, "OkButton", change);
    EXPECT_EQ(settings(), std::tuple(2.0, 0.0, 0.5, poPortrait));
    EXPECT_EQ(preview.Caption(), "Gate (Preview)");
    EXPECT_EQ(std::tuple(fields.PrintMarginLeft, fields.PrintMarginTop, fields.PrintOrientation,
                         fields.PrintDocumentName, fields.PrintSize),
              std::tuple(2.0, 0.0, poPortrait, QString("Gate"), 1));
    // Legal paper is 14 inches high, so upright it is 448 * 8.5 / 14 = 272 pixels wide.
    EXPECT_EQ(Extent(Page(preview), clWhite).Width(), 272 - 2) << "a Legal sheet inside its outline";
  });
}

TEST_F(PlotPreview, SurvivesNoRoomAFailureAndNoToolBar) {
  InPreview([&](TForm& preview) {
    plot.SetPrintMarginLeft(12);
    // With a margin wider than the paper no plot is drawn, and the sheet inside its outline, 580 -
    // 2 by 448 - 2, stays white.
    EXPECT_EQ(CountPixels(Page(preview), clWhite), 578 * 446);
    plot.SetPrintMarginLeft(1);
    On(&TPlotEvents::OnAfterPaint, [] { throw EException("Broken"); });
    EXPECT_EQ(CountPixels(Page(preview), clNavy), 0);
    EXPECT_TRUE(bar.Visible());
    plot.RemoveAllToolBars();
    EXPECT_EQ(Extent(Page(preview), clWhite).Width(), 578);
  });
}

}  // namespace

namespace {

/// Paints an open preview while its plot lives; closes one that stays open once the plot has gone, so that the test
/// ends.
struct LeftOpen {
  explicit LeftOpen(const QPointer<TXYPlot>& plot) {
    // Fires inside the preview's own event loop. The plot pointer is captured by value, so the
    // check stays valid after the plot has been destroyed.
    QObject::connect(&timer, &QTimer::timeout, [this, plot] {
      auto* preview = qobject_cast<TPlotPreviewForm*>(QApplication::activeModalWidget());
      if (!preview) return;
      // Painting raises the print events, which gives a handler the chance to delete the plot.
      if (plot) return preview->repaint();
      found = true;
      preview->Hide();
    });
    timer.start(50);
  }
  QTimer timer;
  bool found = false;
};

TEST_F(PlotPreview, EndsWhenItsPaintDeletesThePlot) {
  const QPointer<TXYPlot> alive(&plot);
  const LeftOpen watch(alive);
  // Only schedules the deletion, because the plot is still being drawn when this handler runs.
  On(&TPlotEvents::OnBeforePrint, [&] { plot.deleteLater(); });
  // The toolbar's click goes on no further once the plot has gone.
  plot.GetToolBar(0).DoButtonClick(iptbbtPreview);
  EXPECT_TRUE(WaitFor([&] { return !alive; }));
  EXPECT_FALSE(watch.found) << "the preview ended with its plot";
}

TEST_F(PlotPreview, EndsWhenAHandlerDeletesItWhileItsSettingsAreOpen) {
  QPointer<TPlotPreviewForm> preview;
  // Prepared first although it acts second: the settings open from within the other action, and by
  // then `preview` has been set.
  const auto inSettings =
      When([] { return qobject_cast<TPlotPreviewSettingsForm*>(QApplication::activeModalWidget()); },
           [&] {
             preview->deleteLater();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
           });
  const auto inPreview = When([] { return qobject_cast<TPlotPreviewForm*>(QApplication::activeModalWidget()); },
                              [&] {
                                preview = qobject_cast<TPlotPreviewForm*>(QApplication::activeModalWidget());
                                preview->Find<TEditorButton>("SettingsButton").Click();
                              });
  plot.PreviewChart();
  EXPECT_FALSE(preview);
  EXPECT_EQ(plot.PrintMarginLeft(), 1) << "the settings were not taken";
}

TEST_F(PlotPreview, EndsWhenThePlotGoesWhileItsSettingsAreOpen) {
  const QPointer<TXYPlot> alive(&plot);
  const LeftOpen watch(alive);
  InPreview([&](TForm& preview) {
    // The plot disappears with two dialogs open above it, and both event loops have to unwind.
    InSettings(preview, "OkButton", [&](TForm&) {
      plot.deleteLater();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
  });
  EXPECT_FALSE(alive);
  EXPECT_FALSE(watch.found) << "the preview ended with its plot";
}

}  // namespace
