#pragma once
// What the two kinds of keyed label share: finding their label and filling it.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

namespace localization {

// Words a component picks at run time (the call of the night, a switch's state): the label
// takes the key, so a later switch of language relabels it too. A label without a key
// component is given the text alone.
void say(eng::Text* label, const std::string& key);

// The label on the same object, found once and kept (a label that starts hidden is filled
// by the manager through it).
template <class Label>
Label* labelOf(eng::Ref<Label>& text, const eng::GameObject* owner) {
    if (!text && owner) text = owner->GetComponent<Label>();
    return text.get();
}

template <class Label>
void put(eng::Ref<Label>& text, const eng::GameObject* owner, const std::string& value) {
    if (Label* label = labelOf(text, owner)) label->text = value;
}

} // namespace localization
