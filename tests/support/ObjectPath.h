#pragma once
// An object's place in its scene as "Root/Child/Object", for naming it in a failure.
#include <string>

#include "engine/core/GameObject.h"

namespace testing_support {

inline std::string pathOf(const eng::GameObject* o) {
    std::string path = o->name;
    for (o = o->parent(); o; o = o->parent()) path = o->name + "/" + path;
    return path;
}

} // namespace testing_support
