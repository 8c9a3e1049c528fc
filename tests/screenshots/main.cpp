// Writes a picture of every page and every window of the editor, connected to a simulated device, into a folder.
#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <iostream>

#include "model/Names.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/TextControls.h"
#include "support/editor/Editor.h"

namespace {

constexpr TPoint kEnlargedSize{1920, 1080};
constexpr TPoint kSmallSize{900, 600};

/// A small band's set-up, so that the pictures show curves, routes and latched switches.
void MixAShow(LUnitControl& model) {
  const char* const inputs[] = {"Vocal", "Guitar", "Bass", "Keys L", "Keys R", "Lectern", "Media L", "Media R"};
  const char* const outputs[] = {"Main L", "Main R", "Sub", "Fill", "Wedge 1", "Wedge 2", "Balcony", "Record"};
  const int gains[] = {300, 245, 280, 210, 210, 320, 160, 160, 280, 280, 310, 220, 250, 250, 190, 280};
  const int routes[] = {0x16F, 0x1B7, 0x004, 0x021, 0x003, 0x005, 0x021, 0x1C0};
  for (const ChannelIndex channel : kAllChannels) {
    const int index = IndexInHalf(channel);
    const auto step = [index](int base, int stride) { return static_cast<std::uint16_t>(base + stride * index); };
    model.SetChannelName(channel, EncodeChannelName(QString((IsInput(channel) ? inputs : outputs)[index])));
    model.SetGain(channel, gains[channel]);
    model.SetPeqBand(channel, 0, {step(165, -4), step(75, 4), 16, 0}, false);
    model.SetPeqBand(channel, 1, {step(65, 5), step(125, 5), 30, 0}, false);
    model.SetPeqBand(channel, 3, {step(155, 3), step(225, -3), 18, 0}, false);
    model.SetHighPass(channel, {.HighPass = {10, step(30, 3)}, .LowPass = {}});
    if (IsInput(channel)) {
      model.SetGate(channel, {step(9, 10), step(199, 50), step(80, -6)});
    } else {
      model.SetCompressor(channel, {step(9, -1), step(19, 10), step(299, 50), step(130, 8)});
      model.SetDelay(channel, index / 2 * index * 900);
      model.SetMatrixMask(channel, routes[index]);
    }
  }
  for (const ChannelIndex microphone : {0, 5}) model.SetMicGainStep(microphone, 33);
  model.SetPhantom(0, 1);
  model.SetPolarity(2, 1);
  model.SetMute(5, 1);
  model.SetMute(14, 1);
  model.SetMatrixMask(kEffectBus, 0x23);
  model.SetEffectOnVolume(1, 60);
  model.SetFbqLevel(2);
}

class Photographer {
 public:
  Photographer(Editor& editor, QDir folder) : editor(editor), folder(std::move(folder)) {}

  void Pages(const QString& series, TPoint size) {
    editor.Main().SetOuterSize(size.X, size.Y);
    for (PageIndex page = 0; page < kPageCount; ++page) {
      editor.OpenPage(page);
      if (IsChannelPage(page) || page == pgEffect) editor.Click("btnEq2" + ChannelSuffix(page));
      const QString name = series + "-page-" + editor.Find(PageNavigator::PageButtonName(page)).Caption();
      Save(editor.Main(), name);
      if (page != pgGain) continue;
      editor.Click("btnGainSelOut");
      Save(editor.Main(), name + "-outputs");
      editor.Click("btnGainSelIn");
    }
  }

  /// The first input's and the first output's equaliser with every band's values on the graph.
  void AllBandValues(const QString& series) {
    for (const ChannelIndex channel : {0, 8}) {
      editor.OpenPage(channel);
      editor.Click("btnEq2" + ChannelSuffix(channel));
      editor.Click("ledEqShowAll" + ChannelSuffix(channel));
      Save(editor.Main(), series + "-page-" + ChannelShownName(channel) + "-show-all-eq");
      editor.Click("ledEqShowAll" + ChannelSuffix(channel));
    }
  }

