/*
 * Checks that components keep their properties through the XML and the binary form encoding, and
 * that bad input fails cleanly. XML or a stream is first read into a tree of nodes, LoadComponent
 * applies the tree to a component, and Bind completes the load with the handlers it is given.
 * SampleStream goes the other way and supplies the binary tests with their bytes. A failed load
 * must report where it failed, as a line or a stream offset, and leave no child controls behind.
 */
#include "platform/Streaming.h"

#include <random>

#include "Sample.h"
#include "platform/BasicControls.h"
#include "platform/Properties.h"
#include "support/ui/Input.h"

REGISTER_CLASS(TSample);

void TSample::DefineProperties(TFiler& filer) {
  // Parts is no published property, so it is streamed by a reader, a writer and a flag that says
  // whether there is anything to write. The reader appends and does not clear, so it counts on an
  // empty Parts.
  filer.DefineProperty(
      "Parts",
      [this](const TValue& value) {
        for (const TPropertyList& item : value.AsCollection())
          ReadProperties(*Parts.emplace_back(std::make_unique<TSamplePart>()), item);
      },
      [this] {
        std::vector<TPropertyList> items;
        for (const auto& part : Parts) items.push_back(WriteProperties(*part));
        return TValue::Collection(items);
      },
      !Parts.empty());
}

namespace {

using testing::HasSubstr;

// Values are picked to strain the encodings: 70000 does not fit 16 bits, -129 does not fit a
// signed byte, 200 fits only an unsigned one, and -0.1 has no exact binary form. Buddy names a
// label that comes later and in another case, so it can be resolved only once the children exist.
constexpr char kSample[] = R"(
  <TSample Name="sample" bounds="1 2 300 70000" Mode="smFast" Styles="" Edge="#010203" Span="0" Offset="-0.1"
           Level="200" Caption="增益" Items="a|b" Picture="thumb-disabled.svg" Part.Size="-129" Font.Size="12"
           Font.Style="fsUnderline" Buddy="LABEL">
    <Collection name="Parts"><Item/><Item Size="5"/></Collection>
    <TLabel Name="label" Enabled="false"/>
  </TSample>)";

QByteArray SampleStream() {
  TSample sample;
  LoadComponent(sample, ReadFormXml(kSample, "sample.xml")).Bind({});
  return WriteBinary(SaveComponent(sample));
}

TEST(Streaming, EveryKindOfPropertySurvivesBothEncodings) {
  // The second tree has been through XML, a component and the binary stream, so the same
  // expectations cover writing as well as reading.
  for (const TComponentNode& tree : {ReadFormXml(kSample, "sample.xml"), ReadBinary(SampleStream())}) {
    TSample sample;
    LoadComponent(sample, tree).Bind({});
    EXPECT_EQ(sample.BoundsRect(), TRect::Bounds(1, 2, 300, 70000));
    EXPECT_EQ(sample.Mode(), TSampleMode::smFast);
    EXPECT_TRUE(sample.Styles().IsEmpty());
    // Red is the lowest byte of a TColor, so #010203 becomes 0x030201.
    EXPECT_EQ(sample.Edge(), 0x030201);
    EXPECT_EQ(sample.Span(), 0);
    EXPECT_EQ(sample.Offset(), -0.1);
    EXPECT_EQ(sample.Level(), 200);
    EXPECT_EQ(sample.Caption(), "增益");
    EXPECT_EQ(sample.Items(), (QStringList{"a", "b"}));
    EXPECT_EQ(sample.Picture().Rect(), (TRect{0, 0, 16, 29}));
    EXPECT_EQ(sample.Part().Size(), -129);
    // An assertion that ends the test, because the next line indexes Parts.
    ASSERT_EQ(sample.PartsWhenLoaded, 2);
    EXPECT_EQ(sample.Parts[1]->Size(), 5);
    const auto& label = sample.Find<TLabel>("Label");
    EXPECT_EQ(sample.Buddy(), &label);
    EXPECT_FALSE(label.Enabled());
    // The label sets no font of its own, so it must show the one given to its parent.
    EXPECT_EQ(label.Font(), (TFont{.Size = 12, .Style = {fsUnderline}}));
  }
}

