/*
 * Keeps the frequency, gain, Q, type and bypass of each band in a table and mirrors them in rows
 * of edit boxes, a type list and a bypass button. Calls from the program go through EditBand,
 * while typed values, list choices and clicks write to the same table from their handlers; both
 * paths end in Change, which tells the listeners. Rows are first made by LayOut, normally when the
 * panel is shown, so values can be set before any row exists and appear once it does.
 */
#include "curves/panel/BandPanel.h"

#include <QLineEdit>

#include "common/ConstantTexts.h"
#include "curves/CurveColours.h"
#include "curves/FrequencyText.h"
#include "curves/panel/BandValues.h"
#include "model/ValueCodes.h"

REGISTER_CLASS(TMyPEQAllpass);

namespace {

constexpr int kRowControlHeight = 24;
constexpr int kMaxTypedLength = 7;
constexpr int kNumberFontSize = 12;
constexpr int kTitleHeight = 13;
constexpr int kUpdownWidth = 20;

}  // namespace

TMyPEQAllpass::TMyPEQAllpass(QWidget* parent)
    : TUiGroupBox(parent), typeTexts(kBandTypeTexts.begin(), kBandTypeTexts.end()), bypassText(kBandBypassText) {
  SetSize(490, 420);
  // Made inside a visible window, the panel is shown before it has its size and its number of bands.
  if (isVisible()) QMetaObject::invokeMethod(this, &TMyPEQAllpass::LayOut, Qt::QueuedConnection);
}

// Limits the number to 0..kMaxBands. Rows are not added or hidden here; that waits for the next
// LayOut.
void TMyPEQAllpass::SetChannelNumber(int value) {
  if (value == FChannelNumber) return;
  FChannelNumber = std::clamp(value, 0, kMaxBands);
  Change();
}

// Clearing ShownBypassed puts the new colour on every button, bypassed bands included, until a
// click or Change marks them again. The stored Bypassed values stay as they are.
void TMyPEQAllpass::SetBypassBackColor(TColor value) {
  if (std::exchange(FBypassBackColor, value) == value) return;
  for (Band& band : bands) band.ShownBypassed = false;
  ShowColors();
}

double TMyPEQAllpass::GetFreqValue(int band) const { return BandFrequencyAt(BandAt(band).FrequencyPosition); }

double TMyPEQAllpass::GetQValue(int band) const { return BandQAt(BandAt(band).QPosition); }

// Cuts the gain to tenths without rounding: 3.27 becomes 32 tenths and is returned as about 3.2.
double TMyPEQAllpass::GetGainValue(int band) const { return Trunc(BandAt(band).Gain * 10) * 0.1; }

// Takes an index into the Q table, not a Q. A fraction is cut, so 4.9 counts as 4, and a negative
// index becomes 0.
void TMyPEQAllpass::Band::SetQ(double index) { QPosition = std::clamp(Trunc(index), 0, kMaxQIndex); }

// The edit comes first because ShowValues reads the table, and Change comes last so that listeners
// find the new values. A position that is no band changes nothing and raises nothing.
template <class Edit>
void TMyPEQAllpass::EditBand(int band, Edit edit) {
  if (!IsBand(band)) return;
  edit(bands[band]);
  ShowValues(band);
  Change();
}

void TMyPEQAllpass::SetFreqValue(int band, double hertz) {
  EditBand(band, [=](Band& values) { values.FrequencyPosition = SnapBandFrequency(hertz); });
}

// Expects a table index, whereas GetQValue returns the Q found at that index, so the result of one
// cannot be passed to the other.
void TMyPEQAllpass::SetQValue(int band, double qIndex) {
  EditBand(band, [=](Band& values) { values.SetQ(qIndex); });
}

void TMyPEQAllpass::SetGainValue(int band, double decibels) {
  EditBand(band, [=](Band& values) { values.Gain = decibels; });
}

void TMyPEQAllpass::SetTypeValue(int band, int type) {
  EditBand(band, [=](Band& values) { values.SetType(type); });
}

