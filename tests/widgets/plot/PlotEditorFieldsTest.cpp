// Goes through every field of the editor as a user would, and looks at every page.
#include <QColorDialog>
#include <QFontDialog>

#include "PlotEditorFixture.h"
#include "platform/Properties.h"
#include "widgets/plot/TimePlot.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/editor/controls/EditorPickers.h"

namespace {

// The answer is set up before the click, because the modal dialog keeps the click from returning
// until it is accepted. While another kind of window is the active modal one, the cast gives null.
template <class Dialog>
void Confirm(TControl& opener, const std::function<void(Dialog&)>& choose) {
  const auto dialog = [] { return qobject_cast<Dialog*>(QApplication::activeModalWidget()); };
  const auto answer = When(dialog, [&] {
    choose(*dialog());
    static_cast<QDialog*>(dialog())->accept();
  });
  MouseClick(opener, {opener.Width() - 5, 5});
}

// Reduces a font to name, size and colour, so a difference in style alone goes unnoticed in a
// comparison.
QString TextOf(const TFont& font) { return QString("%1 %2 %3").arg(font.Name).arg(font.Size).arg(int(font.Color)); }

// Gives property values the same form as the controls' contents, so that both compare as text. A
// Record is taken to be a TFont.
QString TextOf(const TProperty& property) {
  if (property.Kind() == TPropertyKind::Record) return TextOf(property.Get().value<TFont>());
  if (property.Kind() == TPropertyKind::Float) return iFloatToText(property.Get().toDouble());
  return property.IsOrdinal() ? QString::number(property.Ordinal()) : property.Get().toString();
}

/// What a control shows, in the form of TextOf; nothing for one that holds no value.
std::optional<QString> ShownBy(TControl& control, bool asText) {
  if (auto* edit = qobject_cast<TEditorEdit*>(&control)) return edit->AsString();
  if (auto* memo = qobject_cast<TEditorMemo*>(&control)) return memo->AsString();
  if (auto* box = qobject_cast<TEditorCheckBox*>(&control)) return QString::number(box->AsBoolean());
  if (auto* group = qobject_cast<TEditorRadioGroup*>(&control)) return QString::number(group->AsInteger());
  // For an ordinal property the index stands for the value, which fits only while the entries are
  // in the order of the enumerators.
  if (auto* combo = qobject_cast<TEditorComboBox*>(&control))
    return asText ? combo->AsString() : QString::number(combo->AsInteger());
  if (auto* picker = qobject_cast<TEditorColorPicker*>(&control)) return QString::number(int(picker->Color()));
  if (auto* picker = qobject_cast<TEditorFontPicker*>(&control)) return TextOf(picker->Font());
  return std::nullopt;
}

/// Gives the control another value by key, mouse or dialog, and answers what its property should be then.
QString Change(TControl& control, TPropertyKind kind) {
  if (auto* edit = qobject_cast<TEditorEdit*>(&control)) {
    const double step = kind == TPropertyKind::Float ? 1.25 : 1, now = edit->AsFloat();
    // A value from 50 up goes down and a smaller one goes up, so 100 becomes 98.75 in a Float
    // field and 5 becomes 6 in a whole-number one.
    const QString text = kind == TPropertyKind::String ? "Typed" : iFloatToText(now >= 50 ? now - step : now + step);
    Enter(*edit, text);
    return text;
  }
  if (auto* memo = qobject_cast<TEditorMemo*>(&control)) {
    KeyClick(*memo, Qt::Key_A, Qt::ControlModifier);
    TypeText(*memo, "One");
    KeyClick(*memo, Qt::Key_Return);
    TypeText(*memo, "Two");
    return "One\r\nTwo";
  }
  if (auto* box = qobject_cast<TEditorCheckBox*>(&control)) {
    const bool wanted = !box->AsBoolean();
    MouseClick(*box);
    return QString::number(wanted);
  }
  if (auto* group = qobject_cast<TEditorRadioGroup*>(&control)) {
    const int wanted = group->AsInteger() == 0 ? 1 : 0;
    MouseClick(*group, group->ItemCenter(wanted));
    return QString::number(wanted);
  }
  if (auto* combo = qobject_cast<TEditorComboBox*>(&control)) {
    // One key press moves to a neighbour: from index 3 of four entries up to 2, otherwise down by
    // one. The list needs at least two entries for that.
    const bool isLast = combo->AsInteger() == combo->Items().size() - 1;
    const int wanted = combo->AsInteger() + (isLast ? -1 : 1);
    const QString text = kind == TPropertyKind::String ? combo->Items()[wanted] : QString::number(wanted);
    KeyClick(*combo, isLast ? Qt::Key_Up : Qt::Key_Down);
    return text;
  }
  if (qobject_cast<TEditorColorPicker*>(&control)) {
    Confirm<QColorDialog>(control, [](QColorDialog& dialog) { dialog.setCurrentColor({1, 2, 3}); });
    // Red is in the lowest byte, so red 1, green 2 and blue 3 make 0x030201, which is 197121 as
    // text.
    return QString::number(0x030201);
  }
  // What is left here is a font picker, as the caller passes only controls that ShownBy
  // recognises. Name and colour are expected to come through the dialog unchanged.
  TFont font = control.Font();
  font.Size = 20;
  Confirm<QFontDialog>(control, [](QFontDialog& dialog) {
    QFont larger = dialog.currentFont();
    larger.setPointSize(20);
    dialog.setCurrentFont(larger);
  });
  return TextOf(font);
}

QMap<QString, QString> Snapshot(QObject& object) {
  QMap<QString, QString> values;
  for (const TProperty& property : TProperty::Of(object)) values[property.Name()] = TextOf(property);
  // Both names change together, so keeping the two would report a write to a second property.
  if (values.contains("WrapRowSpacingMin")) values.remove("RowSpacing");  // a legend's second name for it
  return values;
}

struct EditorPages : PlotEditorFixtureOf<TTimePlot> {
  EditorPages() {
    plot.AddLimit();
    plot.AddTable();
    plot.AddXAxis();
    plot.AddYAxis();
    for (TPlotAxis* axis : plot.Axes()) {
      axis->SetMin(5);  // above 0, so that a logarithmic scale can keep it
      axis->UpdateResumeValues();
    }
    for (int i = 0; i < 3; ++i) channel.AddXY(i, i);
  }
};

// Finds the property by cutting the page's prefix off the control's name, so XAxisMin on the XAxis
// page stands for Min. Comparing snapshots of the whole object also catches a field that is wired
// to the wrong property or drags another along.
TEST_F(EditorPages, EveryFieldReadsAndWritesItsPropertyAndNoOther) {
  const struct {
    QString Prefix;
    QObject& Object;
    // Guards the skip in the loop below: a field that disappears or is no longer recognised by
    // ShownBy would otherwise go unnoticed.
    int Fields;
  } pages[] = {{"Control", plot, 43},
               {"Channel", channel, 71},
               {"DataCursor", plot.GetDataCursor(0), 17},
               {"Limit", plot.GetLimit(0), 15},
               {"Label", plot.GetLabel(0), 11},
               {"XAxis", x, 71},
               {"YAxis", y, 71},
               {"Legend", plot.GetLegend(0), 39},
               {"Table", plot.GetTable(0), 20},
               {"ToolBar", plot.GetToolBar(0), 20},
               {"DataView", view, 40}};
  for (const auto& [prefix, object, expectedFields] : pages) {
    int fields = 0;
    for (TControl* control : Field(prefix + "TabSheet").findChildren<TControl*>()) {
      if (!ShownBy(*control, false)) continue;
      ++fields;
      SCOPED_TRACE(control->Name().toStdString());
      const auto property = TProperty::Find(object, control->Name().mid(prefix.size()));
      ASSERT_TRUE(property);
      const bool asText = property->Kind() == TPropertyKind::String;
      const QVariant first = property->Get();
      auto expected = Snapshot(object);
      const QString firstText = expected[property->Name()];

      Reveal(*control);
      expected[property->Name()] = Change(*control, property->Kind());
      // Without a real change the comparison below would pass even for a field that writes
      // nothing.
      EXPECT_NE(expected[property->Name()], firstText);
      for (const auto& [name, text] : Snapshot(object).toStdMap())
        EXPECT_EQ(text, expected[name]) << name.toStdString();

      // Puts the value back past the editor, so UpdateAll must carry it the other way, from the
      // property to the control.
      property->Set(first);
      Editor().UpdateAll();
      EXPECT_EQ(*ShownBy(*control, asText), firstText);
      if (auto* combo = qobject_cast<TEditorComboBox*>(control); combo && !asText) {
        EXPECT_EQ(combo->Items().size(), property->Enumerators().size());
      }
    }
    EXPECT_EQ(fields, expectedFields) << prefix.toStdString();
  }
}

TEST_F(EditorPages, EveryControlLiesWholeOnItsPage) {
  plot.SetUserCanAddRemoveChannels(true);
  plot.AddChannel();
  int number = 0;
  for (TEditorTabSheet* sheet : Editor().findChildren<TEditorTabSheet*>()) {
    // A sheet that holds further pages is passed over, since its inner sheets come up in this loop
    // themselves.
    if (!sheet->TabVisible() || sheet->findChild<TEditorPageControl*>()) continue;
    Reveal(*sheet);
    for (const TControl* control : Editor().findChildren<TControl*>()) {
      if (!control->isVisible()) continue;
      // Both rectangles are in the parent's coordinates; whatever lies outside the parent would be
      // cut off.
      EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry()))
          << control->Name().toStdString() << " on " << sheet->Caption().toStdString();
      const bool showsCaption = qobject_cast<const TLabel*>(control) || qobject_cast<const TEditorButton*>(control);
      const int needed = qobject_cast<const TEditorEdit*>(control) ? 40
                         : showsCaption                            ? Editor().Font().TextWidth(control->Caption())
                                                                   : 0;
      EXPECT_GE(control->Width(), needed) << control->Caption().toStdString();
    }
    SaveSheet(Editor(), QString("editor-%1").arg(++number, 2, 10, QChar('0')));
  }
  // Keeps the test from passing when the loop has found few pages or none.
  EXPECT_GT(number, 50);
}

}  // namespace
