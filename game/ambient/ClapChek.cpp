#include "game/ambient/ClapChek.h"
