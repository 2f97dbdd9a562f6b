#include "output/fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <string>

namespace termiva::output {
namespace {

// The rules of Debian's default configuration that decide how this face is
// drawn; with them the picture is the one the machine's configuration gives.
#define TERMIVA_RENDERING_RULES \
    "  <match target=\"font\">\n" \
    "    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n" \
    "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n" \
    "    <edit name=\"lcdfilter\" mode=\"assign\"><const>lcddefault</const></edit>\n" \
    "  </match>\n"

constexpr char renderingRules[] = "<?xml version=\"1.0\"?>\n<fontconfig>\n" TERMIVA_RENDERING_RULES "</fontconfig>\n";

// The folders and caches of Debian's fonts.conf, the user's own file last so
// that its rules win, as they do after the system's.
constexpr char machineFonts[] = "<?xml version=\"1.0\"?>\n<fontconfig>\n"
                                "  <dir>/usr/share/fonts</dir>\n"
                                "  <dir>/usr/local/share/fonts</dir>\n"
                                "  <dir prefix=\"xdg\">fonts</dir>\n"
                                "  <dir>~/.fonts</dir>\n"
                                "  <cachedir>/var/cache/fontconfig</cachedir>\n"
                                "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
                                TERMIVA_RENDERING_RULES
                                "  <include ignore_missing=\"yes\" prefix=\"xdg\">fontconfig/fonts.conf</include>\n"
                                "</fontconfig>\n";
#undef TERMIVA_RENDERING_RULES

// Liberation Sans from fonts-liberation2, a dependency of the package, or
// from the older fonts-liberation: the regular face, and the bold one the
// report's headings use.
constexpr const char* faceDirs[] = {
    "/usr/share/fonts/truetype/liberation2/",
    "/usr/share/fonts/truetype/liberation/",
};

bool addFace(FcConfig* config, const std::string& file)
{
    return FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()));
}

}  // namespace

bool useTheWindowFaceAlone()
{
    if (std::getenv("FONTCONFIG_FILE"))
        return false;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    bool face = false;
    for (const char* dir : faceDirs) {
        if (face)
            break;
        face = addFace(config, std::string(dir) + "LiberationSans-Regular.ttf");
        if (face)
            addFace(config, std::string(dir) + "LiberationSans-Bold.ttf");
    }
    if (!face || !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(renderingRules), FcTrue) ||
        !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return true;
}

bool useTheMachinesFontsWithoutItsRules()
{
    if (std::getenv("FONTCONFIG_FILE"))
        return false;
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    // "~" in a folder's name stands for the home folder only when allowed.
    FcConfigEnableHome(FcTrue);
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(machineFonts), FcTrue) ||
        !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return false;
    }
    FcConfigDestroy(config);  // the current configuration holds its own reference
    return true;
}

}  // namespace termiva::output