void TMyPEQAllpass::SetBypassValue(int band, bool bypassed) {
  EditBand(band, [=](Band& values) { values.Bypassed = bypassed; });
}

// Makes all five changes in one edit, so listeners get a single OnChange and never see a
// half-updated band.
void TMyPEQAllpass::SetEqParamValue(int band, double hertz, double qIndex, double decibels, int type, bool bypassed) {
  EditBand(band, [=](Band& values) {
    values.FrequencyPosition = SnapBandFrequency(hertz);
    values.Gain = decibels;
    values.SetType(type);
    values.Bypassed = bypassed;
    values.SetQ(qIndex);
  });
}

// With no receiver connected to OnChange it returns at once, and then the buttons' bypass colours
// are not brought level with the stored values either.
void TMyPEQAllpass::Change() {
  if (!isSignalConnected(QMetaMethod::fromSignal(&TMyPEQAllpass::OnChange))) return;
  for (Band& band : bands) band.ShownBypassed = band.Bypassed;
  ShowColors();
  emit OnChange(this);
}

// Moves the highlight. If Touch has already made the band current, only the colour of the band
// left behind remains to be cleared: after Touch(4) with band 2 current, SetNowIndex(4) clears 2
// and colours 4. Passing -1 removes the highlight but keeps currentBand.
void TMyPEQAllpass::SetNowIndex(int band) {
  if (band != currentBand) {
    SetColor(currentBand, clDefault);
    if (band == -1) return;
    currentBand = band;
  } else if (previousBand != currentBand) {
    SetColor(std::exchange(previousBand, currentBand), clDefault);
  } else {
    return;
  }
  SetColor(currentBand, kSelectedColor);
}

void TMyPEQAllpass::SetColor(int band, TColor color) {
  if (IsBand(band) && std::exchange(bands[band].TextColor, color) != color) ShowColors();
}

// Only stores the text; the lists show it after the next ChangeLanguage.
void TMyPEQAllpass::SetEqTypeString(const QString& text, int type) {
  if (type >= 0 && type < kBandTypeCount) typeTexts[type] = text;
}

void TMyPEQAllpass::ChangeLanguage() {
  for (int band = 0; HasRow(band); ++band) {
    rows[band].Type->SetItems(typeTexts);
    rows[band].Type->SetItemIndex(bands[band].Type);
    rows[band].Bypass->SetCaption(bypassText);
  }
}

// Remembers the band being left, so that SetNowIndex can later take the highlight off it.
void TMyPEQAllpass::Touch(int band) { previousBand = std::exchange(currentBand, band); }

// The sender must be one of the edit boxes, since it is cast without a check. Touch and Change
// follow even when the text could not be read.
void TMyPEQAllpass::TakeTypedValue(QObject* sender, Field field) {
  const int band = BandOf(sender);
  TEdit& box = *static_cast<TEdit*>(sender);
  const auto position = field == FrequencyField ? ParseBandFrequency(box.Text())
                        : field == QField       ? ParseBandQ(box.Text())
                                                : ParseBandGain(box.Text());
  Band& values = bands[band];
  if (field == FrequencyField) values.FrequencyPosition = position.value_or(values.FrequencyPosition);
  if (field == QField) values.QPosition = position.value_or(values.QPosition);
  // A typed gain arrives in tenths, so 35 is stored as 3.5. After unreadable text the old gain is
  // kept, but cut to tenths: 3.27 becomes 3.2.
  if (field == GainField) values.Gain = position.value_or(Trunc(values.Gain * 10)) / 10.0;
  // Rewrites the boxes from the table, which replaces unreadable text with the value still in
  // force.
  ShowValues(band);
  if (!position) box.Body().end(false);
  Touch(band);
  Change();
}

