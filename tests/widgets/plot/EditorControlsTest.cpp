/*
 * Drives the plot editor's controls, dialogs and windows by mouse, keys and code, and checks the
 * values, events, layout and pictures that result. The EditorControls tests place controls on a
 * fresh form, the ValueConverter tests work on a converter window that is already shown, and the
 * others build what they need themselves. A signal counter counts from where it is made, so its
 * place in a test matters. A dialog's call returns only after the dialog has closed, so its answer
 * is arranged beforehand.
 */
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QTemporaryDir>

#include <QMimeDatabase>

#include "PlotEditorFixture.h"
#include "platform/Files.h"
#include "platform/Streaming.h"
#include "support/ui/OpensSeen.h"
#include "widgets/plot/editor/controls/EditorLayout.h"
#include "widgets/plot/editor/controls/EditorPickers.h"
#include "widgets/plot/editor/controls/PlotDialogs.h"
#include "widgets/plot/editor/controls/ValueConverterEdit.h"
#include "widgets/plot/output/PlotPreview.h"

namespace {

struct EditorControls : testing::Test {
  TestForm form;
};

TEST_F(EditorControls, ACheckBoxTellsUserFromCodeFromSilence) {
  auto& box = form.Add<TEditorCheckBox>({10, 10, 110, 27});
  const SignalCounter changes(box, &TPlotCheckBox::OnChange), byUser(box, &TPlotCheckBox::OnChangeUser),
      clicks(box, &TControl::OnClick);
  const auto counts = [&] { return std::array{changes.Count, byUser.Count, clicks.Count}; };
  // SetAsBoolean raises OnChange alone, and SetChecked raises OnClick too. The mouse and the space
  // key add OnChangeUser, so two such changes take {2, 0, 1} to {4, 2, 3}.
  box.SetAsBoolean(true);
  EXPECT_EQ(counts(), (std::array{1, 0, 0}));
  box.SetChecked(false);
  EXPECT_EQ(counts(), (std::array{2, 0, 1}));
  MouseClick(box);
  KeyClick(box, Qt::Key_Space);
  EXPECT_EQ(counts(), (std::array{4, 2, 3}));

  // An x equal to the width is one pixel past the right edge, so the button is released outside
  // the box and nothing changes.
  MouseDrag(box, {5, 5}, {box.Width(), 5});
  // The handler answers through the reference canEdit. It is connected after the drag, so that the
  // drag fails by its release alone.
  QObject::connect(&box, &TInstrument::OnRequestEdit, [](QObject*, const QString&, bool& canEdit) { canEdit = false; });
  MouseClick(box);
  EXPECT_EQ(counts(), (std::array{4, 2, 3})) << "released outside, then refused";
}

TEST_F(EditorControls, ARadioGroupClampsWrapsAndNeedsPressAndReleaseOnOneItem) {
  auto& group = form.Add<TPlotRadioGroup>({10, 10, 210, 90});
  // With no items, a click, an arrow key and painting must all cope with an empty list and choose
  // nothing.
  MouseClick(group);
  KeyClick(group, Qt::Key_Down);
  group.CreateBitmap();
  EXPECT_EQ(group.ItemIndex(), -1) << "it has no items";

  group.SetItems({"One", "Two", "Three"});
  group.SetColumns(2);
  KeyClick(group, Qt::Key_Left);
  // Press and release fall on different items, so neither is chosen.
  MousePress(group, group.ItemCenter(0));
  MouseRelease(group, group.ItemCenter(1));
  EXPECT_EQ(group.ItemIndex(), -1);
  MouseClick(group, group.ItemCenter(2));
  EXPECT_EQ(group.ItemIndex(), 2);
  // The third item is the last, so the right arrow wraps to the first.
  KeyClick(group, Qt::Key_Right);
  EXPECT_EQ(group.ItemIndex(), 0);
  // The arrows are kept from the window's shortcuts; other keys are not.
  for (const auto& [key, wanted] : {std::pair{Qt::Key_Up, true}, {Qt::Key_Right, true}, {Qt::Key_Tab, false}}) {
    QKeyEvent event(QEvent::ShortcutOverride, key, Qt::NoModifier);
    // A new QKeyEvent counts as accepted. Without this a group that ignored the key would seem to
    // have claimed it. Accepting a ShortcutOverride makes Qt deliver the key to the widget instead
    // of running a shortcut.
    event.ignore();
    QApplication::sendEvent(&group, &event);
    EXPECT_EQ(event.isAccepted(), wanted) << key;
  }

  group.SetCaption("");
  group.SetBackGroundColor(clMaroon);
  const TBitmap blank = group.CreateBitmap();
  group.SetCaption("Mode");
  const TBitmap captioned = group.CreateBitmap();
  const TFont& font = group.Font();
  // The caption's box starts one "A" from the left and is as wide as its text. The same pixel is
  // maroon without a caption, so the window colour found there comes from the box.
  const TRect box = TRect::Bounds(font.TextWidth("A"), 0, font.TextWidth("Mode"), font.TextHeight());
  EXPECT_EQ(blank.Pixel(box.Left, 1), ColorToRGB(clMaroon));
  EXPECT_EQ(captioned.Pixel(box.Left, 1), ColorToRGB(clWindow)) << "the caption's box";
  EXPECT_EQ(captioned.Pixel(box.Right + 1, 1), ColorToRGB(clMaroon));
  SaveSheet(group, "radio-group");

  // The index was 0 before, so the 1 below shows that 10 was not ignored but cut to an item that
  // exists. The shorter list moves the index without raising OnChange.
  group.SetItemIndex(10);
  const SignalCounter changes(group, &TPlotRadioGroup::OnChange);
  group.SetItems({"One", "Two"});
  EXPECT_EQ(group.ItemIndex(), 1);
  EXPECT_EQ(changes.Count, 0);
}

TEST_F(EditorControls, PagesAreShownByIndexWithinTheirCount) {
  auto& pages = form.Add<TEditorPageControl>({10, 10, 210, 110});
  EXPECT_EQ(iGetActivePageIndex(pages), -1);
  // Each sheet joins the pages through its parent, which also owns and deletes it.
  for (const char* caption : {"One", "Two"}) (new TEditorTabSheet(&pages))->SetCaption(caption);
  pages.SetTabIndex(0);
  iSetActivePageIndex(pages, 1);
  EXPECT_EQ(iGetActivePageIndex(pages), 1);
  EXPECT_EQ(pages.ActivePage()->Caption(), "Two");
  // With two pages, 2 is just past the end and -1 before the start. Both leave the page that is
  // shown.
  for (const int beyond : {2, -1}) {
    iSetActivePageIndex(pages, beyond);
    EXPECT_EQ(iGetActivePageIndex(pages), 1) << beyond;
  }
}

TEST_F(EditorControls, AnEditCommitsOnlyAChangedText) {
  auto& edit = form.Add<TEditorEdit>({10, 10, 110, 31});
  auto& other = form.Add<TEditorEdit>({10, 40, 110, 61});
  const SignalCounter updates(edit, &TEditorEdit::OnUpdate);
  edit.SetAsInteger(12);
  edit.SetFocus();
  // Text that is not a number reads as 0. Escape brings back 12, so leaving the field afterwards
  // finds nothing changed and raises no update.
  TypeText(edit, "x");
  EXPECT_EQ(edit.AsFloat(), 0);
  KeyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(edit.AsInteger(), 12);
  other.SetFocus();
  EXPECT_EQ(updates.Count, 0);

  edit.SetFocus();
  Enter(edit, "3");
  // Typing replaces the committed text, so the result is 4 and not 34. The Enter and the Tab that
  // moves the focus on commit once each, which makes two updates.
  TypeText(edit, "4");
  KeyClick(edit, Qt::Key_Tab);
  EXPECT_TRUE(other.Focused());
  EXPECT_EQ(updates.Count, 2);
  EXPECT_EQ(edit.AsInteger(), 4);
}

TEST_F(EditorControls, AnUpDownRepeatsTowardsThePointerWithinItsLimits) {
  auto& edit = form.Add<TEditorEdit>({10, 10, 110, 31});
  auto& upDown = form.Add<TPlotUpDown>();
  upDown.SetAssociate(&edit);
  upDown.SetMax(59);
  edit.SetAsInteger(58);
  MouseClick(upDown, {7, 3});
  // A second press at the limit stays at 59. The button is held, so moving onto the lower half
  // turns the repeat downwards. A value below 57 takes three steps, more than a single click could
  // give.
  MousePress(upDown, {7, 3});
  EXPECT_EQ(edit.AsInteger(), 59);
  MouseMoveTo(upDown, {7, 18});
  EXPECT_TRUE(WaitFor([&] { return edit.AsInteger() < 57; }));
  MouseRelease(upDown, {7, 18});

  // With a maximum of 0 the limits do not hold, and a step down from 0 reaches -1. With 59 they do
  // again: 70 becomes 59 and -3 becomes 0.
  upDown.SetMax(0);
  edit.SetAsInteger(0);
  MouseClick(upDown, {7, 18});
  EXPECT_EQ(edit.AsInteger(), -1);

  const SignalCounter updates(edit, &TEditorEdit::OnUpdate);
  upDown.SetMax(59);
  upDown.SetValue(70);
  EXPECT_EQ(edit.AsInteger(), 59);
  // The second argument marks the value as the user's, which raises OnUpdate; the call before it
  // leaves the event silent.
  upDown.SetValue(-3, true);
  EXPECT_EQ(edit.AsInteger(), 0);
  EXPECT_EQ(updates.Count, 1) << "only the value that the user gave";
  // The halves meet around y = 10, which is why the clicks above use y = 3 for up and y = 18 for
  // down.
  EXPECT_EQ(upDown.LayoutButtons(), std::pair(TRect{0, 0, 15, 10}, TRect{0, 11, 15, 21}));
}

TEST_F(EditorControls, AListMovesAndDeletesOnlyWhatIsSelected) {
  auto& list = form.Add<TEditorListBox>({10, 10, 130, 210});
  const SignalCounter moves(list, &TEditorListBox::OnItemMove);
  const QPointer<QObject> first = new QObject(&form);
  list.AddObject("First", first);
  for (const char* text : {"Second", "Third"}) list.AddObject(text, new QObject(&form));
  // Nothing is selected yet, so this deletes nothing. The drag after it starts below the three
  // rows, so it has no row to move.
  list.DeleteSelectedObject();
  MouseDrag(list, {30, 150}, {30, 5});
  EXPECT_EQ(list.IndexOfObject(first), 0);

  MouseDrag(list, {30, 5}, {30, 150});
  EXPECT_EQ(list.IndexOfObject(first), 2);
  EXPECT_EQ(moves.Count, 1);
  // The row that was moved is still the selected one. Deleting it also destroys its object, which
  // turns the QPointer null, and the selection passes to the last of the two rows left.
  list.DeleteSelectedObject();
  EXPECT_FALSE(first);
  EXPECT_EQ(list.ItemIndex(), 1);

  // Rows that the list draws as plain texts ask for nothing.
  const SignalCounter asked(list, &TEditorListBox::OnGetData);
  for (const TListBoxStyle style : {lbOwnerDrawFixed, lbStandard}) {
    list.SetStyle(style);
    const int before = asked.Count;
    // Grabbing paints the list at once, so any request for data has been counted by the next line.
    list.grab();
    EXPECT_EQ(asked.Count > before, style != lbStandard) << style;
  }
}

TEST_F(EditorControls, TheSaveDialogAddsTheFiltersEndingAndAsksAboutThatName) {
  const QTemporaryDir folder;
  TPlotSaveDialog dialog(&form);
  dialog.SetFilter("Text (*.txt)|*.txt|Table (*.csv)|*.csv|All Files (*.*)|*.*");
  // Filter numbers start at 1. An ending is added when the name lacks it, even after another one,
  // as in a.txt.csv. Case does not matter, and the filter for all files adds nothing.
  const std::tuple<int, const char*, const char*> cases[] = {
      {2, "a.txt", "a.txt.csv"}, {2, "a.CSV", "a.CSV"}, {1, "a", "a.txt"}, {3, "a", "a"}};
  for (const auto& [filter, typed, name] : cases) {
    dialog.SetFilterIndex(filter);
    const auto answer = AnswerFileDialog(folder.filePath(typed));
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), folder.filePath(name));
  }

  // An empty file is enough to make the name taken. Typing "kept" under the first filter leads to
  // kept.txt, and the question must name that file, not the text typed.
  SaveLines(folder.filePath("kept.txt"), {});
  dialog.SetFilterIndex(1);
  QString question;
  const auto name = AnswerFileDialog(folder.filePath("kept"));
  const auto refuse = AnswerMessageBox(question, false);
  const auto again = [&] {
    // Refusing the question leads back to the file dialog. Waiting for a question first keeps
    // giveUp from closing the dialog before its name has been answered, and without giveUp Execute
    // would not return.
    return question.isEmpty() ? nullptr : qobject_cast<QFileDialog*>(qApp->activeModalWidget());
  };
  const auto giveUp = When(again, [&] { again()->reject(); });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(question.contains("kept.txt")) << question.toStdString();
}

