#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Manager.h"
#include "engine/core/Ref.h"

// The tray beside the oven: it shows as many pies as the batch in the kitchen holds.
class podnosInstance : public eng::Manager<podnosInstance> {
public:
    int pirozhkiCount = 0;
    std::vector<eng::Ref<eng::GameObject>> pirogi;

    void PirogUpdate();

    void Start() override;

private:
    void showFirst(int count);
};
