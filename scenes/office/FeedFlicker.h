#pragma once
// The picture on the monitor jumps when he steps into or out of the room it shows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CCTV;

namespace scenes::look {
class MonitorStatic;
}

namespace scenes::office {

class FeedFlicker : public eng::Behaviour<FeedFlicker> {
public:
    eng::Ref<CCTV> cctv;
    eng::Ref<look::MonitorStatic> feed;

    void OnEnable() override;
    void Update() override;

private:
    bool shownHasHim() const;
    int room_ = -1;
    bool him_ = false;
};

} // namespace scenes::office
