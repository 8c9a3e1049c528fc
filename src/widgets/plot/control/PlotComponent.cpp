#include "widgets/plot/control/PlotComponent.h"

#include "platform/DateTime.h"
#include "widgets/plot/editor/controls/EditorForm.h"

namespace {

constexpr int kImageSize = 24;

void ReadImageList(TImageList& list, const TValue& value) try {
  list.Clear();
  list.FromBytes(value.AsBinary());
} catch (const EException&) {
  throw EReadError("Failed to read ImageList data from stream");
}

template <class Manager>
void DefineManager(TFiler& filer, const char* name, Manager& manager) {
  filer.DefineProperty(
      name, [&manager](const TValue& value) { manager.ReadFromStream(value); },
      [&manager] { return manager.WriteToStream(); }, manager.DoWriteToStream());
}

}  // namespace

TPlotComponent::TPlotComponent(QWidget* parent, TPlotObjectManagerCustom::TFactory makeChannel)
    : TPlotEvents(parent), master(*this, std::move(makeChannel)) {
  SetSize(500, 200);
  FBackGroundColor = clBlack;
  FBorderStyle = ibsLowered;
  FAutoFrameRate = true;
  for (TImageList& list : imageLists) {
    list.SetWidth(kImageSize);
    list.SetHeight(kImageSize);
  }
  connect(&master, &TPlotMasterManager::OnChange, this, [this] { NotifyObjectChange(); });
  connect(&master, &TPlotMasterManager::OnInvalidateNow, this, &TPlotComponent::RepaintNow);
  connect(&master, &TPlotMasterManager::OnEdit, this, [this](const TPlotObject* object) { editor.Open(object); });
  connect(&master, &TPlotMasterManager::OnInsert, this, [this](TPlotObject& object) { NotifyObjectInsert(object); });
  connect(&master, &TPlotMasterManager::OnRemove, this, [this](TPlotObject& object) { NotifyObjectRemove(object); });
}

void TPlotComponent::MasterAxisMouseLeft(const TPlotAxis& axis, const TPlotMouseData& mouse) {
  input.MirrorAxisInput(axis, [&](TPlotObject& other) { other.DoMouseLeft(mouse); });
}

void TPlotComponent::MasterAxisMouseMove(const TPlotAxis& axis, const TPlotMouseData& mouse) {
  input.MirrorAxisInput(axis, [&](TPlotObject& other) { other.DoMouseMove(mouse); });
}

void TPlotComponent::MasterAxisMouseUp(const TPlotAxis& axis, const TPlotMouseData& mouse) {
  input.MirrorAxisInput(axis, [&](TPlotObject& other) { other.DoMouseUp(mouse); });
}

void TPlotComponent::MasterAxisMouseWheel(const TPlotAxis& axis, int wheelDelta, const TPlotMouseData& mouse) {
  input.MirrorAxisInput(axis, [&](TPlotObject& other) { other.DoMouseWheel(wheelDelta, mouse); });
}

void TPlotComponent::MasterAxisKeyDown(const TPlotAxis& axis, int key, TShiftState shift) {
  input.MirrorAxisInput(axis, [&](TPlotObject& other) { other.iKeyDown(key, shift); });
}

void TPlotComponent::NotifyObjectRemove(TPlotObject& object) {
  input.NotificationRemove(object);
  DoRemoveEvent(object);
}

void TPlotComponent::AddDefaultObjects() {
  const TPlotLayoutManager::Suspension suspension(master.LayoutManager);
  GetToolBar(AddToolBar()).SetZOrder(3);
  GetLegend(AddLegend()).SetZOrder(2);
  AddXAxis();
  AddYAxis();
  AddChannel();
  AddDataView();
  AddDataCursor();
  TPlotLabel& title = GetLabel(AddLabel());
  title.SetZOrder(2);
  title.SetName("Title");
  title.SetCaption("Untitled");
}

TImageList* TPlotComponent::ImageList(int number) {
  return number >= 0 && number < std::ssize(imageLists) ? &imageLists[number] : nullptr;
}

