// The pairs of texts by which a plot's fixed words are shown in another language.
#pragma once

#include <deque>
#include <memory>

#include "platform/Component.h"

class TPlotTranslationObject : public TPersistent {
  Q_OBJECT
  PUBLISHED_THEN(QString, OriginalString, , "Unknown")
  PUBLISHED_THEN(QString, ReplacementString, , "Unknown")
};

/// The pairs, the newest first.
class TPlotTranslationManager {
 public:
  int Count() const { return static_cast<int>(pairs.size()); }
  /// Throws EException for an index out of range.
  TPlotTranslationObject& GetItem(int index) const;
  /// Answers the new pair's index, which is 0.
  int Add(const QString& original = "Unknown", const QString& replacement = "Unknown");
  void Delete(int index);
  void Clear() { pairs.clear(); }

  /// The newest replacement for exactly this text, or the text itself.
  QString FindReplacement(const QString& text) const;

  /// One line for each pair, with a TAB between its texts. A failure throws EException and changes nothing.
  void SaveToFile(const QString& fileName) const;
  void LoadFromFile(const QString& fileName);

  TValue WriteToStream() const;
  void ReadFromStream(const TValue& value);

 private:
  std::deque<std::unique_ptr<TPlotTranslationObject>> pairs;
};
