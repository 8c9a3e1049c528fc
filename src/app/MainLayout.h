#pragma once

#include "platform/Form.h"

/// Fits the main window's pages to its size. Above the design size the extra room is shared out by the rules in
/// resources/forms/main/HeightRules.xml and WidthRules.xml; below it the window scrolls.
class MainLayout : public QObject {
  Q_OBJECT

 public:
  static constexpr TPoint kDesignSize{1118, 720};  // outer size

  /// The window must have its design size and its controls their designed bounds.
  explicit MainLayout(TForm& window);

  int ExtraHeight() const { return extra.Y; }

 signals:
  /// Controls have moved or changed their size.
  void Applied();

 private:
  void FormResize();
  void ApplyRules(const QString& file, const QString& variable, int pixels);

  TForm& window;
  TPoint extra;
  QHash<TControl*, QRect> designedBounds;
};
