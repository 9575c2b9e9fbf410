#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/office/CameraView.h"

// The office's security desk: the camera monitor, the Vorlan, the night set-up and the
// hunger and thirst bars.
class CCTV : public eng::Manager<CCTV> {
public:
    // The camera-select buttons' animator: kCam lit while true, in the states kCamSelected
    // and kCamIdle (the menu's tablet drives the same buttons).
    static constexpr const char* kCam = "cam";
    static constexpr const char* kCamIdle = "Idle";
    static constexpr const char* kCamSelected = "Selected";
    // A bar at or below this shows its advert offer.
    static constexpr float kOfferBelow = 0.25f;
    // How often the feed controls follow the watched room and the stock.
    static constexpr double kFeedCheckSeconds = 0.1;

    // --- monitor
    eng::Ref<eng::Camera> roomCamera;
    eng::Ref<eng::GameObject> roomCanvas;
    eng::Ref<eng::GameObject> gameCanvas;
    std::vector<eng::Ref<CameraView>> cameras;
    std::vector<eng::Ref<eng::Animator>> buttons;
    eng::Ref<eng::GameObject> noiseObject;
    eng::Ref<eng::AudioSource> audioSource;
    std::shared_ptr<const eng::AudioClip> openClip;
    std::shared_ptr<const eng::AudioClip> closeClip;
    std::shared_ptr<const eng::AudioClip> toggleClip;
    eng::Ref<eng::AudioListener> audListener;
    bool allowInteractions = true;
    bool tv_bool = true;
    int lastCamera = 0;

    // --- the Vorlan and the night
    bool customday = false;
    int day = 1;
    bool isBonus = false;
    bool allowAIMovement = true;
    int vorlanPosition = 0;
    int vorlanDoorIndex = 0;
    bool vorlanWaiting = false;
    bool vorlanFalse = false;
    bool vexoKick = false;
    bool pelkoKick = false;
    bool isHideGG = false;
    bool isHunt = false;
    float vorlanTimeGo = 0.0f;
    int vorlanStart = 0;
    eng::Vec2 moveFrequency{6.0f, 6.0f};
    eng::Vec2 idleDoorFrequency{15.0f, 20.0f};
    std::vector<eng::Ref<eng::GameObject>> vorlanAtDoors;
    bool go = false;
    std::vector<std::shared_ptr<const eng::AudioClip>> telephoneSound;
    eng::Ref<eng::AudioSource> telehp_aud;
    eng::Ref<eng::Text> txt_day;
    eng::Ref<eng::GameObject> tutorButton;

    // --- needs: hunger (golod) and thirst (zhazh), fed from the kitchen
    eng::Ref<eng::Image> golod_bar;
    float speedGolod = 0.005f;  // hunger lost per second; the per-night table sets it
    eng::Ref<eng::Image> zhazh_bar;
    float speedZhazh = 0.005f / 1.5f;
    eng::Ref<eng::GameObject> rewardButtonG;  // the advert offer that refills hunger
    eng::Ref<eng::GameObject> rewardButtonW;  // ... and thirst
    eng::Ref<eng::GameObject> butonEat;       // feed a pie while he is on the watched camera
    eng::Ref<eng::GameObject> butonZhazh;     // give a tea, likewise
    bool otrav = false;                       // poisoned: he takes no steps

    // Monitor
    void Open();
    void Close();
    // Lowers the monitor if it is up, the view included; the power-out and a death both do.
    void closeMonitor();
    void ToggleCamera(int index);
    void ChangeCameraTo(int index);
    void offCameras();
    void trueCamera();

    // Vorlan
    bool AllowAIMovement() const { return allowAIMovement; }
    void AllowAIMovement(bool value);
    int VorlanPosition() const { return vorlanPosition; }
    void VorlanPosition(int value);
    void deathGG();
    void VorlanFalse();
    void MoveVorlanRandomly();
    void changeHideGG(bool hide);
    void chekHunt();

    // The night number stored for this office: the custom night's choice, or the story night.
    int storedNight() const;

    // The night's number and the first night's help are right from the first drawn frame.
    void Awake() override;
    void Start() override;

private:
    void readNight();
    eng::Routine OpenCCTV();
    eng::Routine CrossCamera(int index);
    eng::Routine vorlanGo();
    eng::Routine EnemyAI();
    eng::Routine VorlanWaiting();
    eng::Routine VorlanGoingRoom();
    eng::Routine golod();
    eng::Routine chekPelko();

    // The per-night table; leaves the row's difficulty level in `day`.
    void applyNightTable(int night);
    void setButtonLit(int index);
    void audchekAll();
    int roomCount() const { return static_cast<int>(cameras.size()); }
};
