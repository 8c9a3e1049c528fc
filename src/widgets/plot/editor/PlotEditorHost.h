#pragma once

#include <QHash>
#include <QPointer>

class TPlotComponent;
class TPlotEditorForm;
class TPlotObject;

/// Opens a plot's editor in the style that the plot asks for, frees it once it is closed, and remembers its pages from
/// one opening to the next.
class TPlotEditorHost {
 public:
  explicit TPlotEditorHost(TPlotComponent& plot);
  TPlotEditorHost(const TPlotEditorHost&) = delete;
  ~TPlotEditorHost();

  /// Null unless the editor is open.
  TPlotEditorForm* Form() const;
  /// Opens at the page of `object` when one is given. A modal editor returns when it is closed.
  void Open(const TPlotObject* object);

 private:
  void CreateEditorForm();
  void EditorClosed();

  TPlotComponent& plot;
  QPointer<TPlotEditorForm> form;
  QHash<QString, int> pageIndices;  // by the name of the page control
};
