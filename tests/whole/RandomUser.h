#pragma once

#include <set>

#include "Rig.h"

class LMyFFTDrawPhase;
class TFader;

/// Works whatever control is within reach with the mouse, the wheel and the keys, and wanders through the pages and the
/// dialogs. It never disconnects, and opens nothing that makes the editor read the device again.
class RandomUser {
 public:
  RandomUser(Rig& rig, Dice& dice) : rig(rig), dice(dice) {}

  /// One gesture in the window that takes input. False when no other may follow at once: under the progress window, and
  /// for a gesture that opened a dialog, which returns only when later ones have closed that.
  bool Act();
  /// Leaves the open dialog, by its confirming button or by Esc; false for the progress window.
  bool LeaveDialog();
  /// Moves the focus away, which commits what has been typed.
  void LeaveField();

  /// The gestures that changed the model.
  int Edits() const { return edits; }
  /// The pages' buttons and the dialogs that a gesture was made in.
  const std::set<QString>& Visited() const { return visited; }
  /// The last gestures, for a failure's message.
  std::string Trail() const { return trail.join(", ").toStdString(); }

 private:
  void Wander();
  void Work(TControl& control);
  void WorkFader(TFader& fader);
  void WorkBox(TControl& box);
  void WorkGraph(LMyFFTDrawPhase& graph);
  void Drag(TControl& control, TPoint from);
  TPoint PointIn(const TControl& control);
  void Note(const QString& gesture);

  Rig& rig;
  Dice& dice;
  int edits = 0;
  int gestures = 0;
  std::set<QString> visited;
  QStringList trail;
};
