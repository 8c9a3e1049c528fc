// The properties file and the annotations file of a plot. Each is loaded into a hidden plot first, which meets any bad
// line while the real one is still whole.
#include "platform/Files.h"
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
  manager.Insert(std::move(created));
  if (named) object.ApplyKindDefaults();
  // A file that skips defaults says nothing of a red channel.
  if (auto* channel = qobject_cast<TPlotChannelCustom*>(&object)) channel->SetColor(clRed);
  return object;
}

void LoadSection(TPlotComponent& plot, const TSection& section, std::int64_t count, QStringList& lines) {
  TPlotObjectOwnedManager& manager = ManagerOf(plot, section);
  for (int i = 0; i < count; ++i) {
    const QString prefix = section.Word + QString::number(i);
    QStringList own = TakeObjectLines(prefix, lines);
    // The toolbars are the plot's own: a file neither adds nor removes them, and one toolbar's settings never go to
    // another, so those of a toolbar that the plot lacks are dropped.
    if (section.ObjectKind == Kind::ToolBar && i >= manager.Count()) continue;
    // The toolbars and the title are still there.
    TPlotObject& object = i < manager.Count() ? manager.ObjectAt(i) : AddObject(manager, prefix, own);
    iLoadPropertiesFromStrings(object, prefix, own);
  }
}

void RemoveObjects(TPlotComponent& plot) {
  plot.RemoveAllLegends();
  plot.RemoveAllTables();
  plot.RemoveAllLabels();
  plot.RemoveAllLimits();
  plot.RemoveAllXAxes();
  plot.RemoveAllYAxes();
  plot.RemoveAllDataViews();
  plot.RemoveAllChannels();
  plot.RemoveAllAnnotations();
  plot.RemoveAllDataCursors();
}

void ApplyProperties(TPlotComponent& plot, QStringList lines) {
  plot.DisableLayoutManager();
  const auto enableLayout = qScopeGuard([&plot] { plot.EnableLayoutManager(); });
  std::vector<std::int64_t> counts;
  for (const TSection& section : kPropertySections) counts.push_back(TakeCount(section, lines));
  for (const char* name : {"DataViewZHorz", "DataViewZVert"})
    if (QString value; iExtractPropertyValue(name, value, lines)) iLoadPropertyValue(plot, name, value);
  RemoveObjects(plot);
  // The file's axes lie as its own XYAxesReverse says, which it may skip when that is false.
  plot.SetXYAxesReverse(false);
  for (std::size_t i = 0; i < counts.size(); ++i) LoadSection(plot, kPropertySections[i], counts[i], lines);
  iLoadPropertiesFromStrings(plot, {}, lines);
}

void ApplyAnnotations(TPlotComponent& plot, QStringList lines) {
  const std::int64_t count = TakeCount(kAnnotationSection, lines);
  plot.RemoveAllAnnotations();
  LoadSection(plot, kAnnotationSection, count, lines);
}

void ApplyIfSound(TPlotComponent& plot, void (*apply)(TPlotComponent&, QStringList), const QStringList& lines) {
  QWidget neverShown;
  if (plot.IsTimePlot())
    apply(*new TTimePlot(&neverShown), lines);
  else
    apply(*new TXYPlot(&neverShown), lines);

  const TPlotMasterManager::Delivery delivery(plot.Master());
  plot.BeginUpdate();
  const auto endUpdate = qScopeGuard([&plot] { plot.EndUpdate(); });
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
  RaiseOwn(&TPlotEvents::OnBeforeLoadProperties);
  PrefixingErrors("Error Loading Properties - ", [&] {
    const QStringList lines = ReadPropertyLines(fileName, kFileType, "Incompatible Plot Configuration File Type");
    if (LoggingActive()) ApplyOnly(*this, {}, {"LogFileName", "DataFileColumnSeparator", "DataFileFormat"}, lines);
    ApplyIfSound(*this, ApplyProperties, lines);
  });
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
