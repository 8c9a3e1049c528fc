#include "widgets/plot/managers/PlotTranslation.h"

#include "platform/Files.h"
#include "platform/Properties.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PropertyText.h"

TPlotTranslationObject& TPlotTranslationManager::GetItem(int index) const {
  iCheckIndex(index, Count());
  return *pairs[index];
}

int TPlotTranslationManager::Add(const QString& original, const QString& replacement) {
  TPlotTranslationObject& pair = *pairs.emplace_front(std::make_unique<TPlotTranslationObject>());
  pair.SetOriginalString(original);
  pair.SetReplacementString(replacement);
  return 0;
}

void TPlotTranslationManager::Delete(int index) {
  iCheckIndex(index, Count());
  pairs.erase(pairs.begin() + index);
}

QString TPlotTranslationManager::FindReplacement(const QString& text) const {
  for (const auto& pair : pairs)
    if (pair->OriginalString() == text) return pair->ReplacementString();
  return text;
}

void TPlotTranslationManager::SaveToFile(const QString& fileName) const try {
  QStringList lines;
  for (const auto& pair : pairs) {
    const QString line = pair->OriginalString() + '\t' + pair->ReplacementString();
    // Only the first TAB splits a line, so a replacement may hold more.
    if (pair->OriginalString().contains('\t') || line.contains('\r') || line.contains('\n'))
      throw EException("Invalid Format - Tab or Line Break in Translation");
    lines.append(line);
  }
  SaveLines(fileName, lines);
} catch (const EException& error) {
  throw EException("Error Saving Translation Data - " + error.Message());
}

void TPlotTranslationManager::LoadFromFile(const QString& fileName) try {
  TPlotTranslationManager loaded;
  for (const QString& line : ReadLines(fileName)) {
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0) throw EException("Invalid Format - Tab Deliminator Missing");
    loaded.Add(line.left(tab), line.mid(tab + 1));
  }
  *this = std::move(loaded);
} catch (const EException& error) {
  throw EException("Error Loading Data - " + error.Message());
}

TValue TPlotTranslationManager::WriteToStream() const {
  std::vector<TPropertyList> items;
  for (const auto& pair : pairs) items.push_back(iWriteObjectProperties(*pair));
  return TValue::Collection(std::move(items));
}

void TPlotTranslationManager::ReadFromStream(const TValue& value) {
  TPlotTranslationManager loaded;
  if (value.GetKind() == TValue::Kind::Collection)
    for (const TPropertyList& item : value.AsCollection()) ReadProperties(loaded.GetItem(loaded.Add()), item);
  *this = std::move(loaded);
}
