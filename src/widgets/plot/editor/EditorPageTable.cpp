/*
 * Holds the constant tables that say which properties each editor page covers and how the page
 * behaves. Apart from the title's, each list is one string of names with single blanks between
 * them. kObjectPages ties the object lists to a kind, a control prefix and a refresh scope, and
 * the functions at the end hand out that table and the lists for the plot and its title. The names
 * are plain text that the compiler cannot check against the classes, so renaming a published
 * property means changing it here too.
 */
#include "widgets/plot/editor/EditorPageTable.h"

namespace {

// Adjacent literals join without a separator, so each piece but the last must end in a blank;
// otherwise BackGroundGradientStartColor and BackGroundGradientStopColor would merge into one
// name. A doubled blank would do harm too, since split(' ') keeps empty parts. The title's
// properties are not among these but in TitlePageProperties.
constexpr const char* kPlotProperties =
    "AutoFrameRate UpdateFrameRate ClipAnnotationsToAxes BorderStyle CopyToClipBoardFormat DataFileColumnSeparator "
    "BackGroundColor BackGroundGradientDirection BackGroundGradientEnabled BackGroundGradientStartColor "
    "BackGroundGradientStopColor OuterMarginLeft OuterMarginTop OuterMarginRight OuterMarginBottom LogFileName "
    "LogBufferSize HintsShow HintsPause HintsHidePause HintsFont AnnotationDefaultPenColor AnnotationDefaultPenStlye "
    "AnnotationDefaultPenWidth AnnotationDefaultBrushColor AnnotationDefaultBrushStlye AnnotationDefaultReference "
    "AnnotationDefaultReferencePositionX AnnotationDefaultReferencePositionY AnnotationDefaultReferenceSizeX "
    "AnnotationDefaultReferenceSizeY AnnotationDefaultFont PrintShowDialog PrintOrientation PrintMarginLeft "
    "PrintMarginTop PrintMarginRight PrintMarginBottom PrintDocumentName";

constexpr const char* kToolBarProperties =
    "Name Visible Enabled PopupEnabled FlatBorder FlatButtons SmallButtons ShowResumeButton ShowPauseButton "
    "ShowAxesModeButtons ShowZoomInOutButtons ShowSelectButton ShowZoomBoxButton ShowCursorButton ShowEditButton "
    "ShowCopyButton ShowSaveButton ShowPrintButton ShowPreviewButton ZoomInOutFactor";

// Fonts stand here and in the other lists as whole properties. Only the Swatch column of
// kObjectPages reaches into one, with a dotted path.
constexpr const char* kLegendProperties =
    "Name Visible Enabled PopupEnabled MarginTop MarginBottom MarginLeft MarginRight ChannelNameMaxWidth "
    "ChannelNameColorStyle LineColumnWidth LineColumnHeight ColumnSpacing BackGroundTransparent BackGroundColor "
    "SelectedItemBackGroundColor ShowColumnLine ShowColumnMarker ShowColumnXAxisTitle ShowColumnYAxisTitle "
    "ShowColumnXValue ShowColumnYValue ShowColumnYMax ShowColumnYMin ShowColumnYMean WrapColDesiredCount "
    "WrapColAutoCountEnabled WrapColAutoCountMax WrapColSpacingMin WrapColSpacingAuto WrapRowDesiredCount "
    "WrapRowAutoCountEnabled WrapRowAutoCountMax WrapRowSpacingMin WrapRowSpacingAuto ColumnTitlesVisible Font "
    "SelectedItemFont ColumnTitlesFont";

constexpr const char* kTableProperties =
    "Name Visible Enabled PopupEnabled MarginTop MarginLeft MarginRight MarginBottom ColumnSpacing RowSpacing RowsMax "
    "ColumnTitlesVisible GridLinesShow GridLinesColor StartPercent StopPercent GridBackGroundTransparent "
    "GridBackGroundColor DataFont ColumnTitlesFont";

// The two axis pages write the same properties, but the Y axis page has two pairs the other way round.
#define AXIS_HEAD "Name Visible GridLinesVisible Enabled PopupEnabled Layer StartPercent StopPercent Min Span "
// The shared parts are macros because only literals join by standing side by side; constexpr
// pointers do not. This part brings a blank at both ends, AXIS_HEAD only at its end and AXIS_TAIL
// only at its start, so the pairs put between them must have no outer blanks.
#define AXIS_MIDDLE                                                                                        \
  " ReverseScale RestoreValuesOnResume MasterUIInput InnerMargin OuterMargin Title TitleMargin TitleShow " \
  "TitleRotated ScaleLinesShow ScaleLinesColor MajorLength MinorLength MinorCount LabelsVisible LabelsMargin "
#define AXIS_TAIL                                                                                                   \
  " DateTimeFormat LabelsPrecisionStyle LabelsPrecision LabelsMinLength LabelsMinLengthAutoAdjust "                 \
  "CursorUseDefaultFormat CursorFormatStyle CursorDateTimeFormat CursorPrecisionStyle CursorPrecision "             \
  "CursorMinLength CursorMinLengthAutoAdjust LegendUseDefaultFormat LegendFormatStyle LegendDateTimeFormat "        \
  "LegendPrecisionStyle LegendPrecision LegendMinLength LegendMinLengthAutoAdjust TrackingEnabled TrackingStyle "   \
  "TrackingIncrementStyle TrackingAlignFirstStyle TrackingScrollCompressMax TrackingSpanMinimum TrackingMaxMargin " \
  "TrackingMinMargin StackingEndsMargin ForceStacking LabelSeparation ScaleType CursorScaler ScrollMinMaxEnabled "  \
  "ScrollMin ScrollMax CartesianStyle CartesianChildRefAxisName CartesianChildRefValue AlignRefAxisName TitleFont " \
  "LabelsFont"

// Joins to "... Min Span DesiredStart DesiredIncrement ReverseScale ..." and later "...
// LabelsMargin LabelsFormatStyle LabelsRotation DateTimeFormat ...".
constexpr const char* kXAxisProperties =
    AXIS_HEAD "DesiredStart DesiredIncrement" AXIS_MIDDLE "LabelsFormatStyle LabelsRotation" AXIS_TAIL;
// Holds the same names as the X list with both pairs turned round, so a property that both axes
// share goes into a macro and not into one of these two lines.
constexpr const char* kYAxisProperties =
    AXIS_HEAD "DesiredIncrement DesiredStart" AXIS_MIDDLE "LabelsRotation LabelsFormatStyle" AXIS_TAIL;

#undef AXIS_HEAD
#undef AXIS_MIDDLE
#undef AXIS_TAIL

// There is no Visible in this list or in kDataCursorProperties, unlike the other object lists.
constexpr const char* kDataViewProperties =
    "Name Enabled PopupEnabled Layer BackgroundTransparent BackgroundColor GridShow GridXAxisName GridYAxisName "
    "AxesControlEnabled AxesControlAllowInSelectMode AxesControlMouseStyle AxesControlWheelStyle GridLineColor "
    "GridLineShowLeft GridLineShowRight GridLineShowTop GridLineShowBottom GridLineShowXMajors GridLineShowXMinors "
    "GridLineShowYMajors GridLineShowYMinors GridLineMajorStyle GridLineMinorStyle GridLineXMajorCustom "
    "GridLineXMajorColor GridLineXMajorWidth GridLineXMajorStyle GridLineXMinorCustom GridLineXMinorColor "
    "GridLineXMinorWidth GridLineXMinorStyle GridLineYMajorCustom GridLineYMajorColor GridLineYMajorWidth "
    "GridLineYMajorStyle GridLineYMinorCustom GridLineYMinorColor GridLineYMinorWidth GridLineYMinorStyle";

// The piece that holds FillStyle alone is joined like the rest, so its closing blank counts too.
constexpr const char* kChannelProperties =
    "Name Visible PopupEnabled Layer TitleText VisibleInLegend UserCanMoveDataPoints UserCanMoveDataPointsStyle "
    "RingBufferSize Color XAxisName YAxisName XAxisTrackingEnabled YAxisTrackingEnabled DataStyle TraceVisible "
    "TraceLineStyle TraceLineWidth MarkersVisible MarkersAllowIndividual MarkersSize MarkersStyle MarkersPenColor "
    "MarkersPenUseChannelColor MarkersPenStyle MarkersPenWidth MarkersBrushColor MarkersBrushUseChannelColor "
    "MarkersBrushStyle MarkersTurnOffLimit LogFileName LogBufferSize MarkersFont Tag FillEnabled FillReference "
    "FillStyle "
    "FillColor FillUseChannelColor BarEnabled BarWidth BarReference BarPenUseChannelColor BarPenStyle BarPenColor "
    "BarPenWidth BarBrushUseChannelColor BarBrushStyle BarBrushColor HighLowStyle HighLowEnabled HighLowBarColor "
    "HighLowBarWidth HighLowOpenShow HighLowOpenColor HighLowOpenWidth HighLowOpenHeight HighLowCloseShow "
    "HighLowCloseColor HighLowCloseWidth HighLowCloseHeight HighLowShadowColor HighLowBullishColor "
    "HighLowBearishColor DigitalEnabled DigitalReferenceHigh DigitalReferenceLow DigitalReferenceStyle "
    "FastDrawEnabled ClipToAxes InterpolationStyle";

constexpr const char* kDataCursorProperties =
    "Name PopupEnabled SnapToDataPoint Style Color UseChannelColor HintPosition HintShow HintHideOnRelease "
    "HintOrientationSide Pointer1Position Pointer2Position PointerPenWidth ChannelName ChannelAllowAll "
    "ChannelShowAllInLegend Font";

constexpr const char* kLimitProperties =
    "Name Visible UserCanMove PopupEnabled ClipToAxes Layer Style Line1Position Line2Position FillStyle LineStyle "
    "LineWidth Color XAxisName YAxisName";

constexpr const char* kLabelProperties =
    "Name Visible Caption MarginLeft MarginTop MarginRight MarginBottom Alignment ImageListIndex ImageIndex Font";

using enum TPlotObjectKind;
using enum TPageRefresh;

// Fields go by position, and those left out at the end of a row take the null defaults of
// TObjectPageInfo. So ToolBar, Legend and DataView have neither an add button nor a swatch, while
// Label and Table lack only the swatch. A row with a swatch but no button would need an explicit
// nullptr between them.
constexpr TObjectPageInfo kObjectPages[] = {
    {ToolBar, "ToolBar", kToolBarProperties, AllPages},
    {Legend, "Legend", kLegendProperties, AllPages},
    {XAxis, "XAxis", kXAxisProperties, AllPages, "XAxesAddButton", "LabelsFont.Color"},
    {YAxis, "YAxis", kYAxisProperties, AllPages, "YAxesAddButton", "LabelsFont.Color"},
    {Channel, "Channel", kChannelProperties, AllPages, "iChannelAddButton", "Color"},
    {DataView, "DataView", kDataViewProperties, AllPages},
    {DataCursor, "DataCursor", kDataCursorProperties, OwnPage, "iDataCursorAddButton", "Color"},
    {Limit, "Limit", kLimitProperties, OwnPage, "iLimitAddButton", "Color"},
    {Label, "Label", kLabelProperties, AllPages, "iLabelAddButton"},  // the title shows on the Control page too
    {Table, "Table", kTableProperties, NoPage, "iTableAddButton"},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run and the caller has nothing to
// free.
std::span<const TObjectPageInfo> ObjectPageTable() { return kObjectPages; }

// Builds a new list on each call, with the names in the order of the string.
QStringList ControlPageProperties() { return QString(kPlotProperties).split(' '); }

QStringList TitlePageProperties() { return {"TitleVisible", "TitleText", "TitleMargin", "TitleFont"}; }
