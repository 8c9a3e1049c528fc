// The XML encoding of the property tree; docs/forms.md describes it.
#include <QSet>
#include <QStringTokenizer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <future>
#include <map>
#include <mutex>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Streaming.h"

namespace {

// Bounds the recursion both of reading and of expanding. A fragment that includes itself is
// stopped by it, since each round goes deeper.
constexpr int kMaxDepth = 64;
constexpr int kMaxElements = 100000;

using Attributes = std::vector<std::pair<QString, QString>>;

[[noreturn]] void Fail(const TPlace& place, const QString& message) {
  throw EReadError(place.ToString() + ": " + message);
}

struct Element {
  QString name;
  Attributes attributes;
  std::vector<Element> children;
  TPlace place;
};

// Expects the reader on a start tag and leaves it on the matching end tag, so the caller's loop
// goes on with the next sibling. Text between the elements is skipped.
Element ReadElement(QXmlStreamReader& xml, const QString& file, int depth) {
  Element element{xml.name().toString(), {}, {}, {file, xml.lineNumber()}};
  if (depth > kMaxDepth) Fail(element.place, "nested too deeply");
  for (const QXmlStreamAttribute& attribute : xml.attributes())
    element.attributes.emplace_back(attribute.name().toString(), attribute.value().toString());
  while (xml.readNextStartElement()) element.children.push_back(ReadElement(xml, file, depth + 1));
  return element;
}

Element Parse(const QByteArray& text, const QString& file) {
  QXmlStreamReader xml(text);
  Element root;
  // readNextStartElement answers false for an error as well as for an end. Reading on to the end
  // brings up what is wrong after the root too, and hasError then settles both cases.
  if (xml.readNextStartElement()) root = ReadElement(xml, file, 0);
  while (!xml.atEnd()) xml.readNext();
  if (xml.hasError()) Fail({file, xml.lineNumber()}, xml.errorString());
  return root;
}

Element ParseResource(const QString& name, const TPlace& from) {
  try {
    return Parse(ReadFile(":/forms/" + name), "forms/" + name);
  } catch (const EFileError& error) {
    Fail(from, error.Message());
  }
}

/// The variables in force; a later one hides an earlier one of the same name.
struct Variables : Attributes {
  const QString* Find(QStringView name) const {
    for (auto entry = rbegin(); entry != rend(); ++entry)
      if (entry->first == name) return &entry->second;
    return nullptr;
  }
};

/// Integer arithmetic with + - * / % and brackets.
class Expression {
 public:
  Expression(QStringView text, const Variables& variables) : rest(text), variables(variables) {}

  // Sum calls Product and Product calls Factor, which gives the precedence: in 2+3*4 Sum takes 2,
  // then a product of 12, and answers 14. Text left over, as in "2 3", is an error.
  int Evaluate() {
    const int value = Sum();
    if (!rest.trimmed().isEmpty()) throw EConvertError("unexpected " + rest.toString());
    return value;
  }

 private:
  static int Checked(qint64 value) {
    if (!std::in_range<int>(value)) throw EConvertError("overflow");
    return static_cast<int>(value);
  }

  // Drops leading spaces even when the symbol is not there, which Factor relies on before it reads
  // a word.
  bool Take(char symbol) {
    rest = rest.trimmed();
    if (!rest.startsWith(QLatin1Char(symbol))) return false;
    rest = rest.mid(1);
    return true;
  }

  int Sum() {
    // The running total has 64 bits and is checked only at the end, so 2147483647+1-1 is accepted.
    // At most 1000 factors of int size cannot overflow it.
    for (qint64 value = Product();;) {
      if (Take('+'))
        value += Product();
      else if (Take('-'))
        value -= Product();
      else
        return Checked(value);
    }
  }

  int Product() {
    // Here the check follows each multiplication, as a chain of them could outgrow 64 bits:
    // 65536*65536/65536 fails with an overflow. Division truncates towards zero, so -7/2 gives -3.
    for (qint64 value = Factor();;) {
      if (Take('*'))
        value = Checked(value * Factor());
      else if (Take('/'))
        value /= Divisor();
      else if (Take('%'))
        value %= Divisor();
      else
        return Checked(value);
    }
  }

