#pragma once

#include <QByteArray>
#include <QImage>

/// How a JPEG picture is decoded when it is shown: with the exact transform and smooth colours, or fast.
enum TJPEGPerformance { jpBestQuality, jpBestSpeed };

/// A compressed JPEG picture with the settings it was made with, as the plot hands it to the clipboard.
class TJPEGImage {
 public:
  /// Compresses `picture`; `compressionQuality` runs from 1 to 100.
  TJPEGImage(const QImage& picture, int compressionQuality, bool progressiveEncoding,
             TJPEGPerformance performance = jpBestQuality);

  const QByteArray& Bytes() const { return bytes; }
  int CompressionQuality() const { return compressionQuality; }
  bool ProgressiveEncoding() const { return progressiveEncoding; }
  TJPEGPerformance Performance() const { return performance; }
  /// The pixels, decoded as Performance says.
  QImage ToImage() const;

 private:
  QByteArray bytes;
  int compressionQuality;
  bool progressiveEncoding;
  TJPEGPerformance performance;
};
