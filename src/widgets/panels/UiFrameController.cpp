/*
 * Keeps one set of frame and colour settings and writes it, property by property and by name, into
 * the registered controls. Each setter ends in NotifyControls, which does nothing between
 * BeginUpdate and EndUpdate and otherwise passes the changed settings to NotifyControl for each
 * control that still exists. Assign and Load use that bracket to send one full update at the end.
 * Two tables drive the work: kConnections for controls, Assign and streaming, kKeys for sections
 * of the settings store.
 */
#include "widgets/panels/UiFrameController.h"

#include <QScopeGuard>

#include "widgets/panels/UiOldPropReader.h"

REGISTER_CLASS(TUiFrameController);

namespace {

// The order of the table below is part of its meaning. Setting Color clears ParentColor and may
// move FocusColor, and turning FrameHotTrack on sets FrameVisible and FrameSides, so FocusColor,
// FrameSides and FrameVisible must come after what would overwrite them.
struct Connection {
  TUiFrameConnection id;
  const char* property;
};

/// In the order in which a control gets them.
constexpr Connection kConnections[] = {{fcpParentColor, "ParentColor"},
                                       {fcpColor, "Color"},
                                       {fcpDisabledColor, "DisabledColor"},
                                       {fcpReadOnlyColor, "ReadOnlyColor"},
                                       {fcpReadOnlyColorOnFocus, "ReadOnlyColorOnFocus"},
                                       {fcpFocusColor, "FocusColor"},
                                       {fcpFlatButtonColor, "FlatButtonColor"},
                                       {fcpFlatButtons, "FlatButtons"},
                                       {fcpFrameColor, "FrameColor"},
                                       {fcpFrameHotColor, "FrameHotColor"},
                                       {fcpFrameHotTrack, "FrameHotTrack"},
                                       {fcpFrameHotStyle, "FrameHotStyle"},
                                       {fcpFrameSides, "FrameSides"},
                                       {fcpFrameStyle, "FrameStyle"},
                                       {fcpFrameVisible, "FrameVisible"},
                                       {fcpFramingPreference, "FramingPreference"}};

/// A key of a settings section. It holds the ordinal of the property of the same name, or one side of FrameSides.
struct Key {
  const char* name;
  // Stands in for a key that is absent and for a value out of range.
  int fallback;
  // Given for enumerations only; without it any integer is taken.
  std::optional<int> highest = {};
  std::optional<TSide> side = {};
};

// Follows the same order rule: a stored FocusColor comes after Color, and the sides and
// FrameVisible after FrameHotTrack, so that what is stored has the last word.
constexpr Key kKeys[] = {{"Color", clWindow},
                         {"FlatButtonColor", clBtnFace},
                         {"FlatButtons", true},
                         {"DisabledColor", clWindow},
                         {"ReadOnlyColor", clInfoBk},
                         {"ReadOnlyColorOnFocus", false},
                         {"FocusColor", clWindow},
                         {"FrameColor", clBtnShadow},
                         {"FrameHotColor", clBtnShadow},
                         {"FrameHotStyle", fsFlatBold, fsFlatBold},
                         {"FrameHotTrack", false},
                         {"FrameSides_Left", true, {}, sdLeft},
                         {"FrameSides_Top", true, {}, sdTop},
                         {"FrameSides_Right", true, {}, sdRight},
                         {"FrameSides_Bottom", true, {}, sdBottom},
                         {"FrameStyle", fsFlat, fsFlatBold},
                         {"FrameVisible", false},
                         {"FramingPreference", fpXPThemes, fpXPThemes}};

// Empty when the object has no such property, which is how a control that lacks a setting is
// passed over.
std::optional<TProperty> PropertyOf(QObject& object, const char* name) {
  return TProperty::Find(object, QString::fromLatin1(name));
}

}  // namespace

void TUiFrameController::SetColor(TColor value) {
  if (FColor == value) return;
  // Compared before FColor changes: with both at clWindow, a new colour goes to both. Only
  // fcpColor is sent, and a TUiCustomComboBox moves its own equal FocusColor in the same way.
  if (FFocusColor == FColor) FFocusColor = value;
  FColor = value;
  // Must be cleared before the notification, because NotifyControl holds back Color while it is
  // set.
  FParentColor = false;
  NotifyControls({fcpColor});
}

void TUiFrameController::SetParentColor(bool value) {
  // Color goes along for the change to false, when the controls need the controller's colour
  // again. After a change to true NotifyControl leaves it out.
  if (std::exchange(FParentColor, value) != value) NotifyControls({fcpParentColor, fcpColor});
}

void TUiFrameController::SetFrameHotTrack(bool value) {
  if (std::exchange(FFrameHotTrack, value) == value) return;
  if (value) SetFrameVisible(true);
  // Written without a notification of its own: a TUiCustomComboBox sets all its sides itself when
  // it gets FrameHotTrack. During loading the sides are left as read.
  if (value && !Loading()) FFrameSides = kAllSides;
  NotifyControls({fcpFrameHotTrack});
}

void TUiFrameController::AddControl(TControl& control) {
  // A destroyed control leaves a null QPointer behind, which is swept out here. A control that is
  // already listed is not added twice and gets nothing sent.
  std::erase(controls, nullptr);
  if (std::ranges::count(controls, &control, &QPointer<TControl>::data) > 0) return;
  controls.emplace_back(&control);
  NotifyControl(control, fcpAll);
}

