/*
 * Fills the game-over panel from the run's LevelManager and the saved preferences. The first panel
 * to claim the run through takeBanking saves a new record and adds the run's money to the saved
 * total. Without a LevelManager the score is 0 and nothing is banked.
 */
#include "game/arcade/ButtonsGOver.h"

#include <string>

#include "engine/core/World.h"
#include "engine/prefs/PrefStore.h"
#include "game/Counters.h"
#include "game/PrefKeys.h"
#include "game/arcade/LevelManager.h"

void ButtonsGOver::Start() {
    LevelManager* level = need(LevelManager::instance, "LevelManager");
    score = level ? level->kills : 0;
    if (eng::Text* label = need(txt_score, "txt_score")) label->text = std::to_string(score);
    eng::PrefStore& prefs = world().prefs();
    scoreRecord = prefs.getInt(pref::kScore, pref::kScoreDefault);
    // A second panel in the same run shows the record without banking the run again.
    if (level && level->takeBanking()) {
        if (score >= scoreRecord) {
            scoreRecord = score;
            prefs.setInt(pref::kScore, score);
        }
        // Adds this run's earnings to the saved total: 500 saved and 7 kills at 10 each give 570.
        prefs.setInt(pref::kMoney, counter::saturatingAdd(prefs.getInt(pref::kMoney, pref::kMoneyDefault), level->money));
    }
    // Written after the banking, so that a record set by this very run is the one shown.
    if (eng::Text* label = need(txt_scoreRecord, "txt_scoreRecord")) label->text = std::to_string(scoreRecord);
}

void ButtonsGOver::loadInd(int index) { world().loadScene(index); }
