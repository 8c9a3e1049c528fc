/*
 * Carries values between the controls of an editor page and the published properties of an object.
 * The constructor finds each control by prefix and property name and wraps it in a field: a
 * PlainField, which relies on the ValueOf and ShowIn overloads for the control's class, or a
 * NameField for the drop-downs in kNameChoices. Show and Store then go through the fields and look
 * up each property by name. A user's change only calls `changed`; storing is left to the caller.
 * The fields hold references, so the controls and the master manager have to outlive their use.
 */
#include "widgets/plot/editor/PropertyBinding.h"

#include "platform/Properties.h"
#include "widgets/plot/editor/controls/EditorChoices.h"
#include "widgets/plot/editor/controls/EditorPickers.h"
#include "widgets/plot/managers/PlotMasterManager.h"

/// One control as a holder of a value. Ordinal kinds travel as their ordinal.
class TPropertyBinding::Field : public QObject {
 public:
  // `value` is a qlonglong for an ordinal kind, otherwise what the property's Get returned.
  virtual void Show(const QVariant& value, TPropertyKind kind) = 0;
  /// Invalid when the control holds nothing that the property could take.
  virtual QVariant Value(TPropertyKind kind) const = 0;
};

namespace {

using BoundField = TPropertyBinding::Field;
using enum TPropertyKind;

// No choice gives an invalid value, which Store skips, so the property keeps what it has.
QVariant IndexValue(int index) { return index < 0 ? QVariant() : index; }

QVariant ValueOf(const TEditorEdit& edit, TPropertyKind kind) {
  if (kind == Variant) return VariantFromText(edit.AsString());
  // Text that is not a number reads as 0, which is a valid value and does get stored.
  return kind == Integer ? QVariant(edit.AsInteger()) : kind == Float ? QVariant(edit.AsFloat()) : edit.AsString();
}
QVariant ValueOf(const TEditorMemo& memo, TPropertyKind) { return memo.AsString(); }
QVariant ValueOf(const TEditorCheckBox& box, TPropertyKind) { return box.AsBoolean(); }
QVariant ValueOf(const TEditorRadioGroup& group, TPropertyKind) { return IndexValue(group.AsInteger()); }
// Except for strings the item index itself is the value, so the items have to stand in the order
// of the property's ordinals.
QVariant ValueOf(const TEditorComboBox& combo, TPropertyKind kind) {
  return kind == String ? combo.AsString() : IndexValue(combo.AsInteger());
}
QVariant ValueOf(const TEditorColorPicker& picker, TPropertyKind) { return static_cast<int>(picker.Color()); }
QVariant ValueOf(const TEditorFontPicker& picker, TPropertyKind) { return QVariant::fromValue(picker.Font()); }

void ShowIn(TEditorEdit& edit, const QVariant& value, TPropertyKind kind) {
  if (kind == Variant) return edit.SetAsString(VariantText(value));
  kind == Float ? edit.SetAsFloat(value.toDouble()) : edit.SetAsString(value.toString());
}
void ShowIn(TEditorMemo& memo, const QVariant& value, TPropertyKind) { memo.SetAsString(value.toString()); }
void ShowIn(TEditorCheckBox& box, const QVariant& value, TPropertyKind) { box.SetAsBoolean(value.toBool()); }
void ShowIn(TEditorRadioGroup& group, const QVariant& value, TPropertyKind) { group.SetAsInteger(value.toInt()); }
void ShowIn(TEditorComboBox& combo, const QVariant& value, TPropertyKind kind) {
  kind == String ? combo.SetAsString(value.toString()) : combo.SetAsInteger(value.toInt());
}
void ShowIn(TEditorColorPicker& picker, const QVariant& value, TPropertyKind) {
  picker.SetColor(TColor(value.toInt()));
}
void ShowIn(TEditorFontPicker& picker, const QVariant& value, TPropertyKind) { picker.SetFont(value.value<TFont>()); }

// Joins the two overload sets to the virtual interface. The control's class picks ValueOf and
// ShowIn at compile time, so a class that Visit accepts needs one of each.
template <class Control>
class PlainField : public BoundField {
 public:
  explicit PlainField(Control& control) : control(control) {}
  void Show(const QVariant& value, TPropertyKind kind) override { ShowIn(control, value, kind); }
  QVariant Value(TPropertyKind kind) const override { return ValueOf(control, kind); }

 private:
  Control& control;
};

/// What a drop-down of object names offers: the names of one kind between fixed entries.
struct NameChoices {
  const char* Control;
  TPlotObjectKind Kind;
  const char* First = "<None>";
  const char* Last = nullptr;
};

// Matched against the full control name, prefix included. The Cartesian child entries refer to an
// axis of the other direction, hence their crossed kinds. A drop-down that is not listed gets a
// PlainField.
constexpr NameChoices kNameChoices[] = {
    {"ChannelXAxisName", TPlotObjectKind::XAxis},
    {"ChannelYAxisName", TPlotObjectKind::YAxis},
    {"LimitXAxisName", TPlotObjectKind::XAxis},
    {"LimitYAxisName", TPlotObjectKind::YAxis},
    {"XAxisAlignRefAxisName", TPlotObjectKind::XAxis},
    {"YAxisAlignRefAxisName", TPlotObjectKind::YAxis},
    {"XAxisCartesianChildRefAxisName", TPlotObjectKind::YAxis},
    {"YAxisCartesianChildRefAxisName", TPlotObjectKind::XAxis},
    {"DataViewGridXAxisName", TPlotObjectKind::XAxis, "<None>", "<All>"},
    {"DataViewGridYAxisName", TPlotObjectKind::YAxis, "<None>", "<All>"},
    {"DataCursorChannelName", TPlotObjectKind::Channel, "<All>"},
};

/// A drop-down of object names. Its fixed entries are shown translated and stored as they are.
class NameField : public BoundField {
 public:
  NameField(TEditorComboBox& combo, TPlotMasterManager& master, const NameChoices& choices)
      : combo(combo), master(master), choices(choices) {
    // Refilled as the list opens, so that objects added or removed since then are right, with the
    // current choice kept if it still exists.
    connect(&combo, &TEditorComboBox::OnDropDown, this, [this] { Refill(Chosen()); });
    connect(&master, &TPlotMasterManager::OnRename, this, &NameField::FollowRename);
  }