  int Divisor() {
    const int value = Factor();
    if (value == 0) throw EConvertError("division by zero");
    return value;
  }

  int Factor() {
    // Each minus and bracket calls Factor again, so the count bounds the recursion as well as the
    // length.
    if (++factors > 1000) throw EConvertError("too long");
    if (Take('-')) return Checked(-qint64{Factor()});
    if (Take('(')) {
      const int value = Sum();
      if (!Take(')')) throw EConvertError("missing )");
      return value;
    }
    qsizetype length = 0;
    while (length < rest.size() && rest[length].isLetterOrNumber()) ++length;
    const QStringView word = rest.left(length);
    rest = rest.mid(length);
    const QString* variable = variables.Find(word);
    bool ok = false;
    // A variable's text must itself be an integer; it is not evaluated as an expression. An empty
    // word, as after the + in "2+", fails here too.
    const int value = (variable ? QStringView(*variable) : word).toInt(&ok);
    if (!ok) throw EConvertError(QString("\"%1\" is not a number").arg(word));
    return value;
  }

  QStringView rest;
  const Variables& variables;
  int factors = 0;
};

/// Turns elements into a component tree, expanding everything that stands for something else.
class Expander {
 public:
  TComponentNode Root(const Element& root) {
    // Parsed once for the process; the initialization of a static is thread-safe, which matters as
    // forms are expanded on several threads. It is expanded anew for each form, before the form's
    // own elements, so that they know the styles it defines.
    static const Element& shared = *new Element(ParseResource("styles.xml", root.place));
    TComponentNode top;
    Children(shared, top, 0);
    Expand(root, top, 0);
    if (top.Children.size() != 1) Fail(root.place, "one root component expected");
    return std::move(top.Children.front());
  }

 private:
  // With index 2, "{{x} {index+1}" becomes "{x} 3": the doubled brace yields a plain one, and a }
  // outside an expression stays as it is.
  QString Substitute(const QString& text, const TPlace& place) const {
    QString result;
    qsizetype from = 0;
    for (qsizetype open; (open = text.indexOf('{', from)) >= 0;) {
      result += QStringView(text).sliced(from, open - from);
      if (QStringView(text).sliced(open).startsWith(u"{{")) {
        result += '{';
        from = open + 2;
        continue;
      }
      const qsizetype close = text.indexOf('}', open);
      if (close < 0) Fail(place, "missing } in " + text);
      const QStringView inside = QStringView(text).sliced(open + 1, close - open - 1);
      try {
        // A variable named by the whole text between the braces is inserted as text and need not
        // be a number; anything else is computed.
        const QString* variable = variables.Find(inside);
        result += variable ? *variable : QString::number(Expression(inside, variables).Evaluate());
      } catch (const EConvertError& error) {
        Fail(place, QString("{%1}: %2").arg(inside, error.Message()));
      }
      from = close + 1;
    }
    return from == 0 ? text : result.append(QStringView(text).sliced(from));
  }

  std::optional<QString> Optional(const Element& element, QStringView name) const {
    for (const auto& [key, value] : element.attributes)
      if (key == name) return Substitute(value, element.place);
    return std::nullopt;
  }

  QString Required(const Element& element, QStringView name) const {
    const auto value = Optional(element, name);
    if (!value) Fail(element.place, QString("%1 needs the attribute %2").arg(element.name, name));
    return *value;
  }

  /// Expands the children of `element`; the variables from index `scope` on end with them.
  void Children(const Element& element, TComponentNode& node, int depth, std::optional<std::size_t> scope = {}) {
    for (const Element& child : element.children) Expand(child, node, depth + 1);
    if (scope) variables.resize(*scope);
  }

