#pragma once

class DeviceLink;
class LUnitControl;
class TControl;
class TfmInformation;

/// What the preset and file commands work with. All of it outlives them.
struct UnitContext {
  LUnitControl& Model;
  DeviceLink& Link;
  TfmInformation& Information;
  /// The parent of the dialogs, disabled during a download.
  TControl& Window;
};
