/*
 * Declares groups to the client library and keeps its own list of them, which works without the
 * library too; a handle of 0 marks a group that has no counterpart there. The library reports
 * group updates by handle, and NameOf turns the handle into the name that the signals carry. The
 * list is stored with the form and declared again through GroupAdd when it is read.
 */
#include "widgets/plot/opc/OPCManager.h"

#include <QCoreApplication>

#include "platform/Properties.h"
#include "widgets/plot/core/Instrument.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/opc/OPCExplorer.h"

REGISTER_CLASS(TOPCManager);

TOPCGroupObject::TOPCGroupObject(const QString& name, const QString& computerName, const QString& serverName,
                                 int updateRate)
    : name(name), computerName(computerName), serverName(serverName) {
  FUpdateRate = updateRate;
}

TOPCGroupObject::~TOPCGroupObject() {
  // The library's error must not leave a destructor.
  if (handle != 0) IgnoringErrors([this] { opc::GroupDelete(handle); });
}

void TOPCGroupObject::Resume() const {
  if (handle != 0) opc::GroupResume(handle);
}

void TOPCGroupObject::Suspend() const {
  if (handle != 0) opc::GroupSuspend(handle);
}

void TOPCGroupObject::PropertyChanged() {
  if (handle != 0) opc::GroupSetUpdateRate(handle, FUpdateRate);
}

// The library is told of the manager only if it exports ManagerCreated. Otherwise firstInstance is
// false, and the destructor sends no ManagerDestroyed.
TOPCManager::TOPCManager(QWidget* parent)
    : TControl(parent), firstInstance(opc::ManagerCreated.Available() && opc::ManagerCreated()) {
  SetVisible(false);
  SetSize(kSize, kSize);
}

TOPCManager::~TOPCManager() {
  // The groups go first, so that their deletion reaches the library before ManagerDestroyed does.
  groups.clear();
  if (firstInstance && opc::ManagerDestroyed.Available()) IgnoringErrors(opc::ManagerDestroyed);
}

TOPCGroupObject& TOPCManager::Group(int index) const {
  iCheckIndex(index, GroupCount());
  return *groups[index];
}

int TOPCManager::GroupAdd(const QString& name, const QString& computerName, const QString& serverName, int updateRate) {
  TOPCGroupObject& group =
      *groups.emplace_back(std::make_unique<TOPCGroupObject>(name, computerName, serverName, updateRate));
  // The manager registers itself as the listener, so its groups must not stay connected after it
  // is gone.
  if (!OPCLibraryMissing()) group.handle = opc::GroupAdd({name, computerName, serverName, updateRate, this});
  return GroupCount() - 1;
}

void TOPCManager::GroupDelete(int index) {
  // Taking the handle out first keeps the group's destructor from deleting it a second time. Group
  // also checks the index, which the erase below relies on.
  if (const int handle = std::exchange(Group(index).handle, 0)) opc::GroupDelete(handle);
  groups.erase(groups.begin() + index);
}

// Deletes one by one, so that a library error reaches the caller; the groups' destructors would
// swallow it.
void TOPCManager::GroupClear() {
  while (!groups.empty()) GroupDelete(0);
}

int TOPCManager::GetGroupIndex(const QString& name) const {
  for (int i = 0; i < GroupCount(); ++i)
    if (groups[i]->Name().compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// A handle that is not in the list gives an empty name, as does one reported before GroupAdd has
// stored it.
QString TOPCManager::NameOf(int groupHandle) const {
  for (const auto& group : groups)
    if (group->handle == groupHandle) return group->Name();
  return {};
}

void TOPCManager::CloseAllServerConnections() {
  if (!OPCLibraryMissing()) opc::CloseAllServerConnections();
}

TForm& TOPCManager::ExplorerShow() {
  static std::unique_ptr<TOPCExplorerForm> explorer;
  if (!explorer) {
    explorer = std::make_unique<TOPCExplorerForm>();
    qAddPostRoutine([] { explorer.reset(); });  // a window must not outlive the application
  }
  explorer->Refresh();
  explorer->Show();
  return *explorer;
}

void TOPCManager::DefineProperties(TFiler& filer) {
  filer.DefineProperty(
      "Groups", [this](const TValue& value) { ReadGroups(value); }, [this] { return WriteGroups(); }, !groups.empty());
}

void TOPCManager::ReadGroups(const TValue& value) {
  // Every entry is read before the groups go, so that a bad one leaves them as they were.
  std::vector<std::unique_ptr<TOPCGroupStream>> read;
  for (const TPropertyList& entry : value.AsCollection())
    ReadProperties(*read.emplace_back(std::make_unique<TOPCGroupStream>()), entry);
  // The old groups leave the library before the new ones are declared, so a name kept by both is
  // not declared twice at once.
  GroupClear();
  for (const auto& stored : read)
    GroupAdd(stored->Name(), stored->ComputerName(), stored->OPCServerName(), stored->UpdateRate());
}

TValue TOPCManager::WriteGroups() const {
  std::vector<TPropertyList> entries;
  for (const auto& group : groups) {
    TOPCGroupStream stored;
    stored.SetName(group->Name());
    stored.SetComputerName(group->ComputerName());
    stored.SetOPCServerName(group->OPCServerName());
    stored.SetUpdateRate(group->UpdateRate());
    // Entries keep the list's order, and ReadGroups adds them in it, so group indexes survive
    // storing.
    entries.push_back(iWriteObjectProperties(stored));
  }
  return TValue::Collection(std::move(entries));
}

void TOPCManager::Paint(TCanvas& canvas) {
  canvas.Frame3D(ClientRect(), clBtnHighlight, clBtnShadow);
  TImageList images;
  // 28 - 4 is 24, so the icon drawn at 2, 2 leaves two pixels on each side for the frame.
  images.SetWidth(kSize - 4);
  images.SetHeight(kSize - 4);
  images.Draw(canvas, 2, 2, images.Add(TBitmap::FromResource("opc-manager.svg")), Enabled());
}
