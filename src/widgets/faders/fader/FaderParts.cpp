/*
 * Keeps the parts consistent when their properties or pictures change. A change to a watched
 * picture arrives in PictureChanged, where the thumb, slider and buttons take over its size before
 * PropertyChanged is called. While such a picture is set, the size setters of the thumb and
 * buttons do nothing, so the picture's size stands.
 */
#include "widgets/faders/fader/FaderParts.h"

#include "widgets/faders/fader/Fader.h"

void TTrackBarPart::Assign(const QObject* source) {
  RequireAssignable(*this, source);
  CopyPublished(*this, *source, NotAssigned());
}

void TTrackBarPart::Watch(std::initializer_list<const TGDIPPicture*> pictures) {
  for (const TGDIPPicture* picture : pictures)
    connect(picture, &TPersistent::OnChange, this, &TTrackBarPart::PictureChanged);
}

// A picture 20 wide and 8 high has length 20 on a horizontal fader and 8 on a vertical one. A part
// without a fader counts as horizontal.
int TTrackBarPart::LengthOf(const TGDIPPicture& picture) const {
  return fader && fader->IsVertical() ? picture.Height() : picture.Width();
}

int TTrackBarPart::BreadthOf(const TGDIPPicture& picture) const {
  return fader && fader->IsVertical() ? picture.Width() : picture.Height();
}

TFaceColors TTrackBarFace::Colors(TFaceState state) const {
  if (state == TFaceState::Down)
    return {FColorDown, FColorDownTo, FColorMirrorDown, FColorMirrorDownTo, FBorderColorDown};
  if (state == TFaceState::Hot) return {FColorHot, FColorHotTo, FColorMirrorHot, FColorMirrorHotTo, FBorderColorHot};
  return {FColor, FColorTo, FColorMirror, FColorMirrorTo, FBorderColor};
}

void TTrackBarFace::SetColors(const TFaceColors& normal, const TFaceColors& hot, const TFaceColors& down) {
  // The tuples hold references into the arguments, which last for the whole call. Assigning the
  // fields directly lets PropertyChanged run once instead of for each colour.
  const auto fields = [](const TFaceColors& c) { return std::tie(c.Color, c.ColorTo, c.Mirror, c.MirrorTo, c.Border); };
  std::tie(FColor, FColorTo, FColorMirror, FColorMirrorTo, FBorderColor) = fields(normal);
  std::tie(FColorHot, FColorHotTo, FColorMirrorHot, FColorMirrorHotTo, FBorderColorHot) = fields(hot);
  std::tie(FColorDown, FColorDownTo, FColorMirrorDown, FColorMirrorDownTo, FBorderColorDown) = fields(down);
  PropertyChanged();
}

TTrackBarThumb::TTrackBarThumb(TCustomTrackBar* fader) : TTrackBarFace(fader) {
  FGradientMirror = ggRadial;
  Watch({&FPicture, &FPictureHot, &FPictureDown, &FPictureDisabled});
}

void TTrackBarThumb::Assign(const QObject* source) {
  if (qobject_cast<const TTrackBarThumb*>(source)) TTrackBarFace::Assign(source);
}

void TTrackBarThumb::PictureChanged() {
  // Without a fader the direction of the track is unknown, so the sizes stay. They also stay when
  // the picture is emptied.
  if (!FPicture.Empty() && Fader()) {
    FWidth = LengthOf(FPicture);
    FSize = BreadthOf(FPicture);
  }
  PropertyChanged();
}

void TTrackBarThumb::SetWidth(int value) {
  if (FPicture.Empty() && std::exchange(FWidth, value) != value) PropertyChanged();
}

void TTrackBarThumb::SetSize(int value) {
  if (FPicture.Empty() && std::exchange(FSize, value) != value) PropertyChanged();
}

void TTrackBarThumb::SetThumbPointer(TThumbPointer value) {
  // The fader can refuse a new value, so a caller can't assume that the setter took effect.
  if (value == FThumbPointer || !Fader() || !Fader()->CanChangeThumbPointer(*this, value)) return;
  FThumbPointer = value;
  PropertyChanged();
}

TFaceColors TTrackBarThumb::DisabledColors() const {
  return {FColorDisabled, FColorDisabledTo, FColorMirrorDisabled, FColorMirrorDisabledTo, FBorderColorDisabled};
}

// A thumb 11 wide gives 0, 5 or 11. JumpTo and PageTowardsPoint use this to align the pointer with
// the press.
int TTrackBarThumb::PointerOffset() const {
  if (FWidth <= 0 || FThumbPointer == tpLeft) return 0;
  return FThumbPointer == tpCenter ? FWidth / 2 : FWidth;
}

TTrackBarSlider::TTrackBarSlider(TCustomTrackBar* fader) : TTrackBarPart(fader) {
  Watch({&FPicture, &FPictureDisabled, &FPictureCompleted, &FPictureCompletedDisabled});
}

void TTrackBarSlider::PictureChanged() {
  if (!FPicture.Empty()) {
    FSize = BreadthOf(FPicture);
    // A slider with a picture loses its frame, and emptying the picture later does not bring the
    // colour back.
    FBorderColor = clNone;
  }
  PropertyChanged();
}

TTrackBarTick::TTrackBarTick(TCustomTrackBar* fader) : TTrackBarPart(fader) { Watch({&FPicture, &FPictureDisabled}); }

TTrackBarButtons::TTrackBarButtons(TCustomTrackBar* fader) : TTrackBarFace(fader) {
  FBorderColor = TColor(9262895);
  Watch({&FMinPicture, &FMaxPicture});
}

void TTrackBarButtons::PictureChanged() {
  // MinPicture decides the size; MaxPicture counts only while MinPicture is empty.
  if (!SizingPicture().Empty() && Fader()) FSize = LengthOf(SizingPicture());
  PropertyChanged();
}

void TTrackBarButtons::SetSize(int value) {
  if (SizingPicture().Empty() && std::exchange(FSize, value) != value) PropertyChanged();
}
