#pragma once

#include <string>

namespace termiva {

// What a failed system call's error number means, in the Czech words a
// user reads after "nelze zapsat:": the real cause (a full disk, a
// read-only disk, a missing folder…), never a generic failure. An error
// number without a Czech text of its own keeps the system's text.
std::string systemErrorText(int errorNumber);

}  // namespace termiva
