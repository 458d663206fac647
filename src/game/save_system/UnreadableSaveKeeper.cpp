/*
 * Holds at most one unreadable text between a load and the next save, and stores it in a sibling
 * place before the original is replaced. Remember and Forget set or drop the pending text;
 * KeepBeforeOverwrite consumes it, so a second call without a new Remember does nothing.
 */
#include "game/save_system/UnreadableSaveKeeper.hpp"

#include "engine/log/Log.hpp"

#include <stdexcept>

namespace Quelt::SaveSystem {

void UnreadableSaveKeeper::Remember(const std::string& text, const std::string& reason) {
    // Blank text also discards a text remembered earlier, since that one no longer matches what is
    // stored.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        pending.reset();
        return;
    }
    pending = Pending{text, reason};
}

void UnreadableSaveKeeper::Forget() {
    pending.reset();
}

void UnreadableSaveKeeper::KeepBeforeOverwrite(const ISerializationContext<std::string>& context) {
    if (!pending) {
        return;
    }
    const std::unique_ptr<ISerializationContext<std::string>> copy = context.CreateSibling(Suffix);
    if (keptThisSession) {
        Engine::Log::Error("The stored save under " + context.Location() + " could not be read (" + pending->reason +
                           ") and is replaced: an earlier unreadable save of this session is already kept under " +
                           copy->Location());
        pending.reset();
        return;
    }
    // The pending text is still set when this throws, so the next call tries the copy again.
    if (!copy->Save(pending->text)) {
        throw std::runtime_error("The unreadable save under " + context.Location() + " could not be copied to " +
                                 copy->Location());
    }
    Engine::Log::Error("The stored save under " + context.Location() + " could not be read (" + pending->reason +
                       "); it was copied to " + copy->Location() + " before being replaced");
    // Set only once the copy is stored, so a failed attempt does not use up the session's one
    // copy.
    keptThisSession = true;
    pending.reset();
}

} // namespace Quelt::SaveSystem
