// The properties file and the annotations file of a plot. Each is loaded into a hidden plot first, which meets any bad
// line while the real one is still whole.
#include "platform/Files.h"
#include "platform/Properties.h"
#include "widgets/plot/TimePlot.h"
#include "widgets/plot/XYPlot.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/files/PlotPropertyFile.h"

namespace {

using Kind = TPlotObjectKind;

constexpr QLatin1StringView kFileType("Plot Config");

/// The objects of one kind: a line "WordCount = n", and the lines of each under the prefixes Word0, Word1...
struct TSection {
  QString Word;
  Kind ObjectKind;
};

/// In the order of the file.
const TSection kPropertySections[] = {
    {"Channel", Kind::Channel},       {"XAxis", Kind::XAxis}, {"YAxis", Kind::YAxis}, {"ToolBar", Kind::ToolBar},
    {"Legend", Kind::Legend},         {"Table", Kind::Table}, {"Label", Kind::Label}, {"DataView", Kind::DataView},
    {"DataCursor", Kind::DataCursor}, {"Limit", Kind::Limit}};
const TSection kAnnotationSection{"Annotation", Kind::Annotation};

TPlotObjectOwnedManager& ManagerOf(TPlotComponent& plot, const TSection& section) {
  return *plot.Master().ManagerOf(section.ObjectKind);
}

QString NumberLine(const QString& name, int value) { return name + " = " + QString::number(value); }

QString CountLine(TPlotComponent& plot, const TSection& section) {
  return NumberLine(section.Word + "Count", ManagerOf(plot, section).Count());
}

void SaveSection(TPlotComponent& plot, const TSection& section, QStringList& lines, bool skipDefaults) {
  const TPlotObjectManagerCustom& manager = ManagerOf(plot, section);
  for (int i = 0; i < manager.Count(); ++i) {
    // A load keeps the toolbars and the title, so a value skipped here would stay whatever it is then.
    const bool kept = section.ObjectKind == Kind::ToolBar || (section.ObjectKind == Kind::Label && i == 0);
    iSavePropertiesToStrings(manager.ObjectAt(i), section.Word + QString::number(i), lines, skipDefaults && !kept);
  }
}

/// A missing count is 0.
std::int64_t TakeCount(const TSection& section, QStringList& lines) {
  QString text = "0";
  iExtractPropertyValue(section.Word + "Count", text, lines);
  const std::int64_t count = iTextToInteger(text);
  if (count < 0) throw EException(QString("%1Count is negative").arg(section.Word));
  return count;
}

/// Takes the lines of one object from the head of the list. Every saved object has some, which bounds the counts.
QStringList TakeObjectLines(const QString& prefix, QStringList& lines) {
  QStringList own;
  while (!lines.isEmpty() && lines.first().trimmed().startsWith(prefix + '.')) own.append(lines.takeFirst());
  if (own.isEmpty()) throw EException(QString("%1 is missing").arg(prefix));
  return own;
}

/// The object comes under its own name: under a passing one it would draw to itself the links that use that name.
TPlotObject& AddObject(TPlotObjectOwnedManager& manager, const QString& prefix, const QStringList& own) {
  std::unique_ptr<TPlotObject> created = manager.CreateObject();
  TPlotObject& object = *created;
  ApplyOnly(object, prefix, {"Name"}, own);
  const bool named = !object.Name().isEmpty();
  // A handler may delete the plot, and a modal loop of its own free it with the object; the caller asks.
  const QPointer<TPlotObject> alive(&object);
  manager.Insert(std::move(created));
  if (named && alive) object.ApplyKindDefaults();
  return object;
}

void LoadSection(TPlotComponent& plot, const TSection& section, std::int64_t count, QStringList& lines) {
  // A handler may delete the plot, and a modal loop of its own free it: the load then ends.
  const QPointer<TPlotComponent> alive(&plot);
  TPlotObjectOwnedManager& manager = ManagerOf(plot, section);
  for (int i = 0; i < count && alive; ++i) {
    const QString prefix = section.Word + QString::number(i);
    QStringList own = TakeObjectLines(prefix, lines);
    // The toolbars are the plot's own: a file neither adds nor removes them, and one toolbar's settings never go to
    // another, so those of a toolbar that the plot lacks are dropped.
    if (section.ObjectKind == Kind::ToolBar && i >= manager.Count()) continue;
    // The toolbars and the title are still there.
    TPlotObject& object = i < manager.Count() ? manager.ObjectAt(i) : AddObject(manager, prefix, own);
    if (!alive) return;
    // A file that skips defaults says nothing of a value at its declared default, such as a red channel: neither the
    // kind's defaults that a new object gets, nor the plot's annotation defaults, may stand in for it.
    iLoadPropertiesInFull(object, prefix, own);
  }
}

void RemoveObjects(TPlotComponent& plot) {
  const QPointer<TPlotComponent> alive(&plot);
  for (void (TPlotComponent::*remove)() :
       {&TPlotComponent::RemoveAllLegends, &TPlotComponent::RemoveAllTables, &TPlotComponent::RemoveAllLabels,
        &TPlotComponent::RemoveAllLimits, &TPlotComponent::RemoveAllXAxes, &TPlotComponent::RemoveAllYAxes,
        &TPlotComponent::RemoveAllDataViews, &TPlotComponent::RemoveAllChannels, &TPlotComponent::RemoveAllAnnotations,
        &TPlotComponent::RemoveAllDataCursors})
    if (alive) (plot.*remove)();
}

void ApplyProperties(TPlotComponent& plot, QStringList lines) {
  // The handlers of the objects' events may delete the plot, and a modal loop of their own free it: the load then
  // ends.
  const QPointer<TPlotComponent> alive(&plot);
  plot.DisableLayoutManager();
  const auto enableLayout = qScopeGuard([&plot, &alive] {
    if (alive) plot.EnableLayoutManager();
  });
  std::vector<std::int64_t> counts;
  for (const TSection& section : kPropertySections) counts.push_back(TakeCount(section, lines));
  for (const char* name : {"DataViewZHorz", "DataViewZVert"})
    if (QString value; alive && iExtractPropertyValue(name, value, lines)) iLoadPropertyValue(plot, name, value);
  if (alive) RemoveObjects(plot);
  // The file's axes lie as its own XYAxesReverse says, which it may skip when that is false.
  if (alive) plot.SetXYAxesReverse(false);
  for (std::size_t i = 0; i < counts.size() && alive; ++i) LoadSection(plot, kPropertySections[i], counts[i], lines);
  // Likewise the plot's own lines: its current values must not stand in for those left out. Its place stays unless the
  // file gives it.
  if (alive) iLoadPropertiesInFull(plot, {}, lines, TInstrument::PlacementProperties());
}

/// Fails as the setters would when the file would change what logging holds fixed. A line left out stands for the
/// declared default, which the load sets.
void RefuseLoggingChanges(TPlotComponent& plot, const QStringList& lines) {
  const QStringList names{"LogFileName", "DataFileColumnSeparator", "DataFileFormat"};
  ApplyOnly(plot, {}, names, lines);
  for (const QString& name : names) {
    QStringList unread = lines;
    if (QString value; iExtractPropertyValue(name, value, unread)) continue;
    const std::optional<TProperty> property = TProperty::Find(plot, name);
    const auto ordinal = property ? property->DefaultOrdinal() : std::nullopt;
    if (ordinal && property->Ordinal() != *ordinal) property->SetOrdinal(*ordinal);
  }
}

void ApplyAnnotations(TPlotComponent& plot, QStringList lines) {
  const std::int64_t count = TakeCount(kAnnotationSection, lines);
  const QPointer<TPlotComponent> alive(&plot);
  plot.RemoveAllAnnotations();
  if (alive) LoadSection(plot, kAnnotationSection, count, lines);
}

void ApplyIfSound(TPlotComponent& plot, void (*apply)(TPlotComponent&, QStringList), const QStringList& lines) {
  QWidget neverShown;
  TPlotComponent& trial = plot.IsTimePlot() ? static_cast<TPlotComponent&>(*new TTimePlot(&neverShown))
                                            : static_cast<TPlotComponent&>(*new TXYPlot(&neverShown));
  // The toolbars stay, so the trial must have as many as the plot, or it would drop a section that the plot applies.
  trial.RemoveAllToolBars();
  while (trial.ToolBarCount() < plot.ToolBarCount()) trial.AddToolBar();
  apply(trial, lines);

  const TPlotMasterManager::Delivery delivery(plot.Master());
  plot.BeginUpdate();
  const auto endUpdate = qScopeGuard([&plot, alive = QPointer(&plot)] {
    if (alive) plot.EndUpdate();
  });
  apply(plot, lines);
}

}  // namespace

