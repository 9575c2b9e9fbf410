/*
 * Keeps the last value set under each name apart from the registered setters, so a value can be
 * set before its owner exists.
 */
#include "engine/core/Tunables.h"

#include <algorithm>

#include "engine/core/World.h"

namespace eng {

Tunables& Tunables::in(World& world) { return world.service<Tunables>(); }

void Tunables::add(const std::string& name, const void* owner, Setter set) {
    if (!set) return;
    // A late owner starts with the stored value instead of waiting for the next set.
    if (auto v = value(name)) set(*v);
    entries_.push_back({name, owner, std::move(set)});
}

void Tunables::remove(const void* owner) {
    // An owner its setter refers to must be removed before it dies, or set would call into a dead
    // object.
    std::erase_if(entries_, [owner](const Entry& e) { return e.owner == owner; });
}

void Tunables::set(const std::string& name, float v) {
    // Stored before the setters run, so an owner that one of them registers picks up the new
    // value.
    values_[name] = v;
    // A setter may register or remove owners; walk a copy.
    std::vector<Setter> setters;
    for (const Entry& e : entries_)
        if (e.name == name) setters.push_back(e.set);
    for (const Setter& s : setters) s(v);
}

std::optional<float> Tunables::value(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::size_t Tunables::owners(const std::string& name) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; }));
}

} // namespace eng
