#include "chart_fonts.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <string>

namespace termiva::cli {
namespace {

// The rules of Debian's default configuration that decide how this face is
// drawn; with them the picture is the one the machine's configuration gives.
constexpr char renderingRules[] = R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcddefault</const></edit>
  </match>
</fontconfig>
)";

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

}  // namespace termiva::cli