TEST_F(EditorControls, FilePickersProposeUntitledInAFolderAndTheDefaultFolderAtTheirFirstUseOnly) {
  auto& open = form.Add<TEditorOpenPicker>();
  auto& save = form.Add<TEditorSavePicker>();
  for (TEditorFilePicker* picker : std::initializer_list<TEditorFilePicker*>{&open, &save}) {
    SCOPED_TRACE(picker->Caption().toStdString());
    const SignalCounter changes(*picker, &TEditorPicker::OnChange);
    QStringList proposed;
    bool confirm = true;
    // Stands in for the real dialog: it notes what the picker proposes, chooses a file and answers
    // with confirm, which is captured by reference so that the last run can refuse.
    picker->RunDialog = [&](TPlotFileDialog& dialog) {
      proposed.append(dialog.FileName() + " in " + dialog.DefaultDir());
      dialog.SetFileName("/data/chosen.txt");
      return confirm;
    };
    picker->SetDefaultDir("/data");
    for (const char* name : {"/data/logs/", "/data/logs/old.txt", "/data/logs/"}) {
      picker->SetFileName(name);
      EXPECT_TRUE(picker->Execute());
    }
    confirm = false;
    EXPECT_FALSE(picker->Execute());
    // A name that ends in a slash is a folder, so Untitled is proposed in it. The default folder
    // is handed over at the first run and is empty after that. The refused fourth run starts from
    // the file chosen before and adds no change.
    EXPECT_EQ(proposed, (QStringList{"/data/logs/Untitled in /data", "/data/logs/old.txt in ",
                                     "/data/logs/Untitled in ", "/data/chosen.txt in "}));
    EXPECT_EQ(picker->FileName(), "/data/chosen.txt");
    EXPECT_EQ(changes.Count, 3);
  }
}

