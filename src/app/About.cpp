/*
 * Builds the about box from its form file, then writes the program's title and version into two
 * labels.
 */
#include "app/About.h"

#include "common/ConstantTexts.h"

TfmAbout::TfmAbout(const LanguageTexts& texts, QWidget* parent) : TDialog(texts, parent, {{"", "SID_ABOUT"}}) {
  THandlers handlers;
  ADD_HANDLER(handlers, btnOKClick);
  Load("About.xml", handlers);
  Find<TControl>("lbTitle").SetCaption(kProgramTitle);
  Find<TControl>("lbVersion").SetCaption(QString("Version : ") + kProgramVersion);
}
