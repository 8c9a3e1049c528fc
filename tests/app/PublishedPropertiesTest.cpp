// Every class that forms can name publishes exactly its listed properties and raises its listed events, and every
// published property survives both encodings with a value of its own.
#include "platform/Properties.h"
#include "platform/Streaming.h"
#include "support/ui/Input.h"

namespace {

// Components that reference properties can name, one of each kind that some class refers to.
constexpr char kReferenced[] = R"(
  <TPopupMenu Name="refPopupMenu"><TMenuItem Name="refMenuItem"/></TPopupMenu><TImageList Name="refImageList"/><TLabel Name="refLabel"/>
  <TUiFrameController Name="refFrameController"/><TUiRegIniFile Name="refRegIniFile"/>)";

/// Attribute texts for the property that differ from its value now, the likeliest to be taken first; none for a kind
/// that has no single value.
QStringList OtherValues(const TProperty& property, QObject& root) {
  // The float, string and reference cases work from this variant, while the ordinal kinds read
  // Ordinal() directly.
  const QVariant now = property.Get();
  // Where a case returns several texts, the test tries them from the front and stops at the first
  // that takes effect, so a value that a class may refuse or clamp needs a second one behind it.
  switch (property.Kind()) {
    case TPropertyKind::Integer: {
      // Downwards stays inside most ranges; -1, which often means none, becomes the first.
      const std::int64_t value = property.Ordinal();
      // A value of 5 gives 4 and then 6, 0 gives 1 and then 2, and -1 gives 0 and then 1. The
      // second text is for a property whose lower limit is its present value, where the step down
      // is refused or clamped back.
      return {QString::number(value > 0 ? value - 1 : value + 1), QString::number(value > 0 ? value + 1 : value + 2)};
    }
    case TPropertyKind::Boolean:
      // Any ordinal other than zero counts as true here, so the text is the opposite of the
      // present state.
      return {property.Ordinal() ? "false" : "true"};
    case TPropertyKind::Color:
      // One fixed colour would do for nearly every property. The other is needed where the
      // property already holds 12 34 56, since setting that again would look as if the property
      // took no value.
      return {property.Ordinal() == Rgb(0x12, 0x34, 0x56) ? "#654321" : "#123456"};
    case TPropertyKind::Enumeration: {
      // The last first, so that Align becomes alCustom, which leaves the bounds alone.
      QStringList names = property.Enumerators();
      // The ordinal serves as an index into the names, so the present value has to go before the
      // list is reversed. With three names and ordinal 1, the list becomes first and third, then
      // third and first. An enumeration of a single name leaves nothing, and the property is then
      // not tried.
      names.removeAt(property.Ordinal());
      std::ranges::reverse(names);
      return names;
    }
    case TPropertyKind::Set: {
      QStringList members;
      const QStringList names = property.Enumerators();
      // Flipping bit 0 changes exactly one member and keeps the rest: binary 0110 becomes 0111,
      // and 0111 becomes 0110. The result therefore differs from the present set whatever that
      // holds.
      const std::int64_t bits = property.Ordinal() ^ 1;  // the first member goes in or out
      // Bit i stands for the i-th name. The shift binds tighter than the mask, so this tests bit i
      // of the changed set.
      for (qsizetype i = 0; i < names.size(); ++i)
        if (bits >> i & 1) members.append(names[i]);
      // When the first member was the only one, the joined text is empty, but the list still holds
      // that one empty text. The caller therefore tries clearing the set instead of skipping the
      // property.
      return {members.join(',')};
    }
    case TPropertyKind::Float:
      // Seventeen significant digits bring a double back unchanged, where the default six could
      // round it. Half a step up comes first and half a step down follows, so a property at its
      // upper limit still has a value to take: at a limit of 1, the 1.5 is clamped or refused and
      // 0.5 is taken.
      return {QString::number(now.toDouble() + 0.5, 'g', 17), QString::number(now.toDouble() - 0.5, 'g', 17)};
    case TPropertyKind::String:
      // The first text is chosen to differ from the present one. The second gives a property that
      // refuses or ignores that word another chance.
      return {now.toString() == "first" ? "second" : "first", "Qz"};
    case TPropertyKind::Strings:
      // This text and those for pictures and binary data are fixed and not compared with the
      // present value here. Should one of them equal it, the test sees an unchanged read-back and
      // counts the property as not taken.
      return {"first|second"};
    case TPropertyKind::Picture:
      return {"thumb-disabled.svg"};
    case TPropertyKind::Binary:
      // The three bytes, among them one that is not valid UTF-8 on its own, become the text AQL/
      // in base64, which an XML attribute can hold. The array ends at the literal's terminating
      // zero, so a zero byte could not be added this way.
      return {"data:" + QString::fromLatin1(QByteArray("\x01\x02\xFF").toBase64())};
    case TPropertyKind::Reference: {
      // The class comes from the variant's pointer type and not from the object it points to, so
      // it is known even while the reference is null. It is null itself if the variant holds no
      // pointer to a QObject class, which the loop below checks before casting.
      const QMetaObject* type = now.metaType().metaObject();
      // The search goes through all levels, so the menu item nested in the popup menu is found
      // too. The name prefix limits the choice to the components declared in kReferenced, which
      // keeps a property from being given the probe itself, and the cast accepts derived classes
      // as well.
      for (QObject* candidate : root.findChildren<QObject*>())
        if (candidate->objectName().startsWith("ref") && type && type->cast(candidate) != nullptr)
          return {candidate->objectName()};
      // With no component of a fitting class the empty list keeps the property out of the changes.
      return {};
    }
    default:
      // Records and objects need no text of their own, because CollectChanges descends into their
      // members before it would ask for one.
      return {};
  }
}

// One property to try. The test puts each value in turn into a form of its own until one takes
// effect.
struct Change {
  // Dotted from the component down to the member, and used unchanged as the attribute name in the
  // form text.
  QString Path;
  // Not empty, because CollectChanges leaves out a property without candidates.
  QStringList Values;
};

/// Every writable stored property, in sub-objects and records too, with the values it could take instead.
void CollectChanges(const std::vector<TProperty>& properties, const QString& prefix, QObject& root,
                    std::vector<Change>& changes) {
  for (const TProperty& property : properties) {
    // A property that is not stored would be missing from the written form, so there would be
    // nothing to compare after reading it back. The answer is that of the fresh probe, before any
    // change.
    if (!property.IsStored()) continue;
    const QString path = prefix + property.Name();
    if (property.Kind() == TPropertyKind::Record || property.Kind() == TPropertyKind::Object) {
      // The dot is added for the members only: a holder A with a member B gives the path A.B. The
      // holder itself is not asked whether it is writable, since a holder that cannot be replaced
      // may still have members that can be set.
      CollectChanges(property.Members(), path + '.', root, changes);
    } else if (property.IsWritable()) {
      // The texts are worked out now, against the fresh probe's values. They stay valid for the
      // later forms because each of those starts from the same defaults.
      if (QStringList values = OtherValues(property, root); !values.isEmpty()) changes.push_back({path, values});
    }
  }
}

