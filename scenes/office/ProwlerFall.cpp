/*
 * Switches off the body's navigation agent, if it has one, so the crowd ignores it.
 */
#include "scenes/office/ProwlerFall.h"

#include "engine/nav/NavMeshAgent.h"

namespace scenes::office {

void ProwlerFall::outOfTheWay() {
    if (auto* agent = GetComponent<eng::NavMeshAgent>()) agent->setEnabled(false);
}

} // namespace scenes::office
