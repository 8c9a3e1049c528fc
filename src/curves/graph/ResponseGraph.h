// The response graph controls: curves with band handles, parameter texts and the selected band's fill.
#pragma once

#include "curves/graph/CurveGraph.h"

enum class THandleStyle { NumberedSquare, NumberedCircle, LowPass, HighPass };

/// The overlays keep what they were given and are painted with the plot area; UpdateCurvePage() shows a change.
/// Positions outside the table of handles are ignored.
class TCustomFFTDraw : public TCurveGraph {
  Q_OBJECT

 public:
  static constexpr int kHandleCount = 50;

  using TCurveGraph::TCurveGraph;

  /// Places a handle at the values (x, y).
  void DrawBlock(double y, double x, TColor color, int position, bool hide, THandleStyle style);
  /// What the handle's parameter text says; `kind` is a TFilterKind.
  void SetBlockParameter(int position, double frequency, double gain, double q, int kind);
  void SetBlockPosition(double screenX, double screenY, int position);
  /// Where the handle lay within the plot area when it was last placed or laid out.
  TPoint GetBlockPos(int position) const;
  /// Where the handle is drawn now: at its place, or just inside the plot area at an end of the range, so that it is
  /// drawn whole there.
  TPoint HandleCentre(int position) const;
  /// Whether every band's handle carries its parameter text, or only the selected one.
  void SetParameterDisplay(bool on) { showAllParameters = on; }

  /// The selected band, of a TPeqBandType, with its text anchored at the values (x, gain).
  void DrawParam(int type, double gain, double x, float frequency, double q, TColor color);
  /// The selected band's own response. It is filled to 0 dB for a peak or a shelf, and else to the bottom edge.
  void DrawCurveFill(TSharedPoints values) { selectionCurve = std::move(values); }
  /// Whether the selected band's text and fill are shown.
  void SetCurveDisplay(bool on) { showSelection = on; }

  /// A text over the curves, at pixels within the plot area; an empty one clears it.
  void DrawTextA(int x, int y, int size, TColor color, const QString& fontName, const QString& text);
  const QString& OverlayText() const { return textOverlay.Text; }
  /// A red vertical line at the value x, with a box at -3 dB if asked.
  void DrawLine(double x, bool box) { marker = Marker{x, box}; }

  /// A parameter text as it is painted: its lines, the rectangle that they and their rim fill, where its band's handle
  /// is drawn, and the thin line in its colour from that handle's edge to the text, where it has one.
  struct TReadout {
    std::vector<TGraphText> Lines;
    TRect Rect;
    TPoint Anchor;
    std::optional<std::pair<TPoint, TPoint>> Leader;
  };
  /// The parameter texts that are shown, the selected band's first. Each starts beside its handle, on the side that
  /// faces 0 dB, and is moved only as far as it must go to keep clear of every handle, every handle's number or name
  /// and every text before it, within the plot area. A text that ends up no nearer its own handle than another one is
  /// joined to its own by a line, so that it cannot be read as the other band's.
  std::vector<TReadout> Readouts() const;
  /// Their lines, in the same order.
  std::vector<TGraphText> ParameterTexts() const;
  /// The numbers and names of the handles that are shown, in the order of their positions. Each starts above its
  /// handle, or beneath it at the top of the range, and is moved only as far as it must go to keep clear of the other
  /// handles and of the labels placed before it, within the plot area. The names of the cut filters are placed first;
  /// where the two would meet, each gives way to its own side.
  std::vector<TGraphText> HandleLabels() const;
  /// What the handles that are shown cover within the plot area: each one's mark and its number or name.
  std::vector<TRect> HandleRects() const;
  /// Where the handles that are shown are drawn, in the same order.
  std::vector<TPoint> HandleCentres() const;

