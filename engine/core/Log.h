#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The one log sink. Lines go to stderr unless muted; tests read them back.
class Log {
public:
    static void line(std::string_view text);
    static const std::vector<std::string>& lines();
    static void clear();
    static void setEcho(bool echo);
    static bool contains(std::string_view fragment);
    // How many kept lines hold the fragment (tests check that a report came once).
    static int count(std::string_view fragment);
};

} // namespace eng