// Does nothing for a band without a row; AddRow calls it again once the row exists.
void TMyPEQAllpass::ShowValues(int band) {
  if (!HasRow(band)) return;
  const Band& values = bands[band];
  const Row& row = rows[band];
  row.Frequency->SetText(FrequencyText(BandFrequencyAt(values.FrequencyPosition)));
  row.Q->SetText(BandQText(values.QPosition));
  row.Gain->SetText(BandGainText(values.Gain));
  row.Type->SetItemIndex(values.Type);
}

// A band whose TextColor is clDefault uses the panel font's own colour. The bypass button follows
// ShownBypassed, not Bypassed.
void TMyPEQAllpass::ShowColors() {
  for (int band = 0; HasRow(band); ++band) {
    const Row& row = rows[band];
    TFont font = FFont;
    if (bands[band].TextColor != clDefault) font.Color = bands[band].TextColor;
    for (TEdit* box : {row.Frequency, row.Q, row.Gain}) {
      box->SetFont(font);
      box->SetColor(FEditBackColor);
    }
    row.Type->SetColor(FEditBackColor);
    font.Color = bands[band].ShownBypassed ? clBlack : FFont.Color;
    row.Bypass->SetFont(font);
    row.Bypass->SetColor(bands[band].ShownBypassed ? kBypassedColor : FBypassBackColor);
  }
}

void TMyPEQAllpass::KeyDown(QObject* sender, int key, Field field) {
  if (key == Qt::Key_Return) TakeTypedValue(sender, field);
}

void TMyPEQAllpass::FrequencyKeyDown(QObject* sender, int& key, TShiftState) { KeyDown(sender, key, FrequencyField); }
void TMyPEQAllpass::FrequencyExit(QObject* sender) { TakeTypedValue(sender, FrequencyField); }
void TMyPEQAllpass::QfactorKeyDown(QObject* sender, int& key, TShiftState) { KeyDown(sender, key, QField); }
void TMyPEQAllpass::QfactorExit(QObject* sender) { TakeTypedValue(sender, QField); }
void TMyPEQAllpass::GainKeyDown(QObject* sender, int& key, TShiftState) { KeyDown(sender, key, GainField); }
void TMyPEQAllpass::GainExit(QObject* sender) { TakeTypedValue(sender, GainField); }

// The band becomes current before the signal goes out, so a listener already finds it selected.
void TMyPEQAllpass::EditMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
  Touch(BandOf(sender));
  emit OnEditMouseDown(this, button, shift, x, y);
}

void TMyPEQAllpass::PeqTypeChange(QObject* sender) {
  const int band = BandOf(sender);
  bands[band].Type = rows[band].Type->ItemIndex();
  Touch(band);
  Change();
}

void TMyPEQAllpass::PeqTypeMouseWheel(QObject* sender, TShiftState shift, int wheelDelta, TPoint screenPosition,
                                      bool& handled) {
  emit OnPeqTypeMouseWheel(sender, shift, wheelDelta, screenPosition, handled);
}

void TMyPEQAllpass::ByPassClick(QObject* sender) {
  const int band = BandOf(sender);
  // Sets the shown state along with the stored one, so the button changes colour even when nobody
  // listens to OnChange.
  bands[band].ShownBypassed = bands[band].Bypassed = !bands[band].Bypassed;
  ShowColors();
  Touch(band);
  Change();
}

TEdit* TMyPEQAllpass::AddBox(int band) {
  auto* box = new TEdit(this);
  box->SetTag(band);
  box->SetMaxLength(kMaxTypedLength);
  box->SetAlignment(taCenter);
  connect(box, &TControl::OnMouseDown, this, &TMyPEQAllpass::EditMouseDown);
  return box;
}

