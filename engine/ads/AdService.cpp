#include "engine/ads/AdService.h"

namespace eng {

int AdService::count(const std::string& what, AdKind kind) const {
    int n = 0;
    for (auto& r : requests_)
        if (r.what == what && r.kind == kind) ++n;
    return n;
}

} // namespace eng
