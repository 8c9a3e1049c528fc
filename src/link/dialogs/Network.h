#pragma once

#include "common/Dialog.h"
#include "platform/SerialPort.h"
#include "platform/Timer.h"

class DeviceLink;
class TProgressBar;

/// The scan dialog. It has the link try USB or else TCP, and then every serial port, until a device identifies itself.
class TfmNetwork : public TDialog {
  Q_OBJECT

 public:
  TfmNetwork(DeviceLink& link, const LanguageTexts& texts, QWidget* parent = nullptr);

  /// Drops whatever the link has open, looks for devices and starts with the first candidate.
  void btnOKClick();
  /// Leaves no timer running; the attempt under way is the caller's to close.
  void StopScan();
  /// Empties the progress bar and shows the dialog modally, without scanning.
  void ShowAfterLostLink();
  /// Whether a device has identified itself in the attempt under way, whatever it said.
  bool IsLinked() const { return Linked; }

 signals:
  void SetupRequested();
  /// The user goes on without a device.
  void DemoChosen();

 private:
  void StartScan();
  int CandidateCount() const { return ExtraEntryCount + static_cast<int>(serialPorts.size()); }
  void TryNextCandidate();
  void BeginAttempt(const QString& status, int watchdogMs, std::function<void()> connectFunction);
  void ShowNoDevice();
  void EnableButtons(bool enabled);

  void ReportLinkResult(bool linked);
  void ReportLinkBroken();

  void btnIdClick();
  void btnExitClick();
  void tmConnectTimer();
  void tmLinkBrokenTimer();
  void tmComScanTimer();

  DeviceLink& link;
  std::vector<SerialPortEntry> serialPorts;
  int ExtraEntryCount = 0;  // 1 when a USB or TCP candidate comes before the serial ports
  int ScanIndex = 0;        // of the candidate being tried, from 1
  bool Linked = false;
  std::function<void()> runConnect;

  TTimer tmRunConnect;  // lets the status line be painted before an attempt starts
  TTimer tmWatchDog;
  TTimer tmConnect;
  TTimer tmLinkBroken;
  TTimer tmComScan;

  TControl* lblScan;
  TControl* lblDeviceID;
  TProgressBar* pbScan;
};
