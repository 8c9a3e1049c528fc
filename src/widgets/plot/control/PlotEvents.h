/*
 * Declares the signals of a plot and the operations that raise them. An object's event starts at a
 * Do... operation that gets the object, and usually goes through Raise, which adds the plot as
 * sender and the object's index. Events of the plot as a whole can go through RaiseOwn, which adds
 * no index. Handlers answer through reference parameters, and the operations hand the result back
 * as their return value. Two fields hold state between calls: DblClickActive turns a click into a
 * double click, and labelBeingMade is the label that SetCustomizeLabelText may replace.
 */
#pragma once

#include "widgets/plot/core/InstrumentWindow.h"
#include "widgets/plot/objects/PlotToolBar.h"

class TPlotAxis;

/// The events that every kind of object with mouse input has.
#define PLOT_OBJECT_EVENTS(Kind)                                                                            \
  void OnAdd##Kind(QObject* sender, int index);                                                             \
  void OnRemove##Kind(QObject* sender, int index);                                                          \
  void OnMouseDown##Kind(QObject* sender, int index, TMouseButton button, TShiftState shift, int x, int y); \
  void OnMouseMove##Kind(QObject* sender, int index, TShiftState shift, int x, int y);                      \
  void OnMouseUp##Kind(QObject* sender, int index, TMouseButton button, TShiftState shift, int x, int y);   \
  void OnClick##Kind(QObject* sender, int index);                                                           \
  void OnDblClick##Kind(QObject* sender, int index);                                                        \
  void OnMouseWheel##Kind(QObject* sender, int index, int wheelDelta, TShiftState shift, int x, int y);     \
  void OnGetMouseCursor##Kind(QObject* sender, int index, TCursor& mouseCursor);                            \
  void OnPopupMenu##Kind(QObject* sender, int index, bool& cancel, int screenX, int screenY);

/// The events of a plot and of all its objects. An object's event carries its index in its manager.
class TPlotEvents : public TCustomInstrument {
  Q_OBJECT

 public:
  using TCustomInstrument::TCustomInstrument;

  /// Raises an event of the plot itself, unless the plot is loading.
  template <class... Parameters, class... Arguments>
  void RaiseOwn(void (TPlotEvents::*event)(QObject*, Parameters...), Arguments&&... arguments) {
    // The arguments go on as lvalues, not forwarded, so that a signal with reference parameters
    // such as OnBeforeZoomBox can write into the caller's variables.
    if (!Loading()) emit(this->*event)(this, arguments...);
  }

  // Each raises the event of its family for the object's kind, where there is one.
  void DoAddEvent(const TPlotObject& object);
  // The object must still be in its manager at this call, since Raise drops the events of objects
  // that are not inserted.
  void DoRemoveEvent(const TPlotObject& object);
  void DoMouseDownEvent(const TPlotObject& object, const TPlotMouseData& mouse);
  void DoMouseMoveEvent(const TPlotObject& object, const TPlotMouseData& mouse);
  void DoMouseUpEvent(const TPlotObject& object, const TPlotMouseData& mouse);
  void DoMouseWheelEvent(const TPlotObject& object, int wheelDelta, const TPlotMouseData& mouse);
  void DoGotFocusEvent(const TPlotObject& object);
  void DoLostFocusEvent(const TPlotObject& object);
  /// A click, or a double click when one is pending, which it then ends.
  void DoClickEvent(const TPlotObject& object);
  // Answers the cursor that a handler leaves, or the given one when no event is raised.
  TCursor DoGetMouseCursorEvent(const TPlotObject& object, TCursor cursor);
  /// False when a handler cancels the menu.
  bool DoPopupMenuEvent(const TPlotObject& object, TPoint screenPosition);

