// The texts, pictures and panels that a splash screen shows.
#pragma once

#include "platform/Control.h"
#include "widgets/faders/Parts.h"
#include "widgets/faders/fill/Fill.h"

class SplashPainter;

PUBLISHED_ENUM(TItemLocation, ilTopLeft, ilTopCenter, ilTopRight, ilBottomLeft, ilBottomCenter, ilBottomRight,
               ilCustom);
PUBLISHED_SCOPED_ENUM(TSplashScreenLocation, cpTopLeft, cpTopCenter, cpTopRight, cpCenterLeft, cpCenterCenter,
                      cpCenterRight, cpBottomLeft, cpBottomCenter, cpBottomRight, cpCustom);

/// A text with a fill of its own; Font.Color is not used.
class TSplashHeadingText : public TNotifyingPersistent {
  Q_OBJECT
  PUBLISHED(QString, Text, {})
  PUBLISHED_THEN(TFont, Font, , {})
  PUBLISHED_THEN(TItemLocation, Location, , ilTopLeft)
  PUBLISHED_THEN(int, PosX, , int(10))  // for ilCustom; always streamed, because its owner may start it elsewhere
  PUBLISHED_THEN(int, PosY, , 100)
  PUBLISHED_THEN(TColor, ColorStart, , clBlack)
  PUBLISHED_THEN(TColor, ColorEnd, , clNone)
  PUBLISHED_THEN(quint8, OpacityStart, , 255)
  PUBLISHED_THEN(quint8, OpacityEnd, , 255)
  PUBLISHED_THEN(TFillGradientType, GradientType, , gtVertical)
  PUBLISHED_THEN(TGPHatchStyle, HatchStyle, , HatchStyleHorizontal)
  PUBLISHED_THEN(int, Angle, , 0)
  PUBLISHED_PART(TKeyedPicture, Picture)  // for gtTexture
};

/// The program's name, version and copyright. With AutoLoad they are taken from the build once a form has loaded.
class TBasicProgramInfo : public TNotifyingPersistent {
  Q_OBJECT
  PUBLISHED_THEN(bool, AutoLoad, , true)
  PUBLISHED_PART(TSplashHeadingText, ProgramName)
  PUBLISHED_PART(TSplashHeadingText, ProgramVersion)
  PUBLISHED_THEN(QString, CopyRight, , {})
  PUBLISHED_THEN(TFont, CopyRightFont, , {})
  PUBLISHED_THEN(TItemLocation, CopyRightLocation, , ilTopLeft)
  PUBLISHED_THEN(int, CopyRightPosX, , 10)
  PUBLISHED_THEN(int, CopyRightPosY, , 130)

  TBasicProgramInfo();
  void ReadVersionInfo();
};

/// A freely placed picture, from Picture or else from the image list, with a text beside it.
/// Changes show after Refresh or EndUpdate.
class TSplashItem : public TNotifyingPersistent {
  Q_OBJECT
  PUBLISHED_THEN(QString, Text, , {})
  PUBLISHED_THEN(int, ImageIndex, , -1)
  PUBLISHED_THEN(int, Tag, , 0)
  PUBLISHED_PART(TKeyedPicture, Picture)
  PUBLISHED_THEN(int, PosX, , 80)
  PUBLISHED_THEN(int, PosY, , 130)
  PUBLISHED_THEN(TFont, Font, , {})

  void Refresh() { Changed(); }
  /// A hidden item is not drawn.
  bool Visible = true;
};

/// One entry of the list of mini-HTML lines. Changes show after Refresh or EndUpdate.
class TSplashListItem : public TNotifyingPersistent {
  Q_OBJECT
  PUBLISHED_THEN(QString, HTMLText, , {})
  PUBLISHED_THEN(int, Tag, , 0)

  void Refresh() { Changed(); }
  int ImageIndex = -1;  // kept for the line; the list draws no image of its own
  /// Where the line was drawn last; top and bottom are -1 for one that later lines have pushed out.
  TRect DisplayRect{-1, -1, -1, -1};
};

class TListItemsRect : public TPersistent {
  Q_OBJECT
  PUBLISHED(int, Left, 30)
  PUBLISHED(int, Top, 150)
  PUBLISHED(int, Width, 300)
  PUBLISHED(int, Height, 200)

  TRect GetRect() const { return TRect::Bounds(FLeft, FTop, FWidth, FHeight); }
};

class TSplashListItemsSettings : public TNotifyingPersistent {
  Q_OBJECT
  PUBLISHED_OBJECT(TListItemsRect, Rect)
  PUBLISHED(int, Space, 8)  // between entries
  PUBLISHED(TFont, HTMLFont, {})
  PUBLISHED(TColor, HTMLURLColor, clBlue)
  PUBLISHED(TColor, HTMLShadowColor, clGray)
  PUBLISHED(int, HTMLShadowOffset, 5)
};

class TSplashHTMLText : public TNotifyingPersistent {
  Q_OBJECT
  PUBLISHED(QString, Text, {})
  PUBLISHED(TFont, Font, {})
  PUBLISHED(TSplashScreenLocation, Location, TSplashScreenLocation::cpTopLeft)
  PUBLISHED(int, Top, 0)  // in the window, for cpCustom
  PUBLISHED(int, Left, 0)
  PUBLISHED(TColor, URLColor, clBlue)
  PUBLISHED(TColor, ShadowColor, clGray)
  PUBLISHED(int, ShadowOffset, 5)
};

/// A filled panel with a mini-HTML text, drawn over the list. alNone places it as alCustom does.
class TSplashTopLayerItem : public TNotifyingPersistent {
  Q_OBJECT
  PUBLISHED(bool, Visible, true)
  PUBLISHED(int, Left, 0)
  PUBLISHED(int, Top, 0)
  PUBLISHED(int, Width, 100)
  PUBLISHED(int, Height, 100)
  PUBLISHED(TAlign, Align, alCustom)
  PUBLISHED_PART(TGDIPFill, Fill)
  PUBLISHED_PART(TSplashHTMLText, HTMLText)

  TSplashTopLayerItem();
  /// Its place in a window whose inside is `inside`.
  TGPRect RectIn(const TGPRect& inside) const;
  /// Fills the panel and writes its text, through the painter of the splash window.
  void Draw(SplashPainter& painter);
};

using TSplashItems = TPartCollection<TSplashItem>;
using TSplashListItems = TPartCollection<TSplashListItem>;
using TSplashTopLayerItems = TPartCollection<TSplashTopLayerItem>;
