/*
 * Activates the target object; with none set, show() does nothing.
 */
#include "scenes/look/ShowTarget.h"

namespace scenes::look {

void ShowTarget::show() {
    if (eng::GameObject* t = target) t->SetActive(true);
}

} // namespace scenes::look