TEST_F(EditorControls, AFormLabelsItsFieldsAndTranslatesTheValueConverter) {
  struct Owner {
    void Translate(TEditorValueConverterPicker& picker, TForm& converter) {
      translated.append(picker.Name() + ": " + converter.Caption());
      converter.SetCaption("Umrechner");
    }
    QStringList translated;
  } owner;
  THandlers handlers;
  handlers.Add("Translate", &owner, &Owner::Translate);
  // The caption ahead of the edit becomes the edit's own caption and is removed as a control. The
  // picker has no name in the XML and takes one from the field, start, which gives startPicker.
  form.LoadXml(R"(<TEditorColumn Name="column" bounds="0 0 300 100">
    <TEditorCaption Caption="Start"/><TEditorEdit Name="start"/>
    <TEditorValueConverterPicker Caption="..." TranslationMethod="Translate"/>
  </TEditorColumn>)",
               handlers);
  auto& start = form.Find<TEditorEdit>("start");
  EXPECT_EQ(start.Caption(), "Start");
  EXPECT_EQ(form.findChildren<TEditorCaption*>().size(), 0);

  const auto converter = [] { return qobject_cast<TValueConverterEditForm*>(QApplication::activeModalWidget()); };
  const auto answer = When(converter, [&] {
    // The translation has run before the window is shown, so the new caption is already there. The
    // handler noted the old one, Value Converter, before replacing it.
    EXPECT_EQ(converter()->Caption(), "Umrechner");
    converter()->Find<TControl>("CancelButton").Click();
  });
  form.Find<TEditorValueConverterPicker>("startPicker").Click();
  EXPECT_EQ(owner.translated, QStringList{"startPicker: Value Converter"});
}

