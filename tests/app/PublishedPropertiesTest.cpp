// Every published property of every class that forms can name survives both encodings with a value of its own.
#include "platform/Properties.h"
#include "platform/Streaming.h"
#include "support/ui/Input.h"

namespace {

// Components that reference properties can name, one of each kind that some class refers to.
constexpr char kReferenced[] = R"(
  <TPopupMenu Name="refPopupMenu"/><TImageList Name="refImageList"/><TLabel Name="refLabel"/>
  <TUiFrameController Name="refFrameController"/><TUiRegIniFile Name="refRegIniFile"/>)";

/// Attribute texts for the property that differ from its value now, the likeliest to be taken first; none for a kind
/// that has no single value.
QStringList OtherValues(const TProperty& property, QObject& root) {
  const QVariant now = property.Get();
  switch (property.Kind()) {
    case TPropertyKind::Integer: {
      // Downwards stays inside most ranges; -1, which often means none, becomes the first.
      const std::int64_t value = property.Ordinal();
      return {QString::number(value > 0 ? value - 1 : value + 1), QString::number(value > 0 ? value + 1 : value + 2)};
    }
    case TPropertyKind::Boolean:
      return {property.Ordinal() ? "false" : "true"};
    case TPropertyKind::Color:
      return {property.Ordinal() == Rgb(0x12, 0x34, 0x56) ? "#654321" : "#123456"};
    case TPropertyKind::Enumeration: {
      // The last first, so that Align becomes alCustom, which leaves the bounds alone.
      QStringList names = property.Enumerators();
      names.removeAt(property.Ordinal());
      std::ranges::reverse(names);
      return names;
    }
    case TPropertyKind::Set: {
      QStringList members;
      const QStringList names = property.Enumerators();
      const std::int64_t bits = property.Ordinal() ^ 1;  // the first member goes in or out
      for (qsizetype i = 0; i < names.size(); ++i)
        if (bits >> i & 1) members.append(names[i]);
      return {members.join(',')};
    }
    case TPropertyKind::Float:
      return {QString::number(now.toDouble() + 0.5, 'g', 17), QString::number(now.toDouble() - 0.5, 'g', 17)};
    case TPropertyKind::String:
      return {now.toString() == "first" ? "second" : "first", "Qz"};
    case TPropertyKind::Strings:
      return {"first|second"};
    case TPropertyKind::Picture:
      return {"thumb-disabled.svg"};
    case TPropertyKind::Binary:
      return {"data:" + QString::fromLatin1(QByteArray("\x01\x02\xFF").toBase64())};
    case TPropertyKind::Reference: {
      const QMetaObject* type = now.metaType().metaObject();
      for (QObject* candidate : root.findChildren<QObject*>())
        if (candidate->objectName().startsWith("ref") && type && type->cast(candidate) != nullptr)
          return {candidate->objectName()};
      return {};
    }
    default:
      return {};
  }
}

struct Change {
  QString Path;
  QStringList Values;
};

/// Every writable stored property, in sub-objects and records too, with the values it could take instead.
void CollectChanges(const std::vector<TProperty>& properties, const QString& prefix, QObject& root,
                    std::vector<Change>& changes) {
  for (const TProperty& property : properties) {
    if (!property.IsStored()) continue;
    const QString path = prefix + property.Name();
    if (property.Kind() == TPropertyKind::Record || property.Kind() == TPropertyKind::Object) {
      CollectChanges(property.Members(), path + '.', root, changes);
    } else if (property.IsWritable()) {
      if (QStringList values = OtherValues(property, root); !values.isEmpty()) changes.push_back({path, values});
    }
  }
}

/// Every stored property's value as a stream holds it, by path, for comparing one object with another.
void Flatten(const std::vector<TProperty>& properties, const QString& prefix, QStringList& lines) {
  for (const TProperty& property : properties) {
    if (!property.IsStored()) continue;
    const QString path = prefix + property.Name();
    if (property.Kind() == TPropertyKind::Record || property.Kind() == TPropertyKind::Object) {
      Flatten(property.Members(), path + '.', lines);
      continue;
    }
    try {
      const TValue value = property.Value();
      const TPropertyList one{{path, value}};
      lines.append(path + " = " + QString::fromLatin1(WriteBinary(one).toHex()));
    } catch (const EException&) {
      // A kind without a single value, such as a collection's holder.
    }
  }
}

