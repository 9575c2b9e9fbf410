#include "app/autoplay/ArcadeCheck.h"

#include <algorithm>

#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"

namespace autoplay {

Stored readStored(eng::PrefStore& p) {
    return {p.getInt(std::string(pref::kSave), pref::kSaveDefault),
            p.getInt(std::string(pref::kDeathCount), pref::kDeathCountDefault),
            p.getInt(std::string(pref::kMoney), pref::kMoneyDefault),
            p.getInt(std::string(pref::kScore), pref::kScoreDefault)};
}

void ArcadeTake::sawRun(int money, int score, int record) {
    ++runs_;
    banked_ += money;
    record_ = std::max(record_, score);
    if (record != record_) ++wrong_;
}

void ArcadeTake::look(Screen& s) {
    const bool panel = s.shown(kGameOverPanel);
    // The panel banks the money its run had on the frame it came up.
    if (panel && !panel_) sawRun(money_, s.number(kPanelScore, 0), s.number(kPanelRecord, -1));
    // Hidden with the player at the fall, the HUD keeps showing the last take it had.
    if (!panel && s.shown("txt_money")) money_ = s.number("txt_money", money_);
    panel_ = panel;
}

std::string arcadeFaults(const Stored& before, const Stored& after, const ArcadeTake& take) {
    std::string f;
    auto differs = [&f](const char* key, int got, int want) {
        if (got != want) f += std::string(" ") + key + " " + std::to_string(got) + " not " + std::to_string(want);
    };
    differs("save", after.save, before.save);
    differs("deathCount", after.deathCount, before.deathCount);
    differs("money", after.money, before.money + take.banked());
    differs("score", after.score, std::max(before.score, take.best()));
    if (take.wrongRecords()) f += " " + std::to_string(take.wrongRecords()) + " panels showed a wrong record";
    return f;
}

} // namespace autoplay
