/*
 * Keeps the one open keyboard in a shared slot and edits its text until it is confirmed or
 * cancelled. Current empties the slot once that has happened, but a caller holding the pointer
 * from Open can still read the final text and status. No method returns the status to Visible.
 */
#include "engine/ui/OnScreenKeyboard.hpp"

namespace Engine {

namespace {

std::shared_ptr<OnScreenKeyboard>& OpenKeyboard() {
    static std::shared_ptr<OnScreenKeyboard> keyboard;
    return keyboard;
}

} // namespace

OnScreenKeyboard::OnScreenKeyboard(KeyboardOptions keyboardOptions) : options(std::move(keyboardOptions)) {}

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::Open(std::string_view startText, KeyboardOptions options) {
    auto& current = OpenKeyboard();
    if (current) {
        current->Cancel();
    }
    current = std::make_shared<OnScreenKeyboard>(std::move(options));
    // The starting text passes the same filter as typing: "12a45" on a number pad with limit 3
    // becomes "124".
    current->Type(startText);
    return current;
}

std::shared_ptr<OnScreenKeyboard> OnScreenKeyboard::Current() {
    auto& current = OpenKeyboard();
    if (current && !current->Active()) {
        current.reset();
    }
    return current;
}

void OnScreenKeyboard::CloseAll() {
    auto& current = OpenKeyboard();
    if (current) {
        current->Cancel();
        current.reset();
    }
}

void OnScreenKeyboard::SetActive(bool active) {
    if (!active) {
        Cancel();
    }
}

bool OnScreenKeyboard::Accepts(char character) const {
    if (options.layout == KeyboardLayout::NumberPad) {
        return character >= '0' && character <= '9';
    }
    return options.multiline || character != '\n';
}

void OnScreenKeyboard::Type(std::string_view characters) {
    if (!Active()) {
        return;
    }
    for (const char character : characters) {
        const bool full = options.characterLimit > 0 && text.size() >= static_cast<std::size_t>(options.characterLimit);
        if (full) {
            return;
        }
        if (Accepts(character)) {
            text.push_back(character);
        }
    }
}

void OnScreenKeyboard::Backspace() {
    // Calling pop_back on an empty string is undefined, hence the second check.
    if (Active() && !text.empty()) {
        text.pop_back();
    }
}

// The first ending wins: confirming after a cancel changes nothing, nor does the reverse.
void OnScreenKeyboard::Confirm() {
    if (Active()) {
        status = KeyboardStatus::Done;
    }
}

void OnScreenKeyboard::Cancel() {
    if (Active()) {
        status = KeyboardStatus::Canceled;
    }
}

} // namespace Engine
