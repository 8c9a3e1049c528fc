// Writing pictures as GIF files, which Qt can read but not write.
#pragma once

class QImage;
class QIODevice;

/// Writes one frame. A picture of at most 256 colours keeps them all, one of them standing for the wholly transparent
/// pixels; more colours are reduced to 256. Other alpha is dropped, since a GIF pixel is either there or not.
/// False when the picture is empty or too large for the format, or the device fails.
bool WriteGif(const QImage& picture, QIODevice& device);
