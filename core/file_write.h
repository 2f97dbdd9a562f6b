#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace termiva {

// Something to do once a file's new content is complete beside its target
// and before it takes the target's place: a problem it returns stops the
// write with the target as it was, and is passed on as it is.
using BeforeReplace = std::function<std::optional<std::string>()>;

// The one way the programs write a file: whole or not at all. POSIX only,
// no toolkit, so that the calculator writes a design without one.
//
// A regular file (or a new one) is written beside the target, checked at
// every write and at its sync to the disk, and put in the target's place
// by renaming, so a reader sees the old file or the new one and never a
// part. The file beside it has no name where the file system allows it
// (a new file is then linked straight into place) and a short one
// (".termiva-XXXXXX.tmp") elsewhere, so that a target's name of any length
// the system takes can be replaced; one that a killed write left behind is
// removed at the next write into that folder. A symbolic link is written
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
//
// `beforeReplace` is called once the new content is complete on the disk
// and the target still shows the old. A device or a pipe cannot take back
// what it was sent: there it is called once every byte has gone out.
std::optional<std::string> writeFileWhole(const std::string& path, std::string_view bytes,
                                          const BeforeReplace& beforeReplace = {});

// What writeFileWhole refuses before it writes a byte: no name, a target
// that cannot be looked at, a folder, a socket or a block device. For a
// caller that makes its content only once the target may take it.
std::optional<std::string> fileTargetProblem(const std::string& path);

}  // namespace termiva
