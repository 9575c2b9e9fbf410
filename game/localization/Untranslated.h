#pragma once
#include "engine/core/Component.h"

// Marks a label whose words read the same in every language (a number, a counter, an arrow),
// so that a label with neither a key nor this mark stands out as one left untranslated.
class Untranslated : public eng::Behaviour<Untranslated> {};
