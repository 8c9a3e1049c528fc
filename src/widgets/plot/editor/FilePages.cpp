/*
 * Connects the editor's pages for the plot and for the channels with files, logging and
 * statistics. FileControls links the pickers and log buttons to actions; at each event it looks up
 * the plot or the selected channel afresh, runs the action and refreshes the form. In the other
 * direction, Refresh reads logging state and folders from the live objects into the controls. The
 * channel statistics stay outside this cycle: a plain refresh leaves their labels alone, and
 * UpdateChannelStats counts them again on request.
 */
#include "widgets/plot/editor/FilePages.h"

#include <QScopeGuard>

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/editor/PlotEditor.h"
#include "widgets/plot/editor/controls/EditorPageControl.h"
#include "widgets/plot/editor/controls/EditorPickers.h"

namespace {

// Each entry completes a label name, as in prefix + "Stats" + "XMin". UpdateChannelStats lists its
// texts in this same order, so an entry added or moved here has to be added or moved there too.
constexpr const char* kStatistics[] = {"PointCount",    "PointCapacity", "MemoryUsed", "DataPointSize",
                                       "MaxDataPoints", "XMin",          "XMax",       "XMean",
                                       "YMin",          "YMax",          "YMean"};

/// Connects the file controls that a page has for the plot or a channel. Whatever they do, the pages show afterwards.
template <class Target>
class FileControls {
 public:
  // The target is passed as a function because the selected channel changes while the connections
  // stay. It may return null.
  FileControls(TPlotEditorForm& form, QObject& page, QString prefix, std::function<Target*()> target)
      : form(form), page(page), prefix(std::move(prefix)), target(std::move(target)) {}

  // The control's name is put together from three parts: prefix "Control" and name "DataOpen" give
  // "ControlDataOpenPicker". The file name is read when the event arrives, not when the connection
  // is made.
  void OnPick(const QString& name, const std::function<void(Target&, const QString&)>& action) const {
    auto& picker = form.Find<TEditorFilePicker>(prefix + name + "Picker");
    QObject::connect(&picker, &TEditorPicker::OnChange, &page,
                     Acting([action, &picker](Target& object) { action(object, picker.FileName()); }));
  }

  void ConnectCommon() const {
    OnPick("PropertiesOpen", &Target::LoadPropertiesFromFile);
    OnPick("PropertiesSave", &Target::SavePropertiesToFile);
    OnPick("DataOpen", [](Target& object, const QString& file) { object.LoadDataFromFile(file, true); });
    OnPick("DataSave", [](Target& object, const QString& file) { object.SaveDataToFile(file); });
    OnPick("LogFileName", &Target::SetLogFileName);
    OnClick("LogActivateButton", [](Target& object) { object.LogActivate(false); });
    OnClick("LogDeactivateButton", &Target::LogDeactivate);
  }

 private:
  void OnClick(const QString& name, const std::function<void(Target&)>& action) const {
    QObject::connect(&form.Find<TControl>(prefix + name), &TControl::OnClick, &page, Acting(action));
  }

  // The returned handler holds copies of target and action and refers only to the form. It must
  // not capture this, because the pages use a FileControls that is gone once their constructor
  // ends.
  auto Acting(std::function<void(Target&)> action) const {
    return [&form = form, target = target, action] {
      // The guard also runs when the action throws or there is no target, so the pages show the
      // state that a failed load has left behind.
      const auto showResult = qScopeGuard([&] { form.UpdateAll(); });
      if (Target* object = target()) action(*object);
    };
  }

  TPlotEditorForm& form;
  QObject& page;
  QString prefix;
  std::function<Target*()> target;
};

// While logging runs, the file name and the activate button are locked and only the deactivate
// button works; otherwise it is the reverse. On the channel page this follows the general enabling
// in TObjectPage::Refresh and takes back part of it, so it has to come later.
void ShowLogState(const TForm& form, const QString& prefix, const QString& fileName, bool active) {
  form.Find<TEditorFilePicker>(prefix + "LogFileNamePicker").SetFileName(fileName);
  for (const char* name : {"LogFileName", "LogFileNamePicker", "LogActivateButton"})
    form.Find<TControl>(prefix + name).SetEnabled(!active);
  form.Find<TControl>(prefix + "LogDeactivateButton").SetEnabled(active);
}

// The axis formats the value as it does its labels; without an axis the plain number is shown.
QString ValueText(TPlotAxis* axis, double value) { return axis ? axis->GetLabelText(value) : iFloatToText(value); }

}  // namespace

TControlPage::TControlPage(TPlotEditorForm& form)
    : form(form),
      general(form, form.Master(), "Control", ControlPageProperties(),
              [&form] { form.Master().BasicPropertyChanged(); }),
      title(form, form.Master(), "Control", TitlePageProperties(), [&form] { form.Master().BasicPropertyChanged(); }) {
  const FileControls<TPlotComponent> files(form, *this, "Control", [&form] { return &form.PlotComponent(); });
  files.ConnectCommon();
  // Annotations belong to the plot alone, so these two pickers are not part of ConnectCommon.
  files.OnPick("AnnotationOpen", &TPlotComponent::LoadAnnotationsFromFile);
  files.OnPick("AnnotationSave", &TPlotComponent::SaveAnnotationsToFile);
}

