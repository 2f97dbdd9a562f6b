#pragma once

#include <QString>

#include <string>

namespace termiva::ui {

// The core speaks UTF-8; labels hold QStrings. Texts cross only here.
inline std::string utf8(const QString& text)
{
    return text.toStdString();
}

inline QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace termiva::ui