void TPlotComponent::DeleteObject(TPlotObjectManagerCustom& manager, int index) {
  if (&manager == &master.LabelManager && index == 0)
    throw EException("Label Index 0 can not be Deleted (Resevered for Title)");
  manager.Delete(index);
}

void TPlotComponent::RemoveAllObjects(TPlotObjectManagerCustom& manager) {
  if (&manager != &master.LabelManager) return manager.Clear();
  const TPlotMasterManager::Delivery delivery(master);
  while (delivery.MayGoOn() && manager.Count() > 1) manager.Delete(1);
}

std::vector<TPlotAxis*> TPlotComponent::Axes() const {
  std::vector<TPlotAxis*> axes;
  std::ranges::copy(XAxes(), std::back_inserter(axes));
  std::ranges::copy(YAxes(), std::back_inserter(axes));
  return axes;
}

int TPlotComponent::AddTranslation(const QString& original, const QString& replacement) {
  InvalidateChange();
  return master.AddTranslation(original, replacement);
}

void TPlotComponent::DeleteTranslation(int index) {
  master.TranslationManager.Delete(index);
  InvalidateNow();
}

void TPlotComponent::RemoveAllTranslations() {
  master.TranslationManager.Clear();
  InvalidateNow();
}

void TPlotComponent::LoadTranslationsFromFile(const QString& fileName) {
  master.TranslationManager.LoadFromFile(fileName);
  InvalidateNow();
}

void TPlotComponent::TranslateForm(TForm& form) const { master.TranslateForm(form); }

void TPlotComponent::RefreshLayoutManager() {
  DisableLayoutManager();
  EnableLayoutManager();
}

void TPlotComponent::SetTitleVisible(bool value) {
  if (Title()) Title()->SetVisible(value);
}

void TPlotComponent::SetTitleText(const QString& value) {
  if (Title()) Title()->SetCaption(value);
}

void TPlotComponent::SetTitleFont(const TFont& value) {
  if (Title()) Title()->SetFont(value);
}

void TPlotComponent::SetTitleMargin(double value) {
  if (Title()) Title()->SetMarginBottom(value);
}

void TPlotComponent::SetLogFileName(QString value) {
  if (LoggingActive() && value != FLogFileName)
    throw EException("Log File Name can not be changed while logging is active.");
  FLogFileName = std::move(value);
}

void TPlotComponent::SetDataFileColumnSeparator(TPlotDataFileColumnSeparator value) {
  if (LoggingActive() && value != FDataFileColumnSeparator)
    throw EException("Data File Column Seperator can not be changed while logging active");
  FDataFileColumnSeparator = value;
}

void TPlotComponent::SetDataFileFormat(TPlotDataFileFormat value) {
  if (LoggingActive()) throw EException("Data File Format can not be changed while logging active");
  FDataFileFormat = value;
}

void TPlotComponent::ClearAllData() {
  // Whole: a log that cannot be written out ends and keeps no points, and the first such failure is thrown at the end.
  TFirstFailure failure;
  if (LoggingActive()) failure.Run([this] { log.Deactivate(); });
  failure.Run([this] { master.ClearAllData(); });
  failure.Throw();
}

void TPlotComponent::DisableAllTracking() {
  for (TPlotAxis* axis : Axes()) axis->SetTrackingEnabled(false);
}

void TPlotComponent::EnableAllTracking() {
  // A handler of a restored range may delete axes, or the plot.
  const TPlotMasterManager::Delivery delivery(master);
  for (TPlotAxis* axis : Axes())
    if (delivery.MayGoOn(*axis)) axis->SetTrackingEnabled(true);
}

double TPlotComponent::GetNow() { return Now(); }