  // Components are appended to node; elements such as Repeat, Let and If add none of their own and
  // expand their children into the same node.
  void Expand(const Element& element, TComponentNode& node, int depth) {
    if (depth > kMaxDepth) Fail(element.place, "nested too deeply");
    Count(element);
    if (element.name == u"Repeat") {
      Repeat(element, node, depth);
    } else if (element.name == u"Let" || element.name == u"Include") {
      const Element& body = element.name == u"Let" ? element : Fragment(Required(element, u"file"), element.place);
      const std::size_t scope = variables.size();
      // Added one at a time, so a later attribute can use an earlier one: a="2" b="{a*3}" makes b
      // 6. For an Include they become the fragment's parameters.
      for (const auto& [name, value] : element.attributes)
        variables.emplace_back(name, Substitute(value, element.place));
      Children(body, node, depth, scope);
    } else if (element.name == u"If") {
      const QString test = Required(element, u"test");
      const auto other = Optional(element, u"not");
      // Texts are compared, not numbers, so "01" differs from "1". Where the attribute "not" is
      // given it decides alone, and "is" is not looked at.
      if (other ? test != *other : test == Required(element, u"is")) Children(element, node, depth);
    } else if (element.name == u"Style") {
      TComponentNode style;
      Properties(element, style, u"name");
      // The properties are stored already substituted and with the styles they name copied in, so
      // a style must come after those it builds on. A second one of the same name replaces the
      // first whole.
      styles[Required(element, u"name")] = std::move(style.Properties);
    } else if (element.name == u"Collection") {
      Collection(element, node, depth);
    } else {
      TComponentNode child{element.name, {}, {}, {}, element.place};
      // An Item keeps Name among its properties, while for a component it is left out there and
      // becomes the node's name.
      Properties(element, child, element.name == u"Item" ? u"" : u"Name");
      child.Name = Optional(element, u"Name").value_or(QString());
      Children(element, child, depth);
      node.Children.push_back(std::move(child));
    }
  }

  void Count(const Element& element) {
    if (++expanded > kMaxElements) Fail(element.place, "too many elements");
  }

  void Repeat(const Element& element, TComponentNode& node, int depth) {
    const auto stamp = [&](const Attributes& values) {
      // Counting each round also ends a Repeat that has a huge count and no children.
      Count(element);
      const std::size_t scope = variables.size();
      variables.insert(variables.end(), values.begin(), values.end());
      Children(element, node, depth, scope);
    };
    if (const auto over = Optional(element, u"over")) {
      if (*over != u"inputs" && *over != u"outputs" && *over != u"channels")
        Fail(element.place, "cannot repeat over " + *over);
      // Inputs are channels 0 to 7 and outputs 8 to 15. Channel 2 gets index 2, letter C and
      // suffix InC; channel 10 gets index 2, letter 3 and suffix Out3.
      for (int channel = *over == u"outputs" ? 8 : 0; channel < (*over == u"inputs" ? 8 : 16); ++channel) {
        const int index = channel % 8;
        const QString side = channel < 8 ? "In" : "Out", letter = QChar((channel < 8 ? 'A' : '1') + index);
        stamp({{"channel", QString::number(channel)},
               {"index", QString::number(index)},
               {"number", QString::number(index + 1)},
               {"letter", letter},
               {"side", side},
               {"suffix", side + letter}});
      }
    } else if (const auto values = Optional(element, u"values")) {
      const QString name = Required(element, u"var");
      int index = 0;
      for (const QString& value : values->split('|'))
        stamp({{name, value}, {name + "Index", QString::number(index++)}});
    } else {
      const QString name = Required(element, u"var");
      bool ok = false;
      // A zero or negative count gives no round. The text must be a number after substitution, so
      // "{2+1}" is accepted and "2+1" is not.
      const int count = Required(element, u"count").toInt(&ok);
      if (!ok) Fail(element.place, "count is not a number");
      for (int i = 0; i < count; ++i) stamp({{name, QString::number(i)}});
    }
  }

