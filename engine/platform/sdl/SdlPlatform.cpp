/*
 * Connects the platform services to SDL: the constructor picks the system opener and the device's
 * first preferred language, and openChecked later passes on addresses that openURL has accepted.
 */
#include "engine/platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/Log.h"

namespace eng {

SdlPlatform::SdlPlatform() : opener_([](const char* url) { return SDL_OpenURL(url); }) {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Without a locale list or a language in its first entry, the base class's "English"
        // stays.
        if (locales[0].language) setSystemLanguage(languageName(locales[0].language));
        SDL_free(locales);
    }
}

std::string SdlPlatform::languageName(std::string_view code) {
    std::string c;
    // Only the part before the region is compared, in lower case: "pt_BR" becomes "pt" and gives
    // "Portuguese".
    for (char ch : code) {
        if (ch == '_' || ch == '-') break;
        c.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    }
    struct Name {
        const char* code;
        const char* name;
    };
    static const Name names[] = {
        {"ru", "Russian"}, {"en", "English"}, {"uk", "Ukrainian"}, {"be", "Belarusian"}, {"de", "German"},
        {"fr", "French"},  {"es", "Spanish"}, {"it", "Italian"},   {"pt", "Portuguese"}, {"pl", "Polish"},
        {"tr", "Turkish"}, {"zh", "Chinese"}, {"ja", "Japanese"},  {"ko", "Korean"},     {"nl", "Dutch"},
        {"cs", "Czech"},   {"fi", "Finnish"}, {"sv", "Swedish"},   {"ar", "Arabic"},     {"kk", "Kazakh"},
    };
    for (const Name& n : names)
        if (c == n.code) return n.name;
    return "Unknown";
}

bool SdlPlatform::openChecked(const std::string& url) {
    // A failure is logged and returned to openURL's caller, though the address is already
    // recorded.
    if (opener_(url.c_str()) != 0) {
        Log::line("Could not open '" + url + "' in the browser: " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace eng
