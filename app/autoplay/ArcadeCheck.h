#pragma once
#include <string>

#include "app/autoplay/Screen.h"

namespace eng {
class PrefStore;
}

namespace autoplay {

// The arcade's game-over panel and its labels, as a player finds them on screen.
inline constexpr const char* kGameOverPanel = "deathDruzhok(Clone)/gameOverCanvas/gameOverPanel";
inline constexpr const char* kPanelScore = "deathDruzhok(Clone)/gameOverCanvas/gameOverPanel/txt_score";
inline constexpr const char* kPanelRecord = "deathDruzhok(Clone)/gameOverCanvas/gameOverPanel/txt_scoreRecord";

// The saved values a stretch of play is checked against.
struct Stored {
    int save = 0, deathCount = 0, money = 0, score = 0;
};
Stored readStored(eng::PrefStore& prefs);

// What the arcade's screens showed over a stretch of play, however many runs it held: the
// HUD's money of each run that reached its game-over panel (that is when a run is banked),
// the best score a panel showed, and whether each panel's record was the best so far.
class ArcadeTake {
public:
    explicit ArcadeTake(int recordBefore) : record_(recordBefore) {}

    // Once a frame, while in the arcade.
    void look(Screen& s);
    // What a run that fell showed: its take, then its panel's score and record.
    void sawRun(int money, int score, int record);

    int banked() const { return banked_; }
    int runs() const { return runs_; }
    int best() const { return record_; }
    // Panels whose record was not the best of the record before and the scores since.
    int wrongRecords() const { return wrong_; }

private:
    int record_;
    int banked_ = 0;
    int runs_ = 0;
    int wrong_ = 0;
    int money_ = 0;
    bool panel_ = false;
};

// What is wrong with the store after arcade play, in words; empty when it holds the money
// grown by the banked takes, the record the best of before and the runs' scores, and the
// story's values untouched.
std::string arcadeFaults(const Stored& before, const Stored& after, const ArcadeTake& take);

} // namespace autoplay
