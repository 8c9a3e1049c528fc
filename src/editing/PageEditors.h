#pragma once

#include "editing/EditContext.h"
#include "editing/equalizer/Equalizer.h"

/// Owns the editing code of every page and every processing dialog, and keeps them in step with the model.
class PageEditors : public QObject {
  Q_OBJECT

 public:
  /// The window's controls are loaded; the pages' handlers are added to `handlers`.
  PageEditors(TForm& window, LUnitControl& model, DeviceLink& link, const LanguageTexts& texts, THandlers& handlers);

  /// Makes every control show the model's values. Sends nothing.
  void RefreshFromModel();
  /// Gives a page its values before it appears. Sends nothing.
  void LoadPage(PageIndex page, ChannelIndex graphChannel);
  void ResetPeqSelection() { equalizer.ResetPeqSelection(); }

 private:
  EditContext context;
  Equalizer equalizer;
};
