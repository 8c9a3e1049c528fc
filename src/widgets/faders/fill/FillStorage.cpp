// A fill in an INI file and on the clipboard.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QScopeGuard>
#include <QSettings>

#include "platform/Files.h"
#include "platform/Properties.h"
#include "platform/Streaming.h"
#include "widgets/faders/fill/Fill.h"

namespace {

constexpr auto kClipboardFormat = "GDI+ Fill";

/// The key "PictureSize" holds the length of the picture's text, so that property has a key of another name.
constexpr QLatin1StringView kSizeModeKey("PictureSizeMode");
// Each entry serves twice: as the key within the section and, through PropertyOfKey, as the name
// of the property it stands for. Renaming one therefore changes both what is found in existing
// files and which property is reached. The two pictures are not listed because they are stored as
// text by WritePicture. On loading, the properties are set one after another in this order.
constexpr const char* kKeys[] = {"Color",
                                 "ColorTo",
                                 "ColorMirror",
                                 "ColorMirrorTo",
                                 "GradientType",
                                 "GradientMirrorType",
                                 "HatchStyle",
                                 "HatchStyleMirror",
                                 "BackGroundPictureMode",
                                 "BackGroundPicturePosition",
                                 "BackGroundPictureLeft",
                                 "BackGroundPictureTop",
                                 "PicturePosition",
                                 "PictureLeft",
                                 "PictureTop",
                                 kSizeModeKey.data(),
                                 "PictureWidth",
                                 "PictureHeight",
                                 "Opacity",
                                 "OpacityTo",
                                 "OpacityMirror",
                                 "OpacityMirrorTo",
                                 "BorderColor",
                                 "BorderOpacity",
                                 "BorderWidth",
                                 "Rounding",
                                 "RoundingType",
                                 "ShadowOffset",
                                 "ShadowColor",
                                 "Angle",
                                 "Glow",
                                 "GlowGradientColor",
                                 "GlowRadialColor"};

// What Find answers is dereferenced at once, so the key must name a property of the fill.
// "PictureSizeMode" leads to the property "PictureSize"; any other key is used as it stands.
TProperty PropertyOfKey(TGDIPFill& fill, const QString& key) {
  return *TProperty::Find(fill, key == kSizeModeKey ? "PictureSize" : key);
}

// Three bytes 0A FF 10 become the text "0AFF10" and the size 6: the size counts hex digits, not
// bytes. An empty picture writes the size 0, which ReadPicture takes for no picture.
void WritePicture(QSettings& ini, const QString& key, const TKeyedPicture& picture) {
  const QString text = picture.Bytes().toHex().toUpper();
  ini.setValue(key, text);
  ini.setValue(key + "Size", text.size());
}

/// The bytes of a picture, when the section holds one.
std::optional<QByteArray> ReadPicture(QSettings& ini, const QString& key) {
  // Only the sign of the stored size matters here; it is not compared with the text. A missing or
  // unreadable size counts as 0.
  if (ini.value(key + "Size").toLongLong() <= 0) return std::nullopt;
  QByteArray text = ini.value(key).toString().toLatin1();
  // fromHex pairs the digits from the end, so an odd digit left in would shift every byte: "ABC"
  // would give 0A BC. Dropping the last one gives AB.
  text.chop(text.size() % 2);
  // fromHex skips characters that are not hex digits, so damaged text has to be refused before it
  // gets there. The parameter is unsigned because isxdigit is undefined for negative values.
  if (!std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c); }))
    throw EConvertError("No Hex-Number");
  return QByteArray::fromHex(text);
}

}  // namespace

void TGDIPFill::SaveToFile(const QString& fileName, const QString& section) {
  ChangeSettingsFile(fileName, [&](QSettings& ini) { SaveToFile(ini, section); });
}

