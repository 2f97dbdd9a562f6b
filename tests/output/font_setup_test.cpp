// The desktop program's fontconfig configuration, in a process of its own:
// it must be given before Qt reads fontconfig, as the program gives it.
//
//   font_setup_test machine   the machine's fonts without its rule files
//   font_setup_test user      FONTCONFIG_FILE set: the user's file is read

#include "output/fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>

namespace {

int failures = 0;

void check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "FAIL: %s\n", what);
        ++failures;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool user = argc > 1 && std::strcmp(argv[1], "user") == 0;
    const bool given = termiva::output::useTheMachinesFontsWithoutItsRules();
    check(given != user, user ? "a configuration named by FONTCONFIG_FILE is kept" : "the configuration is given");

    QGuiApplication app(argc, argv);
    // The windows' face is found under its own name, drawn as designed.
    const QFont face(QStringLiteral("Liberation Sans"), 8);
    check(QFontInfo(face).family() == QStringLiteral("Liberation Sans"), "Liberation Sans is found");
    // The machine's other fonts stay within reach, for text beyond the
    // face's letters (a caption in another script, a file's name).
    const QStringList families = QFontDatabase::families();
    check(families.size() > 2, "the machine's other fonts are listed");
    check(families.contains(QStringLiteral("DejaVu Sans")), "DejaVu Sans is listed");
    if (!user) {
        // Rendered with slight hinting and grey antialiasing, as a Debian
        // desktop renders it.
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        int hintStyle = -1;
        FcBool antialias = FcFalse;
        check(match && FcPatternGetInteger(match, FC_HINT_STYLE, 0, &hintStyle) == FcResultMatch &&
                  hintStyle == FC_HINT_SLIGHT,
              "slight hinting");
        check(match && FcPatternGetBool(match, FC_ANTIALIAS, 0, &antialias) == FcResultMatch && antialias,
              "antialiasing");
        if (match)
            FcPatternDestroy(match);
        FcPatternDestroy(pattern);
    }
    return failures == 0 ? 0 : 1;
}
