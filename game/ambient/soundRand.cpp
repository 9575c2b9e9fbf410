#include "game/ambient/soundRand.h"
