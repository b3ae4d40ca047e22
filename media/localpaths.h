#pragma once

#include <QStringList>
#include <QVariant>

// The local paths of whatever the user interface passed for a set of files: a URL, a text, a list
// of URLs, a list of values or a script array (read through "length" and its elements), flattened
// in order. A local-file URL gives its local path, any other value its text; empty entries go.
// Below the show controller and the audio service, which both take files from the UI.
namespace LocalPaths {

QStringList of(const QVariant &files);

} // namespace LocalPaths
