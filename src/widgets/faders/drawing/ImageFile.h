// What the bytes of a picture file are, and whether they are all there.
#pragma once

#include <QByteArray>
#include <QImage>

enum TGPImageFormat { ifUndefined, ifMemoryBMP, ifBMP, ifEMF, ifWMF, ifJPEG, ifPNG, ifGIF, ifTIFF, ifEXIF, ifIcon };

/// By the file's first bytes.
TGPImageFormat ImageFormatOf(const QByteArray& bytes);
/// Null for bytes that cannot be decoded or are cut short.
QImage DecodeImage(const QByteArray& bytes);
/// The size in a picture file's header, whatever the file is called; 0 x 0 when it has none. Throws EFileError.
QSize ReadImageSize(const QString& fileName);