TEST(PlotDialogs, FiltersAndChosenNamesTakeTheFormsThatTheDialogsUse) {
  TPlotSaveDialog dialog;
  dialog.SetFilter("Text (*.txt)|*.txt|Data|*.dat;*.log|All Files (*.*)|*.*");
  // Qt wants the patterns in brackets with spaces between them. A text that already shows its
  // pattern does not get it twice, and *.* becomes *, which also matches names without a dot.
  // FilterPatterns keeps the patterns as they were given.
  EXPECT_EQ(dialog.MakeDialogFilter(), (QStringList{"Text (*.txt)", "Data (*.dat *.log)", "All Files (*)"}));
  dialog.BuildFilterPatterns();
  EXPECT_EQ(dialog.FilterPatterns(), (QStringList{"*.txt", "*.dat;*.log", "*.*"}));
  // A bare name is joined to the folder, while an absolute path stays as it is.
  EXPECT_EQ(TPlotOpenDialog::SplitMultiSelect("/data", {"a.dat", "/x/b.dat"}),
            (QStringList{"/data/a.dat", "/x/b.dat"}));
}

TEST_F(EditorControls, TheOpenAndSaveDialogsNameTheirFilesWithoutLookingIntoThem) {
  const QTemporaryDir folder;
  SaveFile(folder.filePath("log.dat"), "1 2\n");  // text, which a look into it would find
  // Made after the file is written, so that the test's own writing is not among the opens it
  // reports.
  TOpensSeen opens(folder.path());
  // Taken from the database because this text depends on the language. A dialog that names the
  // type without reading the file has to show it, though the content is plain text.
  const QString unknown = QMimeDatabase().mimeTypeForName("application/octet-stream").comment();
  const auto shown = [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); };
  TPlotOpenDialog open(&form);
  TPlotSaveDialog save(&form);
  open.SetDefaultDir(folder.path());
  save.SetDefaultDir(folder.path());
  for (const auto& execute :
       std::initializer_list<std::function<bool()>>{[&] { return open.Execute(); }, [&] { return save.Execute(); }}) {
    const auto answer = When(shown, [&] {
      EXPECT_EQ(TypeOfTypedFile(*shown(), "log.dat"), unknown);
      shown()->reject();
    });
    EXPECT_FALSE(execute());
  }
  EXPECT_EQ(opens.Files(), QStringList()) << "the dialogs looked into the file";
}

