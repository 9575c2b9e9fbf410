/*
 * Accepts damage calls and leaves hp as it is.
 */
#include "game/weapons/HP_AI.h"

void HP_AI::addDamage(int /*damage*/) {}
