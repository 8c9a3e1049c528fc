// A plot as a picture: in a file, on the clipboard and on paper. And the pictures that a plot keeps for its objects.
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Metafile.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/editor/controls/PlotDialogs.h"
#include "widgets/plot/output/PlotOutputScope.h"
#include "widgets/plot/output/PlotPreview.h"

namespace {

constexpr int kBestJpegQuality = 100;
/// The second text of the description of the plot's metafiles.
const QString kMetafileTitle = QStringLiteral("KORVEX44 Editor");
constexpr int kBestPngCompression = 9;

TImageList& RequireImageList(TPlotComponent& plot, int index) {
  if (!plot.ImageList(index)) throw EException("ImageList Index must be 0-2");
  return *plot.ImageList(index);
}

TColor TransparentColor(const TBitmap& bitmap) { return bitmap.Pixel(0, bitmap.Height() - 1); }

TBitmap Centred(const TBitmap& bitmap, int width, int height) {
  TBitmap padded(width, height);
  {
    TCanvas canvas(padded);
    canvas.FillRect(padded.Rect(), TransparentColor(bitmap));
    canvas.Draw(width / 2 - bitmap.Width() / 2, height / 2 - bitmap.Height() / 2, bitmap);
  }
  return padded;
}

TBitmap LoadPicture(const QString& folder, const QString& name) {
  for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files)) {
    if (file.completeBaseName().compare(name, Qt::CaseInsensitive) != 0) continue;
    if (const TBitmap picture = TBitmap::FromBytes(ReadFile(file.filePath())); !picture.Empty()) return picture;
  }
  throw EException("Resource " + name + " not found");
}

}  // namespace

void TPlotComponent::Save() {
  // On the heap and watched, because a handler may delete the plot, and the dialog with it, inside the dialog's loop.
  const QPointer<TPlotComponent> alive(this);
  const THeldDialog<TPlotSaveDialog> dialog(this);
  dialog->SetDefaultDir(FDefaultSaveImageDirectory);
  dialog->SetFilter("Bitmap (*.bmp)|*.bmp|Enhanced Metafile (*.emf)|*.emf|JPEG File (*.jpg)|*.jpg|PNG (*.png)|*.png");
  dialog->SetFileName("Untitled");
  dialog->SetFilterIndex(FDefaultSaveImageFormat + 1);
  if (!dialog->Execute() || !alive) return;
  const QString fileName = dialog->FileName();
  const auto format = static_cast<TPlotImageFormatStyle>(dialog->FilterIndex() - 1);
  master.DeSelectAll();
  if (!alive) return;
  // The dialog has seen to it that the name ends as the chosen filter does.
  switch (format) {
    case ipifBitmap:
      return SaveImageToBitmap(fileName);
    case ipifEnhancedMetaFile:
      return SaveImageToMetaFile(fileName);
    case ipifJPEG:
      return SaveImageToJPEG(fileName, kBestJpegQuality, true);
    case ipifPNG:
      return SaveImageToPNG(fileName, kBestPngCompression);
  }
}

void TPlotComponent::CopyToClipBoard() {
  // A handler may delete the plot with deleteLater, and a modal loop run that; then nothing is copied.
  const QPointer<TPlotComponent> alive(this);
  const TPlotOutputScope output(*this);
  master.DeSelectAll();
  if (!alive) return;
  auto data = std::make_unique<QMimeData>();
  if (FCopyToClipBoardFormat == ipefBitmap) {
    data->setImageData(CreateBitmap().Image());
  } else if (FCopyToClipBoardFormat == ipefJPEG) {
    data->setData("image/jpeg", CreateJPEGImage(kBestJpegQuality, false)->Bytes());
  } else {
    const auto draw = [this](TCanvas& canvas) { DrawToCanvas(canvas); };
    data->setData("image/emf", RecordMetafile(Width(), Height(), "Strip Chart", draw, kMetafileTitle));
  }
  if (alive) QGuiApplication::clipboard()->setMimeData(data.release());
}

const TPlotSnapShot& TPlotComponent::GetSnapShotPicture() {
  const QPointer<TPlotComponent> alive(this);
  const QRect bounds = rect();
  QPicture picture;
  {
    TCanvas canvas(&picture);
    const TCanvas::Clip clip(canvas, ClientRect());
    DrawToCanvas(canvas);
  }
  // A handler may delete the plot with deleteLater, and a modal loop run that; then the picture is of nothing.
  static const TPlotSnapShot nothing;
  if (!alive) return nothing;
  picture.setBoundingRect(bounds);
  return snapShot = {picture, "TimePlot", kMetafileTitle};
}

void TPlotComponent::PreviewChart() {
  // On the heap, because a handler may delete the plot's window, and the preview with it, inside the preview's loop.
  // Once the loop has run, this plot may be gone too.
  const THeldDialog<TPlotPreviewForm> preview(*this);
  preview->DoTranslation();
  preview->ShowModal();
}

void TPlotComponent::PrintSizeToFillPage() {
  const TPlotPaper paper = printer.Paper();
  SetHeight(Trunc(Width() * paper.HeightInches / paper.WidthInches));
  ReCalcLayout();
}

void TPlotComponent::PrintAdjustXSpanToMinutesPerMillimeter(double minutesPerMillimeter) {
  constexpr double kMillimetersPerInch = 25.4, kMinutesPerDay = 1440;
  ReCalcLayout();
  TPlotAxis& axis = GetXAxis(0);
  const double inchesPerPixel = (PrinterPaperHeightInches() - FPrintMarginTop - FPrintMarginBottom) / Height();
  const double millimeters = std::abs(axis.MaxPixels() - axis.MinPixels()) * inchesPerPixel * kMillimetersPerInch;
  axis.SetSpan(millimeters * minutesPerMillimeter / kMinutesPerDay);
}

void TPlotComponent::ImageListClear(int imageListIndex) {
  RequireImageList(*this, imageListIndex).Clear();
  InvalidateChange();
}

void TPlotComponent::ImageListAdd(int imageListIndex, TBitmap& bitmap) {
  TImageList& list = RequireImageList(*this, imageListIndex);
  if (list.Count() == 0) {
    list.SetWidth(bitmap.Width());
    list.SetHeight(bitmap.Height());
  }
  const int spareWidth = list.Width() - bitmap.Width(), spareHeight = list.Height() - bitmap.Height();
  if (std::min(spareWidth, spareHeight) < 0 && std::max(spareWidth, spareHeight) > 0)
    throw EException("Image Width and Height must be the same as other images, or both smaller, or both larger");
  if (spareWidth > 0 && spareHeight > 0) bitmap = Centred(bitmap, list.Width(), list.Height());
  list.Add(bitmap.Keyed(TransparentColor(bitmap)));
  InvalidateChange();
}

void TPlotComponent::ImageListLoadFromResourceName(int imageListIndex, const QString& folder, const QString& name) {
  TBitmap bitmap = LoadPicture(folder, name);
  ImageListAdd(imageListIndex, bitmap);
}

void TPlotComponent::ImageListLoadFromResourceID(int imageListIndex, const QString& folder, int id) {
  ImageListLoadFromResourceName(imageListIndex, folder, QString::number(id));
}
