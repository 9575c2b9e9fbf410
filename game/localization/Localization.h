#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/localization/TextTable.h"

namespace eng {
class World;
}

// The one keeper of the interface's language: it picks Russian or English at start (the
// player's stored choice, else the device's language), lives across scene loads and fills
// every keyed label at each scene change and each switch.
class Localization : public eng::Behaviour<Localization> {
public:
    static inline const std::string kRussian = "Russian";
    static inline const std::string kEnglish = "English";

    static inline eng::Ref<Localization> instance;

    std::shared_ptr<const TextTable> englishTexts;
    std::shared_ptr<const TextTable> russianTexts;
    eng::Ref<eng::GameObject> russianDocument;  // shown only in Russian
    eng::Ref<eng::GameObject> englishDocument;  // shown only in English
    std::string currentLanguage;
    std::shared_ptr<const TextTable> currentTextTable;

    // The published manager while it lives, else the first one among the active objects.
    static Localization* Instance();
    static bool OnScene() { return Instance() != nullptr; }
    // Every key of the English table, in table order.
    static std::vector<std::string> Keys();
    // The current language's text, or the empty text and one warning.
    static std::string Find(std::string_view key);
    // "12h" reads "12ч" in Russian.
    static std::string LocalTime(std::string time);
    // The language a scene being built will show: the running keeper's, else the player's
    // stored choice, else the device's (Russian or English).
    static std::string chosenLanguage(eng::World& world);
    // The player's stored choice, else the device's language.
    static std::string startLanguage(eng::World& world);
    static void OnRussianButtonClick();
    static void OnEnglishButtonClick();

    const std::string& Language() const { return currentLanguage; }
    void Language(const std::string& value);
    void ApplyAll();
    void OnSceneChange(int previous, int next);

    void Awake() override;
    void OnDestroy() override;

private:
    static void switchTo(const std::string& language);
    bool handedOver_ = false;
};
