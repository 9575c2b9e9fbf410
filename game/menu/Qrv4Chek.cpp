/*
 * Shows the popup at start while the stored flag is 0; close() stores 1, so later starts leave it
 * alone.
 */
#include "game/menu/Qrv4Chek.h"

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"

void Qrv4Chek::Start() {
    chek = world().prefs().getInt(pref::kQrv4, pref::kQrv4Default);
    if (chek != 0) return;
    if (eng::GameObject* ui = need(qrv4UI, "qrv4UI")) ui->SetActive(true);
}

void Qrv4Chek::close() {
    world().prefs().setInt(pref::kQrv4, 1);
    if (eng::GameObject* ui = need(qrv4UI, "qrv4UI")) ui->SetActive(false);
}
