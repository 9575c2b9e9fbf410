#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
class Text;
} // namespace eng
class DefensePelkoManag;
class Pirozhok;

namespace scenes::office {

// What the guard needs to read at a glance about an attack: on the warning, the time left to
// answer it (a bar running down from the moment it shows); out in the yard, the prowlers down
// out of those coming and the pies left to throw.
class DefenceBoard : public eng::Behaviour<DefenceBoard> {
public:
    eng::Ref<DefensePelkoManag> defence;
    eng::Ref<Pirozhok> kitchen;
    eng::Ref<eng::Image> timeLeft;  // on the warning
    eng::Ref<eng::Text> kills;      // "3 / 12"
    eng::Ref<eng::Text> pies;

    void Update() override;

private:
    double warnedAt_ = -1.0;  // game time the warning showed, -1 while it is down
    int shownKills_ = -1, shownTarget_ = -1, shownPies_ = -1;
};

} // namespace scenes::office
