#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The kitchen: pies moulded, baked and handed over, tea boiled, energy drinks drunk, and the
// stock of all three that the other threats spend.
class Pirozhok : public eng::Manager<Pirozhok> {
public:
    // Where a batch of pies stands, from the make-pies tap to its hand-over.
    enum class PieStage { Idle, Moulding, Loading, Baking, Ready };
    // Where the kettle stands, from its tap to the tea taken.
    enum class KettleStage { Cold, PuttingOn, Boiling, Ready };
    // Where the energy drink stands.
    enum class EnergyStage { Idle, Drinking, Closing };

    static constexpr int kBatchSize = 12;
    static constexpr int kMoneyPerPie = 5;
    static constexpr int kCupsPerBoil = 5;

    eng::Ref<eng::GameObject> uiGG;
    std::vector<eng::Ref<eng::GameObject>> pirog;
    eng::Ref<eng::Camera> cameraGG;
    // Cut-scene objects are prefixed kt: ktLepka moulding, ktBake loading the oven.
    eng::Ref<eng::GameObject> ktLepka;
    eng::Ref<eng::GameObject> ktBake;
    eng::Ref<eng::GameObject> lepkaUI;  // moulding panel
    eng::Ref<eng::GameObject> bakeUI;
    eng::Ref<eng::Image> pirogBar;
    eng::Ref<eng::Image> bakeBar;
    eng::Ref<eng::GameObject> dropButton;
    eng::Ref<eng::GameObject> podnos;  // the tray
    eng::Ref<eng::GameObject> txt_baked;
    eng::Ref<eng::GameObject> txt_baked_finish;
    eng::Ref<eng::GameObject> bakeLight;
    int bakeCount = 0;
    eng::Ref<eng::Text> txt_count;
    eng::Ref<eng::Text> txt_total_count;
    eng::Ref<eng::Text> money_txt;
    int money = 0;
    eng::Ref<eng::GameObject> ktChainik;  // the kettle's cut-scene
    eng::Ref<eng::GameObject> chainik;
    eng::Ref<eng::GameObject> chainikUI;
    eng::Ref<eng::GameObject> cameraChai;
    eng::Ref<eng::Image> chainikBar;
    eng::Ref<eng::GameObject> txt_ch;
    eng::Ref<eng::GameObject> txt_ch_finish;
    eng::Ref<eng::GameObject> dropButtonChai;
    eng::Ref<eng::GameObject> parObj;  // the kettle's steam
    eng::Ref<eng::Text> txt_count_ch;
    eng::Ref<eng::Text> txt_count_can;
    bool lepka = false;  // moulding
    bool chai = false;   // the kettle boils
    bool energy = false;
    bool bake = false;
    bool dontChange = false;  // some kitchen chain is busy; the defence mode waits for it
    eng::Ref<eng::GameObject> ktEnergy;
    eng::Ref<eng::GameObject> cameraEnergy;
    eng::Ref<eng::GameObject> camerastopEnergy;
    eng::Ref<eng::GameObject> buttonEnergy;
    eng::Ref<eng::GameObject> buttonStopEnergy;
    eng::Ref<eng::AudioSource> aud_eat;
    eng::Ref<eng::AudioSource> aud_drink;
    eng::Ref<eng::AudioSource> aud_error;
    int time = 0;
    int pirogi_count = 0;
    int chai_count = 0;
    int can_count = 0;

    // Pies
    void startLepka();
    void stopped();
    void givePirogi();
    void korm();
    void txtUpdate();
    // Tea and the energy drink
    void startChainik();
    void giveChai();
    void chaiKorm();
    void startEnergy();
    void stopEnergy();

    PieStage pieStage() const { return pieStage_; }
    KettleStage kettleStage() const { return kettleStage_; }
    EnergyStage energyStage() const { return energyStage_; }

    void Start() override;

private:
    eng::Routine lepkaStart();
    eng::Routine pirogAdd();
    eng::Routine stopLepka();
    eng::Routine BakeAdd();
    eng::Routine chaiStart();
    eng::Routine cHAIAdd();
    eng::Routine energyStrt();
    eng::Routine energyAdd();
    eng::Routine energyStop();

    void refuse();
    // Adds a step to one of the kitchen's bars; true when that step filled it.
    bool fills(const eng::Ref<eng::Image>& bar, std::string_view what, float step) const;
    // The busy flag follows the chains: it clears only once none of them is in its sequence.
    void settleBusy();

    PieStage pieStage_ = PieStage::Idle;
    KettleStage kettleStage_ = KettleStage::Cold;
    EnergyStage energyStage_ = EnergyStage::Idle;
    bool pieSettling_ = false;  // the oven's first seconds still keep the kitchen busy
    bool kettleBusy_ = false;
};
