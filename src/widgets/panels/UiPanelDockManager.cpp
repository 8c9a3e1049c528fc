/*
 * Shares a dock site's inside equally among its visible clients and gives each a grabber with a
 * close box. Zones computes the shares afresh from the client list and the panel's bounds;
 * arranging, hit testing and painting all use it, so they agree without stored geometry. The
 * site's resize and mouse signals drive the first two, while the panel calls PaintSite during its
 * own painting.
 */
#include "widgets/panels/UiPanelDockManager.h"

#include "widgets/panels/UiPanel.h"

TUiPanelDockManager::TUiPanelDockManager(TUiCustomPanel& site) : QObject(&site), panel(site) {
  connect(&site, &TControl::OnResize, this, &TUiPanelDockManager::Arrange);
  connect(&site, &TControl::OnMouseDown, this, [this](QObject*, TMouseButton button, TShiftState, int x, int y) {
    if (button == mbLeft) CloseClientAt(x, y);
  });
  // The grabber colours depend on which client has the focus, so a focus change anywhere repaints
  // the site.
  connect(qApp, &QApplication::focusChanged, this, [this] { panel.update(); });
}

void TUiPanelDockManager::InsertControl(TControl& client) {
  // Erasing first keeps a client listed once; docking it again moves it to the end.
  std::erase(clients, &client);
  clients.emplace_back(&client);
  client.setParent(&panel);
  // In Qt setParent hides a widget, so its visibility has to be applied again afterwards.
  client.setVisible(client.Visible());
  Arrange();
}

void TUiPanelDockManager::RemoveControl(TControl& client) {
  std::erase(clients, &client);
  Arrange();
}

bool TUiPanelDockManager::GrabberAtLeft() const { return panel.Align() == alTop || panel.Align() == alBottom; }

TRect TUiPanelDockManager::AdjustDockRect(const TRect& zone) const {
  return InsetSides(zone, {GrabberAtLeft() ? sdLeft : sdTop}, kGrabberSize);
}

TRect TUiPanelDockManager::GrabberRect(const TRect& zone) const {
  return TRect::Bounds(zone.Left, zone.Top, GrabberAtLeft() ? kGrabberSize : zone.Width(),
                       GrabberAtLeft() ? zone.Height() : kGrabberSize);
}

TRect TUiPanelDockManager::CloseRect(const TRect& zone) const {
  if (GrabberAtLeft()) return {zone.Left + 1, zone.Top + 1, zone.Left + 12, zone.Top + 12};
  return {zone.Right - 15, zone.Top + 1, zone.Right - 2, zone.Top + 12};
}

std::vector<TUiPanelDockManager::Zone> TUiPanelDockManager::Zones() const {
  TRect area = panel.ClientRect();
  panel.AdjustClientRect(area);
  std::vector<Zone> zones;
  for (TControl* client : clients)
    if (client && client->Visible()) zones.push_back({client, area});
  const int count = static_cast<int>(zones.size());
  const auto [start, end] =
      GrabberAtLeft() ? std::pair(&TRect::Left, &TRect::Right) : std::pair(&TRect::Top, &TRect::Bottom);
  for (int i = 0; i < count; ++i) {
    // Multiplying before dividing spreads the remainder: 100 pixels for three clients give 0 to
    // 33, 33 to 66 and 66 to 100, with no gap. With no clients the loop never divides.
    zones[i].rect.*start = area.*start + (area.*end - area.*start) * i / count;
    zones[i].rect.*end = area.*start + (area.*end - area.*start) * (i + 1) / count;
  }
  return zones;
}

void TUiPanelDockManager::Arrange() {
  for (const auto& [client, zone] : Zones()) {
    const TRect r = AdjustDockRect(zone);
    client->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  }
  panel.update();
}

void TUiPanelDockManager::CloseClientAt(int x, int y) {
  // The zones are a snapshot, so hiding a client does not shift the boxes still to be tested.
  for (const auto& [client, zone] : Zones())
    if (CloseRect(zone).Contains(x, y)) client->SetVisible(false);
  Arrange();
}

void TUiPanelDockManager::PaintSite(TCanvas& canvas) const {
  for (const auto& [client, zone] : Zones()) PaintDockFrame(canvas, *client, zone);
}

void TUiPanelDockManager::PaintDockFrame(TCanvas& canvas, const TControl& client, const TRect& zone) const {
  const TRect grabber = GrabberRect(zone), close = CloseRect(zone);
  const TCanvas::Clip clip(canvas, grabber);
  // A client that cannot take the focus by any means of its policy counts as active, since it
  // would otherwise look inactive for good.
  const bool active = client.Focused() || client.focusPolicy() == Qt::NoFocus;
  canvas.Font = {.Name = "Verdana", .Color = active || GrabberAtLeft() ? clCaptionText : clInactiveCaptionText};
  if (panel.ShowDockClientCaptions()) {
    const TColor face = active ? clActiveCaption : clInactiveCaption;
    canvas.FillRect(grabber, face);
    if (GrabberAtLeft())
      CreateAngledFont(canvas.Font, 90).TextOut(canvas, grabber.Right - 2, grabber.Bottom - 3, client.Caption());
    else
      canvas.TextOut(grabber.Left + 2, grabber.Top, client.Caption());
    canvas.FillRect(close, face);
  } else {
    // The grip stops short of the end that holds the close box: the top of a left grabber, the
    // right of a top one.
    const TRect grip = InsetSides(grabber, {GrabberAtLeft() ? sdTop : sdRight}, kGrabberSize);
    PaintFrameStyle(canvas, grip.Inflated(-4, -4), fsPopup);
  }
  const auto [x, y] = close.Center();
  canvas.Pen = {canvas.Font.Color};
  canvas.Line(x - 3, y - 3, x + 4, y + 4);
  canvas.Line(x - 3, y + 3, x + 4, y - 4);
}
