#include "whole_file.h"

#include <QDir>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace termiva::ui {

std::optional<QString> writeWholeFile(const QString& path, const std::function<bool(QIODevice&)>& write)
{
    const QString name = u"„"_s + QDir::toNativeSeparators(path) + u"“"_s;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return u"Soubor %1 nelze vytvořit."_s.arg(name);
    if (!write(file)) {
        file.cancelWriting();
        return u"Soubor %1 se nepodařilo zapsat."_s.arg(name);
    }
    // A full disk shows here at the latest: the file is flushed and synced.
    if (!file.commit())
        return u"Soubor %1 nelze zapsat celý (plný disk?), původní soubor zůstal beze změny."_s.arg(name);
    return std::nullopt;
}

}  // namespace termiva::ui
