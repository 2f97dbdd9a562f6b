#include "result_export.h"

#include "result_window.h"
#include "shell.h"

namespace termiva::ui {

bool writeResultPicture(const Schedule& schedule, const Navrh& navrh, PictureFormat format, QIODevice& out)
{
    Shell shell;
    ResultWindow window(shell);
    window.showDesign(schedule, navrh);
    if (!window.chart())
        return false;
    return writeAreaPicture(window.client(), format, window.windowTitle().trimmed(), out);
}

}  // namespace termiva::ui
