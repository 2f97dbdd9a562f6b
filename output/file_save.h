#pragma once

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace termiva::output {

// The one way the program writes a file: whole or not at all, through the
// core's writer (core/file_write.h), which tells what a reader sees and
// what is left after a failure.
//
// `write` puts the whole content into the device it is given and returns
// false when it cannot. The kind of target is looked at first, and nothing
// is on the disk until `write` has succeeded.
//
// Returns nothing on success, or one Czech line naming the target and the
// real cause.
std::optional<QString> saveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

// The same, with `beforeReplace` called once the new content is complete
// on the disk and the target still shows the old: its problem, if it
// returns one, stops the save with nothing changed and is passed on as it
// is. A device or a pipe cannot take back what it was sent: there it is
// called once every byte has gone out, and only then.
std::optional<QString> saveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write,
                                     const std::function<std::optional<QString>()>& beforeReplace);

}  // namespace termiva::output