struct ValueConverter : testing::Test {
  // The tests type into the window's fields, so it has to be shown and active before they begin.
  ValueConverter() { ShowAndActivate(converter); }
  TEditorEdit& Edit(const QString& name) { return converter.Find<TEditorEdit>(name + "Edit"); }
  QString Texts(const QString& names) {
    QStringList texts;
    for (const QString& name : names.split(' ')) texts.append(Edit(name).AsString());
    return texts.join(' ');
  }
  QDateTimeEdit& Picker(const QString& name) { return converter.Find<TEditorDateTimePicker>(name + "Picker").Body(); }

  TValueConverterEditForm converter;
};

TEST_F(ValueConverter, ShowsAValueInAllThreeNotations) {
  // Values are days counted from 1899-12-30, and weeks and days are each the whole value in that
  // unit. For 100.5390625 that is 14 weeks or 100 days, then 12 h 56 min 15 s, as 0.5390625 * 24 =
  // 12.9375. As a price, 0.5390625 * 32 = 17.25 gives 17 32nds and 2 256ths. Too large a value
  // stops at the last date, and at 1e15 interval and date fall back to zero.
  const struct {
    double Value;
    const char *Interval, *Date, *Price;
  } cases[] = {{1.5, "0 1 12 0 0 0", "1899-12-31", "1 16 0"},
               {-1.25, "-0 -1 6 0 0 0", "1899-12-29", "-1 -8 0"},
               {7e12, "1000000000000 7000000000000 0 0 0 0", "9999-12-31", "7000000000000 0 0"},
               {1e15, "0 0 0 0 0 0", "1899-12-30", "1000000000000000 0 0"},
               {100.5390625, "14 100 12 56 15 0", "1900-04-09", "100 17 2"}};
  for (const auto& [value, interval, date, price] : cases) {
    converter.SetValue(value);
    EXPECT_EQ(Texts("Weeks Days Hours Minutes Seconds MilliSeconds"), interval) << value;
    EXPECT_EQ(Picker("Date").text(), date) << value;
    EXPECT_EQ(Texts("PriceInteger Price32nds Price256ths"), price) << value;
  }
  for (const auto page : {ivcptInterval, ivcptDateTime, ivcptPrice32nd}) {
    converter.ShowPage(page);
    SaveSheet(converter, QString("converter-%1").arg(page));
  }
}

