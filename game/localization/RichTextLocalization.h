#pragma once
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichText.h"

// Puts its key's text (markup and all) into the rich text label on its own object.
class RichTextLocalization : public eng::Behaviour<RichTextLocalization> {
public:
    eng::Ref<eng::RichText> text;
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
