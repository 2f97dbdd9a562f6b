#pragma once

// Fontconfig's configuration, given before Qt starts. Qt reads the machine's
// whole configuration otherwise: some forty rule files parsed at every start,
// the largest part of the windows' start-up beside the libraries' loading.
// Both configurations draw the windows' face with the settings a Debian
// desktop gives it (slight hinting, grey antialiasing). Each is false, with
// nothing changed, when the user has named a configuration of their own
// (FONTCONFIG_FILE), which is then read as always.
namespace termiva::output {

// The windows' own face alone (regular, and bold for the report's headings),
// for a picture or a report: the same on every machine, and one face to load
// instead of the machine's font list. Also false when the face is not
// installed where the package puts it.
bool useTheWindowFaceAlone();

// Every font of the machine and of the user (the system's and the user's
// font folders, through fontconfig's caches) and the user's own rules
// (~/.config/fontconfig/fonts.conf), but not the system's rule files: the
// windows name their faces (Liberation Sans, Liberation Serif) and need none
// of the aliases those rules give. Falls back to the machine's configuration
// when fontconfig refuses this one.
bool useTheMachinesFontsWithoutItsRules();

}  // namespace termiva::output