TEST_F(ValueConverter, EachFieldChangesTheValueAndKeepsItsSign) {
  // A field replaces its own part and keeps the rest: -1.5 with 6 hours is -(1 + 6 / 24) = -1.25.
  // The sign holds even where the whole part is 0, as in -0.5. Weeks replace the whole days, so 2
  // gives 14.5, and 3000000000 days goes beyond a 32-bit integer.
  const struct {
    double From;
    const char *Field, *Typed;
    double To;
  } cases[] = {{-1.5, "Hours", "6", -1.25},  {-0.5, "Hours", "6", -0.25},
               {1.5, "Weeks", "2", 14.5},    {0.5, "Days", "3000000000", 3000000000.5},
               {1, "Price32nds", "16", 1.5}, {-1.25, "PriceInteger", "-2", -2.25}};
  for (const auto& [from, field, typed, to] : cases) {
    converter.SetValue(from);
    Enter(Edit(field), typed);
    EXPECT_EQ(converter.GetValue(), to) << from << ' ' << field;
  }

  converter.SetValue(-1.5);
  // The time picker changes the fraction and keeps both the day and the sign, as the hours field
  // does.
  Picker("Time").setTime({6, 0});
  EXPECT_EQ(converter.GetValue(), -1.25);
  // Hours end at 23. The refusal comes as an exception and leaves the value untouched.
  EXPECT_THROW(Edit("Hours").SetIntegerWithEvent(24), EConvertError);
  EXPECT_EQ(converter.GetValue(), -1.25);
  converter.Find<TControl>("EditorButton1").Click();
  EXPECT_EQ(Texts("Value Days Hours PriceInteger"), "0 0 0 0");
}

TEST_F(ValueConverter, ConfirmsFromAPanelAlongTheBottom) {
  const auto& panel = converter.Find<TControl>("Panel2");
  for (const char* name : {"OkButton", "CancelButton"}) {
    const auto& button = converter.Find<TControl>(name);
    EXPECT_EQ(button.Parent(), &panel) << name;
    EXPECT_FALSE(button.BoundsRect().IsEmpty()) << name;
  }
  // The panel ends exactly at the window's lower edge and starts no higher than the value field's
  // bottom, so the buttons cover no input.
  EXPECT_EQ(panel.BoundsRect().Bottom, converter.ClientHeight());
  EXPECT_GE(panel.Top(), converter.Find<TControl>("ValueEdit").BoundsRect().Bottom);
}

