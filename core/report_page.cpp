#include "report_page.h"

#include <string>

namespace termiva {

TextLook textLook(TextStyle style)
{
    switch (style) {
    case TextStyle::Title:
        return {16, true};
    case TextStyle::Caption:
        return {12, true};
    case TextStyle::Heading:
        return {10.5, true};
    case TextStyle::Body:
        return {9, false};
    case TextStyle::Strong:
        return {9, true};
    case TextStyle::Small:
        return {7.5, false};
    case TextStyle::SmallStrong:
        return {7.5, true};
    }
    return {};
}

TextSpan textSpan(const PageText& text, const TextWidth& width)
{
    const double w = width(text.text, text.style);
    switch (text.align) {
    case TextAlign::Left:
        return {text.at.x, text.at.x + w};
    case TextAlign::Centre:
        return {text.at.x - w / 2, text.at.x + w / 2};
    case TextAlign::Right:
        return {text.at.x - w, text.at.x};
    }
    return {};
}

PageBox textBox(const PageText& text, const TextWidth& width)
{
    const TextSpan span = textSpan(text, width);
    const double size = textLook(text.style).size;
    return {span.left, text.at.y - 0.75 * size, span.right, text.at.y + 0.25 * size};
}

std::string elideText(const std::string& text, double room, TextStyle style, const TextWidth& width, bool keepEnd)
{
    if (width(text, style) <= room)
        return text;
    static const std::string ellipsis = "…";
    // Cut a whole UTF-8 letter at a time, never inside one.
    auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::string kept = text;
    while (!kept.empty()) {
        if (keepEnd) {
            std::size_t cut = 1;
            while (cut < kept.size() && isContinuation(kept[cut]))
                ++cut;
            kept.erase(0, cut);
        } else {
            std::size_t cut = kept.size() - 1;
            while (cut > 0 && isContinuation(kept[cut]))
                --cut;
            kept.erase(cut);
        }
        const std::string candidate = keepEnd ? ellipsis + kept : kept + ellipsis;
        if (width(candidate, style) <= room)
            return candidate;
    }
    return ellipsis;
}

}  // namespace termiva
