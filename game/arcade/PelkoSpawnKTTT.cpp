#include "game/arcade/PelkoSpawnKTTT.h"
