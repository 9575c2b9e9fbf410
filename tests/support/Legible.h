#pragma once
// Whether a text the player must read is there to be read: it exists, says something (or the
// given words), stands at least 20 pixels high on the world's screen and lies inside it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testing_support {

constexpr float kLegiblePixels = 20.0f;

// Canvas units to pixels: the canvas is 1080 units high whatever the screen.
inline float pixelsHigh(const eng::World& world, const eng::Text& t) {
    return static_cast<float>(t.fontSize) * static_cast<float>(world.screenHeight()) / 1080.0f;
}

inline void expectLegible(const eng::World& world, const eng::GameObject* o, const std::string& where,
                          const char* words = nullptr) {
    ASSERT_NE(o, nullptr) << where << " is missing";
    const auto* t = o->GetComponent<eng::Text>();
    ASSERT_NE(t, nullptr) << where << " holds no text";
    if (words) {
        EXPECT_EQ(t->text, words) << where;
    } else {
        EXPECT_FALSE(t->text.empty()) << where;
    }
    EXPECT_GE(pixelsHigh(world, *t), kLegiblePixels) << where;
    const auto* rect = o->GetComponent<eng::RectTransform>();
    ASSERT_NE(rect, nullptr) << where;
    const eng::Rect r = rect->screenRect();
    const float slack = 0.5f;
    EXPECT_TRUE(r.x >= -slack && r.y >= -slack && r.x + r.w <= static_cast<float>(world.screenWidth()) + slack &&
                r.y + r.h <= static_cast<float>(world.screenHeight()) + slack)
        << where << " reaches off the screen: " << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

} // namespace testing_support