QStringList Values(QObject& component) {
  QStringList lines;
  Flatten(TProperty::Of(component), {}, lines);
  return lines;
}

QByteArray FormWith(const QString& className, const std::vector<std::pair<QString, QString>>& attributes) {
  // A splash screen that showed itself at every load would fade in and out a hundred times.
  std::map<QString, QString> quiet;
  if (className == "TSplashScreen") quiet["AutoShow"] = "false";
  QString text;
  for (const auto& [path, value] : attributes) {
    quiet.erase(path);
    text += QString(" %1=\"%2\"").arg(path, value.toHtmlEscaped());
  }
  for (const auto& [path, value] : quiet) text += QString(" %1=\"%2\"").arg(path, value);
  return QString("<TForm>%1<%2 Name=\"probe\"%3/></TForm>").arg(kReferenced, className, text).toUtf8();
}

QStringList ValueOf(QObject& component, const QString& path) {
  QStringList lines;
  if (const auto property = TProperty::Find(component, path)) Flatten({*property}, {}, lines);
  return lines;
}

/// Writes the form in both encodings, reads each back and compares the probe's stored properties one by one.
void ExpectRoundTrips(TForm& loaded) {
  const TComponentNode tree = SaveComponent(loaded);
  const std::pair<const char*, std::function<TComponentNode()>> encodings[] = {
      {"binary", [&] { return ReadBinary(WriteBinary(tree)); }},
      {"XML", [&] { return ReadFormXml(WriteFormXml(tree), "written.xml"); }},
  };
  for (const auto& [encoding, reread] : encodings) {
    SCOPED_TRACE(encoding);
    TForm copy;
    const QString error = ErrorOf([&] { LoadComponent(copy, reread()).Bind({}); });
    ASSERT_EQ(error, "(no exception)");
    const QStringList expected = Values(*loaded.FindComponent("probe")), actual = Values(*copy.FindComponent("probe"));
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i)
      EXPECT_EQ(actual.value(i), expected.value(i));
  }
}

TEST(PublishedProperties, EveryClassKeepsEveryPropertyThroughBothEncodings) {
  const QStringList classes = RegisteredClassNames();
  ASSERT_GT(classes.size(), 50);
  // A lambda, so that a class that fails ends only its own check.
  const auto check = [](const QString& className) {
    SCOPED_TRACE(className.toStdString());
    TForm fresh;
    LoadComponent(fresh, ReadFormXml(FormWith(className, {}), "fresh.xml")).Bind({});
    QObject& freshProbe = *fresh.FindComponent("probe");
    std::vector<Change> changes;
    CollectChanges(TProperty::Of(freshProbe), {}, fresh, changes);

    // Each property on its own takes a value other than its first one, and keeps it.
    std::vector<std::pair<QString, QString>> all;
    for (const auto& [path, values] : changes) {
      SCOPED_TRACE(path.toStdString());
      std::optional<QString> readable;  // the first value that the property reads without complaint
      bool taken = false;
      for (const QString& value : values) {
        TForm loaded;
        const QByteArray xml = FormWith(className, {{path, value}});
        if (ErrorOf([&] { LoadComponent(loaded, ReadFormXml(xml, "changed.xml")).Bind({}); }) != "(no exception)")
          continue;
        if (!readable) readable = value;
        const QStringList now = ValueOf(*loaded.FindComponent("probe"), path);
        // What follows another property is not stored.
        if (now.isEmpty()) break;
        if (now == ValueOf(freshProbe, path)) continue;
        taken = true;
        readable = value;
        ExpectRoundTrips(loaded);
        break;
      }
      if (readable) all.emplace_back(path, *readable);
      // Writing Version has no effect. A few others are fixed by their class, as an auto-sized width is, or need
      // another property first, as ItemIndex needs Items; the form of all of them together gives those their partners.
      if (!taken && path != "Version")
        RecordProperty((className + '.' + path).toStdString(), "takes no other value on its own");
    }

    // And all of them together.
    TForm loaded;
    const QString error =
        ErrorOf([&] { LoadComponent(loaded, ReadFormXml(FormWith(className, all), "changed.xml")).Bind({}); });
    ASSERT_EQ(error, "(no exception)");
    ExpectRoundTrips(loaded);
  };
  for (const QString& className : classes) check(className);
}

}  // namespace
