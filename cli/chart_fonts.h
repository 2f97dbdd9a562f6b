#pragma once

namespace termiva::cli {

// Gives fontconfig, before Qt starts, a configuration that holds the
// windows' own face alone (regular, and bold for the report's headings), rendered with the settings a Debian desktop
// gives it (slight hinting, grey antialiasing). Reading the machine's whole
// configuration and listing all its fonts took a third of a chart export's
// own time; a picture needs one face, and the same picture on every
// machine. False, with nothing changed, when the face is not installed
// where the package puts it or the user has named a configuration of
// their own (FONTCONFIG_FILE): the machine's configuration is read then.
bool useTheWindowFaceAlone();

}  // namespace termiva::cli