  // The steps of every paint of the plot area, each drawing what the control keeps onto the plot area's canvas, in
  // this order: the selected band's fill, then the curves, LinePaint, TextPaint and BlockPaint.
  /// The handles, and the parameter texts that are shown, joined to their handles where they need a line.
  void BlockPaint(TCanvas& canvas) const;
  /// The selected band's fill, while its display is on. Its parameter text is placed together with the other bands'
  /// so that none covers another, and so is painted by BlockPaint.
  void CuveDisplayPaint(TCanvas& canvas) const;
  /// One parameter text where Readouts() placed it.
  void ShowParam(TCanvas& canvas, const TReadout& readout) const;
  /// The text over the curves; an empty one draws nothing.
  void TextPaint(TCanvas& canvas) const;
  /// The marker line, while one is shown.
  void LinePaint(TCanvas& canvas) const;

 protected:
  /// The lines of a parameter text.
  enum Lines : unsigned { QLine = 1, FrequencyLine = 2, GainLine = 4 };
  virtual unsigned LinesOfType(int type) const = 0;
  virtual int TypeOfKind(int kind) const { return kind - 1; }

  void PaintPlotArea(TCanvas& canvas) override;
  void PagesResized() override;

 private:
  struct Band {
    int Type = 0;
    double X = 0;
    double Gain = 0;
    double Frequency = 0;
    double Q = 0;
  };
  struct Handle {
    Band Parameters;
    double Y = 0;
    TColor Color = clBlack;
    THandleStyle Style = THandleStyle::NumberedSquare;
    bool Shown = false;
    TPoint ScreenPoint;
  };
  struct Marker {
    double X;
    bool Box;
  };

  static bool IsHandle(int position) { return position >= 0 && position < kHandleCount; }
  TFont OverlayFont(int size, TColor color) const { return {FAxisLabelFont.Name, size, color}; }
  bool IsPainted(const Handle& handle) const;
  TPoint CentreOf(const Handle& handle) const;
  TPoint Inward(TPoint at, int reach) const;
  void JoinToHandle(TReadout& readout, const std::vector<TPoint>& centres) const;
  TGraphText LabelOf(int position) const;
  /// The rectangle that a label and its rim fill.
  static TRect RectOf(const TGraphText& label);
  TRect MarkOf(const Handle& handle) const;
  std::optional<TReadout> ReadoutOf(const Band& band, TColor color) const;
  void PaintHandle(TCanvas& canvas, const Handle& handle) const;
  void PaintLabel(TCanvas& canvas, const TGraphText& label) const;

  std::array<Handle, kHandleCount> handles;
  Band selection;
  TColor selectionColor = clBlack;
  TSharedPoints selectionCurve = std::make_shared<TStoredPoints>(std::span<const double>());
  bool showSelection = false;
  bool showAllParameters = false;
  std::optional<Marker> marker;
  TGraphText textOverlay;
};

/// A response graph in dB alone.
class LMyFFTDraw : public TCustomFFTDraw {
  Q_OBJECT

 public:
  explicit LMyFFTDraw(QWidget* parent = nullptr) : TCustomFFTDraw(parent) {}
  LMyFFTDraw(const LMyFFTDraw& other) : TCustomFFTDraw(other.parentWidget()) { AssignPlot(other); }

 protected:
  unsigned LinesOfType(int type) const override;
};

/// A response graph whose y labels can be scaled and given another unit, so that it can show phase too.
class LMyFFTDrawPhase : public TCustomFFTDraw {
  Q_OBJECT
  PUBLISHED(double, YLabelScale, 1)
  PUBLISHED(QString, YLabel, "dB")

  explicit LMyFFTDrawPhase(QWidget* parent = nullptr) : TCustomFFTDraw(parent) {}
  LMyFFTDrawPhase(const LMyFFTDrawPhase& other) : TCustomFFTDraw(other.parentWidget()) { AssignPlot(other); }

 protected:
  unsigned LinesOfType(int type) const override;
  int TypeOfKind(int kind) const override;
  double YLabelFactor() const override { return FYLabelScale; }
  QString YLabelUnit() const override { return FYLabel; }
};
