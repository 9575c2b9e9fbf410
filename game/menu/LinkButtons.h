#pragma once
#include "engine/core/Component.h"

// The maker's channels and other games: each action opens its one link and nothing else.
class LinkButtons : public eng::Behaviour<LinkButtons> {
public:
    // UI actions
    void makerSocial();
    void makerVideo();
    void makerMessenger();
    void makerChat();
    void storeGame1();
    void storeGame2();
    void storeGame3();
    void storeGame4();
    void storeGame5();
    void storeGame6();
    void storeGame7();
    void storeGame8();
    void storeGame9();
    void storeGame10();
    void storeGame11();
    void storeGame12();
    void storeGame13();
    void storeGame14();
    void storeGame15();
    void storeGame16();
    void storeGame17();
    void storeGame18();
    void desktopStore();
};
