/*
 * Returns the build's key macro; compilation stops if it is undefined.
 */
#include "game/economy/AdKey.h"

#ifndef NIGHTOFFICE_AD_KEY
#error "NIGHTOFFICE_AD_KEY is set by the build"
#endif

namespace economy {

std::string_view appKey() { return NIGHTOFFICE_AD_KEY; }

} // namespace economy