/// Every stored property's value as a stream holds it, by path, for comparing one object with another.
void Flatten(const std::vector<TProperty>& properties, const QString& prefix, QStringList& lines) {
  for (const TProperty& property : properties) {
    // Whether a property is stored can depend on the state of the object. One that is not stored
    // leaves no line at all, which ValueOf passes on as an empty result and the test reads as a
    // property that follows another.
    if (!property.IsStored()) continue;
    const QString path = prefix + property.Name();
    if (property.Kind() == TPropertyKind::Record || property.Kind() == TPropertyKind::Object) {
      Flatten(property.Members(), path + '.', lines);
      continue;
    }
    // Only EException is absorbed, and the property then adds no line, so it takes no part in the
    // comparison. Any other exception ends the test.
    try {
      const TValue value = property.Value();
      // The binary writer takes a whole property list, so the single value is wrapped in one under
      // its own path.
      const TPropertyList one{{path, value}};
      // Comparing the encoded bytes, not a display text, makes equal lines mean equal content as
      // the stream sees it. Hex keeps the line printable when a comparison fails.
      lines.append(path + " = " + QString::fromLatin1(WriteBinary(one).toHex()));
    } catch (const EException&) {
      // A kind without a single value, such as a collection's holder.
    }
  }
}

// The lines follow the order of TProperty::Of, so two components of one class can be compared by
// index as long as they store the same properties.
QStringList Values(QObject& component) {
  QStringList lines;
  Flatten(TProperty::Of(component), {}, lines);
  return lines;
}

// Builds the form text that every test here loads: the components of kReferenced first, then one
// component of the class under the name probe. The attributes may be properties, dotted paths or
// events, since they are written as given. The tests find the component again by that fixed name.
QByteArray FormWith(const QString& className, const std::vector<std::pair<QString, QString>>& attributes) {
  // A splash screen that showed itself at every load would fade in and out a hundred times.
  std::map<QString, QString> quiet;
  // The quiet settings are defaults for the test only, held apart from the attributes so that a
  // caller can still try AutoShow itself.
  if (className == "TSplashScreen") quiet["AutoShow"] = "false";
  QString text;
  for (const auto& [path, value] : attributes) {
    // An attribute that the caller gives replaces the quiet one. Written twice, the name would
    // make the element ill-formed XML.
    quiet.erase(path);
    // Escaping keeps quotes, ampersands and angle brackets in a value from ending the attribute or
    // opening an element. Both places are filled in a single call, so a percent sign followed by a
    // digit in the value is not taken for a placeholder.
    text += QString(" %1=\"%2\"").arg(path, value.toHtmlEscaped());
  }
  for (const auto& [path, value] : quiet) text += QString(" %1=\"%2\"").arg(path, value);
  // The three parts also go in with one call, for the same reason: the attribute text may contain
  // percent signs.
  return QString("<TForm>%1<%2 Name=\"probe\"%3/></TForm>").arg(kReferenced, className, text).toUtf8();
}

// Gives one line for a property with a single value, several for a record or object, and none if
// the path is not found, the property is not stored or it has no single value. Comparisons use
// this for both sides, so the labels in the lines agree.
QStringList ValueOf(QObject& component, const QString& path) {
  QStringList lines;
  if (const auto property = TProperty::Find(component, path)) Flatten({*property}, {}, lines);
  return lines;
}

/// Writes the form in both encodings, reads each back and compares the probe's stored properties one by one.
void ExpectRoundTrips(TForm& loaded) {
  // The form is saved once and both encodings start from this tree, so a difference in just one of
  // them points to that encoding and not to the saving.
  const TComponentNode tree = SaveComponent(loaded);
  // The two lambdas have different types, so std::function gives them a common one for the array.
  // They hold the tree by reference and run only inside the loop below, while it still exists.
  const std::pair<const char*, std::function<TComponentNode()>> encodings[] = {
      {"binary", [&] { return ReadBinary(WriteBinary(tree)); }},
      {"XML", [&] { return ReadFormXml(WriteFormXml(tree), "written.xml"); }},
  };
  for (const auto& [encoding, reread] : encodings) {
    SCOPED_TRACE(encoding);
    // A new form for each encoding, so that nothing left over from the binary pass can hide a
    // value that the XML pass lost.
    TForm copy;
    // Writing and reading run inside the guarded call, so an error in either encoder is caught
    // like one in loading. No handlers are passed to Bind, as these forms name no events.
    const QString error = ErrorOf([&] { LoadComponent(copy, reread()).Bind({}); });
    // This has to come before the probe is looked up, because a load that failed may have left no
    // probe to dereference. A failure returns from this function alone: the other encoding is
    // skipped, but the caller goes on.
    ASSERT_EQ(error, "(no exception)");
    const QStringList expected = Values(*loaded.FindComponent("probe")), actual = Values(*copy.FindComponent("probe"));
    // Running to the longer length, with value() giving an empty string past the end, turns a lost
    // or added property into a mismatch and not an access out of range. A single lost line shifts
    // those after it, so the first mismatch reported is the one to look at.
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i)
      EXPECT_EQ(actual.value(i), expected.value(i));
  }
}

// Each class goes through three stages: a fresh probe that supplies the defaults and the candidate
// texts, one form for each changed property, and a last form with all the accepted changes at
// once.
TEST(PublishedProperties, EveryClassKeepsEveryPropertyThroughBothEncodings) {
  const QStringList classes = RegisteredClassNames();
  // Without this floor an empty or half-filled registry would let the loop below pass after
  // checking little or nothing.
  ASSERT_GT(classes.size(), 50);
  // A lambda, so that a class that fails ends only its own check.
  const auto check = [](const QString& className) {
    SCOPED_TRACE(className.toStdString());
    TForm fresh;
    // The baseline is loaded from text like the changed forms, so the two differ by the attribute
    // alone. It also holds the referenced components, which OtherValues searches for candidates.
    LoadComponent(fresh, ReadFormXml(FormWith(className, {}), "fresh.xml")).Bind({});
    QObject& freshProbe = *fresh.FindComponent("probe");
    std::vector<Change> changes;
    // The form is passed as the root, not the probe, because the components that a reference can
    // name are the probe's siblings.
    CollectChanges(TProperty::Of(freshProbe), {}, fresh, changes);

    // Each property on its own takes a value other than its first one, and keeps it.
    std::vector<std::pair<QString, QString>> all;
    // The changes keep the order in which the class publishes its properties, and so do the
    // attributes of the combined form built from them.
    for (const auto& [path, values] : changes) {
      SCOPED_TRACE(path.toStdString());
      // It stays unset if every text is refused, and the property is then left out of the combined
      // form.
      std::optional<QString> readable;  // the first value that the property reads without complaint
      bool taken = false;
      for (const QString& value : values) {
        // Every attempt has its own form, so a refused or clamped value leaves no trace in the
        // next one.
        TForm loaded;
        const QByteArray xml = FormWith(className, {{path, value}});
        // A value that throws is no failure here, since the candidates are guesses and may lie
        // outside what the class accepts. The next one is tried.
        if (ErrorOf([&] { LoadComponent(loaded, ReadFormXml(xml, "changed.xml")).Bind({}); }) != "(no exception)")
          continue;
        // Kept even if it turns out to change nothing, because it may have an effect in the
        // combined form, where other properties are set as well.
        if (!readable) readable = value;
        // Read back from the loaded component and not from the text, so a setter that clamps or
        // ignores the value shows.
        const QStringList now = ValueOf(*loaded.FindComponent("probe"), path);
        // What follows another property is not stored.
        if (now.isEmpty()) break;
        // The value was accepted but left the property as it was in the fresh form, for instance
        // by clamping. A later candidate may still move it.
        if (now == ValueOf(freshProbe, path)) continue;
        taken = true;
        // A value that takes effect replaces one that was merely accepted. With a value of 5 that
        // is also the lower limit, 4 may be clamped back to 5 and remembered first; then 6 takes
        // effect and is the one carried into the combined form.
        readable = value;
        // Only a value that differs from the default proves anything about the encodings: a
        // default would come back right even if the stream had dropped it.
        ExpectRoundTrips(loaded);
        break;
      }
      // Each property contributes at most one value, so no attribute occurs twice in the combined
      // form.
      if (readable) all.emplace_back(path, *readable);
      // Writing Version has no effect. A few others are fixed by their class, as an auto-sized width is, or need
      // another property first, as ItemIndex needs Items; the form of all of them together gives those their partners.
      if (!taken && path != "Version")
        RecordProperty((className + '.' + path).toStdString(), "takes no other value on its own");
    }

    // And all of them together.
    TForm loaded;
    // Here an exception is a failure, unlike above: every value in this form was accepted on its
    // own, and together they must be accepted too.
    const QString error =
        ErrorOf([&] { LoadComponent(loaded, ReadFormXml(FormWith(className, all), "changed.xml")).Bind({}); });
    ASSERT_EQ(error, "(no exception)");
    ExpectRoundTrips(loaded);
  };
  for (const QString& className : classes) check(className);
}

}  // namespace