  void Collection(const Element& element, TComponentNode& node, int depth) {
    // The children are expanded into a holder first, so that Repeat, If and Include can yield
    // items. A collection within an item lands in the item's properties, not its children, so it
    // passes the check.
    TComponentNode holder;
    Children(element, holder, depth);
    std::vector<TPropertyList> items;
    for (TComponentNode& item : holder.Children) {
      if (item.ClassName != u"Item" || !item.Children.empty()) Fail(item.Place, "a collection holds only items");
      items.push_back(std::move(item.Properties));
    }
    node.Properties.push_back({Required(element, u"name"), TValue::Collection(std::move(items)), element.place});
  }

  void Properties(const Element& element, TComponentNode& node, QStringView except) const {
    TPropertyList& entries = node.Properties;
    std::vector<const TPropertyList*> chosen;
    std::size_t count = entries.size() + element.attributes.size();
    const QString styleNames = Optional(element, u"style").value_or(QString());
    for (const QStringView name : QStringTokenizer(styleNames, u' ', Qt::SkipEmptyParts)) {
      const auto style = styles.find(name);
      if (style == styles.end()) Fail(element.place, "unknown style " + name.toString());
      count += chosen.emplace_back(&style->second)->size();
    }
    // Styles make most of the entries of a stamped control, so the list grows once.
    entries.reserve(count);
    // Styles go in first, in the order named, and the element's own attributes after them, because
    // the later of two entries for one property settles it.
    for (const TPropertyList* style : chosen) entries.insert(entries.end(), style->begin(), style->end());
    for (const auto& [name, raw] : element.attributes) {
      if (name == u"style" || name == except) continue;
      const QString value = Substitute(raw, element.place);
      if (name != u"bounds") {
        entries.push_back({name, TValue::Text(value), element.place});
        continue;
      }
      static const QString kSides[] = {"Left", "Top", "Width", "Height"};
      // "10 20 100 25" becomes Left 10, Top 20, Width 100 and Height 25.
      const QStringList numbers = value.split(' ', Qt::SkipEmptyParts);
      if (numbers.size() != 4) Fail(element.place, "bounds needs four numbers");
      for (int i = 0; i < 4; ++i) entries.push_back({kSides[i], TValue::Text(numbers[i]), element.place});
    }
  }

  const Element& Fragment(const QString& file, const TPlace& from) {
    // Parsed once per expander but expanded at each Include with the variables then in force. A
    // map does not move its entries, so the reference holds while inner includes add more.
    auto found = fragments.find(file);
    if (found == fragments.end()) found = fragments.emplace(file, ParseResource(file, from)).first;
    if (found->second.name != u"Fragment") Fail(found->second.place, "an included file's root must be Fragment");
    return found->second;
  }

  Variables variables;
  std::map<QString, TPropertyList, std::less<>> styles;
  std::map<QString, Element> fragments;
  int expanded = 0;
};

}  // namespace

namespace {

TComponentNode ExpandFormResource(const QString& name) {
  return Expander().Root(ParseResource(name, {"forms/" + name, 0}));
}

/// Forms being read on threads of their own, each taken by the next ReadFormResource of its name.
struct FormsReadAhead {
  std::mutex lock;
  std::map<QString, std::future<TComponentNode>> forms;
};

// Never destroyed, so that the program's end need not wait for a form that nothing took.
FormsReadAhead& ReadAhead() {
  static auto& ahead = *new FormsReadAhead;
  return ahead;
}

}  // namespace

void ReadFormResourceAhead(const QString& name) {
  FormsReadAhead& ahead = ReadAhead();
  const std::lock_guard guard(ahead.lock);
  // If the reading fails, its exception waits in the future and is thrown by the ReadFormResource
  // that takes it.
  if (!ahead.forms.contains(name)) ahead.forms.emplace(name, std::async(std::launch::async, ExpandFormResource, name));
}

