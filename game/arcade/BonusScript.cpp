#include "game/arcade/BonusScript.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/arcade/ArcadeTags.h"

void BonusScript::Start() { hpScript = world().findObjectOfType<HpBar>(); }

void BonusScript::OnTriggerEnter(eng::Collider* other) {
    // Two of the player's colliders in one step would take it twice before it is gone.
    if (!other || gameObject()->destroyed() || other->gameObject()->tag != arcade::kPlayerTag) return;
    if (health || scor || bigpir || shit) {
        if (HpBar* hp = need(hpScript, "hpScript")) {
            if (health) hp->addHP();
            if (scor) hp->shootspeedPirogBonus();
            if (bigpir) hp->sizePirogBonus();
            if (shit) hp->sheetBonus();
        }
    }
    world().Destroy(gameObject());
}
