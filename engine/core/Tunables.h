#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"

namespace eng {

class World;

// Named values that code outside the game (the headless runner, tests) may adjust while it
// runs. Game code registers each one with a setter; a value set by name reaches every owner
// registered now and every one that registers later, so it carries across scene loads.
class Tunables : public Subsystem {
public:
    using Setter = std::function<void(float)>;

    static Tunables& in(World& world);

    // A value already set under this name is applied at once.
    void add(const std::string& name, const void* owner, Setter set);
    // Every name this owner registered.
    void remove(const void* owner);
    void set(const std::string& name, float value);

    std::optional<float> value(const std::string& name) const;
    std::size_t owners(const std::string& name) const;

private:
    struct Entry {
        std::string name;
        const void* owner;
        Setter set;
    };
    std::vector<Entry> entries_;
    std::map<std::string, float> values_;
};

} // namespace eng
