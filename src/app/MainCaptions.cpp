/*
 * Puts the texts of a language onto the main window's controls. Tables pair control names, or
 * stems of names, with text keys; Captioner completes the names, chooses between two keys where a
 * button has them, and passes the finished list to the language texts. Full names are handled
 * first, then the controls of each channel, then those that each half of the channels shares, and
 * last the effect bus. Buttons with two keys are read at the moment of the call, so their state
 * must be set before it.
 */
#include "app/MainCaptions.h"

#include "common/Channels.h"
#include "widgets/panels/UiBmpButton.h"

namespace {

/// In a table that serves several channels, the name is a stem that the channel's suffix completes.
struct Caption {
  // Together with the suffix this must give the control's exact name.
  const char* Name;
  // An identifier, not a text: a spelling such as SID_RETRUN_FACTORY can only change together with
  // the language texts that use it.
  const char* Key;
  // Null when the caption is the same in both states. Set it only for a TUiBmpButton, since Apply
  // looks the control up as one.
  const char* KeyWhileDown = nullptr;
};

// These names are complete and are applied without a suffix, as are those of the preset bar and of
// the gain, delay and effect pages.
constexpr Caption kMenu[] = {{"File", "SID_FILE"},
                             {"Open", "SID_OPEN"},
                             {"Save", "SID_SAVE"},
                             {"Upload", "SID_UPLOAD"},
                             {"Download", "SID_DOWNLOAD"},
                             {"FactoryDefault", "SID_RETRUN_FACTORY"},
                             {"Exit", "SID_FILE_EXIT"},
                             {"BlockDiagram", "SID_BLOCK"},
                             {"ConnectHelp", "SID_CONNECT_HELP"},
                             {"Lock", "SID_LOCK"},
                             {"LockSetup", "SID_LOCK_SETUP"},
                             {"WorkingStatus", "SID_WORK_STATUS"},
                             {"Memorize", "SID_MEMORIZE"},
                             {"Forget", "SID_FORGET"},
                             {"U01", "SID_U01"},
                             {"SettingID", "SID_SET_ID"},
                             {"NetworkSetup", "SID_SET_NETWORK"},
                             {"TestTone", "SID_TEST_TONE"},
                             {"Link", "SID_LINK"},
                             {"Copy", "SID_COPY"},
                             {"ChNameList", "SID_CH_NAME_LIST"},
                             {"SubCtrl", "SID_SUB_CTRL"},
                             {"LanguageSel", "SID_LANGUAGE"},
                             {"ChineseSimplified", "SID_CHINESE_SIMPLIFIED"},
                             {"ChineseTraditional", "SID_CHINESE_TRODITIONAL"},
                             {"English", "SID_ENGLISH"},
                             {"Help", "SID_HELP"},
                             {"Rs232Code", "SID_RS232_CODE"},
                             {"About", "SID_ABOUT"}};

constexpr Caption kPresetBar[] = {
    {"lPstNum", "SID_PST_NUM"}, {"lPstName", "SID_PST_NAME"}, {"bStore", "SID_BT_STORE"}, {"bRecall", "SID_BT_RECALL"}};

constexpr Caption kGainPage[] = {{"lbGainInput", "SID_IN"},      {"lbGainOutput", "SID_OUT"},
                                 {"lbGainSel", "SID_CH_SELECT"}, {"btnGainSelIn", "SID_IN"},
                                 {"btnGainSelOut", "SID_OUT"},   {"lbFftGainIn", "SID_IN"},
                                 {"lbFftGainOut", "SID_OUT"}};

constexpr Caption kDelayPage[] = {
    {"lbDelaySel", "SID_CH_SELECT"},  {"btnDelaySelIn", "SID_IN"},        {"btnDelaySelOut", "SID_OUT"},
    {"lbDelayInput", "SID_IN"},       {"lbDelayOutput", "SID_OUT"},       {"lbDelayUnit", "SID_DELAY_UNIT"},
    {"lbFftDelayIn", "SID_IN_DELAY"}, {"lbFftDelayOut", "SID_OUT_DELAY"}, {"btnUnit0", "SID_UNIT_MS"},
    {"btnUnit1", "SID_UNIT_M"},       {"btnUnit2", "SID_UNIT_FT"}};

// Holds the effect bus's own gain, mute and equalizer captions too, which is why the bus needs no
// strip or channel page later. The three on/off buttons name the state they are in: SID_ON while
// down, SID_OFF while up.
constexpr Caption kEffectPage[] = {{"lbGainEff", "SID_GAIN"},
                                   {"btnMuteEff", "SID_MUTE"},
                                   {"lbMatrixEff", "SID_CH_SELECT"},
                                   {"lbFbtEff", "SID_MIC_FBQ"},
                                   {"btnFbtLevel0Eff", "SID_MIC_FBT0"},
                                   {"btnFbtLevel1Eff", "SID_MIC_FBT1"},
                                   {"btnFbtLevel2Eff", "SID_MIC_FBT2"},
                                   {"btnFbtLevel3Eff", "SID_MIC_FBT3"},
                                   {"btnFbtLevel4Eff", "SID_MIC_FBT4"},
                                   {"lbCompEff", "SID_EFF_COMP"},
                                   {"lbEffectEff", "SID_EFFECT"},
                                   {"lbAutoMixEff", "SID_EFF_MIX"},
                                   {"lbCameraEff", "SID_EFF_CAMERA"},
                                   {"btnCompSetEff", "SID_SETUP"},
                                   {"btnEffectSetEff", "SID_SETUP"},
                                   {"btnAutoMixSetEff", "SID_SETUP"},
                                   {"btnCameraSetEff", "SID_SETUP"},
                                   {"btnOnOffEff", "SID_OFF", "SID_ON"},
                                   {"btnAutoMixOnOffEff", "SID_OFF", "SID_ON"},
                                   {"btnCameraOnOffEff", "SID_OFF", "SID_ON"},
                                   {"lbEqEff", "SID_EFF_EQ_TITLE"}};

// Used twice over: for the strip of each channel, with "Backup" in the name, and for the strip of
// each half.
constexpr Caption kStrip[] = {{"btnMute", "SID_MUTE"}, {"btnPhase", "SID_PHASE_OFF", "SID_PHASE_ON"}};
// Kept apart from kStrip because only input channels get this button's caption.
constexpr Caption kInputStrip[] = {{"btnLine", "SID_POTENT_LINE", "SID_POTENT_MIC"}};

// Applied to each channel and to the effect bus.
constexpr Caption kGraph[] = {{"lbFftParam", "SID_PARAM_KEY"},
                              {"ledEqShowAll", "SID_SHOW_ALL_EQ"},
                              {"ledEqReset", "SID_RESET_EQ"},
                              {"ledEqBypass", "SID_BYPASS_EQ"}};

// Applied to the two halves and the effect bus, not to single channels.
constexpr Caption kBandFaders[] = {
    {"lbEqParam", "SID_EQ_PARAM"}, {"lbEqFreq", "SID_EQ_FREQ"}, {"lbEqBw", "SID_EQ_BW"}, {"lbEqGain", "SID_EQ_GAIN"}};

// Applied once for each half, under the suffix of its first channel.
constexpr Caption kChannelPage[] = {{"lbGain", "SID_GAIN"},
                                    {"lbEq", "SID_EQ_PARAM_TITLE"},
                                    {"lbLowCutFreq", "SID_HPF"},
                                    {"lbLowCutSlop", "SID_HLP_SLOP"},
                                    {"btnLowCutBypass", "SID_HLP_BYPASS"},
                                    {"lbHighCutFreq", "SID_LPF"},
                                    {"lbHighCutSlop", "SID_HLP_SLOP"},
                                    {"btnHighCutBypass", "SID_HLP_BYPASS"}};

// For input channels; outputs take kCompColumn in its place.
constexpr Caption kGateColumn[] = {{"lbGateThreshold", "SID_COMP_THRESHOLD"},
                                   {"lbGateAttack", "SID_COMP_ATTACK"},
                                   {"lbGateRelease", "SID_COMP_RELEASE"}};

constexpr Caption kCompColumn[] = {{"lbCompRatio", "SID_COMP_RATIO"},
                                   {"lbCompThreshold", "SID_COMP_THRESHOLD"},
                                   {"lbCompAttack", "SID_COMP_ATTACK"},
                                   {"lbCompRelease", "SID_COMP_RELEASE"}};

using CaptionTable = std::span<const Caption>;

// Holds references only, so it must not outlive the window and the texts it was made with.
struct Captioner {
  TControl& Window;
  const LanguageTexts& Texts;