namespace {

/// What every control publishes whatever its class: the tag, the bounds, the cursor, the hint and the help context.
const QStringList kEveryControl{"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "HelpContext"};

// The usual control properties that a panel publishes, and the appearance that a group box shares with it.
const QStringList kPanelControl{
    "Align",       "Anchors",        "AutoSize",       "BiDiMode",       "Caption",
    "Constraints", "Ctl3D",          "DockSite",       "DoubleBuffered", "DragCursor",
    "DragKind",    "DragMode",       "Enabled",        "Font",           "FullRepaint",
    "Locked",      "ParentBiDiMode", "ParentColor",    "ParentCtl3D",    "ParentDoubleBuffered",
    "ParentFont",  "ParentShowHint", "PopupMenu",      "ShowHint",       "TabOrder",
    "TabStop",     "Touch",          "UseDockManager", "Visible"};
// Held apart from kPanelControl because a group box takes this list whole but leaves four names
// out of the other one.
const QStringList kPanelAppearance{"BevelWidth",
                                   "BorderColor",
                                   "BorderSides",
                                   "BorderWidth",
                                   "Color",
                                   "FlatColor",
                                   "FlatColorAdjustment",
                                   "FrameController",
                                   "FrameControllerNotifications",
                                   "GradientColorStyle",
                                   "GradientColorStart",
                                   "GradientColorStop",
                                   "GradientDirection",
                                   "ShowDockClientCaptions",
                                   "Transparent",
                                   "VisualStyle"};

// One row of expectations for one class. A row does not repeat the names of kEveryControl, which
// the test adds for every class that is a widget.
struct PublishedList {
  // It must be a registered name, since the form text creates the component by it.
  const char* ClassName;
  // The order within this list carries no meaning; where order counts, it is given separately in
  // Order.
  QStringList Names;
  /// False where the list ends in "and the rest of the class's usual properties": only what it names is checked.
  bool Complete = true;
  /// The order of the class's own properties where it is fixed: streams and property files write them in it.
  QStringList Order = {};
};

// Works as a set difference on its own copy of the first list: A and B without B and C leaves A.
// Names that are not in the first list are ignored, so calling it both ways round gives what is
// missing and what is extra.
QStringList Without(QStringList a, const QStringList& b) {
  for (const QString& name : b) a.removeAll(name);
  return a;
}

// Sets that several classes share are built first, and the rows at the end add to them. A change
// to a shared set changes the expectation for every class that uses it.
std::vector<PublishedList> Lists() {
  const QStringList panel =
      kPanelControl + kPanelAppearance +
      QStringList{"Alignment",  "AlignmentVertical",  "BorderInner", "BorderOuter", "BorderHighlight", "BorderShadow",
                  "GridColor",  "GridStyle",          "GridXSize",   "GridYSize",   "PaintClientArea", "ShowGrid",
                  "TextMargin", "TextMarginVertical", "WordWrap",    "About"};
  // The four names taken out are expected to be absent, not merely unchecked: the rows built on
  // this list are complete, so publishing one of them is reported as extra.
  const QStringList groupBox =
      Without(kPanelControl, {"AutoSize", "FullRepaint", "Locked", "UseDockManager"}) + kPanelAppearance +
      QStringList{"Alignment", "BannerHeight", "BorderOuter", "BorderInner", "GroupStyle", "CaptionFont", "About"};
  // Shared by the LEDs, the plots and the layout viewer, which publishes these and nothing beyond
  // the common control properties.
  const QStringList instrument{
      "Visible",       "Enabled",        "ShowHint", "PopupMenu", "Anchors", "Constraints", "OptionSaveAllProperties",
      "AutoFrameRate", "UpdateFrameRate"};
  // What both LED shapes share; their rows add only what belongs to the one shape.
  const QStringList led = instrument + QStringList{"Active",        "BevelStyle",    "ActiveColor", "AutoInactiveColor",
                                                   "InactiveColor", "ShowReflection"};
  // ShadowColor besides: the value boxes' look sets it.
  const QStringList roundedPanel{"Rounding",    "Color",    "BorderColor", "Align",   "Anchors",
                                 "Constraints", "TabOrder", "TabStop",     "Visible", "ShadowColor"};
  // The graph's own properties. Three classes declare them, so they are not compared in order.
  const QStringList graph{"AutoRedraw",
                          "AxisColor",
                          "AxisStyle",
                          "XAxisFormat",
                          "YAxisFormat",
                          "ShowXLabel",
                          "ShowYLabel",
                          "YAutoScale",
                          "XAutoScale",
                          "YLabelScale",
                          "YMax",
                          "YMin",
                          "XMax",
                          "XMin",
                          "ShowCoordinates",
                          "YLabelPrecision",
                          "XLabelPrecision",
                          "XLabelDigits",
                          "YLabelDigits",
                          "YLabelFormat",
                          "XLabelFormat",
                          "PointSize",
                          "MouseControl",
                          "ShowVertGrid",
                          "ShowHorzGrid",
                          "ShowVertTicks",
                          "ShowHorzTicks",
                          "VertTickLength",
                          "HorzTickLength",
                          "NumVertGrid",
                          "NumHorzGrid",
                          "GridColor",
                          "MouseX",
                          "MouseY",
                          "ShowXTitle",
                          "ShowYTitle",
                          "ShowPlotTitle",
                          "XTitle",
                          "YTitle",
                          "YLabel",
                          "PlotTitle",
                          "PlotTitleFont",
                          "AxisTitleFont",
                          "AxisLabelFont",
                          "MouseCoordFont",
                          "FFTNuimber",
                          "SampleRate"};
  // Serves both as the names and as the fixed order of TUiFrameController, so an entry must not be
  // moved here unless the class changes too. Tag is added in the row instead, which leaves its
  // position unchecked.
  const QStringList frameController{"About",
                                    "Color",
                                    "ParentColor",
                                    "FlatButtonColor",
                                    "FlatButtons",
                                    "DisabledColor",
                                    "ReadOnlyColor",
                                    "ReadOnlyColorOnFocus",
                                    "FocusColor",
                                    "FrameColor",
                                    "FrameHotColor",
                                    "FrameHotTrack",
                                    "FrameHotStyle",
                                    "FrameSides",
                                    "FrameStyle",
                                    "FrameVisible",
                                    "FramingPreference",
                                    "RegIniFile"};
  // Both plots use this as their fixed order, so positions matter here. Names are compared letter
  // for letter, which is why AnnotationDefaultBrushStlye has to stand exactly as the class
  // publishes it.
  const QStringList plotOwn{"DataViewZHorz",
                            "DataViewZVert",
                            "XYAxesReverse",
                            "UserCanEditObjects",
                            "UserCanAddRemoveChannels",
                            "OuterMarginLeft",
                            "OuterMarginTop",
                            "OuterMarginRight",
                            "OuterMarginBottom",
                            "PrintOrientation",
                            "PrintMarginLeft",
                            "PrintMarginTop",
                            "PrintMarginRight",
                            "PrintMarginBottom",
                            "PrintShowDialog",
                            "PrintDocumentName",
                            "PrinterName",
                            "HintsPause",
                            "HintsHidePause",
                            "HintsShow",
                            "HintsFont",
                            "EditorFormStyle",
                            "CopyToClipBoardFormat",
                            "TitleVisible",
                            "TitleText",
                            "TitleFont",
                            "TitleMargin",
                            "LogFileName",
                            "LogBufferSize",
                            "LoggingActive",
                            "AnnotationDefaultFont",
                            "AnnotationDefaultBrushStlye",
                            "AnnotationDefaultPenStlye",
                            "AnnotationDefaultBrushColor",
                            "AnnotationDefaultPenColor",
                            "AnnotationDefaultPenWidth",
                            "AnnotationDefaultReference",
                            "AnnotationDefaultReferencePositionX",
                            "AnnotationDefaultReferencePositionY",
                            "AnnotationDefaultReferenceSizeX",
                            "AnnotationDefaultReferenceSizeY",
                            "ClipAnnotationsToAxes",
                            "BackGroundGradientEnabled",
                            "BackGroundGradientDirection",
                            "BackGroundGradientStartColor",
                            "BackGroundGradientStopColor",
                            "DataFileColumnSeparator",
                            "DataFileFormat",
                            "DefaultSaveImageDirectory",
                            "DefaultPropertyDirectory",
                            "DefaultDataDirectory",
                            "DefaultAnnotationDirectory",
                            "DefaultSaveImageFormat",
                            "DifferentialPropertySave"};
  // The names added around plotOwn are expected to be published, but they are not part of the
  // order, so they may stand anywhere among the plot's own properties.
  const QStringList plot =
      instrument + plotOwn + QStringList{"BackGroundColor", "BorderStyle", "Align", "TabStop", "TabOrder", "About"};
  // A row that stops after its names is complete and has no fixed order. The plots and the frame
  // controller spell out true only to reach the order behind it. Nothing is added for a class that
  // is not a widget, so such a class has to list Tag itself, as TUiRegIniFile does.
  return {
      {"TMyPEQAllpass", groupBox + QStringList{"ChannelNumber", "UpdownVisable", "TitleVisable", "TopBottomSpace",
                                               "LabelColor", "EditBackColor", "BypassBackColor"}},
      {"LProgressBar",
       {"FirstNum", "SecondNum", "ThirdNum", "FirstColor", "SecondColor", "ThirdColor", "LFirstColor", "LSecondColor",
        "LThirdColor", "Max", "Min", "Position"},
       false},
      {"LMyFFTDrawPhase", graph + QStringList{"Color", "Visible"}, false},
      {"TFader",
       {"Max",
        "Min",
        "Position",
        "PageSize",
        "Orientation",
        "MoveOnClick",
        "ShowFocus",
        "TrackHint",
        "BackGround",
        "BackGroundDisabled",
        "BackGroundStretched",
        "BorderColor",
        "BorderColorDisabled",
        "Color",
        "ColorTo",
        "ColorDisabled",
        "ColorDisabledTo",
        "Direction",
        "Transparent",
        "Slider",
        "Thumb",
        "TickMark",
        "TickImages",
        "TrackLabel",
        "Buttons",
        "RateActive",
        "RateInActive",
        "Version",
        "Align",
        "Anchors",
        "Constraints",
        "Ctl3D",
        "ParentCtl3D",
        "DragCursor",
        "DragKind",
        "DragMode",
        "Enabled",
        "ShowHint",
        "ParentShowHint",
        "PopupMenu",
        "TabOrder",
        "TabStop",
        "Visible"}},
      {"TLevelProgressBar",
       {"Level0Color",
        "Level0ColorTo",
        "Level1Color",
        "Level1ColorTo",
        "Level2Color",
        "Level2ColorTo",
        "Level3Color",
        "Level3ColorTo",
        "Level1Perc",
        "Level2Perc",
        "BorderColor",
        "ShowBorder",
        "Stacked",
        "ShowPercentage",
        "Font",
        "CompletionSmooth",
        "ShowGradient",
        "Steps",
        "Position",
        "BackgroundColor",
        "Orientation",
        "ShowPosition",
        "Min",
        "Max",
        "Rounded",
        "Format",
        "Animated",
        "Infinite",
        "InfiniteInterval",
        "Level0BkColor",
        "Level1BkColor",
        "Level2BkColor",
        "Align",
        "Anchors",
        "Constraints",
        "ShowHint",
        "Visible",
        "Version"}},
      {"TSplashScreen",
       {"AutoShow",
        "AutoAdaptPictureSize",
        "BasicProgramInfo",
        "CloseOnMainFormShow",
        "CloseOnTimeout",
        "TimeOut",
        "Fill",
        "ProgressBar",
        "Items",
        "PictureGap",
        "ListItems",
        "ListItemsSettings",
        "PictureContainer",
        "DisplayStyle",
        "DisplayLocation",
        "DisplayPosX",
        "DisplayPosY",
        "Width",
        "Height",
        "Images",
        "TopLayerItems",
        "MaxOpacity",
        "TextRendering",
        "StayOnTop",
        "Version",
        "Tag"}},
      {"TSplashProgressBar",
       {"Step", "Minimum", "Maximum", "Position", "GlowAnimation", "ProgressAnimation", "Appearance", "Version",
        "Align", "Anchors", "Constraints", "PopupMenu", "ParentShowHint", "ShowHint", "Visible"}},
      {"TPictureBox",
       {"Align", "Anchors", "BiDiMode", "Center", "Constraints", "Picture", "PopupMenu", "ShowHint", "Stretch",
        "RichHint", "Version", "Visible"}},
      {"TGDIPPictureContainer", {"Items", "Version", "Tag"}},
      {"TRTFLabel",
       {"RichText", "WordWrap", "Version", "Align", "Color", "Transparent", "Visible", "ShowHint", "FocusControl",
        "ParentShowHint", "DragCursor", "DragMode", "Anchors", "BiDiMode", "Constraints", "DragKind", "ParentBiDiMode",
        "PopupMenu"}},
      {"TLedToggleButton",
       {"Active",       "LedWidth",     "LedHeight",      "Palette",    "BevelWidth", "HighlightColor", "ShadowColor",
        "OutlineColor", "OutlineWidth", "Spacing",        "Margin",     "Layout",     "FocusColor",     "Version",
        "Caption",      "Color",        "Font",           "ParentFont", "Enabled",    "Visible",        "TabOrder",
        "TabStop",      "ShowHint",     "ParentShowHint", "PopupMenu",  "Anchors",    "Constraints",    "DragCursor",
        "DragKind",     "DragMode",     "ParentColor"}},
      {"TLedPushButton",
       {"Bitmap",      "FontEnter",      "FontLeave",   "BevelWidth",    "OutlineWidth",      "OutlineColor",
        "ShadowColor", "HighlightColor", "FocusColor",  "TextAlignment", "DisabledTextColor", "Font3D",
        "Flat",        "Version",        "Caption",     "Color",         "Enabled",           "Visible",
        "BiDiMode",    "ParentBiDiMode", "TabOrder",    "TabStop",       "ShowHint",          "ParentShowHint",
        "PopupMenu",   "Anchors",        "Constraints", "DragCursor",    "DragKind",          "DragMode",
        "ParentColor"}},
      {"TRoundedPanel", roundedPanel},
      {"TRoundedControlPanel", roundedPanel + QStringList{"Controls", "Images", "Version"}},
      {"TRoundedEdit",
       roundedPanel + QStringList{"Controls",    "Images",        "Version",        "Alignment",   "AutoSelect",
                                  "CharCase",    "DragCursor",    "DragKind",       "DragMode",    "EmptyText",
                                  "Enabled",     "HideSelection", "ImeMode",        "ImeName",     "MaxLength",
                                  "NumbersOnly", "OEMConvert",    "PasswordChar",   "PopupMenu",   "ReadOnly",
                                  "Text",        "TextHint",      "Font",           "ParentColor", "ParentFont",
                                  "ShowHint",    "BiDiMode",      "ParentBiDiMode", "Touch"}},
      {"TXYPlot", plot, true, plotOwn},
      {"TTimePlot", plot, true, plotOwn},
      {"TUiPanel", panel},
      {"TUiGroupBox", groupBox},
      {"TUiLabel",
       {"Angle", "Blinking", "BlinkColor", "BlinkIntervalOff", "BlinkIntervalOn", "BevelWidth", "BorderInner",
        "BorderOuter", "BorderSides", "BorderColor", "BorderHighlight", "BorderShadow", "BorderWidth",
        "CondenseCaption", "FlatColor", "FlatColorAdjustment", "FrameController", "FrameControllerNotifications",
        "CenterPoint", "FlyByColor", "FlyByEnabled", "Layout", "LightTextStyle", "Rotation", "HighlightColor",
        "ShadowColor", "ShadowDepth", "TextMargin", "TextStyle", "Color", "Alignment", "AutoSize", "Caption", "Font",
        "ParentColor", "ShowAccelChar", "Transparent", "WordWrap", "About",
        // and the rest of the usual label properties
        "Align", "Anchors", "BiDiMode", "Constraints", "DragCursor", "DragKind", "DragMode", "Enabled",
        "ParentBiDiMode", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint", "Touch", "Visible"}},
      {"TUiFrameController", frameController + QStringList{"Tag"}, true, frameController},
      {"TUiRegIniFile", {"About", "Path", "PathType", "RegKey", "RegAccess", "SpecialFolder", "FileEncoding", "Tag"}},
      {"TUiBmpButton",
       {"AllowAllUp", "Bitmaps",    "ButtonBorder", "ButtonSize", "ButtonStyle", "CaptionDownOffset", "Color",
        "Down",       "GroupIndex", "Layout",       "Margin",     "ModalResult", "ShowDownPattern",   "ShowFocus",
        "Spacing",    "About",      "Action",       "Align",      "Anchors",     "Caption",           "Constraints",
        "DragCursor", "DragKind",   "DragMode",     "Enabled",    "Font",        "ParentFont",        "ParentShowHint",
        "PopupMenu",  "ShowHint",   "TabOrder",     "TabStop",    "Visible"}},
      {"TUiComboBox",
       {"AllowEdit",
        "AutoComplete",
        "AutoCloseUp",
        "AutoDropDown",
        "BeepOnInvalidKey",
        "Color",
        "DisabledColor",
        "DropDownCount",
        "DropDownWidth",
        "FlatButtonColor",
        "FlatButtons",
        "FocusColor",
        "FrameColor",
        "FrameController",
        "FrameControllerNotifications",
        "FrameHotColor",
        "FrameHotStyle",
        "FrameHotTrack",
        "FrameSides",
        "FrameStyle",
        "FrameVisible",
        "FramingPreference",
        "ItemHeight",
        "ItemIndex",
        "Items",
        "KeepSearchCase",
        "ReadOnly",
        "ReadOnlyColor",
        "ReadOnlyColorOnFocus",
        "Style",
        "TabOnEnter",
        "Value",
        "Values",
        "About",
        "Align",
        "Anchors",
        "BiDiMode",
        "CharCase",
        "Constraints",
        "Ctl3D",
        "DoubleBuffered",
        "DragCursor",
        "DragKind",
        "DragMode",
        "Enabled",
        "Font",
        "ImeMode",
        "ImeName",
        "MaxLength",
        "ParentBiDiMode",
        "ParentColor",
        "ParentCtl3D",
        "ParentDoubleBuffered",
        "ParentFont",
        "ParentShowHint",
        "PopupMenu",
        "ShowHint",
        "Sorted",
        "TabOrder",
        "TabStop",
        "Text",
        "TextHint",
        "Touch",
        "Visible"}},
      {"TUiButton",
       {"Alignment",
        "AlignmentVertical",
        "AllowAllUp",
        "Cancel",
        "Default",
        "DropDownOnEnter",
        "Down",
        "FrameColor",
        "GroupIndex",
        "HighlightColor",
        "HotTrack",
        "HotTrackColor",
        "HotTrackColorType",
        "LightTextStyle",
        "ModalResult",
        "ShowDownPattern",
        "ShowFocusRect",
        "TextHighlightColor",
        "TextShadowColor",
        "TextShadowDepth",
        "TextStyle",
        "ThemeAware",
        "Color",
        "About",
        "Action",
        "Align",
        "Anchors",
        "BiDiMode",
        "Caption",
        "Constraints",
        "DoubleBuffered",
        "DragCursor",
        "DragKind",
        "DragMode",
        "Enabled",
        "Font",
        "ParentBiDiMode",
        "ParentColor",
        "ParentDoubleBuffered",
        "ParentFont",
        "ParentShowHint",
        "PopupMenu",
        "ShowHint",
        "TabOrder",
        "TabStop",
        "Visible"}},
      {"TUiShapeButton",
       {"AutoSize",
        "BevelHighlightColor",
        "BevelShadowColor",
        "BevelWidth",
        "Bitmap",
        "BorderColor",
        "BorderStyle",
        "CaptionPosition",
        "CaptionX",
        "CaptionY",
        "PreciseClick",
        "PreciseShowHint",
        "About",
        "Anchors",
        "Caption",
        "Constraints",
        "DragCursor",
        "DragMode",
        "Enabled",
        "Font",
        "ParentFont",
        "ParentShowHint",
        "ShowHint",
        "Visible"}},
      {"TLedRound", led + QStringList{"BackGroundColor", "Transparent"}},
      {"TLedRectangle",
       led + QStringList{"CenterLabelText", "CenterLabelFontInactiveColor", "CenterLabelFontActiveColor",
                         "CenterLabelFont", "CenterLabelWordWrap", "CenterLabelEndsMargin", "CenterLabelAlignment"}},
      {"TPlotCheckBox",
       {"Caption", "Checked", "Alignment", "AutoSize", "Font", "BackGroundColor", "TabOrder", "TabStop"}},
      {"TPlotRadioGroup",
       {"Caption", "Font", "Items", "ItemIndex", "Columns", "BackGroundColor", "TabOrder", "TabStop"}},
      {"TOPCManager", {"Visible", "PopupMenu"}},
      {"TPlotLayoutViewer", instrument},
      {"TPlotUpDown", {"Associate", "Min", "Max", "Increment"}},
      {"TPlotPaintBox", {"Align"}},
      {"TEditorEdit", {"TabOrder", "Font", "ReadOnly", "Visible", "Color"}},
      {"TEditorListBox", {"Enabled", "Font", "TabOrder", "TabStop", "Visible", "Style", "Sorted", "DragMode", "Items"}},
      {"TEditorColorPicker", {"TabOrder", "Color"}},
      {"TEditorFontPicker", {"Font"}, false},
      {"TEditorOpenPicker",
       {"FileName", "Filter", "DefaultExt", "DefaultDir", "FileMustExist", "AllowMultiSelect", "Caption", "Font",
        "TabOrder", "TabStop", "Files"},
       false},
      {"TEditorSavePicker",
       {"FileName", "Filter", "FilterIndex", "DefaultExt", "DefaultDir", "Caption", "Font", "TabOrder", "TabStop"},
       false},
      {"TEditorValueConverterPicker",
       {"Associate", "DateTime", "Caption", "Font", "TabOrder", "TabStop", "DefaultPage"},
       false},
      {"TEditorPageControl", {"TabIndex"}, false},
      {"TEditorCheckBox",
       {"Caption", "Checked", "Alignment", "AutoSize", "Font", "BackGroundColor", "TabOrder", "TabStop"}},
      {"TEditorRadioGroup",
       {"Caption", "Font", "Items", "ItemIndex", "Columns", "BackGroundColor", "TabOrder", "TabStop"}},
      {"TPlotColorDialog", {"Color", "About", "Tag"}},
      {"TPlotFontDialog", {"Font", "About", "Tag"}},
      {"TPlotOpenDialog",
       {"FileName", "Filter", "DefaultExt", "DefaultDir", "FileMustExist", "AllowMultiSelect", "Files", "About",
        "Tag"}},
      {"TPlotSaveDialog",
       {"FileName", "Filter", "FilterIndex", "DefaultExt", "ReturnExt", "DefaultDir", "About", "Tag"}},
  };
}

// WordWrap suits this because the panel list has it and the group box list, which shares much with
// the panel's, does not. It shows that leaving a property unpublished makes the loader refuse it
// and not just ignore it.
TEST(PublishedProperties, AFormCannotSetWhatAClassLeavesUnpublished) {
  TForm form;
  const QString error = ErrorOf([&] {
    LoadComponent(form, ReadFormXml(FormWith("TUiGroupBox", {{"WordWrap", "false"}}), "group.xml")).Bind({});
  });
  // The text is checked at both ends: the source name given to the reader at the start, and the
  // property with its class at the end. What stands between them is left open, so the test does
  // not depend on the position in the file.
  EXPECT_THAT(error.toStdString(), testing::AllOf(testing::StartsWith("group.xml:"),
                                                  testing::EndsWith(": WordWrap: TUiGroupBox has no such property")));
}

// The lists are compared with a probe that has no attributes set. Missing names fail for every
// class, extra names only where the row is complete, and the order only where one is given.
TEST(PublishedProperties, EachClassPublishesExactlyItsListedProperties) {
  const QStringList registered = RegisteredClassNames();
  for (const PublishedList& list : Lists()) {
    SCOPED_TRACE(list.ClassName);
    // A failure here leaves the whole test, so the rows after it are not checked. Going on would
    // mean loading a form with a class that cannot be created.
    ASSERT_TRUE(registered.contains(list.ClassName));
    TForm form;
    LoadComponent(form, ReadFormXml(FormWith(list.ClassName, {}), "fresh.xml")).Bind({});
    QObject& probe = *form.FindComponent("probe");
    QStringList published;
    // Top-level names only, and without asking whether a property is stored or writable, because
    // this is about what is published and not about what a stream would hold.
    for (const TProperty& property : TProperty::Of(probe)) published.append(property.Name());
    // A collection is carried as a defined property of the stream; it counts where the list names it.
    QStringList defined;
    // The streaming interface is looked for at run time, because not every component need have it.
    // Without it there are no defined properties to add.
    if (auto* streamable = dynamic_cast<TStreamable*>(&probe)) {
      TFiler filer(false);
      streamable->DefineProperties(filer);
      // Filtered by the list, so a defined property can satisfy an expected name but is not
      // reported as one too many.
      for (const TFiler::Definition& definition : filer.Definitions())
        if (list.Names.contains(definition.Name)) defined.append(definition.Name);
    }
    QStringList expected = list.Names;
    // The bounds, cursor and hint belong to anything that is a widget, so the test adds them here
    // and the rows stay free of them.
    if (qobject_cast<QWidget*>(&probe)) expected += kEveryControl;
    // A row may name one of the common properties as well. Without this, such a name would appear
    // twice in the message when it is missing.
    expected.removeDuplicates();
    // Defined properties count only towards what is present. If A, B and C are expected, A and D
    // are published and B is defined, then C is missing and D is extra.
    const QStringList missing = Without(expected, published + defined), extra = Without(published, expected);
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.join(", ").toStdString();
    if (!list.Order.isEmpty()) {
      // The published names are filtered in their own order, so other properties may stand between
      // them: X, A, Y, B against the order A, B gives A, B and passes. A name that is not
      // published at all shortens the list and fails here too.
      QStringList order;
      for (const QString& name : published)
        if (list.Order.contains(name)) order.append(name);
      EXPECT_EQ(order.join(", ").toStdString(), list.Order.join(", ").toStdString()) << "the order differs";
    }
    // For an incomplete row the extra names are expected, so they are not reported.
    if (list.Complete) {
      EXPECT_TRUE(extra.isEmpty()) << "not listed: " << extra.join(", ").toStdString();
    }
  }
}

/// The events of each class whose list is complete, as a form may bind them.
std::vector<std::pair<QString, QStringList>> EventLists() {
  // The base for plots, LEDs and the layout viewer. It is not used on its own, since each of them
  // also has the two events added next.
  const QStringList instrument{"OnClick",    "OnDblClick",  "OnDragDrop",  "OnDragOver", "OnStartDrag",
                               "OnEndDrag",  "OnMouseDown", "OnMouseMove", "OnMouseUp",  "OnKeyDown",
                               "OnKeyPress", "OnKeyUp",     "OnEnter",     "OnExit"};
  // The two data events are added to all the instruments that show a window; TOPCManager has a
  // short list of its own instead.
  const QStringList instrumentWindow = instrument + QStringList{"OnNewOPCData", "OnBeforeNewOPCData"};
  // A plot raises one event of each family for each kind of object, and some of its own.
  QStringList plot = instrumentWindow + QStringList{"OnResize", "OnAddTable", "OnRemoveTable", "OnGetMouseCursorTable"};
  // The names are composed of family and kind, such as OnMouseDown and Channel giving
  // OnMouseDownChannel. Eight kinds and ten families make 80 events, each of which the plots must
  // publish.
  for (const char* kind : {"Channel", "XAxis", "YAxis", "DataCursor", "DataView", "Legend", "Limit", "Annotation"}) {
    for (const char* family : {"OnMouseDown", "OnMouseMove", "OnMouseUp", "OnClick", "OnDblClick", "OnMouseWheel",
                               "OnGetMouseCursor", "OnPopupMenu", "OnAdd", "OnRemove"})
      plot.append(family + QString(kind));
    // Limits have no focus events, so the other seven kinds add two each, 14 names in all. As the
    // lists are compared exactly, giving limits such an event would be reported as not listed.
    if (QString(kind) != "Limit") plot += {"OnGotFocus" + QString(kind), "OnLostFocus" + QString(kind)};
  }
  // These do not follow the pattern above. A data point, for instance, has the click and mouse
  // button events but no wheel, popup or add and remove events, so it cannot simply be one more
  // kind in the loop.
  plot += {"OnXAxisMinChange",
           "OnYAxisMinChange",
           "OnXAxisSpanChange",
           "OnYAxisSpanChange",
           "OnXAxisMinSpanChange",
           "OnYAxisMinSpanChange",
           "OnXAxisMinSpanChangeFinished",
           "OnYAxisMinSpanChangeFinished",
           "OnXAxisCustomizeLabel",
           "OnYAxisCustomizeLabel",
           "OnXAxisCustomizeHint",
           "OnYAxisCustomizeHint",
           "OnDataCursorCustomizeHint",
           "OnDataPointCustomizeHint",
           "OnToolBarCustomizeHint",
           "OnToolBarButtonClick",
           "OnBeforeToolBarButtonClick",
           "OnBeforeDataCursorUpdate",
           "OnDataCursorChange",
           "OnClickDataPoint",
           "OnDblClickDataPoint",
           "OnMouseDownDataPoint",
           "OnMouseMoveDataPoint",
           "OnMouseUpDataPoint",
           "OnDataPointMoved",
           "OnAnnotationCoordinatesChange",
           "OnAnnotationMoveUser",
           "OnAnnotationResizeUser",
           "OnAnnotationCoordinatesChangeFinished",
           "OnLimitLine1PositionChange",
           "OnLimitLine2PositionChange",
           "OnBeforeZoomBox",
           "OnAfterOpenEditor",
           "OnAfterCloseEditor",
           "OnAfterPaint",
           "OnBeforePrint",
           "OnBeforePrintPage",
           "OnAfterPrint",
           "OnBeforeLoadProperties",
           "OnAfterLoadProperties",
           "OnAfterSaveProperties",
           "OnAfterLoadData",
           "OnAfterSaveData"};
  // Shared by the two LED buttons and the fader, which adds its own. OnDblClick is absent on
  // purpose as far as the test goes: a class here that published it would fail.
  const QStringList ledButton{"OnClick",     "OnContextPopup", "OnDragDrop",  "OnDragOver", "OnEndDock", "OnEndDrag",
                              "OnEnter",     "OnExit",         "OnKeyDown",   "OnKeyPress", "OnKeyUp",   "OnMouseDown",
                              "OnMouseMove", "OnMouseUp",      "OnStartDock", "OnStartDrag"};
  // OnClick is not among these, so a plain rounded panel must not publish it, while the rounded
  // edit adds it in its row.
  const QStringList roundedPanel{"OnMouseDown",     "OnMouseUp",       "OnMouseMove", "OnMouseEnter", "OnMouseLeave",
                                 "OnMouseActivate", "OnAlignPosition", "OnDockDrop",  "OnDragDrop",   "OnDragOver",
                                 "OnEndDock",       "OnEndDrag",       "OnUnDock",    "OnStartDock",  "OnStartDrag",
                                 "OnCanResize",     "OnContextPopup",  "OnResize"};
  // Shared by the check boxes and radio groups of both the plot and the editor families.
  const QStringList plotChoice{"OnChange", "OnChangeUser"};
  // An empty list is a check in itself: the class must publish no event that a form could bind. A
  // class without a row, such as TUiGroupBox, is not checked by this test.
  return {
      {"TUiBmpButton",
       {"OnClick",      "OnContextPopup", "OnDblClick",  "OnDragDrop", "OnDragOver",  "OnEndDock",       "OnEndDrag",
        "OnEnter",      "OnExit",         "OnKeyDown",   "OnKeyPress", "OnKeyUp",     "OnMouseActivate", "OnMouseDown",
        "OnMouseEnter", "OnMouseLeave",   "OnMouseMove", "OnMouseUp",  "OnStartDock", "OnStartDrag"}},
      {"TUiComboBox",
       {"OnChange",         "OnClick",       "OnCloseUp",    "OnContextPopup", "OnDblClick",   "OnDeleteItem",
        "OnDragDrop",       "OnDragOver",    "OnDrawItem",   "OnDropDown",     "OnEndDock",    "OnEndDrag",
        "OnEnter",          "OnExit",        "OnGesture",    "OnKeyDown",      "OnKeyPress",   "OnKeyUp",
        "OnMatch",          "OnMeasureItem", "OnMouseEnter", "OnMouseLeave",   "OnMouseWheel", "OnMouseWheelUp",
        "OnMouseWheelDown", "OnNotInList",   "OnSelect",     "OnSelEndCancel", "OnSelEndOk",   "OnStartDock",
        "OnStartDrag"}},
      {"TUiButton",
       {"OnClick", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDock", "OnEndDrag", "OnEnter", "OnExit",
        "OnKeyDown", "OnKeyPress", "OnKeyUp", "OnMouseActivate", "OnMouseDown", "OnMouseEnter", "OnMouseLeave",
        "OnMouseMove", "OnMouseUp", "OnStartDock", "OnStartDrag"}},
      {"TUiShapeButton",
       {"OnClick", "OnContextPopup", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseActivate", "OnMouseDown",
        "OnMouseMove", "OnMouseUp", "OnStartDrag"}},
      {"TUiFrameController", {}},
      {"TUiRegIniFile", {}},
      {"TFader",
       ledButton + QStringList{"OnChange", "OnGetTrackHint", "OnGetTrackLabelText", "OnGetTickMarkText", "OnDrawTick"}},
      {"TLedToggleButton", ledButton},
      {"TLedPushButton", ledButton},
      {"TRTFLabel",
       {"OnEndDock", "OnStartDock", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver", "OnEndDrag", "OnMouseDown",
        "OnMouseMove", "OnMouseUp", "OnStartDrag"}},
      {"TPictureBox",
       {"OnClick", "OnDblClick", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnMouseEnter", "OnMouseLeave",
        "OnDragOver", "OnDragDrop", "OnStartDrag", "OnEndDrag", "OnContextPopup"}},
      {"TGDIPPictureContainer", {}},
      {"TRoundedPanel", roundedPanel},
      {"TRoundedControlPanel", roundedPanel + QStringList{"OnControlClick"}},
      // The value box re-raises its inner edit's events as its own.
      {"TRoundedEdit", roundedPanel + QStringList{"OnControlClick", "OnClick", "OnChange", "OnDblClick", "OnEnter",
                                                  "OnExit", "OnKeyDown", "OnKeyPress", "OnKeyUp"}},
      {"TLevelProgressBar", {"OnMouseDown", "OnMouseMove", "OnMouseUp"}},
      {"TSplashScreen", {"OnBeforeShow", "OnClose", "OnClick", "OnProgressChange", "OnProgressPositionChanged"}},
      {"TXYPlot", plot},
      {"TTimePlot", plot},
      {"TLedRound", instrumentWindow + QStringList{"OnChange"}},
      {"TLedRectangle", instrumentWindow + QStringList{"OnChange"}},
      {"TPlotLayoutViewer", instrumentWindow + QStringList{"OnChange"}},
      {"TPlotCheckBox", plotChoice},
      {"TPlotRadioGroup", plotChoice},
      {"TEditorCheckBox", plotChoice},
      {"TEditorRadioGroup", plotChoice},
      {"TOPCManager", {"OnBeforeGroupUpdate", "OnAfterGroupUpdate"}},
      {"TPlotUpDown", {}},
      {"TPlotPaintBox", {"OnPaint"}},
      {"TEditorEdit", {"OnUpdate"}},
      {"TEditorListBox", {"OnClick", "OnDblClick", "OnGetData", "OnItemMove", "OnDrawItem"}},
      {"TEditorColorPicker", {"OnChange"}},
      {"TPlotColorDialog", {}},
      {"TPlotFontDialog", {}},
      {"TPlotOpenDialog", {}},
      {"TPlotSaveDialog", {}},
  };
}

// Every row is compared in both directions, as event lists have no mark for being incomplete.
TEST(PublishedProperties, EachClassPublishesExactlyItsListedEvents) {
  const QStringList registered = RegisteredClassNames();
  for (const auto& [className, events] : EventLists()) {
    SCOPED_TRACE(className.toStdString());
    // As in the property test, a class that is not registered ends the test and not just its own
    // row.
    ASSERT_TRUE(registered.contains(className));
    TForm form;
    LoadComponent(form, ReadFormXml(FormWith(className, {}), "fresh.xml")).Bind({});
    // Only the class description is needed from the probe; no event is raised in this test.
    const QMetaObject& type = *form.FindComponent("probe")->metaObject();
    // A form binds a published name only where a signal of that name exists.
    QStringList bindable;
    // Counting from zero takes in the methods inherited from the base classes, so a signal
    // declared further up still makes the name bindable. A published name without a signal drops
    // out here and is then reported as missing.
    for (const QString& event : PublishedEvents(type))
      for (int i = 0; i < type.methodCount(); ++i)
        if (type.method(i).methodType() == QMetaMethod::Signal && type.method(i).name() == event.toLatin1()) {
          bindable.append(event);
          // Stops at the first match, because a signal with overloads or default arguments appears
          // several times among the methods and would otherwise add its name more than once.
          break;
        }
    // The second difference catches an event that became bindable without being listed, which the
    // first one alone would let through.
    const QStringList missing = Without(events, bindable), extra = Without(bindable, events);
    EXPECT_TRUE(missing.isEmpty()) << "missing: " << missing.join(", ").toStdString();
    EXPECT_TRUE(extra.isEmpty()) << "not listed: " << extra.join(", ").toStdString();
  }
}

TEST(PublishedProperties, AFormCannotBindWhatAClassLeavesUnpublished) {
  // The shape button and LED entries are names that their lists above leave out. TUiGroupBox and
  // TTimer have no event list, so this is where their refusals are checked.
  const std::pair<const char*, const char*> unpublished[] = {
      {"TUiGroupBox", "OnCanResize"}, {"TUiGroupBox", "OnConstrainedResize"}, {"TUiShapeButton", "OnKeyDown"},
      {"TUiShapeButton", "OnEnter"},  {"TUiShapeButton", "OnDblClick"},       {"TLedRound", "OnInternalTimer"},
      {"TTimer", "OnChange"}};
  for (const auto& [className, event] : unpublished) {
    SCOPED_TRACE(event);
    TForm form;
    const QString error = ErrorOf([&] {
      // The handler name belongs to no registered handler, which does not matter: the expected
      // error is about the event, and it has to come before any search for the handler.
      LoadComponent(form, ReadFormXml(FormWith(className, {{event, "Handler"}}), "events.xml")).Bind({});
    });
    // The message names the event first and the class second, the reverse of the pairs above, so
    // the arguments are swapped here.
    EXPECT_THAT(
        error.toStdString(),
        testing::AllOf(testing::StartsWith("events.xml:"),
                       testing::EndsWith(QString(": %1: %2 has no such event").arg(event, className).toStdString())));
  }
  // What the class publishes still binds, to a handler that is there.
  struct Owner {
    // Counting, not just setting a flag, lets the test tell one call from two.
    void ShapeClick(TControl&) { ++clicks; }
    int clicks = 0;
  } owner;
  THandlers handlers;
  // The text is the link between the form and the code: the form's OnClick attribute names
  // ShapeClick, and Bind looks it up here. The owner is declared before the form and so outlives
  // it, which the bare pointer stored here relies on.
  handlers.Add("ShapeClick", &owner, &Owner::ShapeClick);
  TForm form;
  // Loading and binding are separate steps here, unlike in the other tests, so that the collected
  // bindings can be counted before they are connected.
  const TEventBindings events =
      LoadComponent(form, ReadFormXml(FormWith("TUiShapeButton", {{"OnClick", "ShapeClick"}}), "events.xml"));
  // The one attribute must give exactly one binding. None would mean that the loader dropped the
  // event, and the click below would then fail without showing why.
  ASSERT_EQ(events.Events.size(), 1u);
  events.Bind(handlers);
  // The signal is raised directly, without a mouse event, so the result depends on the binding
  // alone and not on the button's hit testing. The sender goes in as a pointer, while the handler
  // receives it as a reference.
  emit static_cast<TControl*>(form.FindComponent("probe"))->OnClick(form.FindComponent("probe"));
  // Zero would mean that Bind connected nothing, and two that it connected the handler twice.
  EXPECT_EQ(owner.clicks, 1);
}

}  // namespace