  /// The transfer curves with their thresholds at both ends of the range, and the first output's equaliser with its
  /// second band at the first one's frequency, the first one raised, with and without every band's values.
  void Extremes(const QString& series) {
    for (const auto& [page, fader] : {std::pair{pgComp, "isCompThresholdOut1"}, {pgGate, "isGateThresholdInA"}}) {
      editor.OpenPage(page);
      auto& threshold = editor.Find<TFader>(fader);
      const int before = threshold.Position();
      const QString name = series + "-page-" + editor.Find(PageNavigator::PageButtonName(page)).Caption();
      for (const auto& [position, end] : {std::pair{threshold.Max(), "top"}, {threshold.Min(), "lowest"}}) {
        threshold.SetPosition(position);
        Save(editor.Main(), name + "-threshold-" + end);
      }
      threshold.SetPosition(before);
    }
    const ChannelIndex output = 8;
    const PeqBandRecord first = editor.Model().GetPeqBand(output, 0), second = editor.Model().GetPeqBand(output, 1);
    editor.Model().SetPeqBand(output, 0, {180, first.Frequency, first.Q, first.Type}, false);
    editor.Model().SetPeqBand(output, 1, {second.Gain, first.Frequency, second.Q, second.Type}, false);
    editor.Main().Editors().RefreshFromModel();
    SaveBandPage(output, series + "-page-" + ChannelShownName(output) + "-bands-together");
    editor.Model().SetPeqBand(output, 0, first, false);
    editor.Model().SetPeqBand(output, 1, second, false);
    editor.Main().Editors().RefreshFromModel();
  }

  /// A channel's page with its second band selected and then its first, as it is and with every band's values.
  void SaveBandPage(ChannelIndex channel, const QString& name) {
    editor.OpenPage(channel);
    editor.Click("btnEq2" + ChannelSuffix(channel));
    editor.Click("btnEq1" + ChannelSuffix(channel));
    Save(editor.Main(), name);
    editor.Click("ledEqShowAll" + ChannelSuffix(channel));
    Save(editor.Main(), name + "-show-all-eq");
    editor.Click("ledEqShowAll" + ChannelSuffix(channel));
  }

  /// The second output's low cut and high cut meeting at 1 kHz, with a band at their frequency and one just below it,
  /// with and without every band's values.
  void CutsMeeting(const QString& series) {
    const ChannelIndex output = 9;
    const CutFilters cuts = editor.Model().GetCutFilters(output);
    const PeqBandRecord first = editor.Model().GetPeqBand(output, 0), second = editor.Model().GetPeqBand(output, 1);
    const CutFilters meeting{.HighPass = {10, 170}, .LowPass = {10, 172}};
    editor.Model().SetHighPass(output, meeting);
    editor.Model().SetLowPass(output, meeting);
    editor.Model().SetPeqBand(output, 0, {120, 170, 16, 0}, false);
    editor.Model().SetPeqBand(output, 1, {126, 166, 16, 0}, false);
    editor.Main().Editors().RefreshFromModel();
    SaveBandPage(output, series + "-page-" + ChannelShownName(output) + "-cuts-meeting");
    editor.Model().SetHighPass(output, cuts);
    editor.Model().SetLowPass(output, cuts);
    editor.Model().SetPeqBand(output, 0, first, false);
    editor.Model().SetPeqBand(output, 1, second, false);
    editor.Main().Editors().RefreshFromModel();
  }

  /// The main window as it is.
  void Window(const QString& name) { Save(editor.Main(), name); }