  void Apply(CaptionTable table, const QString& suffix = {}) const {
    CaptionKeys keys;
    for (const Caption& caption : table) {
      const QString name = caption.Name + suffix;
      // The button is looked up only when there is a second key, so plain labels never meet the
      // cast to a button. For example, btnPhase gets SID_PHASE_ON while down and SID_PHASE_OFF
      // while up.
      const bool down = caption.KeyWhileDown && Window.Find<TUiBmpButton>(name).Down();
      keys.push_back({name, down ? caption.KeyWhileDown : caption.Key});
    }
    Texts.ApplyCaptions(Window, keys);
  }

  // An input gets three captions this way, an output two.
  void Strip(ChannelIndex channel, const QString& suffix) const {
    Apply(kStrip, suffix);
    if (IsInput(channel)) Apply(kInputStrip, suffix);
  }
};

}  // namespace

void ApplyMainCaptions(TControl& window, const LanguageTexts& texts) {
  const Captioner captions{window, texts};
  // The tables differ in length and so in type; as spans they can share one list.
  for (const CaptionTable table :
       std::initializer_list<CaptionTable>{kMenu, kPresetBar, kGainPage, kDelayPage, kEffectPage})
    captions.Apply(table);
  for (const ChannelIndex channel : kAllChannels) {
    // The word goes between stem and suffix, so btnMute becomes btnMuteBackup followed by the
    // channel's suffix. Without it the names would clash with those of the halves' strips below.
    captions.Strip(channel, "Backup" + ChannelSuffix(channel));
    captions.Apply(kGraph, ChannelSuffix(channel));
    // The cast gives both branches one type, which arrays of three and four captions do not have
    // by themselves.
    captions.Apply(IsInput(channel) ? CaptionTable(kGateColumn) : kCompColumn, ChannelSuffix(channel));
  }
  // The first channel of each half lends its suffix to the controls that the half shares.
  for (const ChannelIndex half : {kFirstInput, kFirstOutput}) {
    captions.Strip(half, ChannelSuffix(half));
    captions.Apply(kChannelPage, ChannelSuffix(half));
    captions.Apply(kBandFaders, ChannelSuffix(half));
  }
  captions.Apply(kGraph, ChannelSuffix(kEffectBus));
  captions.Apply(kBandFaders, ChannelSuffix(kEffectBus));
}
