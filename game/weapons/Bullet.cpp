/*
 * Passes a contact on to the BulletRocket on the same object, if present.
 */
#include "game/weapons/Bullet.h"

#include "engine/core/GameObject.h"
#include "game/weapons/BulletRocket.h"

void Bullet::OnCollisionEnter(const eng::Collision& /*collision*/) {
    if (BulletRocket* rocket = GetComponent<BulletRocket>()) rocket->vzruv1();
}
