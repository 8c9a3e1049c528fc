// Building components from a property tree and back, and the tree's two encodings.
#pragma once

#include <QByteArray>

#include "platform/Handlers.h"
#include "platform/PropertyTree.h"

/// Reads a file under resources/forms, with its includes, repeats and styles expanded (see docs/forms.md).
/// Throws EReadError with file and line.
TComponentNode ReadFormResource(const QString& name);
/// Starts reading that file on a thread of its own, for a window that will be built soon: the next ReadFormResource
/// of the name waits for that result, or for its error, instead of reading the file again.
void ReadFormResourceAhead(const QString& name);
/// The same for XML text; `fileName` appears in error messages.
TComponentNode ReadFormXml(const QByteArray& xml, const QString& fileName);

/// The XML text of a tree, which ReadFormXml reads back as it was. Bytes are written inline as "data:" and base64.
QByteArray WriteFormXml(const TComponentNode& node);

/// The tagged binary stream, which begins "TPF0". Reading throws EReadError with the offset.
QByteArray WriteBinary(const TComponentNode& node);
TComponentNode ReadBinary(const QByteArray& stream);
/// A bare property list with its closing 0, as it stands inside a component or a collection item.
QByteArray WriteBinary(const TPropertyList& properties);

/// The classes that forms can name, in alphabetical order.
QStringList RegisteredClassNames();

/// Gives `root` the node's name and properties and creates its children, then calls Loaded() on each. On failure it
/// throws EReadError naming the place, and the children made so far are gone.
TEventBindings LoadComponent(QObject& root, const TComponentNode& node);
/// The tree of `root` and its named children of registered classes. Events are not part of it.
TComponentNode SaveComponent(QObject& root);