void TPlotComponent::SavePropertiesToFile(const QString& fileName) {
  PrefixingErrors("Error Saving Properties - ", [&] {
    QStringList lines{QString("File Type = ") + kFileType};
    for (const TSection& section : kPropertySections) lines << CountLine(*this, section);
    lines << NumberLine("DataViewZHorz", DataViewZHorz()) << NumberLine("DataViewZVert", DataViewZVert());
    for (const TSection& section : kPropertySections) SaveSection(*this, section, lines, FDifferentialPropertySave);
    iSavePropertiesToStrings(*this, {}, lines, FDifferentialPropertySave, ExcludedProperties());
    SaveLines(fileName, lines);
  });
  lastPropertiesFileName = fileName;
  RaiseOwn(&TPlotEvents::OnAfterSaveProperties);
}

void TPlotComponent::LoadPropertiesFromFile(const QString& fileName) {
  // A handler may delete the plot with deleteLater, and a modal loop of its own run that: the load then ends.
  const QPointer<TPlotComponent> alive(this);
  RaiseOwn(&TPlotEvents::OnBeforeLoadProperties);
  if (!alive) return;
  PrefixingErrors("Error Loading Properties - ", [&] {
    const QStringList lines = ReadPropertyLines(fileName, kFileType, "Incompatible Plot Configuration File Type");
    if (LoggingActive()) RefuseLoggingChanges(*this, lines);
    ApplyIfSound(*this, ApplyProperties, lines);
  });
  if (!alive) return;
  lastPropertiesFileName = fileName;
  RaiseOwn(&TPlotEvents::OnAfterLoadProperties);
}

void TPlotComponent::SaveAnnotationsToFile(const QString& fileName) {
  PrefixingErrors("Error Saving Annotations - ", [&] {
    QStringList lines{CountLine(*this, kAnnotationSection)};
    SaveSection(*this, kAnnotationSection, lines, true);
    SaveLines(fileName, lines);
  });
}

void TPlotComponent::LoadAnnotationsFromFile(const QString& fileName) {
  PrefixingErrors("Error Loading Annotations - ",
                  [&] { ApplyIfSound(*this, ApplyAnnotations, ReadPropertyLines(fileName)); });
}
