#include "game/combat/DefensePelkoManag.h"

void DefensePelkoManag::startShoot() {}
void DefensePelkoManag::exitShoot() {}
void DefensePelkoManag::killplus() {}
void DefensePelkoManag::Start() {}
eng::Routine DefensePelkoManag::napadenie() { co_return; }
eng::Routine DefensePelkoManag::waiting() { co_return; }
bool DefensePelkoManag::nightOver() const { return false; }
bool DefensePelkoManag::monitorBusy() const { return false; }
void DefensePelkoManag::applyNightTable(int) {}
void DefensePelkoManag::placePlayer() {}
void DefensePelkoManag::fadeOfficeUi(bool) {}
