#pragma once
// Parameterised cases named and printed by their own `name`, so that a failing case says which
// one it was instead of dumping its bytes.
//
//   INSTANTIATE_TEST_SUITE_P(Rooms, Placing, ::testing::Values(...), testing_support::ByName{});
//   using testing_support::PrintTo;  // in the namespace of the case struct
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace testing_support {

// A test name may hold only letters, digits and underscores; anything else becomes '_'.
inline std::string caseName(std::string_view words) {
    std::string out;
    for (char c : words) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        out += plain ? c : '_';
    }
    return out.empty() ? std::string("unnamed") : out;
}

template <class Case>
concept NamedCase = requires(const Case& c) { std::string_view(c.name); };

struct ByName {
    template <NamedCase Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return caseName(info.param.name);
    }
};

// More constrained than GoogleTest's catch-all PrintTo, so it wins wherever ADL can see it.
template <class Case>
    requires NamedCase<Case>
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

} // namespace testing_support
