/*
 * Accepts damage calls and does nothing with them.
 */
#include "game/weapons/BulletChek.h"

void BulletChek::addDamage(int /*damage*/) {}
