/*
 * Draws a calculated design as a picture by filling a result window that is not shown, and saves
 * it by handing that drawing to the file writer as a callback. Widgets are created on the way, so
 * a QApplication must exist.
 */
#include "result_export.h"

#include "output/file_save.h"
#include "result_window.h"
#include "shell.h"

using namespace Qt::StringLiterals;

namespace termiva::ui {

bool writeResultPicture(const Schedule& schedule, const DesignResult& result, output::PictureFormat format,
                        QIODevice& out)
{
    // Declared before the window, which is built on a reference to it and so has to be destroyed
    // first.
    Shell shell;
    ResultWindow window(shell);
    window.showDesign(schedule, result);
    if (!window.chart())
        return false;
    return writeAreaPicture(window.client(), format, window.windowTitle().trimmed(), out);
}

std::optional<QString> saveResultPicture(const Schedule& schedule, const DesignResult& result, output::PictureFormat format,
                                         const QString& path,
                                         const std::function<std::optional<QString>()>& beforeReplace)
{
    // Stays true when saving fails before drawing starts, so the file writer's own message is
    // returned then.
    bool drawn = true;
    const auto draw = [&](QIODevice& out) { return drawn = writeResultPicture(schedule, result, format, out); };
    auto problem = output::saveFileWhole(path, draw, beforeReplace);
    if (problem && !drawn)
        return u"obrázek se nepodařilo nakreslit"_s;
    return problem;
}

}  // namespace termiva::ui
