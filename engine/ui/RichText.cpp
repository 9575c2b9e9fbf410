/*
 * Strips recognised tags in one pass and copies everything else, so an unknown tag or an unclosed
 * '<' stays in the text.
 */
#include "engine/ui/RichText.h"

namespace eng {

std::string RichText::plainText() const {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            auto close = text.find('>', i);
            if (close != std::string::npos) {
                std::string_view tag(text.data() + i + 1, close - i - 1);
                std::string_view name = tag.empty() ? tag : tag.substr(tag.front() == '/' ? 1 : 0);
                // Both "/color" and "color=#FF0000" come down to "color"; without a separator, cut
                // is npos and the whole name is kept.
                auto cut = name.find_first_of("= ");
                name = name.substr(0, cut);
                if (name == "b" || name == "i" || name == "color" || name == "size" || name == "u") {
                    i = close;
                    continue;
                }
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

} // namespace eng
