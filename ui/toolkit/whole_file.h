#pragma once

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace termiva::ui {

// Writes a file whole or not at all: `write` fills a file beside the target
// (QSaveFile), which replaces the target only once everything was written
// and flushed; an existing file survives any failure. Empty on success,
// otherwise the reason in Czech, for a message that names the file.
std::optional<QString> writeFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace termiva::ui
