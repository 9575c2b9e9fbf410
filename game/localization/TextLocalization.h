#pragma once
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Puts its key's text into the plain text label on its own object.
class TextLocalization : public eng::Behaviour<TextLocalization> {
public:
    eng::Ref<eng::Text> text;
    std::string key;

    const std::string& Key() const { return key; }
    // Takes effect at the next relabelling, not at once.
    void Key(std::string value) { key = std::move(value); }
    // The given words, as they are.
    void Apply(const std::string& value);
    // The current language's text for the key.
    void refresh();

    void OnEnable() override;
};
