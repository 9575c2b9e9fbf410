#include "game/combat/PelkoKTSpawn2.h"

void PelkoKTSpawn2::counts(int maxCount) { maxSpawn = maxCount; }

void PelkoKTSpawn2::destr() {}

eng::Routine PelkoKTSpawn2::spawnn() { co_return; }