TEST(EditorForm, TellsOfItsEndWhileItsControlsStillExist) {
  auto form = std::make_unique<TValueConverterEditForm>();
  QStringList seen;
  QObject::connect(form.get(), &TCustomEditorForm::OnDestroy, [&](QObject* sender) {
    // The cast succeeds while the sender is still a whole TForm. Raised later, from a base class's
    // destructor, the event would find neither the form nor its buttons.
    auto* editor = qobject_cast<TForm*>(sender);
    seen.append(editor && editor->FindComponent("OkButton") ? "with its controls" : "without");
  });
  form.reset();
  EXPECT_EQ(seen, QStringList{"with its controls"});
}

TEST(EditorForm, PublishesItsListBesideWhatEveryControlHas) {
  TCustomEditorForm form;
  QStringList properties, events = PublishedEvents(*form.metaObject());
  for (const TProperty& property : TProperty::Of(form)) properties.append(property.Name());
  properties.sort();
  events.sort();
  EXPECT_EQ(properties.join(", "),
            "AutoScroll, Caption, ClientHeight, ClientWidth, Cursor, FormStyle, Height, HelpContext, Hint, Left, "
            "PixelsPerInch, Tag, Top, Width");
  EXPECT_EQ(events.join(", "), "OnClose, OnCreate, OnDestroy");

  // Loads a form from one line of XML with no handlers bound and gives the error's text, or "(no
  // exception)" when the attributes are accepted.
  const auto load = [](const QString& attributes) {
    return ErrorOf([&] {
      TCustomEditorForm loaded;
      const QString xml = QString(R"(<TCustomEditorForm Name="Probe" %1/>)").arg(attributes);
      LoadComponent(loaded, ReadFormXml(xml.toUtf8(), "probe.xml")).Bind({});
    });
  };
  EXPECT_EQ(load(R"(Caption="Plot" ClientWidth="300" ClientHeight="200" AutoScroll="true" FormStyle="fsStayOnTop")"),
            "(no exception)");
  // PixelsPerInch is among the published properties but is refused in a form file like the others
  // here. Each message starts with the file's name, so a reader can tell where the attribute
  // stands.
  for (const char* other : {R"(BorderStyle="bsDialog")", R"(Color="clRed")", R"(PixelsPerInch="120")",
                            R"(DefaultControl="Probe")", R"(OnShow="Shown")"})
    EXPECT_THAT(load(other).toStdString(), testing::StartsWith("probe.xml:")) << other;
  const std::optional<TProperty> pixelsPerInch = TProperty::Find(form, u"PixelsPerInch");
  // Stops the test here if the property is not found, since the next line reads through the
  // optional.
  ASSERT_TRUE(pixelsPerInch);
  EXPECT_EQ(pixelsPerInch->Value().AsInteger(), form.logicalDpiY());
}

TEST(EditorForm, EachWindowSetsItsOwnBorderAndButtons) {
  // Declared first and so destroyed last, after the windows made on it and on its plot.
  TestForm host;
  auto& plot = host.Add<TXYPlot>({0, 0, 500, 300});
  TPlotEditorForm editor(plot);
  TValueConverterEditForm converter(&host);
  TPlotPreviewForm preview(plot);
  TPlotPreviewSettingsForm settings(&host);
  struct Window {
    TForm& Form;
    TFormBorderStyle Border;
    QString Default, Cancel;
  };
  const Window windows[] = {{editor, TFormBorderStyle::bsDialog, "", ""},
                            {converter, TFormBorderStyle::bsDialog, "OkButton", "CancelButton"},
                            {preview, TFormBorderStyle::bsSizeable, "", "CloseButton"},
                            {settings, TFormBorderStyle::bsDialog, "OkButton", "CancelButton"}};
  // A window without such a button gives a null control, which becomes an empty name and can be
  // compared with the table.
  const auto name = [](const TControl* control) { return control ? control->objectName() : QString(); };
  for (const auto& [form, border, defaultName, cancelName] : windows) {
    SCOPED_TRACE(form.objectName().toStdString());
    EXPECT_EQ(form.BorderStyle(), border);
    EXPECT_EQ(name(form.DefaultControl()), defaultName);
    EXPECT_EQ(name(form.CancelControl()), cancelName);
    EXPECT_EQ(form.Color(), clBtnFace);
  }
}

}  // namespace
