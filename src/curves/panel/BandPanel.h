#pragma once

#include <array>
#include <vector>

#include "curves/BandType.h"
#include "platform/TextControls.h"
#include "widgets/panels/UiButton.h"
#include "widgets/panels/UiComboBox.h"
#include "widgets/panels/UiGroupBox.h"
#include "widgets/panels/UiLabel.h"

/// The equaliser bands of one channel, as rows of number, frequency, Q, gain, type and bypass. The panel holds the
/// values itself and makes the rows' controls only when it is first shown, which most panels never are.
///
/// OnChange is raised by every value setter and every edit. It does not name a band: an edit first makes its row the
/// current band. A band outside 0 to ChannelNumber - 1 is ignored, and reads as a new one without a type.
class TMyPEQAllpass : public TUiGroupBox {
  Q_OBJECT
  PUBLISHED_WITH_SETTER(int, ChannelNumber, 50)          // the number of bands
  PUBLISHED_THEN(bool, UpdownVisable, RePaint(), false)  // leaves room beside the boxes
  PUBLISHED_THEN(bool, TitleVisable, RePaint(), false)   // leaves room above the rows
  PUBLISHED_THEN(int, TopBottomSpace, , 15)
  PUBLISHED_THEN(TColor, LabelColor, RePaint(), clBlack)
  PUBLISHED_THEN(TColor, EditBackColor, ShowColors(), clWindow)
  PUBLISHED_WITH_SETTER(TColor, BypassBackColor, clWindow)

  static constexpr int kMaxBands = 50;
  static constexpr TColor kSelectedColor = TColor(0x00B000);
  static constexpr TColor kBypassedColor = TColor(0x8080FF);

  struct Row {
    TUiLabel* Number;
    TEdit* Frequency;
    TEdit* Q;
    TEdit* Gain;
    TUiComboBox* Type;
    TUiButton* Bypass;
  };

  explicit TMyPEQAllpass(QWidget* parent = nullptr);

  double GetFreqValue(int band) const;
  double GetQValue(int band) const;
  double GetGainValue(int band) const;
  /// A TPeqBandType, or -1 for none.
  int GetTypeValue(int band) const { return IsBand(band) ? bands[band].Type : -1; }
  bool GetBypassValue(int band) const { return BandAt(band).Bypassed; }

  void SetFreqValue(int band, double hertz);
  void SetQValue(int band, double qIndex);
  void SetGainValue(int band, double decibels);
  void SetTypeValue(int band, int type);
  void SetBypassValue(int band, bool bypassed);
  void SetEqParamValue(int band, double hertz, double qIndex, double decibels, int type, bool bypassed);

  /// The current band: the one that was selected or touched last.
  int GetNowIndex() const { return currentBand; }
  /// Selects a band and colours its values; -1 only takes the colour off the current one.
  void SetNowIndex(int band);
  using TUiGroupBox::SetColor;
  /// The colour of a band's values; clDefault is that of the panel's font.
  void SetColor(int band, TColor color);

  // The rows show new texts after ChangeLanguage() or the next layout.
  void SetEqTypeString(const QString& text, int type);
  void SetBypassString(const QString& text) { bypassText = text; }
  void ChangeLanguage();

  /// Lays the rows out again if the size has changed.
  void RePaint();
  const Row& RowOf(int band);

 signals:
  void OnChange(QObject* sender);
  /// A press in a frequency, Q or gain box, whose row is now the current band; the point is within the box.
  void OnEditMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  /// The sender is the type list.
  void OnPeqTypeMouseWheel(QObject* sender, TShiftState shift, int wheelDelta, TPoint screenPosition, bool& handled);

 protected:
  virtual void Change();

  // The rows' controls are bound to these. Each finds its band by the tag of the control that sends.
  void FrequencyKeyDown(QObject* sender, int& key, TShiftState shift);
  void FrequencyExit(QObject* sender);
  void QfactorKeyDown(QObject* sender, int& key, TShiftState shift);
  void QfactorExit(QObject* sender);
  void GainKeyDown(QObject* sender, int& key, TShiftState shift);
  void GainExit(QObject* sender);
  void EditMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void PeqTypeChange(QObject* sender);
  /// Hands the wheel to OnPeqTypeMouseWheel, with the type list as the sender.
  void PeqTypeMouseWheel(QObject* sender, TShiftState shift, int wheelDelta, TPoint screenPosition, bool& handled);
  void ByPassClick(QObject* sender);

  void Resized() override;
  void FontChanged() override;
  void showEvent(QShowEvent* event) override;

 private:
  enum Field { FrequencyField, QField, GainField };
  struct Band {
    int FrequencyPosition = 0;
    int QPosition = 0;
    double Gain = 0;  // as it was set and is shown; it reads in whole tenths
    int Type = ptPeak;
    bool Bypassed = false;
    bool ShownBypassed = false;
    TColor TextColor = clDefault;

    void SetQ(double index);
    void SetType(int type) { Type = type >= 0 && type < kBandTypeCount ? type : -1; }
  };

  bool IsBand(int band) const { return band >= 0 && band < FChannelNumber; }
  Band BandAt(int band) const { return IsBand(band) ? bands[band] : Band{}; }
  bool HasRow(int band) const { return band < std::ssize(rows); }
  template <class Edit>
  void EditBand(int band, Edit edit);

  void LayOut();
  void AddRow();
  TEdit* AddBox(int band);
  static int BandOf(QObject* sender) { return static_cast<TControl*>(sender)->Tag(); }
  /// Takes the typed value on Enter.
  void KeyDown(QObject* sender, int key, Field field);
  void ShowValues(int band);
  void ShowColors();

  void Touch(int band);
  void TakeTypedValue(QObject* sender, Field field);

  std::array<Band, kMaxBands> bands;
  std::vector<Row> rows;
  QSize laidOutSize;
  QStringList typeTexts;
  QString bypassText;
  int currentBand = 0;
  int previousBand = 0;
};
