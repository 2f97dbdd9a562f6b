#pragma once

#include "outcome.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace termiva {

// The bytes of a file the user named, "-" being standard input: at most
// `limit` bytes and one more, so that the caller can tell a file that is
// too long. Only a regular file or standard input is read. Anything else
// (a named pipe with nobody writing, a device, a folder) is refused at
// once: the file is opened without waiting, and its kind looked at before
// a byte is read. A problem is one Czech phrase without the file's name,
// naming the real cause ("soubor nelze otevřít: chybí oprávnění ke čtení");
// `content` says what the file should hold ("návrh", "rozpis").
Outcome<std::string> readInputFile(const std::string& path, std::size_t limit, std::string_view content);

}  // namespace termiva