void TPlotComponent::TransferChannelData(int sourceChannelIndex, int destinationChannelIndex, int startIndex,
                                         int stopIndex) {
  const TPlotChannelCustom& source = GetChannel(sourceChannelIndex);
  TPlotChannelCustom& destination = GetChannel(destinationChannelIndex);
  if (startIndex < 0) throw EException("Start Index Must be 0 or Greater");
  if (stopIndex > source.IndexLast()) throw EException("StopIndex Must Out Of Range");
  // Copied first, because adding to a ring that is also the source shifts its indexes.
  std::vector<TPlotDataPoint> points;
  for (int i = startIndex; i <= stopIndex; ++i) points.push_back(source.GetPoint(i));
  // All or none: a destination that refuses the order of one point gets none of them, and one that fails once a
  // point is stored, as when its log cannot be written, still gets the others.
  destination.CheckXOrder(points);
  // A handler of the tracking may delete the destination, or the plot with it: the loop then ends.
  const TPlotMasterManager::Delivery delivery(master);
  TFirstFailure failure;
  for (std::size_t i = 0; i < points.size() && delivery.MayGoOn(destination); ++i)
    failure.Run([&, &point = points[i]] {
      point.Null || point.Empty ? destination.AddUntrackedPoint(point) : destination.AddXY(point.X, point.Y);
    });
  failure.Throw();
}

bool TPlotComponent::GetSelectActive() const { return ToolBarCount() > 0 && GetToolBar(0).SelectActive(); }

void TPlotComponent::SetSelectActive(bool value) {
  if (ToolBarCount() > 0 && GetSelectActive() != value) GetToolBar(0).DoButtonClickSelect();
}

void TPlotComponent::DefineProperties(TFiler& filer) {
  // The rows follow the published properties a second time, because XYAxesReverse moves them when it is read.
  filer.DefineProperty("DataViewZHorz", {}, [this] { return TValue::Integer(DataViewZHorz()); });
  filer.DefineProperty("DataViewZVert", {}, [this] { return TValue::Integer(DataViewZVert()); });
  for (int number = 0; TImageList* list = ImageList(number); ++number)
    filer.DefineProperty(
        QString("ImageList%1").arg(number), [list](const TValue& value) { ReadImageList(*list, value); },
        [list] { return TValue::Binary(list->ToBytes()); }, list->Count() > 0);
  DefineManager(filer, "ToolBarManager", master.ToolBarManager);
  DefineManager(filer, "LegendManager", master.LegendManager);
  DefineManager(filer, "TableManager", master.TableManager);
  DefineManager(filer, "XAxisManager", master.XAxisManager);
  DefineManager(filer, "YAxisManager", master.YAxisManager);
  DefineManager(filer, "ChannelManager", master.ChannelManager);
  DefineManager(filer, "DataViewManager", master.DataViewManager);
  DefineManager(filer, "DataCursorManager", master.DataCursorManager);
  DefineManager(filer, "LimitManager", master.LimitManager);
  DefineManager(filer, "LabelManager", master.LabelManager);
  DefineManager(filer, "TranslationManager", master.TranslationManager);
  TPlotEvents::DefineProperties(filer);
}

void TPlotComponent::Loaded() {
  TPlotEvents::Loaded();
  TPlotToolBar* toolBar = master.ToolBarManager.First();
  if (toolBar && Title() && toolBar->Horizontal() == Title()->Horizontal() && toolBar->ZOrder() == Title()->ZOrder())
    toolBar->SetZOrder(toolBar->ZOrder() + 1);
  EnableLayoutManager();
  EndUpdate();
}

void TPlotComponent::iMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  input.MouseDown(button, shift, {x, y});
}

void TPlotComponent::iMouseMove(TShiftState shift, int x, int y) { input.MouseMove(shift, {x, y}); }

void TPlotComponent::iMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  input.MouseUp(button, shift, {x, y});
}

bool TPlotComponent::iMouseWheel(int wheelDelta, TShiftState shift, TPoint screenPosition) {
  input.MouseWheel(wheelDelta, shift, TPoint::From(mapFromGlobal(screenPosition.ToQt())));
  return true;
}

void TPlotComponent::iKeyDown(int& key, TShiftState shift) {
  input.KeyDown(key, shift);
  // Esc during a drag cancels a zoom box, and must not close the window as well.
  if ((key >= Qt::Key_Left && key <= Qt::Key_Down) || (key == Qt::Key_Escape && MouseCapture())) key = 0;
}

void TPlotComponent::MouseLeave() {
  input.MouseLeave();
  TPlotEvents::MouseLeave();
}
