/*
 * Checks the encoded pictures, the picture box and the picture container against small images
 * painted in memory. Sample paints a picture with a marked bottom row, Encoded turns it into the
 * bytes of a file, and OnCanvas draws what was loaded on a transparent bitmap, whose pixels or
 * painted extent are then compared. Loads from files go through a temporary folder, while the
 * control and the container are built from form XML.
 */
#include "widgets/faders/pictures/Picture.h"

#include <QTemporaryDir>

#include "Sheet.h"
#include "platform/Files.h"
#include "widgets/faders/pictures/PictureBox.h"
#include "widgets/faders/pictures/PictureContainer.h"
#include "widgets/faders/rounded/RoundedEdit.h"

namespace {

/// Red, with a magenta bottom row.
TBitmap Sample(int width, int height) {
  // The odd bottom row puts magenta in the bottom left corner, the colour a loaded BMP leaves out,
  // so the missing row shows that the keying worked.
  TBitmap picture = SolidPicture(width, height, clRed);
  TCanvas(picture).FillRect({0, height - 1, width, height}, clFuchsia);
  return picture;
}

TBitmap OnCanvas(const TEncodedPicture& picture, const TRect& rect) {
  // The bitmap starts out transparent, so pixels the picture does not paint stay clNone and
  // ExtentOf passes them over.
  return Drawn(80, 80, [&](TGPGraphics& graphics) {
    TCanvas canvas = graphics.GetHDC();
    picture.Draw(canvas, rect);
  });
}

TEST(Picture, KnowsTheSizeOfEveryFormatAndRefusesTruncatedFiles) {
  const QByteArray redGif = QByteArray::fromHex(
      "47494638396103000200800000ff00000000ff2c00000000030002000002"
      "02845f003b");
  // The widths all differ, so a size kept from the file that stood at the same path before fails
  // the comparison.
  const std::tuple<QByteArray, TGPImageFormat, QSize> files[] = {{Encoded(Sample(40, 30), "png"), ifPNG, {40, 30}},
                                                                 {Encoded(Sample(41, 30), "jpeg"), ifJPEG, {41, 30}},
                                                                 {Encoded(Sample(42, 30), "bmp"), ifBMP, {42, 30}},
                                                                 {Encoded(Sample(43, 30), "tiff"), ifTIFF, {43, 30}},
                                                                 {redGif, ifGIF, {3, 2}}};
  const QTemporaryDir folder;
  const QString path = folder.filePath("picture.dat");
  for (const auto& [bytes, format, size] : files) {
    SCOPED_TRACE(format);
    TKeyedPicture picture;
    // Every format is saved under the same neutral extension, which leaves the bytes as the one
    // sign of the format.
    SaveFile(path, bytes);
    ASSERT_TRUE(picture.LoadFromURL("FILE://" + path));
    EXPECT_EQ(picture.Size(), size);
    EXPECT_EQ(ReadImageSize(path), size);
    EXPECT_EQ(picture.Bytes(), bytes);
    EXPECT_EQ(TGPImage(bytes).GetFormat(), format);
    EXPECT_EQ(picture.HasPalette(), format == ifGIF);
    // Pixel (1, 0) lies above the magenta row even in the GIF of 3 by 2. The limit is 240 and not
    // 255 because JPEG does not keep colours exactly.
    EXPECT_GT(RedOf(OnCanvas(picture, {0, 0, 20, 20}).Pixel(1, 0)), 240);
    // For the 35 bytes of the GIF these lengths are 0, 5, 17 and 31.
    for (const qsizetype length : {qsizetype{0}, qsizetype{5}, bytes.size() / 2, bytes.size() * 9 / 10}) {
      SaveFile(path, bytes.left(length));
      // The first cut file meets a picture that holds a good image, so a failed load must also
      // drop what was there.
      EXPECT_FALSE(picture.LoadFromFile(path)) << length;
      EXPECT_TRUE(picture.Empty() && picture.Bytes().isEmpty() && picture.Width() == 0) << length;
    }
  }
  EXPECT_FALSE(TGDIPPicture().LoadFromFile(folder.filePath("missing")));
}

TEST(Picture, ABmpLeavesOutItsBottomLeftColour) {
  TGDIPPicture stretched;
  TKeyedPicture keyed;
  stretched.LoadFromBytes(Encoded(Sample(10, 10), "bmp"));
  keyed.Assign(&stretched);
  // Stretched from 10 to 20 pixels, the missing row is two high and 18 rows remain. The keyed
  // picture keeps its own size, which leaves 10 by 9.
  EXPECT_EQ(ExtentOf(OnCanvas(stretched, {0, 0, 20, 20})), (TRect{0, 0, 20, 18}));
  EXPECT_EQ(ExtentOf(OnCanvas(keyed, {0, 0, 20, 20})), (TRect{0, 0, 10, 9}));

  const auto smooth = [&] {
    return ExtentOf(Drawn(30, 30, [&](TGPGraphics& g) { keyed.GDIPDraw(g, TRect{0, 0, 20, 20}); }));
  };
  // Without Transparent, GDIPDraw stretches to the whole rectangle and leaves no colour out. With
  // it, the picture is drawn at its own size and keyed.
  EXPECT_EQ(smooth(), (TRect{0, 0, 20, 20}));
  keyed.Transparent = true;
  EXPECT_EQ(smooth(), (TRect{0, 0, 10, 9}));
  // A fixed key replaces the corner colour: with red left out, the magenta row at y 9 is all that
  // remains.
  keyed.TransparentMode = tmFixed;
  keyed.TransparentColor = clRed;
  EXPECT_EQ(smooth(), (TRect{0, 9, 10, 10}));
}

TEST(Picture, AssigningWhatItCannotTakeEmptiesIt) {
  TKeyedPicture keyed;
  keyed.Assign(Sample(4, 4));
  TGDIPPicture picture;
  SignalCounter clears(picture, &TEncodedPicture::OnClear);
  // The sources are a picture of another class, an object that is no picture, and null.
  for (const QObject* source : std::initializer_list<const QObject*>{&keyed, &clears, nullptr}) {
    // Loaded anew on each pass, since an already empty picture would pass the check below whatever
    // Assign did.
    ASSERT_TRUE(picture.LoadFromURL("res://icon.svg"));
    picture.Assign(source);
    EXPECT_TRUE(picture.Empty() && picture.Bytes().isEmpty());
  }
  // Three assignments emptied the picture, yet OnClear was raised just once in all.
  EXPECT_EQ(clears.Count, 1);
  EXPECT_FALSE(picture.LoadFromResourceName("missing.svg"));
  EXPECT_THROW(picture.LoadFromResourceID(7), EFileError);
}

TEST(Picture, ItsStoredDataIsTheFilesBytesAndReadsWithoutAnEvent) {
  TGDIPPicture picture;
  TKeyedPicture keyed;
  keyed.Assign(Sample(4, 4));
  QBuffer stored;
  stored.open(QIODevice::ReadWrite);
  keyed.WriteData(&stored);
  EXPECT_EQ(stored.data(), keyed.Bytes());
  SignalCounter changes(picture, &TPersistent::OnChange);
  // Writing left the position at the end, where ReadData would find nothing.
  stored.seek(0);
  picture.ReadData(&stored);
  EXPECT_EQ(std::tuple(picture.Bytes(), picture.Width(), changes.Count), std::tuple(keyed.Bytes(), 4, 0));
  QBuffer nothing;
  nothing.open(QIODevice::ReadOnly);
  keyed.ReadData(&nothing);  // a keyed picture keeps what it has
  EXPECT_EQ(keyed.Width(), 4);
  // A stream that takes none or only some of the bytes fails the save.
  EXPECT_EQ(ErrorOf([&] { keyed.WriteData(&nothing); }), "Stream write error");
  // Linux lets this device be opened but fails each write for lack of space. Where it cannot be
  // opened, the check is skipped.
  if (QFile full("/dev/full"); full.open(QIODevice::WriteOnly)) {
    EXPECT_EQ(ErrorOf([&] { keyed.SaveToStream(&full); }), "Stream write error");
  }
}

TEST(Picture, TheControlPlacesItAndTheContainerFindsItByName) {
  TestForm form;
  form.LoadXml(R"(<TPictureBox Name="box" bounds="0 0 20 20" Picture="icon.svg" RichHint.ShowHelp="true"/>
    <TGDIPPictureContainer Name="pictures"><Collection name="Items">
      <Item Name="Cap" Picture="thumb-disabled.svg"/><Item Name="cap" Picture="icon.svg"/>
    </Collection></TGDIPPictureContainer>)");
  auto& pictures = form.Find<TGDIPPictureContainer>("pictures");
  // The search ignores case and the first match wins: "Cap" is 16 wide, "cap" 64.
  EXPECT_EQ(pictures.FindPicture("CAP")->Width(), 16);
  EXPECT_EQ(pictures.FindPicture("other"), nullptr);
  TPictureItem copy;
  copy.Assign(&pictures.Items()[1]);
  EXPECT_EQ(copy.Name(), "cap");
  EXPECT_EQ(copy.Picture().Width(), 64);
  // A picture is not an item, and neither is null. Both throw, and the name checked afterwards
  // shows that the copy was left as it was.
  for (const QObject* other : std::initializer_list<const QObject*>{pictures.FindPicture("cap"), nullptr})
    EXPECT_THROW(copy.Assign(other), EInvalidCast);
  EXPECT_EQ(ErrorOf([&] { copy.Assign(&pictures); }), "Invalid class typecast");
  EXPECT_EQ(copy.Name(), "cap");

  auto& box = form.Find<TPictureBox>("box");
  EXPECT_EQ(box.Picture().Width(), 64);
  box.Picture().Assign(SolidPicture(7, 4, clRed));
  // Centred in the box of 20 by 20: (20 - 7) / 2 gives 6 and (20 - 4) / 2 gives 8.
  EXPECT_EQ(ExtentOf(Render(box), clRed), TRect::Bounds(6, 8, 7, 4));
  box.SetCenter(false);
  EXPECT_EQ(ExtentOf(Render(box), clRed), TRect::Bounds(0, 0, 7, 4));
  box.SetStretch(true);
  EXPECT_EQ(ExtentOf(Render(box), clRed), box.ClientRect());

  // ShowHelp, set in the form, does not by itself make a hint count as filled.
  EXPECT_TRUE(box.RichHint().IsEmpty());
  TRichHint hint;
  hint.SetNotes({"note"});
  box.SetRichHint(&hint);
  // Null leaves the note in place instead of clearing it.
  box.SetRichHint(nullptr);
  EXPECT_FALSE(box.RichHint().IsEmpty());

  // The version number holds one byte for each part of the version text.
  EXPECT_EQ(std::pair(box.GetVersionNr(), pictures.GetVersionNr()), std::pair(0x01010000u, 0x01000000u));
  // Read byte by byte, 0x01000301 is version 1.0.3.1.
  EXPECT_EQ(TRoundedEdit().GetVersionNr(), 0x01000301u);
}

}  // namespace