  // The single events, each raised for the object that it concerns, and only through these operations. Those of axes
  // go to the X or the Y event. Where a handler may change a value, the operation answers with the value it left.
  virtual QString DoAxisCustomizeLabel(const TPlotAxis& axis, double value, QString label);
  /// Inside a CustomizeLabel event: the same as changing its label.
  void SetCustomizeLabelText(const QString& text);
  // Nothing here compares the two values, so a call with equal ones still raises the event; the
  // caller has to know that there was a change.
  virtual void DoAxisMinChange(const TPlotAxis& axis, double oldValue, double newValue);
  virtual void DoAxisSpanChange(const TPlotAxis& axis, double oldValue, double newValue);
  // Sends both pairs in one signal. It does not raise the Min or the Span event as well; a caller
  // that wants those must call their operations too.
  virtual void DoAxisMinSpanChange(const TPlotAxis& axis, double oldMin, double oldSpan, double newMin, double newSpan);
  virtual void DoAxisMinSpanChangeFinished(const TPlotAxis& axis, double oldMin, double oldSpan, double newMin,
                                           double newSpan);
  // The caller picks the axis kind by the operation: unlike those above, neither this one nor its
  // Y counterpart looks at IsXAxis().
  virtual QString DoXAxisCustomizeHint(const TPlotAxis& axis, QString text);
  virtual QString DoYAxisCustomizeHint(const TPlotAxis& axis, QString text);
  virtual QString DoDataCursorCustomizeHint(const TPlotObject& cursor, QString text) {
    // The signal takes this call's copy of the text by reference, so a handler's change is there
    // when emit returns. That needs a direct connection, as a queued slot would run only after the
    // return.
    Raise(&TPlotEvents::OnDataCursorCustomizeHint, cursor, text);
    return text;
  }
  virtual void DoBeforeDataCursorUpdate(const TPlotObject& cursor) {
    Raise(&TPlotEvents::OnBeforeDataCursorUpdate, cursor);
  }
  /// Also while the plot is loading.
  virtual void DoDataCursorChange(const TPlotObject& cursor) {
    // Emits directly because Raise would drop the event during loading. The check for insertion is
    // therefore repeated here, so that Index() is asked only of an object in a manager.
    if (cursor.IsInserted()) emit OnDataCursorChange(this, cursor.Index());
  }
  virtual QString DoDataPointCustomizeHint(const TPlotObject& channel, int dataPointIndex, QString text) {
    // The signal gets two indices: the channel's own, which Raise adds, and then that of the data
    // point.
    Raise(&TPlotEvents::OnDataPointCustomizeHint, channel, dataPointIndex, text);
    return text;
  }
  /// A click, or a double click while one is pending.
  virtual void DoClickDataPointEvent(const TPlotObject& channel, int dataIndex);
  virtual void DoMouseDownDataPointEvent(const TPlotObject& channel, int dataIndex, const TPlotMouseData& mouse) {
    Raise(&TPlotEvents::OnMouseDownDataPoint, channel, dataIndex, mouse.Button, mouse.Shift, mouse.X, mouse.Y);
  }
  virtual void DoMouseMoveDataPointEvent(const TPlotObject& channel, int dataIndex, const TPlotMouseData& mouse) {
    Raise(&TPlotEvents::OnMouseMoveDataPoint, channel, dataIndex, mouse.Shift, mouse.X, mouse.Y);
  }
  virtual void DoMouseUpDataPointEvent(const TPlotObject& channel, int dataIndex, const TPlotMouseData& mouse) {
    Raise(&TPlotEvents::OnMouseUpDataPoint, channel, dataIndex, mouse.Button, mouse.Shift, mouse.X, mouse.Y);
  }
  virtual void DoDataPointMovedEvent(const TPlotObject& channel, int dataIndex, double oldX, double oldY, double newX,
                                     double newY) {
    // Old coordinates go before new ones: a point moved from (1, 2) to (3, 4) is sent as 1, 2, 3,
    // 4.
    Raise(&TPlotEvents::OnDataPointMoved, channel, dataIndex, oldX, oldY, newX, newY);
  }
  virtual TPlotHintData DoToolBarCustomizeHint(const TPlotObject& toolBar, TPlotHintData hint) {
    Raise(&TPlotEvents::OnToolBarCustomizeHint, toolBar, hint);
    return hint;
  }
  /// False when a handler cancels the click.
  virtual bool DoBeforeToolBarButtonClick(const TPlotObject& toolBar, TPlotToolBarButtonType buttonType) {
    // Starts as false, so the click goes ahead when there is no handler, when the plot is loading
    // or when the tool bar is in no manager. With several handlers on the signal, the last one to
    // write the value decides.
    bool cancel = false;
    Raise(&TPlotEvents::OnBeforeToolBarButtonClick, toolBar, buttonType, cancel);
    return !cancel;
  }
  virtual void DoToolBarButtonClick(const TPlotObject& toolBar, TPlotToolBarButtonType buttonType) {
    Raise(&TPlotEvents::OnToolBarButtonClick, toolBar, buttonType);
  }
  virtual void DoAnnotationCoordinatesChange(const TPlotObject& annotation) {
    Raise(&TPlotEvents::OnAnnotationCoordinatesChange, annotation);
  }
  virtual void DoAnnotationCoordinatesChangeFinished(const TPlotObject& annotation) {
    Raise(&TPlotEvents::OnAnnotationCoordinatesChangeFinished, annotation);
  }
  virtual void DoAnnotationMoveUser(const TPlotObject& annotation) {
    Raise(&TPlotEvents::OnAnnotationMoveUser, annotation);
  }
  virtual void DoAnnotationResizeUser(const TPlotObject& annotation) {
    Raise(&TPlotEvents::OnAnnotationResizeUser, annotation);
  }
  // Both lines of a limit share its index, so only the choice of signal tells a handler which of
  // them has changed.
  virtual void DoLimitLine1PositionChange(const TPlotObject& limit, double oldValue, double newValue) {
    Raise(&TPlotEvents::OnLimitLine1PositionChange, limit, oldValue, newValue);
  }
  virtual void DoLimitLine2PositionChange(const TPlotObject& limit, double oldValue, double newValue) {
    Raise(&TPlotEvents::OnLimitLine2PositionChange, limit, oldValue, newValue);
  }

