// Writing drawings as enhanced metafiles (EMF).
#pragma once

#include <QByteArray>
#include <functional>

#include "platform/Canvas.h"

/// The file of what `draw` paints on a canvas of that size, at 96 pixels to the inch. Text is recorded as outlines, so
/// that it needs none of this machine's fonts.
QByteArray RecordMetafile(int width, int height, const QString& creator, const std::function<void(TCanvas&)>& draw,
                          const QString& title = {});
