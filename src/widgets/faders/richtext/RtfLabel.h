#pragma once

#include <QTextDocument>

#include "platform/Control.h"
#include "widgets/faders/Parts.h"

class QPrinter;

/// A label that shows rich text. Text without a colour of its own takes Font.Color; what does not fit is cut off.
/// A form names the text as a file under resources/: `RichTextFile="help/codes.rtf"`.
class TRTFLabel : public TControl {
  Q_OBJECT
  PUBLISHED_EVENTS(OnEndDock, OnStartDock, OnClick, OnDblClick, OnDragDrop, OnDragOver, OnEndDrag, OnMouseDown,
                   OnMouseMove, OnMouseUp, OnStartDrag)
  UNPUBLISHED(Enabled, Caption, ParentColor, Font, ParentFont, TabStop, TabOrder, DockSite, UseDockManager, ImeMode,
              ImeName, OEMConvert, Touch, Ctl3D, ParentCtl3D, DoubleBuffered, ParentDoubleBuffered)
  PUBLISHED_WITH_SETTER(QString, RichText, {})  // one unit for each byte of RTF, whose high 8 bits are ignored
  PUBLISHED(bool, WordWrap, false)
  PUBLISHED(bool, Transparent, false)
  PUBLISHED_REFERENCE(TControl, FocusControl)  // takes the focus on the accelerator of the label's Caption
  PUBLISHED_VERSION("1.3.1.0")
  DECLARED_DEFAULT(Color, clWindow)

  explicit TRTFLabel(QWidget* parent = nullptr);

  /// An empty document to compose a text in, which ShowRTF then shows; null for a label without a parent.
  QTextDocument* RTF();
  void ShowRTF();
  /// Shows only the background until the matching EndUpdate, which shows what was composed or assigned last.
  void BeginUpdate() { ++updateCount; }
  void EndUpdate();

  void CopyFromRichEdit(const QTextDocument& document);
  void CopyToRichEdit(QTextDocument& document) const;
  /// Prints on the default printer, or on the given one, with `caption` as the title of the job.
  void Print(const QString& caption) const;
  void Print(const QString& caption, QPrinter& printer) const;
  /// Draws the text alone.
  void PaintTo(TCanvas& canvas);
  /// Draws the text into `rect` of the canvas, cut off at its edges.
  void RenderRichText(TCanvas& canvas, const TRect& rect);

  void DefineProperties(TFiler& filer) override;
  bool DialogChar(QChar character) override;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  QTextDocument& LaidOut();

  std::unique_ptr<QTextDocument> shown;  // read from RichText at the first paint
  QTextDocument* draft = nullptr;
  bool draftIsNewer = false;
  int updateCount = 0;
};