  virtual bool IsTimePlot() const { return false; }
  /// From the second press of a double click until its release.
  bool DblClickActive = false;

 signals:
  // These families are raised through the table in PlotEvents.cpp, which takes the signals'
  // addresses by name. A new kind needs a line here and a row there, at the position of its
  // TPlotObjectKind value.
  PLOT_OBJECT_EVENTS(Channel)
  PLOT_OBJECT_EVENTS(XAxis)
  PLOT_OBJECT_EVENTS(YAxis)
  PLOT_OBJECT_EVENTS(DataCursor)
  PLOT_OBJECT_EVENTS(DataView)
  PLOT_OBJECT_EVENTS(Legend)
  PLOT_OBJECT_EVENTS(Limit)
  PLOT_OBJECT_EVENTS(Annotation)
  void OnAddTable(QObject* sender, int index);
  // The table row of this kind holds just the Add and Remove signals, so the mouse and focus
  // operations do nothing for it.
  void OnRemoveTable(QObject* sender, int index);
  /// Forms may bind it, but no table raises it.
  void OnGetMouseCursorTable(QObject* sender, int index, TCursor& mouseCursor);

  // Written out instead of being part of PLOT_OBJECT_EVENTS because limits have no focus events.
  // ALL_EVENTS builds these names from the kind, so they must keep to the pattern.
  void OnGotFocusChannel(QObject* sender, int index);
  void OnGotFocusXAxis(QObject* sender, int index);
  void OnGotFocusYAxis(QObject* sender, int index);
  void OnGotFocusDataCursor(QObject* sender, int index);
  void OnGotFocusDataView(QObject* sender, int index);
  void OnGotFocusLegend(QObject* sender, int index);
  void OnGotFocusAnnotation(QObject* sender, int index);
  void OnLostFocusChannel(QObject* sender, int index);
  void OnLostFocusXAxis(QObject* sender, int index);
  void OnLostFocusYAxis(QObject* sender, int index);
  void OnLostFocusDataCursor(QObject* sender, int index);
  void OnLostFocusDataView(QObject* sender, int index);
  void OnLostFocusLegend(QObject* sender, int index);
  void OnLostFocusAnnotation(QObject* sender, int index);

  // The X and Y signals of a pair have the same parameter types, which lets an operation choose
  // between them in one conditional expression.
  void OnXAxisMinChange(QObject* sender, int index, double oldValue, double newValue);
  void OnYAxisMinChange(QObject* sender, int index, double oldValue, double newValue);
  void OnXAxisSpanChange(QObject* sender, int index, double oldValue, double newValue);
  void OnYAxisSpanChange(QObject* sender, int index, double oldValue, double newValue);
  void OnXAxisMinSpanChange(QObject* sender, int index, double oldMin, double oldSpan, double newMin, double newSpan);
  void OnYAxisMinSpanChange(QObject* sender, int index, double oldMin, double oldSpan, double newMin, double newSpan);
  /// The user's drag or key stroke is over.
  void OnXAxisMinSpanChangeFinished(QObject* sender, int index, double oldMin, double oldSpan, double newMin,
                                    double newSpan);
  void OnYAxisMinSpanChangeFinished(QObject* sender, int index, double oldMin, double oldSpan, double newMin,
                                    double newSpan);
  // The label is the same variable that SetCustomizeLabelText writes, so the later of the two
  // changes wins.
  void OnXAxisCustomizeLabel(QObject* sender, int index, double value, QString& label);
  void OnYAxisCustomizeLabel(QObject* sender, int index, double value, QString& label);

