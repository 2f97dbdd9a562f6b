#pragma once

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace termiva::output {

// The one way the program writes a file: whole or not at all.
//
// `write` puts the whole content into the device it is given and returns
// false when it cannot. Nothing is on the disk until it has succeeded; then
// a regular file (or a new one) is written beside the target, checked at
// every write and at its sync to the disk, and put in the target's place
// by renaming, so a reader sees the old file or the new one and never a
// part. The file beside it has no name where the file system allows it
// (a new file is then linked straight into place) and a short one
// (".termiva-XXXXXX.tmp") elsewhere, so that a target's name of any length
// the system takes can be replaced; one that a killed save left behind is
// removed at the next save into that folder. A symbolic link is written
// through as the shell does: the file it points to gets the content and
// the link stays. A character device or a named pipe is written into, as a
// shell redirection would, and never replaced; a pipe that nobody reads is
// refused rather than waited on, and one whose reader takes nothing for
// 5 seconds is given up. Any other kind of target (a folder, a block
// device, a socket) is refused.
//
// Returns nothing on success, or one Czech line naming the target and the
// real cause (a full disk, a read-only disk, a missing folder, not a
// regular file…). After a failure the target is as it was: the old file
// when there was one, no file when there was none, and nothing beside it.
std::optional<QString> saveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

// The same, with `beforeReplace` called once the new content is complete
// on the disk and the target still shows the old: its problem, if it
// returns one, stops the save with nothing changed and is passed on as it
// is. A device or a pipe cannot take back what it was sent: there it is
// called once every byte has gone out, and only then.
std::optional<QString> saveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write,
                                     const std::function<std::optional<QString>()>& beforeReplace);

}  // namespace termiva::output
