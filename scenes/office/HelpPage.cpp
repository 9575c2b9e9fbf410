/*
 * Flips the page's own active flag; page and sound are each optional.
 */
#include "scenes/office/HelpPage.h"


namespace scenes::office {

void HelpPage::toggle() {
    if (eng::GameObject* p = page) p->SetActive(!p->activeSelf());
    if (eng::AudioSource* a = rustle) a->Play();
}

} // namespace scenes::office