  void OnXAxisCustomizeHint(QObject* sender, int index, QString& text);
  void OnYAxisCustomizeHint(QObject* sender, int index, QString& text);
  void OnDataCursorCustomizeHint(QObject* sender, int index, QString& text);
  /// The handler may change the whole box of the hint, its text and its place.
  void OnToolBarCustomizeHint(QObject* sender, int index, TPlotHintData& hint);
  void OnDataPointCustomizeHint(QObject* sender, int channelIndex, int dataPointIndex, QString& text);

  void OnBeforeToolBarButtonClick(QObject* sender, int index, TPlotToolBarButtonType buttonType, bool& cancel);
  void OnToolBarButtonClick(QObject* sender, int index, TPlotToolBarButtonType buttonType);
  void OnBeforeDataCursorUpdate(QObject* sender, int index);
  void OnDataCursorChange(QObject* sender, int index);

  // One call of DoClickDataPointEvent raises either this or the double click, depending on
  // DblClickActive at that moment.
  void OnClickDataPoint(QObject* sender, int channelIndex, int dataIndex);
  void OnDblClickDataPoint(QObject* sender, int channelIndex, int dataIndex);
  void OnMouseDownDataPoint(QObject* sender, int channelIndex, int dataIndex, TMouseButton button, TShiftState shift,
                            int x, int y);
  void OnMouseMoveDataPoint(QObject* sender, int channelIndex, int dataIndex, TShiftState shift, int x, int y);
  void OnMouseUpDataPoint(QObject* sender, int channelIndex, int dataIndex, TMouseButton button, TShiftState shift,
                          int x, int y);
  void OnDataPointMoved(QObject* sender, int channelIndex, int dataIndex, double oldX, double oldY, double newX,
                        double newY);

  void OnAnnotationCoordinatesChange(QObject* sender, int index);
  void OnAnnotationMoveUser(QObject* sender, int index);
  void OnAnnotationResizeUser(QObject* sender, int index);
  void OnAnnotationCoordinatesChangeFinished(QObject* sender, int index);
  void OnLimitLine1PositionChange(QObject* sender, int index, double oldValue, double newValue);
  void OnLimitLine2PositionChange(QObject* sender, int index, double oldValue, double newValue);

  // From here on the events concern the plot itself, so no object index follows the sender. The
  // handler can write to zoomRect as well as to cancel.
  void OnBeforeZoomBox(QObject* sender, TRect& zoomRect, bool& cancel);
  void OnAfterOpenEditor(QObject* sender);
  void OnAfterCloseEditor(QObject* sender);
  void OnAfterPaint(QObject* sender);
  void OnBeforePrint(QObject* sender);
  void OnBeforePrintPage(QObject* sender, int pageIndex, bool lastPage);
  void OnAfterPrint(QObject* sender);
  // If raised through RaiseOwn, this must come before Loading() turns true, and the next one after
  // it has turned false again, or they are dropped.
  void OnBeforeLoadProperties(QObject* sender);
  void OnAfterLoadProperties(QObject* sender);
  void OnAfterSaveProperties(QObject* sender);
  void OnAfterLoadData(QObject* sender);
  void OnAfterSaveData(QObject* sender);

 private:
  /// Raises an object's event, unless the plot is loading or the object is in no manager. The objects reach their
  /// events through the Do... operations above, never through this.
  template <class... Parameters, class... Arguments>
  void Raise(void (TPlotEvents::*event)(QObject*, int, Parameters...), const TPlotObject& object,
             Arguments&&... arguments) {
    // A null event stands for a kind that lacks it, and Index() is asked only after IsInserted().
    // The arguments stay lvalues so that reference parameters reach the variables of the Do...
    // operation. Nothing may use this object after the emit, since a handler may delete the plot.
    if (event && object.IsInserted() && !Loading()) emit(this->*event)(this, object.Index(), arguments...);
  }

  // Null except during a CustomizeLabel event, when it points at the label parameter of the
  // running DoAxisCustomizeLabel; it must not outlive that call.
  QString* labelBeingMade = nullptr;
};
