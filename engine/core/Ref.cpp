/*
 * Keeps a per-thread chain of clone contexts: references copied during a deep copy are noted in
 * the innermost one, and apply re-points them once the copy exists.
 */
#include "engine/core/Ref.h"

namespace eng {
namespace {
thread_local CloneContext* g_context = nullptr;
}

CloneContext::CloneContext() : previous_(g_context) { g_context = this; }
CloneContext::~CloneContext() { g_context = previous_; }

void CloneContext::note(void* ref, Fixup fix) {
    // With no context alive, copying a reference is an ordinary copy and leaves no note.
    if (g_context) g_context->refs_.emplace_back(ref, fix);
}

void CloneContext::apply(const CloneMap& map) {
    // Fixups may copy refs themselves; stop noting while applying.
    CloneContext* saved = g_context;
    g_context = nullptr;
    for (auto& [ref, fix] : refs_) fix(ref, map);
    g_context = saved;
    refs_.clear();
}

} // namespace eng
