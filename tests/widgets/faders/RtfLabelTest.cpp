/*
 * Checks the RTF reader and writer and the label that shows their documents. One table, kTable,
 * runs through most of it: ReadRtf turns it into a QTextDocument, ExpectTable checks text and
 * formats, and WriteRtf has to give bytes that read back the same. The label tests set text
 * through SetRichText or compose it in RTF(), then compare rendered images, the stored text or a
 * printed file.
 */
#include "widgets/faders/richtext/RtfLabel.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>

#include "platform/Files.h"
#include "support/ui/Input.h"
#include "widgets/faders/richtext/Rtf.h"

namespace {

// Mixes what the reader must tell apart: two code pages, a hidden destination, escaped braces,
// formats limited to a group, and characters given by number.
const QByteArray kTable = R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}
{\f1\fcharset134 SimSun;}{\f2\fmodern Courier New;}}{\colortbl ;\red255\green64\blue0;}{\*\generator Hidden;}
\pard\qc\b\fs28 Codes\b0\fs18\par
\pard\li150\tx1500 Gain\tab{\f2\cf1\i 0x34} caf\'e9 \{\\\}\par
\par
\pard {\f1\'d4\'f6\'d2\'e6} \u-26479?\u29575?\line second line, long enough to need wrapping in the label\par
})";

void ExpectTable(const QTextDocument& document) {
  EXPECT_EQ(document.toPlainText(),
            "Codes\nGain\t0x34 café {\\}\n\n增益 频率\nsecond line, long enough to need wrapping in the label");
  const QTextCursor title = document.find("Codes"), code = document.find("0x34"), after = document.find("caf");
  EXPECT_EQ(title.blockFormat().alignment(), Qt::AlignHCenter);
  EXPECT_TRUE(title.charFormat().font().bold());
  // \fs counts half points: 28 is 14 points, or 18.67 pixels at 96 dpi, rounded to 19.
  EXPECT_EQ(title.charFormat().font().pixelSize(), 19);
  // Twips become pixels at 15 to one, so 150 gives 10 and the tab at 1500 gives 100.
  EXPECT_EQ(code.blockFormat().leftMargin(), 10);
  EXPECT_EQ(code.blockFormat().tabPositions().value(0).position, 100);
  EXPECT_EQ(code.charFormat().font().family(), "Liberation Mono");
  EXPECT_EQ(code.charFormat().foreground().color(), QColor(255, 64, 0));
  EXPECT_TRUE(code.charFormat().fontItalic());
  // The closing brace ends the font, colour and italics set inside the group, so the text after it
  // is plain again.
  EXPECT_FALSE(after.charFormat().fontItalic() || after.charFormat().font().bold());
  EXPECT_EQ(after.charFormat().foreground().style(), Qt::NoBrush);
}

TEST(Rtf, ReadsACodeTableAndWhatItWrote) {
  QTextDocument document, again;
  ReadRtf(kTable, document);
  ExpectTable(document);
  // The written text is read into a second document, so nothing from the first can hide a loss.
  ReadRtf(WriteRtf(document), again);
  ExpectTable(again);
}

TEST(Rtf, KeepsWhatItCanOfBrokenText) {
  // Broken input ends or skips what it affects and keeps the text before it. A \bin length past
  // the end swallows the rest, a negative one swallows nothing, table cells become tabs, and the
  // deep nesting must not exhaust the stack.
  const std::pair<QByteArray, const char*> cases[] = {{"plain", "plain"},
                                                      {R"({\rtf1 open{{\b end\)", "openend"},
                                                      {R"({\rtf1 a}}}b)", "a"},
                                                      {R"({\rtf1\cf99\f7\fs999999999999 a\bin99999 b})", "a"},
                                                      {R"({\rtf1 a\bin-5 b{\pict 00ff}c})", "abc"},
                                                      {R"({\rtf1\trowd\cellx900\intbl a\cell b\row})", "a\tb"},
                                                      {R"({\rtf1 a)" + QByteArray(100000, '{'), "a"}};
  for (const auto& [rtf, text] : cases) {
    QTextDocument document;
    ReadRtf(rtf, document);
    // The text is cut to 60 bytes because one case holds 100000 braces.
    EXPECT_EQ(document.toPlainText(), text) << rtf.left(60).constData();
  }
}

TEST(RtfLabel, IgnoresHighBytesAndKeepsAStoredWordWrap) {
  TestForm form;
  form.LoadXml(R"(<TRTFLabel Name="label" bounds="0 0 220 130" WordWrap="true" Transparent="true"/>)");
  auto& label = form.Find<TRTFLabel>("label");
  const QImage blank = Render(label).Image();
  QString text = QString::fromLatin1(kTable);
  label.SetRichText(text);
  const QImage wrapped = Render(label).Image();
  SaveSheet(label, "rtf");
  EXPECT_NE(wrapped, blank);

  // fromLatin1 left the high byte of each unit zero. Setting bits there turns "C", 0x43, into
  // 0x4243, and the label must still draw the same picture from the low bytes.
  for (QChar& unit : text) unit = QChar(unit.unicode() | 0x4200);
  label.SetRichText(text);
  EXPECT_EQ(Render(label).Image(), wrapped);
  label.SetWordWrap(false);
  EXPECT_NE(Render(label).Image(), wrapped);
  label.BeginUpdate();
  // While an update is open, the label draws as if it had no text.
  EXPECT_EQ(Render(label).Image(), blank);
}

TEST(RtfLabel, EndUpdateShowsWhatWasComposedOrAssignedLast) {
  TestForm form;
  auto& label = form.Add<TRTFLabel>();
  // An EndUpdate without a beginning must not count. If it took the count to -1, the inner
  // EndUpdate below would already close the update and the text would appear too early.
  label.EndUpdate();
  label.BeginUpdate();
  label.BeginUpdate();
  label.RTF()->setPlainText("composed");
  label.EndUpdate();
  EXPECT_EQ(label.RichText(), "");
  label.EndUpdate();
  EXPECT_TRUE(label.RichText().contains("composed"));

  label.BeginUpdate();
  label.SetRichText("assigned");
  // The last EndUpdate must not write the document's text over the one assigned during the update.
  label.EndUpdate();
  EXPECT_EQ(label.RichText(), "assigned");
}

TEST(RtfLabel, Prints) {
  TestForm form;
  auto& label = form.Add<TRTFLabel>();
  label.SetRichText(QString::fromLatin1(kTable));
  const QTemporaryDir folder;
  QPrinter printer;
  printer.setOutputFileName(folder.filePath("codes.pdf"));
  label.Print("Codes", printer);
  // The font that stands in for Courier New is named in the file, which shows that the code was
  // printed as text in its own font.
  EXPECT_TRUE(ReadFile(printer.outputFileName()).contains("LiberationMono"));
}

TEST(RtfLabel, ItsAcceleratorFocusesTheControlItNames) {
  TestForm form;
  form.LoadXml(R"(<TLabel Name="edit" TabStop="true"/>
                  <TRTFLabel Name="label" FocusControl="edit"/>)");
  auto& edit = form.Find<TControl>("edit");
  auto& label = form.Find<TRTFLabel>("label");
  EXPECT_EQ(label.FocusControl(), &edit);
  // Forms cannot give it a caption; code can, until the next paint.
  label.SetCaption("&Name");
  // The focus starts on the form, so the label named edit can get it just through the key. Nothing
  // is rendered in between, since a paint would take the caption away.
  form.SetFocus();
  KeyClick(form, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(edit.Focused());
}

}  // namespace