void TMyPEQAllpass::AddRow() {
  const int band = static_cast<int>(rows.size());
  const Row row{new TUiLabel(this), AddBox(band),          AddBox(band),
                AddBox(band),       new TUiComboBox(this), new TUiButton(this)};
  // Stored before the end of the method because ShowValues looks the row up by its band.
  rows.push_back(row);
  connect(row.Frequency, &TControl::OnKeyDown, this, &TMyPEQAllpass::FrequencyKeyDown);
  connect(row.Frequency, &TControl::OnExit, this, &TMyPEQAllpass::FrequencyExit);
  connect(row.Q, &TControl::OnKeyDown, this, &TMyPEQAllpass::QfactorKeyDown);
  connect(row.Q, &TControl::OnExit, this, &TMyPEQAllpass::QfactorExit);
  connect(row.Gain, &TControl::OnKeyDown, this, &TMyPEQAllpass::GainKeyDown);
  connect(row.Gain, &TControl::OnExit, this, &TMyPEQAllpass::GainExit);

  row.Number->SetCaption(QString::number(band + 1));
  row.Number->SetFont({FFont.Name, kNumberFontSize, ReadableOn(SectionColour(band), FColor)});
  row.Number->SetAlignment(taCenter);
  row.Number->SetTransparent(true);

  row.Type->SetTag(band);
  row.Type->SetStyle(csDropDownList);
  connect(row.Type, &TControl::OnMouseWheel, this, &TMyPEQAllpass::PeqTypeMouseWheel);
  connect(row.Type, &TUiComboBox::OnChange, this, &TMyPEQAllpass::PeqTypeChange);

  row.Bypass->SetTag(band);
  row.Bypass->SetThemeAware(false);
  connect(row.Bypass, &TControl::OnClick, this, &TMyPEQAllpass::ByPassClick);
  ShowValues(band);
}

// Adds missing rows but never deletes any; a surplus row is hidden and can be shown again later.
void TMyPEQAllpass::LayOut() {
  laidOutSize = size();
  while (std::ssize(rows) < FChannelNumber) AddRow();
  ChangeLanguage();
  ShowColors();

  const int top = FTopBottomSpace + (FTitleVisable ? kTitleHeight : 0);
  // At the initial width of 490 a column is (490 - 68) / 5 = 84 pixels, and a box is 64 wide when
  // room is left for the up-down control.
  const int column = (Width() - 68) / 5, boxWidth = column - (FUpdownVisable ? kUpdownWidth : 0);
  // With top 13, height 420 and 10 bands the pitch is 391 / 10 = 39. The lower limit of 1 avoids a
  // division by zero when there are no bands.
  const int pitch = (Height() - top - 16) / std::max(FChannelNumber, 1);
  for (int band = 0; HasRow(band); ++band) {
    const Row& row = rows[band];
    // A drop lowers the top edge and shortens the control by the same amount, so its bottom edge
    // stays in line with the row.
    const auto place = [&](TControl* control, int left, int width, int drop = 0) {
      control->SetTag(band);
      control->SetBounds(left, top + pitch * band + 7 + drop, width, kRowControlHeight - drop);
      control->SetVisible(IsBand(band));
    };
    place(row.Number, 12, 20, 1);
    place(row.Frequency, 40, boxWidth);
    place(row.Q, 48 + column, boxWidth);
    place(row.Gain, 56 + 2 * column, boxWidth);
    place(row.Type, 64 + 3 * column, column + 8);
    place(row.Bypass, 78 + 4 * column, column - 14);
  }
}

// Lays out again only after a first layout and only if the size has changed since; the first one
// is left to showEvent or RowOf.
void TMyPEQAllpass::RePaint() {
  if (laidOutSize.isValid() && laidOutSize != size()) LayOut();
}

// Forces a layout if the row is not there yet. If the band still has none, at() throws
// std::out_of_range.
const TMyPEQAllpass::Row& TMyPEQAllpass::RowOf(int band) {
  if (!HasRow(band)) LayOut();
  return rows.at(band);
}

void TMyPEQAllpass::showEvent(QShowEvent* event) {
  if (!laidOutSize.isValid()) LayOut();
  TUiGroupBox::showEvent(event);
}

void TMyPEQAllpass::Resized() {
  RePaint();
  TUiGroupBox::Resized();
}

// The boxes and buttons hold fonts derived from the panel's, so these must be set again when it
// changes.
void TMyPEQAllpass::FontChanged() {
  ShowColors();
  TUiGroupBox::FontChanged();
}
