/*
 * Collects the caller's content in memory, then hands the bytes to the core's writer, converting
 * between Qt's strings and the core's on the way in and out.
 */
#include "output/file_save.h"

#include "core/file_write.h"

#include <QBuffer>
#include <QFile>

using namespace Qt::StringLiterals;

namespace termiva::output {

std::optional<QString> saveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    // The empty function means no step before the replacement.
    return saveFileWhole(path, write, {});
}

std::optional<QString> saveFileWhole(const QString& path, const std::function<bool(QIODevice&)>& write,
                                     const std::function<std::optional<QString>()>& beforeReplace)
{
    const std::string name = QFile::encodeName(path).toStdString();
    if (const auto problem = fileTargetProblem(name))
        return QString::fromStdString(*problem);
    // The whole content first, in memory: a content that cannot be made
    // leaves no trace, and the disk's errors are told apart from it.
    QByteArray bytes;
    {
        // The inner block ends the buffer's life before its bytes are read below.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!write(buffer))
            return u"obsah souboru „%1“ se nepodařilo vytvořit"_s.arg(path);
    }
    BeforeReplace before;
    // Wrapping an empty function would make a callable one that throws std::bad_function_call when
    // run, so `before` stays empty instead.
    if (beforeReplace)
        before = [&]() -> std::optional<std::string> {
            const auto problem = beforeReplace();
            return problem ? std::optional(problem->toStdString()) : std::nullopt;
        };
    // The explicit size keeps zero bytes within the content; the view only borrows `bytes`, which
    // outlives the call.
    const auto problem = writeFileWhole(name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                        before);
    return problem ? std::optional(QString::fromStdString(*problem)) : std::nullopt;
}

}  // namespace termiva::output