  void Windows(const QString& series) {
    // These windows are filled by the control that opens them.
    const QHash<QString, QString> openers = {
        {"fmComp", "btnCompSetEff"},     {"fmRvb", "btnEffectSetEff"},           {"fmAutoMix", "btnAutoMixSetEff"},
        {"fmCamera", "btnCameraSetEff"}, {"fmChannelName", "lbMatrixChNameInA"}, {"fmNetworkSetup", "NetworkSetup"}};
    editor.Link().Progress().Prepare("SID_UPLOAD_PARAMETER", 26);
    editor.Link().Progress().SetPosition(17);
    editor.Window("fmInformation").Find<TControl>("lbMessage").SetCaption(Text("SID_INFO_CON_FIRST"));
    for (TForm* window : editor.Main().findChildren<TForm*>()) {
      const auto shot = editor.WhenShown(window->Name(), [&](TForm& form) {
        const QString name = series + "-window-" + form.Name();
        Save(form, name);
        if (form.HasScrollBars()) Save(*form.ChildHost(), name + "-whole");
        form.Hide();
      });
      if (openers.contains(window->Name()))
        OpenThrough(openers[window->Name()]);
      else
        window->ShowModal();
    }
  }

  /// The store and the recall list with the name window that a double click on a row opens, as the screen shows them.
  /// The double click is the window system's own, so that the window manager stacks the windows as for a user.
  void PresetNames(const QString& series) {
    editor.Main().SetOuterSize(MainLayout::kDesignSize.X, MainLayout::kDesignSize.Y);
    for (const auto& [opener, list] : {std::pair{"bStore", "fmStorePreset"}, {"bRecall", "fmRecallPreset"}}) {
      const auto user = editor.WhenShown(list, [&](TForm& form) {
        const QTreeWidget& rows = form.Find<TListView>("vledPresetName").Body();
        // The window system counts in device pixels, Qt in logical ones.
        const QPoint row = (rows.viewport()->mapToGlobal(QPointF(rows.visualItemRect(rows.topLevelItem(2)).center())) *
                            rows.devicePixelRatioF())
                               .toPoint();
        QProcess clicks;
        clicks.start("xdotool", {"mousemove", QString::number(row.x()), QString::number(row.y()), "click", "--repeat",
                                 "2", "--delay", "80", "1", "mousemove", "0", "0"});
        if (!WaitFor([&] { return clicks.state() == QProcess::NotRunning; }) || clicks.exitCode() != 0)
          throw EException("xdotool did not double-click");
        TForm& name = editor.Window("fmStoreName");
        if (!WaitFor([&] { return name.isActiveWindow(); })) throw EException("The name window lost the keyboard");
        SaveScreen(editor.Main().frameGeometry(), series + "-window-" + form.Name() + "-double-click");
        name.Close();
        form.Close();
      });
      editor.Click(opener);
    }
  }

  /// Qt's own windows: the question before a preset file is replaced, the file dialog with its columns, the open
  /// dialog at its first size over a folder with a folder and a preset in it, and the print dialog.
  void QtDialogs(const QString& series) {
    const QTemporaryDir scratch;
    const QString path = scratch.filePath("Live Band.prs");
    SaveFile(path, QByteArray(1264, 0));
    QDir(scratch.path()).mkdir("Rehearsals");
    const QString started = QDir::currentPath();
    QDir::setCurrent(scratch.path());
    const auto opening = When(Shown<QFileDialog>, [&] {
      QFileDialog& dialog = *Shown<QFileDialog>();
      // The folder is read by another thread; the picture waits until both entries are listed.
      const auto* files = dialog.findChild<QAbstractItemView*>("treeView");
      // A picture is taken even where the listing never comes, to show what went wrong.
      static_cast<void>(WaitFor([&] { return files && files->model()->rowCount(files->rootIndex()) == 2; }));
      Save(dialog, series + "-window-open-dialog");
      dialog.reject();
    });
    AskOpenFileName(&editor.Main(), {.Filter = "*.prs"});
    QDir::setCurrent(started);
    const auto question = When(Shown<QMessageBox>, [&] {
      QMessageBox& box = *Shown<QMessageBox>();
      Save(box, series + "-window-overwrite-question");
      box.button(QMessageBox::No)->click();
    });
    MayOverwrite(&editor.Main(), path);
    const auto files = When(Shown<QFileDialog>, [&] {
      QFileDialog& dialog = *Shown<QFileDialog>();
      dialog.setViewMode(QFileDialog::Detail);
      Save(dialog, series + "-window-file-dialog");
      dialog.reject();
    });
    AskSaveFileName(&editor.Main(), {.Filter = "*.prs", .FileName = path});
    QPrinter printer;
    QPrintDialog printing(&printer, &editor.Main());
    const auto print = When(Shown<QPrintDialog>, [&] {
      Save(printing, series + "-window-print-dialog");
      printing.reject();
    });
    printing.exec();
  }

