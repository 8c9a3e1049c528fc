#include "widgets/plot/core/JPEGImage.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include "platform/Errors.h"

namespace {

// Qt's decoder takes the exact transform and smooth upsampling from this quality on, and the fast ones below it.
constexpr int kExactDecoding = 100, kFastDecoding = 0;

}  // namespace

TJPEGImage::TJPEGImage(const QImage& picture, int compressionQuality, bool progressiveEncoding,
                       TJPEGPerformance performance)
    : compressionQuality(compressionQuality), progressiveEncoding(progressiveEncoding), performance(performance) {
  QBuffer buffer(&bytes);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(compressionQuality);
  writer.setProgressiveScanWrite(progressiveEncoding);
  // The file holds 24-bit colour, whatever the source's alpha.
  if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) throw EException(writer.errorString());
}

QImage TJPEGImage::ToImage() const {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, "jpeg");
  reader.setQuality(performance == jpBestQuality ? kExactDecoding : kFastDecoding);
  return reader.read();
}
