/*
 * Checks how texts reach the user: channel names, the two language tables and the windows that
 * show them. The window tests hand one LanguageTexts object to their windows, so a SetLanguage
 * call between two shows decides what the next show reads. ShowModal blocks its caller, so the
 * user's input is arranged with When beforehand and the outcome is checked afterwards.
 */
#include "common/Channels.h"
#include "common/Information.h"
#include "common/Process.h"
#include "common/QuestionDialog.h"
#include "platform/CodePage.h"
#include "platform/Files.h"
#include "support/ui/Input.h"

namespace {

TEST(Channels, AreNamedByHalf) {
  // The suffix letters the inputs and numbers the outputs, while the shown name numbers both:
  // channel 7 is InH but shows as In8, and channel 8, the first output, is Out1 in both.
  const std::tuple<ChannelIndex, const char*, const char*> cases[] = {
      {0, "InA", "In1"}, {7, "InH", "In8"}, {8, "Out1", "Out1"}, {15, "Out8", "Out8"}, {kEffectBus, "Eff", "Aux"}};
  for (const auto& [channel, suffix, shown] : cases) {
    EXPECT_EQ(ChannelSuffix(channel), suffix);
    EXPECT_EQ(ChannelShownName(channel), shown);
  }
}

TEST(LanguageTexts, AnswersTheLineAfterTheFirstMatch) {
  LanguageTexts texts;
  SignalCounter changes(texts, &LanguageTexts::LanguageChanged);
  texts.SetLanguage(TLanguage::English);
  EXPECT_EQ(texts.LookupText("SID_EXIT"), "Exit");
  // Keys match in any letter case, and the answer is the next line as it stands: leading spaces
  // stay, and SID_NONE gets the comment line that follows it.
  EXPECT_EQ(texts.LookupText("sid_file"), "File");
  EXPECT_EQ(texts.LookupText("SID_NAME"), "    Name");
  EXPECT_EQ(texts.LookupText("SID_LANGUAGE"), "语言");
  EXPECT_EQ(texts.LookupText("SID_NONE"), "//---------------------- Menu ------------------------");

  texts.SetLanguage(TLanguage::ChineseGB);
  EXPECT_EQ(texts.LookupText("SID_EXIT"), "取消");
  EXPECT_EQ(texts.LookupText("SID_LANGUAGE"), "Language");
  // Two calls give one signal, because a new object already speaks English and the first call
  // changes nothing.
  EXPECT_EQ(changes.Count, 1);
}

TEST(LanguageTexts, LeadTheDefaultLocaleButNotTheCodePageOfNames) {
  const QLocale before;
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  // Declared before texts, so it runs after that object is destroyed and has the last word on the
  // process-wide default locale.
  const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
  LanguageTexts texts;
  texts.SetLanguage(TLanguage::ChineseGB);
  EXPECT_EQ(QLocale(), QLocale(QLocale::Chinese, QLocale::China));
  // The code page follows the German default beneath the language, not the Chinese one now in
  // force.
  EXPECT_EQ(SystemCodePage(), TCodePage::Western);
  texts.SetLanguage(TLanguage::English);
  EXPECT_EQ(QLocale(), german);
  texts.SetLanguage(TLanguage::ChineseGB);
  // A default set by something else replaces the one beneath the language, and so decides the code page.
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::Taiwan));
  EXPECT_EQ(SystemCodePage(), TCodePage::Gbk);
  texts.SetLanguage(TLanguage::English);
  EXPECT_EQ(QLocale(), QLocale(QLocale::Chinese, QLocale::Taiwan));
}

TEST(LanguageTexts, BothTablesHaveATextForTheSameKeys) {
  const auto keysOf = [](const QString& path) {
    const QStringList lines = ReadLines(path);
    QStringList keys;
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (!lines[i].startsWith("SID_")) continue;
      keys.append(lines[i]);
      // value() gives an empty string past the end, so a key on the last line fails the check
      // below instead of reading out of range.
      const QString text = lines.value(i + 1);
      EXPECT_FALSE(text.isEmpty() || text.startsWith("SID_") || text.startsWith("//")) << qPrintable(lines[i]);
    }
    return keys;
  };
  const QStringList english = keysOf(":/texts/English.txt");
  // Without this, two tables that could not be read would compare equal as empty lists.
  EXPECT_THAT(english, testing::Contains("SID_FACTORY_DEFAULT"));
  EXPECT_EQ(keysOf(":/texts/ChineseGB.txt"), english);
}

TEST(QuestionDialog, FollowsTheLanguageAtEachShowAndAnswersByKey) {
  LanguageTexts texts;
  TQuestionDialog dialog(
      texts, nullptr,
      {.Name = "fmFactory", .MessageKey = "SID_FACTORY_DEFAULT", .MessageLabel = "lbAsk", .CancelButton = "btnCancel"});
  SignalCounter confirmed(dialog, &TQuestionDialog::Confirmed), cancelled(dialog, &TQuestionDialog::Cancelled);
  const auto answer = [&](Qt::Key key, const QString& sheet) {
    const auto user = When([&] { return dialog.isVisible(); },
                           [&] {
                             SaveSheet(dialog, sheet);
                             KeyClick(dialog, key);
                           });
    return dialog.ShowModal();
  };

  EXPECT_EQ(answer(Qt::Key_Escape, "question-en"), mrCancel);
  EXPECT_EQ(dialog.Find<TControl>("lbAsk").Caption(), "Are you Sure to Return Factory Default?");
  EXPECT_EQ(std::pair(confirmed.Count, cancelled.Count), std::pair(0, 1));

  texts.SetLanguage(TLanguage::ChineseGB);
  EXPECT_EQ(answer(Qt::Key_Return, "question-zh"), mrOk);
  EXPECT_EQ(dialog.Caption(), "提示");
  EXPECT_EQ(dialog.Find<TControl>("btnCancel").Caption(), "取消");
  EXPECT_EQ(std::pair(confirmed.Count, cancelled.Count), std::pair(1, 1));
}

TEST(ProgressWindow, IsClosedOnlyByItsCallerAlsoFromBeneathAMessage) {
  LanguageTexts texts;
  TfmProcess progress(texts);
  TfmInformation information(texts);
  for (const auto& [language, tag] : {std::pair{TLanguage::ChineseGB, "zh"}, {TLanguage::English, "en"}}) {
    texts.SetLanguage(language);
    progress.Prepare("SID_UPLOAD_PARAMETER", 26);
    // The same window serves both rounds and was last set to 10, so the second round needs Prepare
    // to reset it.
    EXPECT_EQ(progress.Position(), 0);
    progress.SetPosition(10);
    // Runs inside the nested show of information: it closes progress while the message still lies
    // on top, then the click ends the message and lets both shows return.
    const auto reader = When([&] { return information.isVisible(); },
                             [&] {
                               SaveSheet(information, QString("information-") + tag);
                               progress.Close();
                               MouseClick(information.Find<TControl>("btnOK"));
                             });
    const auto impatient = When([&] { return progress.isVisible(); },
                                [&] {
                                  SaveSheet(progress, QString("progress-") + tag);
                                  // Qt's own close request, as from a title bar, must be refused
                                  // just like Escape; only the caller's Close ends the show.
                                  progress.close();
                                  KeyClick(progress, Qt::Key_Escape);
                                  EXPECT_TRUE(progress.isVisible());
                                  information.Inform("SID_INFO_CON_FIRST");
                                });
    progress.ShowModal();
  }
  EXPECT_EQ(progress.Caption(), "Process");
  EXPECT_EQ(information.Message(), "You Must Connect First !!");
}

}  // namespace
