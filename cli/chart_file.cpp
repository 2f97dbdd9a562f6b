/*
 * Chooses a picture format from a file name, tests a target path and writes either a picture or a
 * design's text. Both writers run the same path test first, so a bad target is reported before the
 * drawing module is looked up or the text is written. The picture is drawn through a function
 * pointer fetched from that module, while the text goes straight to the whole-file writer. Nothing
 * is kept between calls.
 */
#include "cli/chart_file.h"

#include "cli/output_module.h"
#include "core/file_write.h"
#include "core/system_error_text.h"
#include "core/visible_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>

namespace termiva::cli {
namespace {

namespace fs = std::filesystem;

// A folder's or a file's name is cut late: its end tells which it is.
std::string quotedPath(const std::string& text)
{
    return quoted(text, 200);
}

Problem chartProblem(const std::string& message)
{
    return Problem{"--chart: " + message};
}

}  // namespace

std::optional<ChartFormat> chartFormatOf(std::string_view path)
{
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name. A
    // dot in a folder's name is not searched: "a.png/graf" has no extension.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    // A name that is all extension (".png") names no picture.
    if (dot == std::string_view::npos || dot == 0)
        return std::nullopt;
    // "graf.v2.PNG" gives "PNG", then "png"; "graf." gives an empty text, which matches no format.
    std::string extension(name.substr(dot + 1));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png")
        return ChartFormat::Png;
    if (extension == "svg")
        return ChartFormat::Svg;
    if (extension == "pdf")
        return ChartFormat::Pdf;
    return std::nullopt;
}

std::optional<std::string> outputPathProblem(const std::string& name)
{
    const fs::path path(name);
    // A bare "graf.png" has no parent part, so the current folder is tested.
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
    struct stat status = {};
    if (::stat(dir.c_str(), &status) != 0) {
        // Only a folder that is not there is said not to exist.
        switch (errno) {
        case ENOENT:
            return "složka " + quotedPath(dir.string()) + " neexistuje";
        case ENAMETOOLONG:
            return "cesta ke složce " + quotedPath(dir.string()) + " je delší, než systém dovolí (" +
                   std::to_string(PATH_MAX) + " bajtů celá, " + std::to_string(NAME_MAX) + " bajtů jedno jméno)";
        case EACCES:
            return "do složky " + quotedPath(dir.string()) + " nelze vstoupit: chybí oprávnění";
        default:
            return "složku " + quotedPath(dir.string()) + " nelze otevřít: " + systemErrorText(errno);
        }
    }
    if (!S_ISDIR(status.st_mode))
        return quotedPath(dir.string()) + " není složka";
    // This overwrites the folder's status, so the folder test must come first. A failing stat is
    // no fault here: the file may not exist yet.
    if (::stat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        return quotedPath(name) + " je složka, ne soubor";
    return std::nullopt;
}

std::optional<Problem> writeChart(const ChartRequest& request)
{
    if (auto problem = outputPathProblem(request.path))
        return chartProblem(*problem);
    Problem missing;
    // The cast is unchecked: the module's function must have exactly the ChartWriter signature.
    const auto writer = reinterpret_cast<ChartWriter>(
        outputModuleEntry(OutputModule::Chart, chartWriterName, "--chart", "obrázek nelze nakreslit", missing));
    // Returned without chartProblem, as the lookup was already given the option's name.
    if (!writer)
        return missing;
    std::string problem;
    if (!writer(request, problem))
        return chartProblem(problem);
    return std::nullopt;
}

std::optional<Problem> writeDesignFile(const std::string& path, const std::string& text,
                                       const std::function<std::optional<std::string>()>& beforeReplace)
{
    const auto designProblem = [](const std::string& message) { return Problem{"--save-design: " + message}; };
    if (auto problem = outputPathProblem(path))
        return designProblem(*problem);
    if (auto problem = writeFileWhole(path, text, beforeReplace))
        return designProblem(*problem);
    return std::nullopt;
}

}  // namespace termiva::cli
