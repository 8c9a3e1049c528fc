// The dialogs that ask for the name of a preset and of a channel.
#pragma once

#include "common/Dialog.h"
#include "model/ParameterImage.h"

class TEdit;

/// The edit `edName` with OK and Cancel.
class TNameDialog : public TDialog {
  Q_OBJECT

 public:
  /// Shows the name without its trailing blanks.
  void SetNameText(const QString& name);

 protected:
  TNameDialog(const LanguageTexts& texts, QWidget* parent, const QString& resource, const QString& headingLabel,
              const QString& headingKey);
  virtual void btnOKClick() = 0;

  TEdit* edName;

 private:
  void FormActivate();
  void bnCancelClick() { Close(); }
};

/// Confirms a store, under a name that can be edited, or a recall.
class TfmStoreName : public TNameDialog {
  Q_OBJECT

 public:
  TfmStoreName(const LanguageTexts& texts, QWidget* parent);

  /// Shows the dialog over `list`, not modally. Preset 0 is F00 and 1 is U01. It stays above the list and keeps the
  /// keyboard while it is open: a click on the list, such as the second one of a double click, raises and activates
  /// the list, and the window system does not keep the dialog above it then.
  void Open(TForm& list, int preset, const QString& name, bool storing);

 signals:
  // The dialog and its list have closed by then.
  void StoreChosen(int slot, const PresetNameBytes& name);
  void RecallChosen(int preset);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void btnOKClick() override;

  TForm* openedFrom = nullptr;
  int chosenPreset = 0;
  bool storeMode = false;
};

class TfmChannelName : public TNameDialog {
  Q_OBJECT

 public:
  explicit TfmChannelName(const LanguageTexts& texts, QWidget* parent = nullptr);

  void SetChannel(ChannelIndex n);

 signals:
  /// OK was pressed and the dialog has closed.
  void NameEntered(ChannelIndex channel, const ChannelNameBytes& name);

 private:
  void btnOKClick() override;

  ChannelIndex channel = kFirstInput;
};