void TGDIPFill::SaveToFile(QSettings& ini, const QString& section) {
  // Colours, modes and numbers alike go through their ordinal, so a single loop can store them all
  // as integers.
  for (const QString key : kKeys) ini.setValue(section + '/' + key, qlonglong{PropertyOfKey(*this, key).Ordinal()});
  WritePicture(ini, section + "/Picture", FPicture);
  // This key has a small "g", unlike "BackGroundPictureMode". LoadFromFile reads the same
  // spelling, so the two must change together.
  WritePicture(ini, section + "/BackgroundPicture", FBackGroundPicture);
}

void TGDIPFill::LoadFromFile(const QString& fileName, const QString& section) {
  ReadSettingsFile(fileName, [&](QSettings& ini) { LoadFromFile(ini, section); });
}

void TGDIPFill::LoadFromFile(QSettings& ini, const QString& section) {
  // The pictures are decoded first, so that bad text leaves the fill as it was.
  const std::optional<QByteArray> picture = ReadPicture(ini, section + "/Picture");
  const std::optional<QByteArray> backGroundPicture = ReadPicture(ini, section + "/BackgroundPicture");
  BeginUpdate();
  // Runs on every way out, also when loading a picture throws, so BeginUpdate is always matched.
  // It is set up after both pictures are decoded, so bad picture text causes neither an update nor
  // a change report.
  const auto report = qScopeGuard([this] {
    EndUpdate();
    Changed();
  });
  for (const QString key : kKeys) {
    bool isNumber = false;
    // A missing key or text that is no number leaves isNumber false, and the property then keeps
    // its present value.
    const qlonglong value = ini.value(section + '/' + key).toLongLong(&isNumber);
    // The try block is inside the loop so that a refused value costs only its own property and the
    // later keys are still read.
    try {
      if (isNumber) PropertyOfKey(*this, key).SetOrdinal(value);
    } catch (const EConvertError&) {
      // Out of range: the property stays as it is.
    }
  }
  // Without a stored picture the fill keeps the one it has.
  if (picture) FPicture.LoadFromBytes(*picture);
  if (backGroundPicture) FBackGroundPicture.LoadFromBytes(*backGroundPicture);
}

void TGDIPFill::SaveToClipBoard() {
  TSaver saver;
  saver.SetSaveObject(this);
  const TComponentNode node{TSaver::staticMetaObject.className(), {}, WriteProperties(saver), {}, {}};
  auto data = std::make_unique<QMimeData>();
  data->setData(kClipboardFormat, WriteBinary(node));
  // The clipboard takes ownership of the data, hence release().
  QGuiApplication::clipboard()->setMimeData(data.release());
}

void TGDIPFill::LoadFromClipBoard() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasFormat(kClipboardFormat)) return;
  const TPropertyList entries = ReadBinary(data->data(kClipboardFormat)).Properties;
  // Read into a copy, so that a bad entry leaves the fill as it was. The stream leaves out the values at their
  // declared defaults, which must replace the fill's own.
  TGDIPFill copy;
  // Starting from the fill's own state means that whatever the reading below does not touch comes
  // back unchanged with the final Assign.
  copy.Assign(this);
  TSaver saver;
  saver.SetSaveObject(&copy);
  ReadPropertiesInFull(saver, entries);
  // An empty picture is left out as well.
  for (TKeyedPicture* picture : {&copy.Picture(), &copy.BackGroundPicture()}) {
    // Paths start at the saver, whose SaveObject is the fill, as in "SaveObject.Picture.Data".
    const QString path =
        QString("SaveObject.%1.Data").arg(picture == &copy.Picture() ? "Picture" : "BackGroundPicture");
    // The copy began with the fill's pictures, so without this step pasting a fill that has no
    // picture would keep the old one.
    if (std::ranges::none_of(entries,
                             [&](const TPropertyEntry& e) { return !e.Path.compare(path, Qt::CaseInsensitive); }))
      picture->Assign(static_cast<const QObject*>(nullptr));
  }
  Assign(&copy);
}
