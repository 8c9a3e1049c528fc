// The control behind every plot. PlotComponent.cpp holds its objects and its stream, PlotPainting.cpp its painting.
#pragma once

#include <exception>

#include "widgets/plot/control/PlotEvents.h"
#include "widgets/plot/control/PlotInput.h"
#include "widgets/plot/editor/PlotEditorHost.h"
#include "widgets/plot/files/PlotDataFormats.h"
#include "widgets/plot/managers/PlotMasterManager.h"
#include "widgets/plot/output/PlotPrinter.h"

PUBLISHED_ENUM(TPrinterOrientation, poPortrait, poLandscape);
PUBLISHED_ENUM(TPlotFormStyle, ipfsModal, ipfsStayOnTop);
PUBLISHED_ENUM(TPlotDataFileColumnSeparator, ipdfcsTab, ipdfcsComma);
PUBLISHED_ENUM(TPlotDataFileFormat, ipdffText, ipdffCompactInterval);
PUBLISHED_ENUM(TPlotImageFormatStyle, ipifBitmap, ipifEnhancedMetaFile, ipifJPEG, ipifPNG);

/// The operations on the objects of one kind. Add answers the new index; a bad index throws EException; names are
/// compared ignoring case, and one that no object has gives null or -1.
#define PLOT_OBJECT_FAMILY(Type, Kind, Plural)                                                                \
  int Add##Kind() { return master.Add##Kind(); }                                                              \
  void Delete##Kind(int index) { DeleteObject(master.Kind##Manager, index); }                                 \
  void RemoveAll##Plural() { RemoveAllObjects(master.Kind##Manager); }                                        \
  int Kind##Count() const { return master.Kind##Manager.Count(); }                                            \
  Type& Get##Kind(int index) const { return master.Kind##Manager.GetItem(index); }                            \
  Type* Get##Kind##ByName(const QString& name) const { return master.Kind##Manager.GetObjectByName(name); }   \
  int Get##Kind##IndexByName(const QString& name) const { return master.Kind##Manager.GetIndexByName(name); } \
  std::vector<Type*> Plural() const { return master.Kind##Manager.Items(); }

/// A drawing of the plot as a metafile holds it: the strokes, and the description of the metafile's header.
struct TPlotSnapShot {
  QPicture Picture;
  QString Creator;
  QString Title;
};

/// Owns a plot's objects, lays them out, paints them and hands them its input.
class TPlotComponent : public TPlotEvents {
  Q_OBJECT
  ALSO_PUBLISHED_EVENTS(OnResize)
  INHERITED_PUBLISHED(Visible, Enabled, ShowHint, PopupMenu, Anchors, Constraints, OptionSaveAllProperties,
                      AutoFrameRate, UpdateFrameRate, BackGroundColor, BorderStyle, Align, TabStop, TabOrder)
  PUBLISHED_ABOUT()
  DECLARED_DEFAULT(BackGroundColor, clBlack)
  DECLARED_DEFAULT(BorderStyle, ibsLowered)
  DECLARED_DEFAULT(AutoFrameRate, true)
  // The data view's own row among the horizontal and among the vertical objects.
  PUBLISHED_ACCESSORS(int, DataViewZHorz)
  PUBLISHED_ACCESSORS(int, DataViewZVert)
  PUBLISHED_THEN(bool, XYAxesReverse, master.SetXYAxesReverse(FXYAxesReverse), false)
  PUBLISHED_THEN(bool, UserCanEditObjects, master.SetUserCanEditObjects(FUserCanEditObjects), true)
  PUBLISHED_THEN(bool, UserCanAddRemoveChannels, , false)
  PUBLISHED(int, OuterMarginLeft, 5)
  PUBLISHED(int, OuterMarginTop, 5)
  PUBLISHED(int, OuterMarginRight, 5)
  PUBLISHED(int, OuterMarginBottom, 5)

  PUBLISHED_THEN(TPrinterOrientation, PrintOrientation, , poLandscape)
  PUBLISHED_THEN(double, PrintMarginLeft, , 1)  // inches
  PUBLISHED_THEN(double, PrintMarginTop, , 1)
  PUBLISHED_THEN(double, PrintMarginRight, , 1)
  PUBLISHED_THEN(double, PrintMarginBottom, , 1)
  PUBLISHED_THEN(bool, PrintShowDialog, , true)
  PUBLISHED_THEN(QString, PrintDocumentName, , "Untitled")
  PUBLISHED_THEN(QString, PrinterName, , {})

  PUBLISHED_THEN(int, HintsPause, , 500)  // ms
  PUBLISHED_THEN(int, HintsHidePause, , 2500)
  PUBLISHED_THEN(bool, HintsShow, , true)
  PUBLISHED_THEN(TFont, HintsFont, , {})
  PUBLISHED_THEN(TPlotFormStyle, EditorFormStyle, , ipfsModal)
  PUBLISHED_THEN(TPlotExportFormat, CopyToClipBoardFormat, , ipefMetaFile)

  // Those of label 0.
  PUBLISHED_ACCESSORS(bool, TitleVisible)
  PUBLISHED_ACCESSORS(QString, TitleText)
  PUBLISHED_ACCESSORS(TFont, TitleFont)
  PUBLISHED_ACCESSORS(double, TitleMargin)

  PUBLISHED_WITH_SETTER(QString, LogFileName, {})
  PUBLISHED_THEN(int, LogBufferSize, , 0)
  Q_PROPERTY(bool LoggingActive READ LoggingActive)

  PUBLISHED_THEN(TFont, AnnotationDefaultFont, , {.Color = clWhite})
  PUBLISHED_THEN(TBrushStyle, AnnotationDefaultBrushStlye, , bsSolid)
  PUBLISHED_THEN(TPenStyle, AnnotationDefaultPenStlye, , psSolid)
  PUBLISHED_THEN(TColor, AnnotationDefaultBrushColor, , clWhite)
  PUBLISHED_THEN(TColor, AnnotationDefaultPenColor, , clWhite)
  PUBLISHED_THEN(int, AnnotationDefaultPenWidth, , 1)
  PUBLISHED_THEN(TPlotReferenceType, AnnotationDefaultReference, , iprtDataView)
  PUBLISHED_THEN(TPlotReferenceIndividual, AnnotationDefaultReferencePositionX, , ipriAuto)
  PUBLISHED_THEN(TPlotReferenceIndividual, AnnotationDefaultReferencePositionY, , ipriAuto)
  PUBLISHED_THEN(TPlotReferenceIndividual, AnnotationDefaultReferenceSizeX, , ipriAuto)
  PUBLISHED_THEN(TPlotReferenceIndividual, AnnotationDefaultReferenceSizeY, , ipriAuto)
  PUBLISHED(bool, ClipAnnotationsToAxes, true)

  PUBLISHED(bool, BackGroundGradientEnabled, false)
  PUBLISHED(TPlotFillDirection, BackGroundGradientDirection, ifdTopBottom)
  PUBLISHED(TColor, BackGroundGradientStartColor, clBlue)
  PUBLISHED(TColor, BackGroundGradientStopColor, clBlack)

  PUBLISHED_WITH_SETTER(TPlotDataFileColumnSeparator, DataFileColumnSeparator, ipdfcsTab)
  PUBLISHED_WITH_SETTER(TPlotDataFileFormat, DataFileFormat, ipdffText)
  PUBLISHED_THEN(QString, DefaultSaveImageDirectory, , {})
  PUBLISHED_THEN(QString, DefaultPropertyDirectory, , {})
  PUBLISHED_THEN(QString, DefaultDataDirectory, , {})
  PUBLISHED_THEN(QString, DefaultAnnotationDirectory, , {})
  PUBLISHED_THEN(TPlotImageFormatStyle, DefaultSaveImageFormat, , ipifBitmap)
  PUBLISHED_THEN(bool, DifferentialPropertySave, , false)

  TPlotMasterManager& Master() { return master; }
  const TPlotMasterManager& Master() const { return master; }
  TPlotInput& Input() { return input; }
  /// Null unless the property editor is open; Master().EditProperties() opens it.
  TPlotEditorForm* EditorForm() const { return editor.Form(); }
  /// Gives one of the plot's own windows the plot's translations.
  void TranslateForm(TForm& form) const;
  /// The one pop-up menu, which each object fills when it opens it.
  TPopupMenu& ObjectMenu() { return objectMenu; }
  /// Null unless the number is 0, 1 or 2.
  TImageList* ImageList(int number);
  // Each throws EException for any other number.
  void ImageListClear(int imageListIndex);
  /// The first picture decides the list's size; a smaller one is padded to it, in the caller's bitmap too. The colour
  /// of the bottom left pixel is transparent.
  void ImageListAdd(int imageListIndex, TBitmap& bitmap);
  /// Adds the picture of a folder, such as ":/pictures", whose name without its ending is that name or that number.
  void ImageListLoadFromResourceName(int imageListIndex, const QString& folder, const QString& name);
  void ImageListLoadFromResourceID(int imageListIndex, const QString& folder, int id);

  /// Asks for a file and saves the plot's picture in it.
  void Save();
  void CopyToClipBoard();
  /// A recording of the plot as it is now, which the next call replaces.
  const TPlotSnapShot& GetSnapShotPicture();
  /// Throws EException, with "Error Printing : " before the reason.
  void PrintChart() { printer.Print(); }
  void PreviewChart();
  QPrinter& Printer() { return printer.Device(); }
  /// The part of X axis 0 to print: what it shows, unless a handler of OnBeforePrint sets them otherwise.
  double PrintXStart = 0;
  double PrintXStop = 0;
  // For handlers of OnBeforePrint. The size and the span return to what they were when the print is over.
  void PrintSizeToFillPage();
  void PrintAdjustXSpanToMinutesPerMillimeter(double minutesPerMillimeter);
  double PrinterPaperWidthInches() { return printer.Paper().WidthInches; }
  double PrinterPaperHeightInches() { return printer.Paper().HeightInches; }
  double PrinterPaperWidthCentimeters() { return PrinterPaperWidthInches() * TPlotPaper::kCentimetersPerInch; }
  double PrinterPaperHeightCentimeters() { return PrinterPaperHeightInches() * TPlotPaper::kCentimetersPerInch; }
  int PrinterPaperWidthPixels() { return printer.Paper().WidthPixels; }
  int PrinterPaperHeightPixels() { return printer.Paper().HeightPixels; }

  PLOT_OBJECT_FAMILY(TPlotChannelCustom, Channel, Channels)
  PLOT_OBJECT_FAMILY(TPlotDataView, DataView, DataViews)
  PLOT_OBJECT_FAMILY(TPlotDataCursor, DataCursor, DataCursors)
  PLOT_OBJECT_FAMILY(TPlotXAxis, XAxis, XAxes)
  PLOT_OBJECT_FAMILY(TPlotYAxis, YAxis, YAxes)
  PLOT_OBJECT_FAMILY(TPlotLegend, Legend, Legends)
  PLOT_OBJECT_FAMILY(TPlotTable, Table, Tables)
  PLOT_OBJECT_FAMILY(TPlotToolBar, ToolBar, ToolBars)
  PLOT_OBJECT_FAMILY(TPlotAnnotation, Annotation, Annotations)
  PLOT_OBJECT_FAMILY(TPlotLimit, Limit, Limits)
  /// Label 0 is the title, which cannot be deleted.
  PLOT_OBJECT_FAMILY(TPlotLabel, Label, Labels)
  /// The X axes, then the Y axes.
  std::vector<TPlotAxis*> Axes() const;

  const TPlotTranslationManager& Translations() const { return master.TranslationManager; }
  int AddTranslation(const QString& original, const QString& replacement);
  void DeleteTranslation(int index);
  void RemoveAllTranslations();
  void SaveTranslationsToFile(const QString& fileName) const { Translations().SaveToFile(fileName); }
  void LoadTranslationsFromFile(const QString& fileName);
  int TranslationCount() const { return Translations().Count(); }
  QString GetTranslationOriginalString(int index) const { return Translations().GetItem(index).OriginalString(); }
  QString GetTranslationReplacementString(int index) const { return Translations().GetItem(index).ReplacementString(); }

  int DataViewZHorz() const { return master.LayoutManager.DataViewHorz.ZOrder(); }
  int DataViewZVert() const { return master.LayoutManager.DataViewVert.ZOrder(); }
  void SetDataViewZHorz(int value) { master.LayoutManager.DataViewHorz.SetZOrder(value); }
  void SetDataViewZVert(int value) { master.LayoutManager.DataViewVert.SetZOrder(value); }
  void DisableLayoutManager() { master.LayoutManager.SetEnabled(false); }
  void EnableLayoutManager() { master.LayoutManager.SetEnabled(true); }
  void RefreshLayoutManager();
  /// Brings every object's rectangle up to date without painting on the screen.
  void ReCalcLayout();

  bool TitleVisible() const { return Title() && Title()->Visible(); }
  QString TitleText() const { return Title() ? Title()->Caption() : QString(); }
  TFont TitleFont() const { return Title() ? Title()->Font() : Font(); }
  double TitleMargin() const { return Title() ? Title()->MarginBottom() : 0; }
  void SetTitleVisible(bool value);
  void SetTitleText(const QString& value);
  void SetTitleFont(const TFont& value);
  void SetTitleMargin(double value);

  /// Also ends the plot's log and those of the channels. When one of them cannot write out what it holds, all the
  /// points still go and all the logs end, and the first failure is thrown.
  void ClearAllData();
  void DisableAllTracking();
  void EnableAllTracking();
  static double GetNow();
  /// Appends the points from `startIndex` to `stopIndex`, both included, of one channel to another.
  void TransferChannelData(int sourceChannelIndex, int destinationChannelIndex, int startIndex, int stopIndex);
  /// Whether the first toolbar is in select mode.
  bool GetSelectActive() const;
  void SetSelectActive(bool value);

  // The files, in files/. Each operation throws EException, and a load that fails has changed nothing.
  /// All the objects but the annotations. Loading removes those, and the data.
  void SavePropertiesToFile(const QString& fileName) override;
  void LoadPropertiesFromFile(const QString& fileName) override;
  void SaveAnnotationsToFile(const QString& fileName);
  void LoadAnnotationsFromFile(const QString& fileName);
  void SaveDataToFile(const QString& fileName);
  /// Adds the points of a data file or a log, in either format, to the channels that there are.
  /// With `clearPreviousData`, ClearAllData comes first, but only once the file has proved sound.
  void LoadDataFromFile(const QString& fileName, bool clearPreviousData = false);
  const QString& LastPropertiesFileName() const { return lastPropertiesFileName; }
  const QString& LastDataFileName() const { return lastDataFileName; }

  /// Adds and logs one value for each of the first channels. 0.5e-300 stands for a null point, 0.5e-301 for an empty.
  void AddDataArray(double xValue, std::span<const double> data);
  /// The same with equally many values for each; every point lies one interval after its channel's last.
  void AddDataArray(double xInterval, std::span<const std::vector<double>> data);
  /// With `append` the file must exist.
  void LogActivate(bool append);
  void LogDeactivate() { log.Deactivate(); }
  int LogBufferCount() const { return log.BufferCount(); }
  bool LoggingActive() const { return log.Active(); }
  QChar ColumnSeparator() const { return FDataFileColumnSeparator == ipdfcsTab ? u'\t' : u','; }

  /// Draws nothing unless the plot has a toolbar, a legend and a data view, visible or not.
  void DrawToCanvas(TCanvas& canvas) override;
  bool PaintingActive() const { return paintingActive; }
  /// For cartesian axes: takes the space for a label, unless this paint has used it or it leaves the data view.
  bool CheckAxisLabelSpace(const TRect& rect);
  void ReserveAxisLabelSpace(const TRect& rect) { usedLabelSpace.push_back({rect}); }

  void DefineProperties(TFiler& filer) override;

  /// Fills the coordinates along the X and the Y axis, which the exchanged axes exchange.
  void SetMouseDataAxisPixels(TPlotMouseData& mouse) const {
    mouse.XAxisPixels = FXYAxesReverse ? mouse.Y : mouse.X;
    mouse.YAxisPixels = FXYAxesReverse ? mouse.X : mouse.Y;
  }
  /// Hides the plot's hint at once.
  void HideHint() { input.HideHint(); }
  /// The tick of the hint's timer: it shows a pending hint, or hides a shown one.
  void DoHintTimer() { input.DoHintTimer(); }
  /// The object under the mouse, or the part of it such as a button; null where there is none.
  TPlotObject* FindMouseObject(const TPlotMouseData& mouse) const { return input.FindMouseObject(mouse); }
  /// Another window has taken the mouse: the hint goes, and the object under the mouse hears that it has left.
  void WMCaptureChanged() { input.MouseLeave(); }
  // An axis that leads the user's input hands it to every other axis of its direction; what they hand on in turn
  // goes no further.
  void MasterAxisMouseLeft(const TPlotAxis& axis, const TPlotMouseData& mouse);
  void MasterAxisMouseMove(const TPlotAxis& axis, const TPlotMouseData& mouse);
  void MasterAxisMouseUp(const TPlotAxis& axis, const TPlotMouseData& mouse);
  void MasterAxisMouseWheel(const TPlotAxis& axis, int wheelDelta, const TPlotMouseData& mouse);
  void MasterAxisKeyDown(const TPlotAxis& axis, int key, TShiftState shift);

  // The master manager's notices. An object has joined the plot: its family's OnAdd event. An object is about to
  // leave: the input forgets it, then its family's OnRemove event. An object has changed: a repaint.
  virtual void NotifyObjectInsert(TPlotObject& object) { DoAddEvent(object); }
  virtual void NotifyObjectRemove(TPlotObject& object);
  virtual void NotifyObjectChange() { InvalidateChange(); }

 protected:
  TPlotComponent(QWidget* parent, TPlotObjectManagerCustom::TFactory makeChannel);
  /// For the constructors of the concrete plots: one object of each kind that a plot needs, and the title.
  void AddDefaultObjects();

  void Loaded() override;
  void iMouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void iMouseMove(TShiftState shift, int x, int y) override;
  void iMouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void iDoubleClick() override { DblClickActive = true; }
  bool iMouseWheel(int wheelDelta, TShiftState shift, TPoint screenPosition) override;
  void iKeyDown(int& key, TShiftState shift) override;
  /// The arrow keys, which the selected objects take.
  void iWantSpecialKey(int& key, bool& wanted) override { wanted = IsArrowKey(key); }
  void MouseLeave() override;
  void CaptureLost() override {
    TPlotEvents::CaptureLost();
    WMCaptureChanged();
  }

 private:
  TPlotLabel* Title() const { return master.LabelManager.First(); }
  void DeleteObject(TPlotObjectManagerCustom& manager, int index);
  void RemoveAllObjects(TPlotObjectManagerCustom& manager);
  /// Adds each point of the row to the channel beside it, and logs the row. A channel that a handler has removed, and
  /// one without a point, take nothing. One point may fail once it is stored, as when its channel's log cannot be
  /// written or a handler of its axis throws: the rest of the row still goes in, and the failure goes to `failure` for
  /// the caller to throw once all is added.
  void AddDataRow(double x, const std::vector<TPlotChannelCustom*>& channels, const TPlotRow& row,
                  TFirstFailure& failure);
  /// Writes out every log of the plot and of its channels, and ends each that cannot be; throws the first failure.
  void FlushLogsOrEnd();

  /// Each answers false when a handler has deleted the plot.
  bool PrepareToDraw(TCanvas& canvas, TPlotDataView& view);
  bool UpdateDataCursors();
  void DrawBackGround(TCanvas& canvas);
  std::vector<TPlotObject*> Layers(TPlotDataView& view) const;
  void DrawForeground(TCanvas& canvas, TColor layerColor);

  TPopupMenu objectMenu;
  std::array<TImageList, 3> imageLists;
  TPlotLogFile log;
  plot_compact::TProgress compactLog;
  QString lastPropertiesFileName;
  QString lastDataFileName;
  TPlotMasterManager master;
  TPlotInput input{*this};
  TPlotPrinter printer{*this};
  TPlotSnapShot snapShot;
  std::vector<TPlotRectObject> usedLabelSpace;
  bool paintingActive = false;
  TPlotEditorHost editor{*this};  // last, so that an open editor goes before anything that it shows
};
