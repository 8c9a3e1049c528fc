#include "widgets/plot/managers/PlotTranslation.h"

#include "platform/Files.h"
#include "platform/Properties.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PropertyText.h"

TPlotTranslationObject::TPlotTranslationObject(TNotifyEvent onRemove, TNotifyEvent onInsert)
    : onRemove(std::move(onRemove)) {
  if (onInsert) onInsert(this);
}

TPlotTranslationObject::~TPlotTranslationObject() {
  if (onRemove) onRemove(this);
}

TPlotTranslationManager::TPlotTranslationManager()
    : TPlotTranslationManager([this](QObject* sender) { NotificationRemove(sender); },
                              [this](QObject* sender) { NotificationInsert(sender); }) {}

TPlotTranslationManager::TPlotTranslationManager(TNotifyEvent onRemove, TNotifyEvent onInsert)
    : onRemove(std::move(onRemove)), onInsert(std::move(onInsert)) {
  if (!this->onInsert) throw EException("OnInsert event handler can not be null");
  if (!this->onRemove) throw EException("OnRemove event handler can not be null");
  this->onInsert(this);
}

TPlotTranslationManager::~TPlotTranslationManager() {
  Clear();
  onRemove(this);
}

TPlotTranslationObject& TPlotTranslationManager::GetItem(int index) const {
  iCheckIndex(index, Count());
  return *pairs[index];
}

TPlotTranslationObject& TPlotTranslationManager::CreateObject() {
  auto* pair = new TPlotTranslationObject(onRemove, onInsert);
  // Callbacks that failed to pass the pair on must not leave it without an owner.
  if (std::ranges::find(pairs, pair) == pairs.end()) pairs.push_front(pair);
  return *pair;
}

int TPlotTranslationManager::Add(const QString& original, const QString& replacement) {
  TPlotTranslationObject& pair = CreateObject();
  pair.SetOriginalString(original);
  pair.SetReplacementString(replacement);
  return 0;
}

void TPlotTranslationManager::Delete(int index) {
  iCheckIndex(index, Count());
  const std::unique_ptr<TPlotTranslationObject> pair(pairs[index]);
  pairs.erase(pairs.begin() + index);
}

void TPlotTranslationManager::Clear() {
  while (!pairs.empty()) Delete(0);
}

void TPlotTranslationManager::NotificationInsert(QObject* sender) {
  auto* pair = qobject_cast<TPlotTranslationObject*>(sender);
  if (pair && std::ranges::find(pairs, pair) == pairs.end()) pairs.push_front(pair);
}

void TPlotTranslationManager::NotificationRemove(QObject* sender) {
  if (const auto found = std::ranges::find(pairs, sender); found != pairs.end()) pairs.erase(found);
}

QString TPlotTranslationManager::FindReplacement(const QString& text) const {
  for (const TPlotTranslationObject* pair : pairs)
    if (pair->OriginalString() == text) return pair->ReplacementString();
  return text;
}

void TPlotTranslationManager::Replace(const std::vector<std::pair<QString, QString>>& texts) {
  Clear();
  for (const auto& [original, replacement] : texts) Add(original, replacement);
}

void TPlotTranslationManager::SaveToFile(const QString& fileName) const try {
  QStringList lines;
  for (const TPlotTranslationObject* pair : pairs) {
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
  std::vector<std::pair<QString, QString>> texts;
  for (const QString& line : ReadLines(fileName)) {
    const qsizetype tab = line.indexOf('\t');
    if (tab < 0) throw EException("Invalid Format - Tab Deliminator Missing");
    texts.emplace_back(line.left(tab), line.mid(tab + 1));
  }
  Replace(texts);
} catch (const EException& error) {
  throw EException("Error Loading Data - " + error.Message());
}

TValue TPlotTranslationManager::WriteToStream() const {
  std::vector<TPropertyList> items;
  for (TPlotTranslationObject* pair : pairs) items.push_back(iWriteObjectProperties(*pair));
  return TValue::Collection(std::move(items));
}

void TPlotTranslationManager::ReadFromStream(const TValue& value) {
  std::vector<std::pair<QString, QString>> texts;
  if (value.GetKind() == TValue::Kind::Collection)
    for (const TPropertyList& item : value.AsCollection()) {
      TPlotTranslationObject pair;
      ReadProperties(pair, item);
      texts.emplace_back(pair.OriginalString(), pair.ReplacementString());
    }
  Replace(texts);
}