 private:
  template <class Dialog>
  static Dialog* Shown() {
    return qobject_cast<Dialog*>(QApplication::activeModalWidget());
  }

  void OpenThrough(const QString& opener) {
    if (auto* item = qobject_cast<TMenuItem*>(editor.Main().FindComponent(opener)))
      item->Click();
    else
      editor.Find(opener).Click();
  }

  QString Text(const QString& key) { return editor.Main().Texts().LookupText(key); }

  /// What the screen shows within `area`, with the frames that the window manager draws.
  void SaveScreen(const QRect& area, const QString& name) {
    const SignalCounter levels(editor.Link(), &DeviceLink::LevelsReceived);
    if (!WaitFor([&] { return levels.Count > 0; })) throw EException("The meters have stopped");
    const QString path = folder.filePath(name + ".png");
    if (!QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path))
      throw EException("Cannot write " + path);
  }

  void Save(QWidget& window, const QString& name) {
    const SignalCounter levels(editor.Link(), &DeviceLink::LevelsReceived);
    if (!WaitFor([&] { return levels.Count > 0; })) throw EException("The meters have stopped");
    const QString path = folder.filePath(name + ".png");
    if (!window.grab().save(path)) throw EException("Cannot write " + path);
  }

  Editor& editor;
  QDir folder;
};

}  // namespace

int main(int argc, char** argv) try {
  TApplication application(argc, argv);
  application.OnException = [](const QString& message) { qFatal("%s", qPrintable(message)); };
  if (argc != 2 || !QDir().mkpath(argv[1])) {
    std::cerr << "usage: editor-screenshots FOLDER\n";
    return 2;
  }

  QCursor::setPos(0, 0);  // or the button beneath it would be lit
  Editor editor;
  editor.Device.Edit([](DeviceState& state) {
    state.StorePreset(1, "Conference");
    state.StorePreset(2, "Live Band");
  });
  editor.Connect();
  MixAShow(editor.Model());
  editor.Main().Editors().RefreshFromModel();
  for (const char* curve : {"ledShowCGain", "ledShowFGain", "ledShow3Gain", "ledShow6Gain"}) editor.Click(curve);
  editor.Settle();

  Photographer photographer(editor, QDir(argv[1]));
  for (const auto& [item, series] : {std::pair{"English", QString("en")}, {"ChineseSimplified", "zh"}}) {
    editor.Click(item);
    photographer.Pages(series + "-large", kEnlargedSize);
    photographer.Pages(series, MainLayout::kDesignSize);
    photographer.AllBandValues(series);
    photographer.Extremes(series);
    photographer.CutsMeeting(series);
    photographer.Pages(series + "-small", kSmallSize);
    photographer.Windows(series);
    photographer.PresetNames(series);
    photographer.QtDialogs(series);
  }

  // A second editor that finds the set-up already on the device, as it is after a show has been set up.
  const DeviceState setUp = editor.Device.State();
  editor.Main().Hide();
  Editor arriving;
  arriving.Device.Edit([&](DeviceState& state) { state = setUp; });
  arriving.Connect();
  Photographer(arriving, QDir(argv[1])).Window("en-arrived-page-Gain");
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