void TUiFrameController::RemoveControl(TControl& control) { std::erase(controls, &control); }

void TUiFrameController::Switch(QPointer<TUiFrameController>& slot, TUiFrameController* controller, TControl& control) {
  if (slot) slot->RemoveControl(control);
  // The slot is filled before AddControl, which pushes the settings at once, so a control that
  // looks up its controller meanwhile finds the new one.
  slot = controller;
  if (controller) controller->AddControl(control);
}

std::optional<TUiFrameConnection> TUiFrameController::ConnectionOf(const char* propertyName) {
  for (const Connection& connection : kConnections)
    if (qstrcmp(connection.property, propertyName) == 0) return connection.id;
  return std::nullopt;
}

void TUiFrameController::EndUpdate() {
  // Stops at 0, so a surplus EndUpdate does no harm. At -1 the next BeginUpdate would only reach
  // 0, and changes would no longer be held back.
  updateCount = std::max(0, updateCount - 1);
  UpdateControls();
}

void TUiFrameController::NotifyControl(TControl& control, TUiFrameControllerNotifications connections) {
  // A client takes everything itself, whichever settings have changed.
  if (auto* client = dynamic_cast<IFrameSettingsClient*>(&control)) return client->ApplyFrameSettings();
  // Keeps the settings that have changed and that the control wants: {fcpColor, fcpFrameStyle}
  // sent to a control without fcpColor in its set writes FrameStyle alone. A control without that
  // property gets all that is sent.
  if (const auto wanted = PropertyOf(control, "FrameControllerNotifications"))
    connections = TUiFrameControllerNotifications::FromBits(connections.Bits() & wanted->Ordinal());
  if (FParentColor) connections.Exclude(fcpColor);
  for (const auto& [id, name] : kConnections)
    if (const auto target = PropertyOf(control, name); target && connections.Contains(id))
      target->SetOrdinal(PropertyOf(*this, name)->Ordinal());
}

void TUiFrameController::NotifyControls(TUiFrameControllerNotifications connections) {
  if (updateCount > 0) return;
  // Works on a copy of the list, since a control's reaction may add or remove controls. The copied
  // pointers still turn null when a control is destroyed in the meantime.
  for (const QPointer<TControl>& control : std::vector(controls))
    if (control) NotifyControl(*control, connections);
}

void TUiFrameController::Assign(QObject& source) {
  const auto* other = qobject_cast<TUiFrameController*>(&source);
  if (!other)
    throw EConvertError(QString("Cannot assign a %1 to a TUiFrameController").arg(source.metaObject()->className()));
  // Assigning a controller to itself changes nothing and sends nothing.
  if (other == this) return;
  BeginUpdate();
  for (const Connection& connection : kConnections)
    PropertyOf(*this, connection.property)->SetOrdinal(PropertyOf(source, connection.property)->Ordinal());
  FParentColor = other->FParentColor;  // SetColor has cleared it
  EndUpdate();
}

TUiRegIniFile& TUiFrameController::Store(const char* action) const {
  if (!FRegIniFile)
    throw ENoRegIniFile(QString("Cannot %1 Custom Framing settings--No TUiRegIniFile component specified").arg(action));
  return *FRegIniFile;
}

void TUiFrameController::Load(const QString& section) {
  // Asked for before BeginUpdate, so that its exception leaves the update count as it was.
  TUiRegIniFile& store = Store("load");
  BeginUpdate();
  // Runs on an exception too, so a failed read does not leave the controls cut off from updates.
  const auto finish = qScopeGuard([this, parentColor = FParentColor] {
    FParentColor = parentColor;  // not part of the section, but SetColor clears it
    EndUpdate();
  });
  for (const Key& key : kKeys) {
    int value = store.ReadInteger(section, key.name, key.fallback);
    // A FramingPreference of 2 is above fpXPThemes, which is 1, and becomes the fallback.
    if (key.highest && (value < 0 || value > *key.highest)) value = key.fallback;
    // A side is no property of its own. It goes straight into the set, and the EndUpdate above
    // sends it.
    if (key.side) {
      FFrameSides.Include(*key.side, value != 0);
    } else {
      const TProperty property = *PropertyOf(*this, key.name);
      // Any number but 0 counts as true.
      property.SetOrdinal(property.Kind() == TPropertyKind::Boolean ? value != 0 : value);
    }
  }
}

// Walks the same table as Load, so each value is written under the key from which it is read; a
// side becomes 1 or 0. ParentColor has no key and is not saved.
void TUiFrameController::Save(const QString& section) {
  TUiRegIniFile& store = Store("save");
  for (const Key& key : kKeys) {
    const auto value = key.side ? FFrameSides.Contains(*key.side) : PropertyOf(*this, key.name)->Ordinal();
    store.WriteInteger(section, key.name, static_cast<int>(value));
  }
}

void TUiFrameController::DefineProperties(TFiler& filer) {
  TUiOldPropReader::DefineOldFrameProperties(filer, *this, FFrameHotTrack);
}

bool TUiFrameController::IsStored(const char* propertyName) const {
  // With ParentColor set, a stored Color would go through SetColor on reading and clear
  // ParentColor again.
  return !FParentColor || ConnectionOf(propertyName) != fcpColor;
}
