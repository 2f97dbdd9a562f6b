#pragma once

#include "toolkit/printing.h"

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace termiva {
struct DesignResult;
struct Navrh;
struct Schedule;
}  // namespace termiva

namespace termiva::ui {

// The result window of one design as a picture: its chart, table and three
// results, painted by the window itself, built for the design without the
// windows before it and never shown. The schedule and a navrh that has
// passed the parameter check. False when the design cannot be calculated or
// the picture cannot be written.
bool writeResultPicture(const Schedule& schedule, const DesignResult& result, output::PictureFormat format,
                        QIODevice& out);

// The same picture saved as a file, whole or not at all (file_save.h):
// nothing on success, or one Czech line, which tells a picture that cannot
// be drawn from a file that cannot be written. `beforeReplace` as there.
std::optional<QString> saveResultPicture(const Schedule& schedule, const DesignResult& result, output::PictureFormat format,
                                         const QString& path,
                                         const std::function<std::optional<QString>()>& beforeReplace = {});

}  // namespace termiva::ui
