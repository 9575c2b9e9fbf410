#include "game/combat/DefensePelkoManag.h"

DefensePelkoManag* DefensePelkoManag::instance = nullptr;

void DefensePelkoManag::Awake() { instance = this; }

void DefensePelkoManag::OnDestroy() {
    if (instance == this) instance = nullptr;
}
