/*
 * Each action hands one constant from the links list to links::open, which checks the address and
 * logs a refusal, so nothing here tests a link.
 */
#include "game/menu/LinkButtons.h"

#include "game/menu/Links.h"

using namespace links;

void LinkButtons::makerSocial() { links::open(kMakerSocial); }
void LinkButtons::makerVideo() { links::open(kMakerVideo); }
void LinkButtons::makerMessenger() { links::open(kMakerMessenger); }
void LinkButtons::makerChat() { links::open(kMakerChat); }
// The action's number is one more than the offset: storeGame1 opens kFirstGame + 0 and storeGame18
// opens kFirstGame + 17. The cast is needed because adding to an enumerator gives an integer,
// which does not turn back into a Link by itself.
void LinkButtons::storeGame1() { links::open(static_cast<Link>(kFirstGame + 0)); }
void LinkButtons::storeGame2() { links::open(static_cast<Link>(kFirstGame + 1)); }
void LinkButtons::storeGame3() { links::open(static_cast<Link>(kFirstGame + 2)); }
void LinkButtons::storeGame4() { links::open(static_cast<Link>(kFirstGame + 3)); }
void LinkButtons::storeGame5() { links::open(static_cast<Link>(kFirstGame + 4)); }
void LinkButtons::storeGame6() { links::open(static_cast<Link>(kFirstGame + 5)); }
void LinkButtons::storeGame7() { links::open(static_cast<Link>(kFirstGame + 6)); }
void LinkButtons::storeGame8() { links::open(static_cast<Link>(kFirstGame + 7)); }
void LinkButtons::storeGame9() { links::open(static_cast<Link>(kFirstGame + 8)); }
void LinkButtons::storeGame10() { links::open(static_cast<Link>(kFirstGame + 9)); }
void LinkButtons::storeGame11() { links::open(static_cast<Link>(kFirstGame + 10)); }
void LinkButtons::storeGame12() { links::open(static_cast<Link>(kFirstGame + 11)); }
void LinkButtons::storeGame13() { links::open(static_cast<Link>(kFirstGame + 12)); }
void LinkButtons::storeGame14() { links::open(static_cast<Link>(kFirstGame + 13)); }
void LinkButtons::storeGame15() { links::open(static_cast<Link>(kFirstGame + 14)); }
void LinkButtons::storeGame16() { links::open(static_cast<Link>(kFirstGame + 15)); }
void LinkButtons::storeGame17() { links::open(static_cast<Link>(kFirstGame + 16)); }
void LinkButtons::storeGame18() { links::open(static_cast<Link>(kFirstGame + 17)); }
// kDesktopGame is kFirstGame + 18, right after the last store game, so a nineteenth store action
// on the same pattern would open this link.
void LinkButtons::desktopStore() { links::open(kDesktopGame); }
