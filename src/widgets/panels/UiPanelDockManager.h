#pragma once

#include "platform/Control.h"

class TUiCustomPanel;

/// Shares a panel that is a dock site equally among its docked clients, and gives each a grabber with its caption and
/// a close glyph. A site along the top or bottom of its parent has them side by side, any other one above another.
class TUiPanelDockManager : public QObject, public TDockManager {
  Q_OBJECT

 public:
  static constexpr int kGrabberSize = 14;

  explicit TUiPanelDockManager(TUiCustomPanel& site);

  void InsertControl(TControl& client) override;
  void RemoveControl(TControl& client) override;

  /// The part of a client's zone that its grabber leaves.
  [[nodiscard]] TRect AdjustDockRect(const TRect& zone) const;
  void PaintDockFrame(TCanvas& canvas, const TControl& client, const TRect& zone) const;
  void PaintSite(TCanvas& canvas) const;

 private:
  struct Zone {
    TControl* client;
    TRect rect;
  };

  bool GrabberAtLeft() const;
  TRect GrabberRect(const TRect& zone) const;
  TRect CloseRect(const TRect& zone) const;
  std::vector<Zone> Zones() const;
  void Arrange();
  void CloseClientAt(int x, int y);

  TUiCustomPanel& panel;
  std::vector<QPointer<TControl>> clients;
};
