// The pairs of texts by which a plot's fixed words are shown in another language.
#pragma once

#include <deque>
#include <functional>

#include "platform/Component.h"

/// An original text and the text shown instead. A pair tells its owner when it comes and when it goes.
class TPlotTranslationObject : public TPersistent {
  Q_OBJECT
  PUBLISHED_THEN(QString, OriginalString, , "Unknown")
  PUBLISHED_THEN(QString, ReplacementString, , "Unknown")

 public:
  using TNotifyEvent = std::function<void(QObject* sender)>;

  /// Hands itself to onInsert, and to onRemove as it is destroyed; either may be empty.
  explicit TPlotTranslationObject(TNotifyEvent onRemove = {}, TNotifyEvent onInsert = {});
  ~TPlotTranslationObject() override;

 private:
  TNotifyEvent onRemove;
};

/// The pairs, the newest first. It owns them; a pair that is destroyed leaves the list by its own notice.
class TPlotTranslationManager : public QObject {
 public:
  using TNotifyEvent = TPlotTranslationObject::TNotifyEvent;

  /// Hears of its pairs itself.
  TPlotTranslationManager();
  /// Both callbacks hear of the manager and of every pair it makes, as each comes and goes, and pass a pair on to
  /// NotificationInsert and NotificationRemove. Throws EException for a missing one.
  TPlotTranslationManager(TNotifyEvent onRemove, TNotifyEvent onInsert);
  ~TPlotTranslationManager() override;

  int Count() const { return static_cast<int>(pairs.size()); }
  /// Throws EException for an index out of range.
  TPlotTranslationObject& GetItem(int index) const;
  /// A new pair at the front, which replaces "Unknown" by "Unknown" until it is given its texts.
  TPlotTranslationObject& CreateObject();
  /// Answers the new pair's index, which is 0.
  int Add(const QString& original = "Unknown", const QString& replacement = "Unknown");
  void Delete(int index);
  void Clear();
  /// Takes a pair that is not in the list yet into it, at the front.
  void NotificationInsert(QObject* sender);
  /// Lets go of the pair without destroying it.
  void NotificationRemove(QObject* sender);

  /// The newest replacement for exactly this text, or the text itself.
  QString FindReplacement(const QString& text) const;

  /// One line for each pair, with a TAB between its texts. A failure throws EException and changes nothing.
  void SaveToFile(const QString& fileName) const;
  void LoadFromFile(const QString& fileName);

  /// A plot's stream holds the pairs only when there are some.
  bool DoWriteToStream() const { return Count() > 0; }
  TValue WriteToStream() const;
  void ReadFromStream(const TValue& value);

 private:
  /// In place of all the pairs, these, each put in front of the one before.
  void Replace(const std::vector<std::pair<QString, QString>>& texts);

  TNotifyEvent onRemove;
  TNotifyEvent onInsert;
  std::deque<TPlotTranslationObject*> pairs;
};
