/*
 * Keeps one Localization published through instance and routes the static calls to it. A switch
 * selects the table, stores the choice and then refills the keyed labels, which read their text
 * back through Find. Later managers hand their documents to the running one and leave.
 */
#include "game/localization/Localization.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefStore.h"
#include "game/PrefKeys.h"
#include "game/localization/RichTextLocalization.h"
#include "game/localization/TextLocalization.h"

namespace {

void replaceAll(std::string& s, char from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is never scanned again, even
    // when it is several bytes long.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, 1, to);
}

void show(const eng::Ref<eng::GameObject>& document, bool shown) {
    if (eng::GameObject* d = document.get(); d && !d->destroyed()) d->SetActive(shown);
}

} // namespace

Localization* Localization::Instance() {
    // A manager that has handed over is passed over here and in the search below, so it cannot be
    // published again while it still exists.
    if (Localization* l = instance.get(); l && !l->handedOver_) return l;
    if (!eng::World::exists()) return nullptr;
    for (Localization* l : eng::World::current().findObjectsOfType<Localization>())
        if (!l->handedOver_) {
            instance = l;
            return l;
        }
    return nullptr;
}

std::vector<std::string> Localization::Keys() {
    std::vector<std::string> keys;
    if (Localization* l = Instance(); l && l->englishTexts)
        for (const TextTable::Entry& e : l->englishTexts->Entries()) keys.push_back(e.key);
    return keys;
}

std::string Localization::Find(std::string_view key) {
    if (Localization* l = Instance(); l && l->currentTextTable)
        if (const std::string* text = l->currentTextTable->find(key)) return *text;
    // A miss is logged and gives empty text, so a label with an unknown key goes blank.
    eng::Log::line("[ Localization ] Table or key not found ! Key: <" + std::string(key) + ">");
    return {};
}

std::string Localization::LocalTime(std::string time) {
    Localization* l = Instance();
    if (!l || l->currentLanguage != kRussian) return time;
    // Each 'h' and 'M' in the string is replaced, wherever it stands: "2h 30M" becomes "2ч 30м".
    replaceAll(time, 'h', "ч");
    replaceAll(time, 'M', "м");
    return time;
}

void Localization::switchTo(const std::string& language) {
    Localization* l = Instance();
    if (!l) return;
    // The table must change before ApplyAll, because the labels fetch their words from
    // currentTextTable.
    l->Language(language);
    eng::PrefStore& prefs = l->world().prefs();
    prefs.setString(pref::kLanguage, language);
    // The one write the game puts on disk at once: the player has just chosen.
    prefs.flush();
    l->ApplyAll();
}

void Localization::OnRussianButtonClick() { switchTo(kRussian); }
void Localization::OnEnglishButtonClick() { switchTo(kEnglish); }

void Localization::Language(const std::string& value) {
    // Anything but the exact Russian name selects the English table and document, while
    // currentLanguage keeps the value as given.
    const bool russian = value == kRussian;
    currentTextTable = russian ? russianTexts : englishTexts;
    show(russianDocument, russian);
    show(englishDocument, !russian);
    currentLanguage = value;
}

void Localization::ApplyAll() {
    // The true argument takes in hidden labels too, so they already hold the right words when
    // shown.
    for (RichTextLocalization* label : world().findObjectsOfType<RichTextLocalization>(true)) label->refresh();
    for (TextLocalization* label : world().findObjectsOfType<TextLocalization>(true)) label->refresh();
}

void Localization::OnSceneChange(int /*previous*/, int /*next*/) { ApplyAll(); }

void Localization::Awake() {
    // A scene loaded again brings its own manager: the one already running keeps the
    // language and takes this scene's documents, and this one goes.
    if (Localization* keeper = Instance(); keeper && keeper != this) {
        // Only references this scene really supplies replace the keeper's.
        if (russianDocument) keeper->russianDocument = russianDocument;
        if (englishDocument) keeper->englishDocument = englishDocument;
        // Setting the same language again gives the newly taken documents their right visibility.
        keeper->Language(keeper->currentLanguage);
        handedOver_ = true;
        // An object made only to hold it goes with it.
        eng::GameObject* o = gameObject();
        // One component means this manager alone; an object with other components or children
        // stays and loses only the manager.
        if (o->components().size() == 1 && o->children().empty())
            eng::Destroy(o);
        else
            eng::Destroy(this);
        return;
    }
    // Published before ApplyAll, since the labels' refresh reaches the table through Instance.
    instance = this;
    world().DontDestroyOnLoad(gameObject());

    Language(startLanguage(world()));
    ApplyAll();
    world().activeSceneChanged.addForwarding(this, &Localization::OnSceneChange);
}

std::string Localization::chosenLanguage(eng::World& world) {
    // An empty currentLanguage means the keeper has not picked one yet, so the start choice is
    // worked out instead.
    if (const Localization* keeper = instance.get(); keeper && !keeper->currentLanguage.empty()) return keeper->currentLanguage;
    return startLanguage(world);
}

std::string Localization::startLanguage(eng::World& world) {
    eng::PrefStore& prefs = world.prefs();
    // A stored value other than Russian counts as English; the device's language is asked only
    // when nothing is stored.
    if (prefs.hasKey(pref::kLanguage)) return prefs.getString(pref::kLanguage) == kRussian ? kRussian : kEnglish;
    return world.platform().systemLanguage() == kRussian ? kRussian : kEnglish;
}

void Localization::OnDestroy() {
    // A departing duplicate must not clear the running keeper's reference.
    if (instance.get() == this) instance = nullptr;
}
