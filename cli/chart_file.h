#pragma once

#include "core/outcome.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace termiva {
struct DesignResult;
struct Navrh;
struct Schedule;
}  // namespace termiva

namespace termiva::cli {

// The picture formats of --chart, told by the file name's extension.
enum class ChartFormat { Png, Svg, Pdf };

// ".png", ".svg" or ".pdf" in any case; nothing for any other name.
std::optional<ChartFormat> chartFormatOf(std::string_view path);

// One picture to write: the design the result window shows, and where to.
struct ChartRequest {
    const Schedule* schedule = nullptr;
    const DesignResult* result = nullptr;  // computeDesign's
    std::string path;
    ChartFormat format = ChartFormat::Png;
    // Called once the picture is complete on the disk and before it takes
    // the target's place; a problem it returns stops the export with the
    // target as it was, and is passed on as the fault.
    std::function<std::optional<std::string>()> beforeReplace;
};

// Writes the result window of the design into the file, whole or not at
// all: an existing file is replaced only once the new one is complete. A
// fault is one Czech line without the program's name.
//
// The windows and Qt live in a module beside the program
// (termiva-chart.so, output_module.h), loaded only here, so that the
// calculation alone starts without them.
std::optional<Problem> writeChart(const ChartRequest& request);

// What can be told about a file to be written before anything is drawn: a
// missing folder, a folder in its place. Nothing when it may be tried.
std::optional<std::string> outputPathProblem(const std::string& path);

// The module's entry point for a picture, looked up by this name: false
// with the fault in `problem` when nothing was written.
using ChartWriter = bool (*)(const ChartRequest& request, std::string& problem);
inline constexpr const char* chartWriterName = "termiva_write_chart";

// Writes a design file's text whole or not at all, as every file the
// program writes (core/file_write.h), without loading the module. A fault
// is one Czech line without the program's name.
// `beforeReplace` as for a picture.
std::optional<Problem> writeDesignFile(const std::string& path, const std::string& text,
                                       const std::function<std::optional<std::string>()>& beforeReplace);

}  // namespace termiva::cli
