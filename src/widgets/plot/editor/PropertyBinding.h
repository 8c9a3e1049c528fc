// The link between an editor page's controls and the published properties of the object that it edits.
#pragma once

#include <functional>
#include <memory>

#include "widgets/plot/objects/PlotObject.h"

class TPlotMasterManager;

/// Each property is shown by the control named after it: "XAxisSpan" for the prefix "XAxis" and Span. The control's
/// class and the property's kind decide how the value travels. A property that the object lacks is passed over.
class TPropertyBinding {
 public:
  /// `changed` is called whenever the user changes one of the controls.
  TPropertyBinding(const TControl& form, TPlotMasterManager& master, const QString& prefix,
                   const QStringList& properties, const std::function<void()>& changed);
  ~TPropertyBinding();

  void Show(QObject& object) const;
  /// Writes every property, in the order given at construction.
  void Store(QObject& object) const;

  class Field;

 private:
  std::vector<std::pair<QString, std::unique_ptr<Field>>> fields;
};
