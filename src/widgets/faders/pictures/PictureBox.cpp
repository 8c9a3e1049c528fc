/*
 * Shows a picture stretched, centred or at the top left, and treats a change inside the picture as
 * a change of its own property.
 */
#include "widgets/faders/pictures/PictureBox.h"

REGISTER_CLASS(TPictureBox);

TPictureBox::TPictureBox(QWidget* parent) : TControl(parent) {
  SetSize(128, 128);
  connect(&FPicture, &TPersistent::OnChange, this, &TPictureBox::PropertyChanged);
}

void TPictureBox::PaintPicture(TCanvas& canvas) {
  // Stretch wins over Center. Centring a picture 200 wide in 128 starts it at -36, which cuts both
  // sides equally.
  if (FStretch)
    FPicture.Draw(canvas, ClientRect());
  else if (FCenter)
    FPicture.Draw(canvas, (Width() - FPicture.Width()) / 2, (Height() - FPicture.Height()) / 2);
  else
    FPicture.Draw(canvas, 0, 0);
}
