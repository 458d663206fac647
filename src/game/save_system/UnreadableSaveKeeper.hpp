#pragma once

#include "game/save_system/ISerializationContext.hpp"

#include <optional>
#include <string>

namespace Quelt::SaveSystem {

// Keeps stored save text that could not be read, so that the next save does not destroy it: before
// the save overwrites it, the text is copied beside it (its place name plus ".unreadable") and an
// error names the copy. The first unreadable text of a session is the one kept; later ones do not
// overwrite it.
class UnreadableSaveKeeper {
public:
    static constexpr const char* Suffix = ".unreadable";

    // Notes the text found by the latest load; text holding only white space is nothing worth keeping.
    void Remember(const std::string& text, const std::string& reason);
    // The latest load found readable text (or none): nothing is pending.
    void Forget();
    // Copies pending text beside the context's place. A failure to store the copy is thrown, so that
    // the caller does not overwrite the original.
    void KeepBeforeOverwrite(const ISerializationContext<std::string>& context);

private:
    struct Pending {
        std::string text;
        std::string reason;
    };

    std::optional<Pending> pending;
    bool keptThisSession = false;
};

} // namespace Quelt::SaveSystem