TEST(Streaming, DeclaredDefaultsAreLeftOutAndValuesAreTagged) {
  TSample sample;
  QStringList written;
  for (const TPropertyEntry& entry : WriteProperties(sample)) written.append(entry.Path);
  // Span is written although it still holds its declared 100, while Offset at 0 is left out, so
  // for a double, matching the declared default is not enough to be omitted. The four bounds are
  // written as well.
  EXPECT_EQ(written.join(' '), "Left Top Width Height Span");
  // Names carry a length byte, and each value a tag. 100 is stored as an 80-bit extended, low byte
  // first: exponent 0x4005 less the bias 0x3FFF gives 6, and 1.5625 * 2^6 = 100. A zero byte ends
  // the list.
  EXPECT_EQ(WriteBinary(TPropertyList{{"Z", TValue::Integer(3)}, {"P", TValue::Float(100)}}),
            QByteArray::fromHex("015a 0203 0150 05 00000000000000c8 0540 00"));
}

TEST(Streaming, ABrokenFormNamesItsLineAndLeavesNothingBehind) {
  const std::pair<const char*, const char*> cases[] = {
      {"<TFader2/>", "unknown class TFader2"},
      {"<TLabel Colour='clRed'/>", "Colour: TLabel has no such property"},
      {"<TLabel OnClick='Nobody'/>", "handler Nobody is unknown"},
      {"<TLabel Alignment='taMiddle'/>", "is not one of"},
      {"<TSample Level='256'/>", "out of range"},
      {"<TSample Picture='missing.svg'/>", "missing.svg"},
      {"<TSample Buddy='nobody'/>", "no component is named nobody"},
      {"<TTimer Name='t'/><TSample Buddy='t'/>", "another type"},
      {"<TSample><Collection name='Parts'><Item Size='x'/></Collection></TSample>", "An integer expected"},
      {"<TLabel Name='FIRST'/>", "duplicate name"},
      {"<TLabel Left='{1 / 0}'/>", "division by zero"},
      {"<TLabel style='Missing'/>", "unknown style"},
      {"<TTimer><TLabel/></TTimer>", "must lie in a control"},
      {"<Include file='missing.xml'/>", "missing.xml"},
      {"<Repeat var='i' count='2000000000'/>", "too many elements"},
      {"<TLabel>", "mismatch"},
  };
  for (const auto& [xml, reason] : cases) {
    TestForm form;
    const QString error = ErrorOf([&] { form.LoadXml(QByteArray("<TLabel Name='first'/>\n\n") + xml); });
    EXPECT_THAT(error.toStdString(), testing::AllOf(testing::StartsWith("test.xml:3: "), HasSubstr(reason)));
    EXPECT_TRUE(form.Controls().empty()) << xml;
  }
}

TEST(Streaming, PictureNamesWithOneMissingAddNoPicture) {
  TImageList images;
  images.Add(TBitmap::FromResource("icon.svg"));
  // The picture that exists comes first, so adding each one as it is found would leave a count of
  // 2.
  const TPropertyEntry names{"Pictures", TValue::Strings({"icon.svg", "no-such-picture.svg"})};
  EXPECT_THROW(ReadProperties(images, {names}), EReadError);
  EXPECT_EQ(images.Count(), 1);
}

TEST(Streaming, AFormReadAheadIsTheFormReadOnceAndThenReadAgain) {
  // Read before anything is read ahead, as the reference for both later reads.
  const QByteArray plain = WriteFormXml(ReadFormResource("Question.xml"));
  ReadFormResourceAhead("Question.xml");
  ReadFormResourceAhead("Question.xml");  // while one is on its way, nothing more is started
  EXPECT_EQ(WriteFormXml(ReadFormResource("Question.xml")), plain);
  EXPECT_EQ(WriteFormXml(ReadFormResource("Question.xml")), plain);

  // A form that cannot be read fails where it is taken, as it would have without reading ahead, and every time.
  ReadFormResourceAhead("Missing.xml");
  for (int attempt = 0; attempt < 2; ++attempt)
    EXPECT_THAT(ErrorOf([] { ReadFormResource("Missing.xml"); }).toStdString(), HasSubstr("forms/Missing.xml"));
}

