// Faults reported once a place: a reference a scene left unset, an unknown name, and the like.
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

std::string typeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

bool Component::firstReport(std::string_view key) const {
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return false;
    reported_.emplace_back(key);
    return true;
}

void Component::reportMissing(std::string_view what) const {
    if (!firstReport(what)) return;
    const std::string object = owner_ ? " on '" + owner_->name + "'" : std::string();
    Log::line(typeName(typeid(*this)) + object + ": " + std::string(what) + " is missing; left undone");
}

} // namespace eng
