/*
 * Builds a tree with two branches and fills it from the client library when Refresh runs; between
 * calls it shows what the last one found.
 */
#include "widgets/plot/opc/OPCExplorer.h"

#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/plot/opc/OPCBridge.h"

namespace {

QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& text, const QString& picture) {
  auto* node = new QTreeWidgetItem(parent, QStringList{text});
  node->setIcon(0, QPixmap::fromImage(TBitmap::FromResource(picture).Image()));
  return node;
}

}  // namespace

TOPCExplorerForm::TOPCExplorerForm() : tree(new QTreeWidget(ChildHost())) {
  Load("OPCExplorer.xml");
  setMinimumSize(250 - kFrameSize.X, 300 - kFrameSize.Y);
  tree->setHeaderHidden(true);
  tree->setFont(Font().ToQt());
  auto* layout = new QVBoxLayout(ChildHost());
  layout->setContentsMargins({});
  layout->addWidget(tree);
}

void TOPCExplorerForm::Refresh() {
  tree->clear();
  QTreeWidgetItem* servers = AddNode(tree->invisibleRootItem(), "Servers Connections", "opc-manager.svg");
  AddNode(tree->invisibleRootItem(), "Groups", "opc-groups.svg");
  // Without a library the count is 0, and the loop never calls into it.
  const int count = OPCLibraryMissing() ? 0 : opc::ServerConnectionGetCount();
  for (int i = 0; i < count; ++i) AddNode(servers, opc::ServerConnectionGetName(i), "opc-server.svg");
  // Sorting reorders the top level too, so Groups ends above Servers Connections although it was
  // added after it.
  tree->sortItems(0, Qt::AscendingOrder);
  tree->expandAll();
}