TEST(Streaming, ADamagedStreamNamesItsOffset) {
  const QByteArray stream = SampleStream();
  // Each proper prefix must fail, the empty one included, so no cut may pass for a complete
  // stream.
  for (qsizetype length = 0; length < stream.size(); ++length)
    EXPECT_TRUE(ErrorOf([&] { ReadBinary(stream.left(length)); }).startsWith("stream offset ")) << length;
  // The octal escapes end before the letters, so each is a length of 1 and a one-letter name. The
  // run of ones then nests deeper and deeper, and a limit has to stop it before the stack runs
  // out.
  EXPECT_THAT(ErrorOf([] { ReadBinary("TPF0\1A\1B\1C" + QByteArray(100000, 1)); }).toStdString(),
              HasSubstr("too deeply"));

  // The fixed seed makes every run damage the same bytes, so a failure can be repeated.
  std::mt19937 random(1);
  for (int i = 0; i < 2000; ++i) {
    QByteArray damaged = stream;
    damaged[random() % damaged.size()] = static_cast<char>(random());
    TSample sample;
    const QString error = ErrorOf([&] { LoadComponent(sample, ReadBinary(damaged)).Bind({}); });
    // A changed byte may still give a valid stream, for instance another number, and then there is
    // no error to check.
    if (error == "(no exception)") continue;
    EXPECT_TRUE(error.startsWith("stream offset ")) << qPrintable(error);
    EXPECT_TRUE(sample.Controls().empty());
  }
}

struct Strips {
  THandlers Handlers() {
    THandlers handlers;
    ADD_HANDLER(handlers, StripClick);
    ADD_HANDLER(handlers, StripMouseDown);
    ADD_HANDLER(handlers, StripKeyDown);
    return handlers;
  }
  void StripClick(TLabel& label) { log.append(QString("click %1").arg(label.Tag())); }
  void StripMouseDown(TControl&, TMouseButton, TShiftState, int x) { log.append(QString("down %1").arg(x)); }
  void StripKeyDown(TControl&, int& key) { key = 0; }

  QStringList log;
};

TEST(Streaming, ARepeatedFragmentBindsOneHandlerForEveryChannel) {
  // Declared before the form so that it outlives the controls whose events call into it.
  Strips strips;
  TestForm form;
  form.LoadXml(R"(
    <Repeat over="channels">
      <Let x="{10 + 20 * (index + 1)}">
        <TLabel Name="lb{suffix}" Tag="{channel}" bounds="{x} {channel / 8 * 30} 20 20" Caption="{side}{number}"
                OnClick="StripClick" OnMouseDown="StripMouseDown" OnKeyDown="StripKeyDown"/>
        <If test="{side}" is="In"><TLabel Name="only{letter}" Visible="false"/></If>
      </Let>
    </Repeat>)",
               strips.Handlers());
  // One label for each of the 16 channels, and one more for each of the 8 inputs.
  EXPECT_EQ(form.Controls().size(), 24);
  EXPECT_EQ(form.Find<TLabel>("lbInC").Caption(), "In3");
  // Output 3 is channel 10 with index 2: x = 10 + 20 * 3 = 70, and y = 10 / 8 * 30 = 30, as the
  // division drops the remainder. The click at 75 therefore lands at 5 within the label.
  EXPECT_EQ(form.Find<TLabel>("lbOut3").BoundsRect(), TRect::Bounds(70, 30, 20, 20));
  MouseClick(form, {75, 35});
  MouseClick(form.Find<TLabel>("lbInH"), {7, 7});
  EXPECT_EQ(strips.log.join(", "), "down 5, click 10, down 7, click 7");

  // StripClick wants a TLabel as its sender, which a TImage is not, and a move event does not have
  // the parameters of a press. Both must be refused on loading, not when the event comes.
  for (const char* misfit : {"<TImage OnClick='StripClick'/>", "<TLabel OnMouseMove='StripMouseDown'/>"})
    EXPECT_THAT(ErrorOf([&] { TestForm().LoadXml(misfit, strips.Handlers()); }).toStdString(),
                HasSubstr("does not fit"));
}

}  // namespace
