#pragma once

#include "platform/Form.h"

class QTreeWidget;

/// A window that lists the client library's connections to OPC servers.
class TOPCExplorerForm : public TForm {
  Q_OBJECT

 public:
  TOPCExplorerForm();
  void Refresh();

 private:
  QTreeWidget* tree;
};
