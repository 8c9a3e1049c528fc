#pragma once

#include <cstdint>
#include <vector>

#include "platform/Timer.h"

enum class TBlinkState { bsOn, bsOff };

/// What the blinking list asks of each of its controls at every change of phase.
class IBlinkingControl {
 public:
  /// Whether the control takes part; those that do not are left alone.
  virtual bool IsBlinking() const = 0;
  /// Shows the blink colour, or the font colour.
  virtual void SetBlinkPhase(bool showBlinkColor) = 0;

 protected:
  ~IBlinkingControl() = default;
};

/// The one timer that makes all blinking labels change colour in step. The first label makes it, and it runs, blinking
/// or not, until the last label has gone.
class TUiBlinkingControlsList : public QObject {
  Q_OBJECT

 public:
  /// The list, made when there is none.
  static TUiBlinkingControlsList& Instance();
  /// The list, or null while there is none.
  static TUiBlinkingControlsList* Current() { return current; }
  /// Frees the list once it holds no control.
  static void FreeBlinkingControlsListIfEmpty();

  void Add(IBlinkingControl& control);
  /// The control must be in the list.
  void Remove(IBlinkingControl& control);
  virtual int Count() const { return static_cast<int>(controls.size()); }
  /// bsOn is the phase of the font colour, which lasts IntervalOff; bsOff that of the blink colour.
  TBlinkState BlinkState() const { return blinkState; }
  /// Changes the phase and tells every control that blinks.
  void TimerFired();

  // Milliseconds in the font colour and in the blink colour; a change counts from the next phase.
  std::uint16_t IntervalOff = 500;
  std::uint16_t IntervalOn = 500;

 private:
  TUiBlinkingControlsList();

  static inline TUiBlinkingControlsList* current = nullptr;
  TTimer timer;
  std::vector<IBlinkingControl*> controls;
  TBlinkState blinkState = TBlinkState::bsOff;
  bool firing = false;
};
