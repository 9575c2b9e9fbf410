#pragma once
#include "engine/core/Component.h"

// A marker the arcade's scripted appearances are placed by; it does nothing itself.
class PelkoSpawnKTTT : public eng::Behaviour<PelkoSpawnKTTT> {};