void TControlPage::Refresh() {
  TPlotComponent& plot = form.PlotComponent();
  general.Show(plot);
  title.Show(plot);
  ShowLogState(form, "Control", plot.LogFileName(), plot.LoggingActive());
  const std::pair<QString, QString> folders[] = {{"ControlProperties", plot.DefaultPropertyDirectory()},
                                                 {"ControlData", plot.DefaultDataDirectory()},
                                                 {"ControlAnnotation", plot.DefaultAnnotationDirectory()}};
  // Reaches six pickers: "ControlProperties" with "OpenPicker" gives
  // "ControlPropertiesOpenPicker", the name that OnPick builds as well.
  for (const auto& [subject, folder] : folders)
    for (const char* picker : {"OpenPicker", "SavePicker"})
      form.Find<TEditorFilePicker>(subject + picker).SetDefaultDir(folder);
}

void TControlPage::StoreAll() {
  // If a Store throws, the guard still refreshes the pages, so that they show the plot's real
  // values and not the refused input.
  const auto showResult = qScopeGuard([this] { form.UpdateAll(); });
  general.Store(form.PlotComponent());
  title.Store(form.PlotComponent());
}

TChannelPage::TChannelPage(TPlotEditorForm& form, const TObjectPageInfo& info) : TObjectPage(form, info) {
  const TPlotComponent& plot = form.PlotComponent();
  // Visibility is settled here when the page is built; Refresh does not look at these plot
  // settings again.
  for (const char* sheet : {"Bar", "HighLow", "Fill", "Digital"})
    form.Find<TEditorTabSheet>(Prefix() + sheet + "TabSheet").SetTabVisible(plot.IsTimePlot());
  for (const char* control : {"ChannelFastDrawEnabled", "ChannelInterpolationStyle"})
    form.Find<TControl>(control).SetVisible(plot.IsTimePlot());
  for (const char* button : {info.AddButton, "ChannelRemoveButton"})
    form.Find<TControl>(button).SetVisible(plot.UserCanAddRemoveChannels());

  FileControls<TPlotChannelCustom>(form, *this, Prefix(), [this] { return Channel(); }).ConnectCommon();
  connect(&form.Find<TControl>("ChannelStatsRefreshButton"), &TControl::OnClick, this,
          &TChannelPage::UpdateChannelStats);
  // The base constructor selects the first channel without a call to SelectionChanged, so the
  // labels need their first text here.
  ResetChannelStats();
}

TPlotChannelCustom* TChannelPage::Channel() const {
  TPlotObject* const selected = Selected();
  return selected ? &PlotObjectCast<TPlotChannelCustom>(*selected) : nullptr;
}

void TChannelPage::Refreshed() {
  if (Channel()) ShowLogState(form, Prefix(), Channel()->LogFileName(), Channel()->LoggingActive());
}

// Without the reset, the figures of the previous channel would stay beside the newly selected one,
// since Refresh does not touch them.
void TChannelPage::SelectionChanged() {
  Refresh();
  ResetChannelStats();
}

void TChannelPage::ResetChannelStats() {
  const QString text = Channel() ? Channel()->TranslateString("Click Refresh") : QString();
  for (const char* name : kStatistics) form.Find<TLabel>(Prefix() + "Stats" + name).SetCaption(text);
}

void TChannelPage::UpdateChannelStats() {
  TPlotChannelCustom* const channel = Channel();
  if (!channel) return ResetChannelStats();
  // The running values read below come from this pass over the data, so it has to precede them.
  channel->ReCalcRunningMinMaxMean();
  const TPlotDataCustomList& points = channel->Points();
  // The array takes its size from kStatistics: one text too many does not compile, but one too few
  // leaves the last label empty without notice.
  const QString texts[std::size(kStatistics)] = {QString::number(points.Count()),
                                                 QString::number(points.Capacity()),
                                                 QString::number(points.MemoryUsed()) + " Bytes",
                                                 QString::number(points.DataPointSize()) + " Bytes",
                                                 QString::number(points.MaxDataPoints()),
                                                 ValueText(channel->XAxis(), channel->RunningXMin()),
                                                 ValueText(channel->XAxis(), channel->RunningXMax()),
                                                 ValueText(channel->XAxis(), channel->RunningXMean()),
                                                 ValueText(channel->YAxis(), channel->RunningYMin()),
                                                 ValueText(channel->YAxis(), channel->RunningYMax()),
                                                 ValueText(channel->YAxis(), channel->RunningYMean())};
  for (std::size_t i = 0; i < std::size(texts); ++i)
    form.Find<TLabel>(Prefix() + "Stats" + kStatistics[i]).SetCaption(texts[i]);
}