TComponentNode ReadFormResource(const QString& name) {
  std::future<TComponentNode> read;
  {
    FormsReadAhead& ahead = ReadAhead();
    const std::lock_guard guard(ahead.lock);
    if (const auto found = ahead.forms.find(name); found != ahead.forms.end()) {
      // Moved out under the lock and waited for after its release, so that a slow form does not
      // hold up the reading of others. Once it is taken, the next read of that name expands the
      // resource afresh.
      read = std::move(found->second);
      ahead.forms.erase(found);
    }
  }
  return read.valid() ? read.get() : ExpandFormResource(name);
}

TComponentNode ReadFormXml(const QByteArray& xml, const QString& fileName) {
  return Expander().Root(Parse(xml, fileName));
}

namespace {

/// The attribute text that reads back as the value; braces are doubled, as they would stand for variables.
QString AttributeText(const TValue& value) {
  switch (value.GetKind()) {
    case TValue::Kind::Integer:
      return QString::number(value.AsInteger());
    case TValue::Kind::Float:
      return QString::number(value.AsFloat(), 'g', 17);
    case TValue::Kind::Boolean:
      return value.AsBoolean() ? "true" : "false";
    case TValue::Kind::Binary:
      return "data:" + QString::fromLatin1(value.AsBinary().toBase64());
    case TValue::Kind::Set:
      return value.AsSet().join(',');
    case TValue::Kind::List: {
      QStringList parts;
      for (const TValue& part : value.AsList()) parts.append(AttributeText(part));
      return parts.join('|');
    }
    case TValue::Kind::Collection:
      throw EException("A collection has no attribute text");
    default:
      // Only the opening brace is doubled, since Substitute leaves a lone } as it is: "{a}" is
      // written "{{a}" and reads back as "{a}".
      return QString(value.AsString()).replace('{', "{{");
  }
}

void WriteItems(QXmlStreamWriter& xml, const TPropertyList& properties);

void WriteAttributes(QXmlStreamWriter& xml, const TPropertyList& properties) {
  // An element has each attribute once. A value given twice is written in its last place, where reading it settles it.
  QSet<QString> later;
  std::vector<const TPropertyEntry*> attributes;
  // Going from the back, a=1 b=2 a=3 keeps a=3, then b=2, and skips a=1; inserting at the front
  // gives b=2 a=3.
  for (auto entry = properties.rbegin(); entry != properties.rend(); ++entry)
    if (entry->Value.GetKind() != TValue::Kind::Collection && !later.contains(entry->Path)) {
      later.insert(entry->Path);
      attributes.insert(attributes.begin(), &*entry);
    }
  for (const TPropertyEntry* entry : attributes) xml.writeAttribute(entry->Path, AttributeText(entry->Value));
  // Comes after the attributes because a start tag takes no more of them once a child element has
  // begun.
  WriteItems(xml, properties);
}

void WriteItems(QXmlStreamWriter& xml, const TPropertyList& properties) {
  for (const TPropertyEntry& entry : properties) {
    if (entry.Value.GetKind() != TValue::Kind::Collection) continue;
    xml.writeStartElement("Collection");
    xml.writeAttribute("name", entry.Path);
    for (const TPropertyList& item : entry.Value.AsCollection()) {
      xml.writeStartElement("Item");
      WriteAttributes(xml, item);
      xml.writeEndElement();
    }
    xml.writeEndElement();
  }
}

void WriteElement(QXmlStreamWriter& xml, const TComponentNode& node) {
  xml.writeStartElement(node.ClassName);
  if (!node.Name.isEmpty()) xml.writeAttribute("Name", node.Name);
  WriteAttributes(xml, node.Properties);
  for (const TComponentNode& child : node.Children) WriteElement(xml, child);
  xml.writeEndElement();
}

}  // namespace

// Writes the tree as expanded: styles, repeats and variables appear as the plain properties they
// produced. Formatting adds only white space between elements, which ReadElement skips.
QByteArray WriteFormXml(const TComponentNode& node) {
  QByteArray text;
  QXmlStreamWriter xml(&text);
  xml.setAutoFormatting(true);
  WriteElement(xml, node);
  return text;
}
