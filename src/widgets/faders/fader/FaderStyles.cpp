// The fader's colour presets.
#include "widgets/faders/fader/Fader.h"

namespace {

// The arguments follow the member order of TFaceColors, which the braces rely on.
constexpr TFaceColors Face(int color, int colorTo, int mirror, int mirrorTo, int border) {
  return {TColor(color), TColor(colorTo), TColor(mirror), TColor(mirrorTo), TColor(border)};
}
// The mirror colours are clNone, which leaves out the second part of the fill.
constexpr TFaceColors Plain(int color, int colorTo, int border) { return Face(color, colorTo, clNone, clNone, border); }
// All four fill colours are equal, so no gradient shows whatever its direction.
constexpr TFaceColors Solid(int color, int border) { return Face(color, color, color, color, border); }

// One pair serves both the thumb and the buttons of a preset.
struct Highlights {
  TFaceColors Hot, Down;
};

constexpr TFaceColors kOrangeDown = Face(7778289, 4296947, 946929, 5021693, 4548219);
constexpr Highlights kAmber{Face(13432063, 11332863, 5888767, 9556223, 10079963), kOrangeDown};
constexpr Highlights kPaleAmber{Face(15465983, 11332863, 5888767, 10807807, 10079963), kOrangeDown};
constexpr Highlights kGold{Face(14678013, 7987195, 7987195, 14678013, 3457776),
                           Face(6670325, 9102591, 9102591, 6670325, 2914498)};

struct Preset {
  TComponentStyle Style;
  TFaceColors Thumb;
  std::optional<TFaceColors> Buttons;  // where they differ from the thumb
  Highlights Touched;
  // The slider's border colour, which the tick marks take as well.
  int Slider;
};

constexpr TFaceColors kBlue = Face(15653832, 16178633, 15586496, 16245200, 14727579);
// Rows are found by Style, so their order is free, but of two rows with the same style only the
// first would be used. Empty braces in the third place mean that the buttons take the thumb's
// colours, as in tsOffice2007Luna.
constexpr Preset kPresets[] = {
    {tsOffice2003Blue, kBlue, Face(16706781, 16374724, 16706781, 14854529, 10248507), kAmber, 12752500},
    {tsOffice2003Silver, Face(15586496, 15128792, 15586496, 13152947, 9598070), {}, kAmber, 9598070},
    {tsOffice2003Olive, Face(13627626, 13627626, 13627626, 9224369, 9224369), {}, kAmber, 9224369},
    {tsOffice2003Classic, Face(16777215, 13226453, 16777215, 13226453, 0), {}, kPaleAmber, 9598070},
    {tsOffice2007Luna, kBlue, {}, kPaleAmber, 12752500},
    {tsOffice2007Obsidian, Face(14671574, 15000283, 14144974, 15197664, 12631218), {}, kPaleAmber, 12631218},
    {tsWindowsXP,
     Face(16777215, 12179676, 12179676, 12179676, 12179676),
     {},
     {Solid(15717318, clHighlight), Solid(11899524, clHighlight)},
     9598070},
    {tsWhidbey, Face(16777215, 14675440, 14675440, 14675440, 10070188), {}, kAmber, 9598070},
    {tsOffice2007Silver, Face(15987697, 16119283, 15657703, 16316406, 13421257), {}, kPaleAmber, 13421257},
    {tsWindowsVista,
     Plain(16776697, 16642263, 16703386),
     Face(16776697, 16642263, 16776697, 16642263, 16703386),
     {Plain(16776697, 16775920, 16703386), Plain(16710128, 16642263, 16703386)},
     16703386},
    {tsWindows7,
     Plain(16575452, 16571329, 13542013),
     Face(16575452, 16571329, 16575452, 16571329, 13542013),
     {Plain(16645114, 16643051, 14922381), Plain(16575452, 16571329, 13542013)},
     13542013},
    {tsTerminal,
     Plain(clBtnFace, clBtnFace, clBlack),
     Solid(clBtnFace, clBlack),
     {Plain(clSilver, clSilver, clBlack), Plain(clHighlight, clHighlight, clBlack)},
     clBlack},
    {tsOffice2010Blue, Plain(16710905, 15391181, 10060659), Face(16710905, 15391181, 15391181, 15391181, 10060659),
     kGold, 10060659},
    {tsOffice2010Silver, Plain(16645370, 16645370, 9734527), Solid(16645370, 9734527), kGold, 9734527},
    {tsOffice2010Black, Plain(13224393, 8421504, 2500134), Face(13224393, 8421504, 8421504, 8421504, 2500134), kGold,
     2500134},
};

// The gradients are set too because a thumb starts with a radial mirror, and a preset must look
// the same whatever was set before.
void Apply(TTrackBarFace& face, const TFaceColors& normal, const Highlights& touched) {
  face.SetColors(normal, touched.Hot, touched.Down);
  face.SetGradient(ggVertical);
  face.SetGradientMirror(ggVertical);
}

}  // namespace

// Resets the pictures and some layout properties first, then applies the colours. The pictures of
// the buttons are not touched, nor are the thumb's and slider's colours for the disabled state.
void TCustomTrackBar::SetComponentStyle(TComponentStyle style) {
  for (TGDIPPicture* picture :
       {&Slider().Picture(), &Slider().PictureDisabled(), &Slider().PictureCompleted(),
        &Slider().PictureCompletedDisabled(), &FTickMark.Picture(), &FTickMark.PictureDisabled(), &FThumb.Picture(),
        &FThumb.PictureHot(), &FThumb.PictureDown(), &FThumb.PictureDisabled()})
    picture->Assign(nullptr);
  // These values apply to every style, including one without a preset.
  Slider().SetOffset(10);
  Slider().SetPictureStretched(false);
  FTickMark.SetPosition(tmBottomRight);
  FThumb.SetShape(tsPointer);
  FButtons.SetSpacing(2);

  const Preset* preset = std::ranges::find(kPresets, style, &Preset::Style);
  // A style that is not in the table keeps the present colours, though the resets above have
  // already been made.
  if (preset == std::end(kPresets)) return;
  Apply(FThumb, preset->Thumb, preset->Touched);
  Apply(FButtons, preset->Buttons.value_or(preset->Thumb), preset->Touched);
  // This has to follow the work on the pictures, because the slider's PictureChanged sets the
  // border colour to clNone while its picture is not empty.
  Slider().SetBorderColor(TColor(preset->Slider));
  // Read back from the slider, so it must come after the line above; tsOffice2003Blue gives
  // 12752500 to both.
  FTickMark.SetColor(Slider().BorderColor());
}
