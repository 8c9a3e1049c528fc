/*
 * Shows and edits which sources feed each output, held in the model as one bit mask per output. A
 * click changes one bit and invalidates the diagram, whose lines are then painted from the same
 * masks. Names entered in either dialog pass through SetChannelName, which stores them and updates
 * the label and the menu hint.
 */
#include "editing/pages/MatrixPage.h"

#include "curves/CurveColours.h"
#include "editing/values/Bits.h"
#include "model/Names.h"

namespace {

/// The sources of an output are the eight inputs and then the effect bus, each a bit of its routing mask.
constexpr int kBusSource = kChannelsPerHalf;
constexpr int kSourceCount = kBusSource + 1;

}  // namespace

MatrixPage::MatrixPage(EditContext& context, THandlers& handlers) : context(context), model(context.Model) {
  ADD_HANDLER(handlers, btnAMatrixOut1Click);
  ADD_HANDLER(handlers, DrawMatrixLines);
  ADD_HANDLER(handlers, lbMatrixChNameInAClick);
  ADD_HANDLER(handlers, ChNameListClick);
  // Copied into both callbacks below, because they can run when a dialog is built, after the
  // constructor's locals are gone.
  const auto rename = [this](ChannelIndex channel, const ChannelNameBytes& name) { SetChannelName(channel, name); };
  fmChannelName.WhenBuilt(
      [rename](TfmChannelName& dialog) { QObject::connect(&dialog, &TfmChannelName::NameEntered, rename); });
  fmChNameList.WhenBuilt(
      [rename](TfmChNameList& dialog) { QObject::connect(&dialog, &TfmChNameList::NameEntered, rename); });
}

void MatrixPage::Refresh() {
  for (const ChannelIndex channel : kNamedChannels) ShowName(channel);
  for (const ChannelIndex output : kOutputChannels) {
    for (int source = 0; source < kSourceCount; ++source) {
      // The bus is source 8, beyond the input channels, so its buttons carry "Eff" in place of a
      // channel letter.
      const QString letter = source == kBusSource ? QString("Eff") : ChannelLetter(source);
      context.Find<TUiBmpButton>("btn" + letter + "Matrix", output)
          .SetDown(HasBit(model.GetMatrixMask(output), source));
    }
  }
  context.Window.Find<TControl>("pbMatrix").Invalidate();
}

void MatrixPage::btnAMatrixOut1Click(TUiBmpButton& button) {
  // The parent's tag says which output the button belongs to, its own tag which source bit to
  // change.
  const ChannelIndex output = button.Parent()->Tag();
  model.SetMatrixMask(output, WithBit(model.GetMatrixMask(output), button.Tag(), button.Down()));
  context.Window.Find<TControl>("pbMatrix").Invalidate();
}

void MatrixPage::DrawMatrixLines(TControl& box, TCanvas& canvas) {
  // The ends follow the diagram's rows, which spread by the same amount on both sides.
  const int spread = context.ExtraHeight / kSourceCount;
  // With 90 extra pixels of height the spread is 10, so the line of source 2 starts at 3 + 2 * 39
  // = 81, and the output with index 2 is met at 12 + 2 * 40 = 92.
  const auto sourceY = [spread](int source) { return 3 + source * (29 + spread); };
  const auto outputY = [spread](ChannelIndex output) { return 12 + IndexInHalf(output) * (30 + spread); };

  QPainter& painter = canvas.Painter();
  painter.setRenderHint(QPainter::Antialiasing);
  for (int source = 0; source < kSourceCount; ++source) {
    const TColor colour = source == kBusSource ? clSilver : ReadableOn(ChannelColour(source), clWell);
    painter.setPen(QPen(ToQColor(colour), 2));
    for (const ChannelIndex output : kOutputChannels)
      if (HasBit(model.GetMatrixMask(output), source))
        painter.drawLine(0, sourceY(source), box.Width(), outputY(output));
  }
}

void MatrixPage::lbMatrixChNameInAClick(TControl& label) {
  fmChannelName->SetChannel(label.Tag());
  fmChannelName->SetNameText(label.Caption());
  fmChannelName->ShowModal();
}

void MatrixPage::SetChannelName(ChannelIndex channel, const ChannelNameBytes& name) {
  model.SetChannelName(channel, name);
  ShowName(channel);
}

// Both controls take the text from the model, so they show the name as stored rather than as
// typed.
void MatrixPage::ShowName(ChannelIndex channel) {
  const QString name = ChannelNameText(model.GetChannelName(channel));
  context.Find("lbMatrixChName", channel).SetCaption(name);
  context.Find("btnMenu", channel).SetHint(name);
}
