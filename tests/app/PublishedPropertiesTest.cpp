// Every published property of every class that forms can name survives both encodings with a value of its own.
#include "platform/Properties.h"
#include "platform/Streaming.h"
#include "support/ui/Input.h"

namespace {

// Components that reference properties can name, one of each kind that some class refers to.
constexpr char kReferenced[] = R"(
  <TPopupMenu Name="refPopupMenu"/><TImageList Name="refImageList"/><TLabel Name="refLabel"/>
  <TUiFrameController Name="refFrameController"/><TUiRegIniFile Name="refRegIniFile"/>)";

/// An attribute text for the property that differs from its value now, or nothing for a kind that has none.
std::optional<QString> OtherValue(const TProperty& property, QObject& root) {
  const QVariant now = property.Get();
  switch (property.Kind()) {
    case TPropertyKind::Integer:
      return QString::number(property.Ordinal() + 3);
    case TPropertyKind::Boolean:
      return property.Ordinal() ? "false" : "true";
    case TPropertyKind::Color:
      return property.Ordinal() == Rgb(0x12, 0x34, 0x56) ? "#654321" : "#123456";
    case TPropertyKind::Enumeration: {
      const QStringList names = property.Enumerators();
      return names.value((property.Ordinal() + 1) % names.size());
    }
    case TPropertyKind::Set: {
      QStringList members;
      const QStringList names = property.Enumerators();
      const std::int64_t bits = property.Ordinal() ^ 1;  // the first member goes in or out
      for (qsizetype i = 0; i < names.size(); ++i)
        if (bits >> i & 1) members.append(names[i]);
      return members.join(',');
    }
    case TPropertyKind::Float:
      return QString::number(now.toDouble() + 0.5, 'g', 17);
    case TPropertyKind::String:
      return now.toString() == "Qz" ? "Zq" : "Qz";
    case TPropertyKind::Strings:
      return "first|second";
    case TPropertyKind::Picture:
      return "thumb-disabled.svg";
    case TPropertyKind::Binary:
      return "data:" + QString::fromLatin1(QByteArray("\x01\x02\xFF").toBase64());
    case TPropertyKind::Reference: {
      const QMetaObject* type = now.metaType().metaObject();
      for (QObject* candidate : root.findChildren<QObject*>())
        if (candidate->objectName().startsWith("ref") && type && type->cast(candidate) != nullptr)
          return candidate->objectName();
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

/// Attributes that give each writable stored property, in sub-objects and records too, a value of its own.
void CollectChanges(const std::vector<TProperty>& properties, const QString& prefix, QObject& root,
                    std::vector<std::pair<QString, QString>>& changes) {
  for (const TProperty& property : properties) {
    if (!property.IsStored()) continue;
    const QString path = prefix + property.Name();
    if (property.Kind() == TPropertyKind::Record || property.Kind() == TPropertyKind::Object) {
      CollectChanges(property.Members(), path + '.', root, changes);
    } else if (property.IsWritable()) {
      if (const auto value = OtherValue(property, root)) changes.emplace_back(path, *value);
    }
  }
}

/// Every property's value as a stream holds it, by path, for comparing one object with another.
void Flatten(const std::vector<TProperty>& properties, const QString& prefix, QStringList& lines) {
  for (const TProperty& property : properties) {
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

QByteArray FormWith(const QString& className, const std::vector<std::pair<QString, QString>>& changes) {
  QString attributes;
  for (const auto& [path, value] : changes) attributes += QString(" %1=\"%2\"").arg(path, value.toHtmlEscaped());
  return QString("<TForm>%1<%2 Name=\"probe\"%3/></TForm>").arg(kReferenced, className, attributes).toUtf8();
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
    std::vector<std::pair<QString, QString>> changes;
    CollectChanges(TProperty::Of(freshProbe), {}, fresh, changes);

    TForm loaded;
    const QString error =
        ErrorOf([&] { LoadComponent(loaded, ReadFormXml(FormWith(className, changes), "changed.xml")).Bind({}); });
    ASSERT_EQ(error, "(no exception)");
    QObject& probe = *loaded.FindComponent("probe");

    // Each property now holds a value of its own, or follows another one and so is not stored.
    QStringList unchanged;
    for (const auto& [path, value] : changes) {
      const auto before = TProperty::Find(freshProbe, path), after = TProperty::Find(probe, path);
      if (!after->IsStored()) continue;
      QStringList old, now;
      Flatten({*before}, {}, old);
      Flatten({*after}, {}, now);
      if (old == now) unchanged.append(path);
    }
    EXPECT_EQ(unchanged.join(", "), "");

    const TComponentNode tree = SaveComponent(loaded);
    const std::pair<const char*, std::function<TComponentNode()>> encodings[] = {
        {"binary", [&] { return ReadBinary(WriteBinary(tree)); }},
        {"XML", [&] { return ReadFormXml(WriteFormXml(tree), "written.xml"); }},
    };
    for (const auto& [encoding, reread] : encodings) {
      SCOPED_TRACE(encoding);
      TForm copy;
      const QString copyError = ErrorOf([&] { LoadComponent(copy, reread()).Bind({}); });
      ASSERT_EQ(copyError, "(no exception)");
      const QStringList expected = Values(probe), actual = Values(*copy.FindComponent("probe"));
      for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i)
        EXPECT_EQ(actual.value(i), expected.value(i));
    }
  };
  for (const QString& className : classes) check(className);
}

}  // namespace
