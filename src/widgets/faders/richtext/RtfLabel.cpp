/*
 * Shows RTF held in a string and lets callers compose it in a QTextDocument. SetRichText is where
 * new text arrives, whether from a form file, a copied document or the draft, and it drops the
 * laid-out document. LaidOut reads the text again when it is next drawn. RTF and ShowRTF bracket
 * the composing of a draft, and between BeginUpdate and EndUpdate the text is not painted.
 */
#include "widgets/faders/richtext/RtfLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QPrinter>

#include "widgets/faders/richtext/Rtf.h"

REGISTER_CLASS(TRTFLabel);

namespace {

constexpr int kBorder = 1;            // at the left and the top
constexpr int kDefaultTabWidth = 48;  // half an inch

}  // namespace

TRTFLabel::TRTFLabel(QWidget* parent) : TControl(parent) {
  FColor = clWindow;
  SetSize(65, 17);
}

bool TRTFLabel::DialogChar(QChar character) {
  if (!FFocusControl || !FFocusControl->CanFocus() || !IsAccelerator(character, FCaption)) return false;
  FFocusControl->SetFocus();
  return true;
}

void TRTFLabel::SetRichText(QString value) {
  FRichText = std::move(value);
  // Text assigned now outranks an earlier draft, which EndUpdate would otherwise put back.
  draftIsNewer = false;
  shown.reset();
  Invalidate();
}

void TRTFLabel::DefineProperties(TFiler& filer) {
  // Latin-1 turns each byte into one unit, which CopyToRichEdit reverses.
  filer.DefineProperty("RichTextFile",
                       [this](const TValue& value) { SetRichText(QString::fromLatin1(value.AsBinary())); });
}

QTextDocument* TRTFLabel::RTF() {
  if (!Parent()) return nullptr;
  if (!draft) {
    draft = new QTextDocument(this);
    connect(draft, &QTextDocument::contentsChanged, this, [this] { draftIsNewer = true; });
  }
  draft->clear();
  draft->setDefaultFont(FFont.ToQt());
  // Set here as well, so that a draft left empty counts as newer.
  draftIsNewer = true;
  return draft;
}

void TRTFLabel::ShowRTF() {
  if (draft && Parent()) CopyFromRichEdit(*draft);
}

void TRTFLabel::EndUpdate() {
  // Nested updates finish with the outermost call, and an EndUpdate without a BeginUpdate does
  // nothing.
  if (updateCount == 0 || --updateCount > 0) return;
  if (draftIsNewer) ShowRTF();
  Invalidate();
}

void TRTFLabel::CopyFromRichEdit(const QTextDocument& document) {
  SetRichText(QString::fromLatin1(WriteRtf(document)));
}

void TRTFLabel::CopyToRichEdit(QTextDocument& document) const {
  QByteArray bytes(FRichText.size(), '\0');
  std::ranges::transform(FRichText, bytes.begin(), [](QChar unit) { return static_cast<char>(unit.cell()); });
  ReadRtf(bytes, document);
}

void TRTFLabel::Print(const QString& caption) const {
  QPrinter printer;
  Print(caption, printer);
}

void TRTFLabel::Print(const QString& caption, QPrinter& printer) const {
  if (!Parent()) return;
  QTextDocument document;
  CopyToRichEdit(document);
  printer.setDocName(caption);
  document.print(&printer);
}

QTextDocument& TRTFLabel::LaidOut() {
  if (!shown) {
    shown = std::make_unique<QTextDocument>();
    shown->setUndoRedoEnabled(false);
    shown->setDefaultFont(FFont.ToQt());
    CopyToRichEdit(*shown);
    shown->setDocumentMargin(0);
  }
  QTextOption option = shown->defaultTextOption();
  const auto wrapMode = FWordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap;
  // Laying out is costly, so it is repeated only when the width or the wrapping has changed. Lines
  // wrap at the control's own width, even if RenderRichText is given a rect of another size.
  if (shown->textWidth() != Width() - kBorder || option.wrapMode() != wrapMode) {
    option.setWrapMode(wrapMode);
    option.setTabStopDistance(kDefaultTabWidth);
    shown->setDefaultTextOption(option);
    shown->setTextWidth(Width() - kBorder);
  }
  return *shown;
}

void TRTFLabel::PaintTo(TCanvas& canvas) { RenderRichText(canvas, ClientRect()); }

void TRTFLabel::RenderRichText(TCanvas& canvas, const TRect& rect) {
  // The clip is in canvas coordinates and so has to be set before the translation.
  const TCanvas::Clip clip(canvas, {rect.Left + kBorder, rect.Top + kBorder, rect.Right, rect.Bottom});
  canvas.Painter().translate(rect.Left + kBorder, rect.Top + kBorder);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = QRect(0, 0, rect.Width(), rect.Height());
  context.palette.setColor(QPalette::Text, ToQColor(FFont.Color));
  LaidOut().documentLayout()->draw(&canvas.Painter(), context);
}

void TRTFLabel::Paint(TCanvas& canvas) {
  FCaption.clear();
  if (!FTransparent) canvas.FillRect(ClientRect(), FColor);
  if (updateCount == 0) RenderRichText(canvas, ClientRect());
}