  void Show(const QVariant& value, TPropertyKind) override { Refill(value.toString()); }
  QVariant Value(TPropertyKind) const override { return Chosen(); }

 private:
  // `names` runs parallel to the shown items, so the index finds the stored name even where the
  // item is translated. An index of -1 gives an empty name.
  QString Chosen() const { return names.value(combo.AsInteger()); }

  void Refill(const QString& chosen) {
    names.clear();
    QStringList shown;
    const auto add = [&](const QString& name, bool fixed) {
      names.append(name);
      shown.append(fixed ? master.TranslationManager.FindReplacement(name) : name);
    };
    add(choices.First, true);
    const TPlotObjectManagerCustom& manager = *master.ManagerOf(choices.Kind);
    for (int i = 0; i < manager.Count(); ++i) add(manager.ObjectAt(i).Name(), false);
    if (choices.Last) add(choices.Last, true);
    // SetItems may keep the old index, which can now stand for another name, so the index is set
    // anew below.
    combo.SetItems(shown);
    // With axes X1 and X2 the fixed first entry is 0 and the axes are 1 and 2, so a chosen "x2"
    // gives 2. An unknown name selects nothing.
    const auto found = std::ranges::find_if(names, [&](const QString& name) { return SameName(name, chosen); });
    combo.SetAsInteger(found == names.end() ? -1 : static_cast<int>(found - names.begin()));
  }

  void FollowRename(const TPlotObject& object) {
    // `names` holds the old name until the refill, so the choice is compared with NameOld. Without
    // this the next refill would not find the renamed object and the choice would be lost.
    if (object.Kind() == choices.Kind && combo.AsInteger() >= 0 && SameName(Chosen(), object.NameOld()))
      Refill(object.Name());
  }

  static bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

  TEditorComboBox& combo;
  TPlotMasterManager& master;
  const NameChoices& choices;
  QStringList names;
};

/// Calls `action` with the control as its own class and with the signal that tells of the user's changes.
void Visit(TControl& control, const auto& action) {
  // Reports whether the cast succeeded, so that the chain below stops at the first class that
  // fits.
  const auto as = [&]<class Control>(Control* typed, auto changeSignal) {
    if (typed) action(*typed, changeSignal);
    return typed != nullptr;
  };
  const bool known = as(qobject_cast<TEditorEdit*>(&control), &TEditorEdit::OnUpdate) ||
                     as(qobject_cast<TEditorMemo*>(&control), &TMemo::OnChange) ||
                     as(qobject_cast<TEditorCheckBox*>(&control), &TControl::OnClick) ||
                     as(qobject_cast<TEditorRadioGroup*>(&control), &TPlotRadioGroup::OnChange) ||
                     as(qobject_cast<TEditorComboBox*>(&control), &TEditorComboBox::OnChange) ||
                     as(qobject_cast<TEditorColorPicker*>(&control), &TEditorColorPicker::OnChange) ||
                     as(qobject_cast<TEditorFontPicker*>(&control), &TEditorPicker::OnChange);
  if (!known) throw EException(control.Name() + " cannot edit a property");
}

}  // namespace

TPropertyBinding::TPropertyBinding(const TControl& form, TPlotMasterManager& master, const QString& prefix,
                                   const QStringList& properties, const std::function<void()>& changed) {
  for (const QString& property : properties) {
    const QString name = prefix + property;
    const auto choices = std::ranges::find_if(kNameChoices, [&](const NameChoices& c) { return name == c.Control; });
    Visit(form.Find<TControl>(name), [&]<class Control>(Control& control, auto changeSignal) {
      std::unique_ptr<Field> field = std::make_unique<PlainField<Control>>(control);
      if (choices != std::end(kNameChoices))
        field = std::make_unique<NameField>(form.Find<TEditorComboBox>(name), master, *choices);
      // The field is the receiver, so the connection ends with the binding and `changed` is not
      // called after that.
      QObject::connect(&control, changeSignal, field.get(), changed);
      fields.emplace_back(property, std::move(field));
    });
  }
}

// Defined here because Field is incomplete in the header, and unique_ptr needs the full type to
// delete it.
TPropertyBinding::~TPropertyBinding() = default;

void TPropertyBinding::Show(QObject& object) const {
  // Looked up on each call, so one binding can serve objects of different classes.
  for (const auto& [name, field] : fields)
    if (const auto property = TProperty::Find(object, name))
      field->Show(property->IsOrdinal() ? qlonglong{property->Ordinal()} : property->Get(), property->Kind());
}

void TPropertyBinding::Store(QObject& object) const {
  // All are read first: a setter may raise an event that refreshes the page.
  std::vector<std::pair<TProperty, QVariant>> values;
  for (const auto& [name, field] : fields)
    if (const auto property = TProperty::Find(object, name))
      values.emplace_back(*property, field->Value(property->Kind()));
  // Ordinals go back through SetOrdinal, the counterpart of the Ordinal that Show reads.
  for (const auto& [property, value] : values)
    if (value.isValid()) property.IsOrdinal() ? property.SetOrdinal(value.toLongLong()) : property.Set(value);
}
