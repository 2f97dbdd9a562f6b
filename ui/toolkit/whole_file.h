#pragma once

#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace termiva::ui {

// Writes a file whole or not at all: `write` fills a file beside the target,
// which replaces the target only once everything is written and flushed. An
// existing file stays as it was when anything fails. Nothing on success;
// otherwise the Czech message to show the user.
std::optional<QString> writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace termiva::ui
