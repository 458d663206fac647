#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Engine {

enum class KeyboardLayout { Default, NumberPad };

// Visible while open; Done when the player confirmed; Canceled when closed any other way.
enum class KeyboardStatus { Visible, Done, Canceled };

struct KeyboardOptions {
    KeyboardLayout layout = KeyboardLayout::Default;
    bool autocorrection = true;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
    // Most characters the text may hold; 0 or less means no limit.
    int characterLimit = 0;

    // A single-line number pad for a typed amount.
    static KeyboardOptions NumberPad(std::string placeholder, int characterLimit) {
        KeyboardOptions options;
        options.layout = KeyboardLayout::NumberPad;
        options.placeholder = std::move(placeholder);
        options.characterLimit = characterLimit;
        return options;
    }
};

// The on-screen keyboard for typed amounts. On the desktop it is a number pad of our own, drawn over the
// interface (NumberPadView) and fed by taps on its keys or by the keyboard's digits; at most one is open.
class OnScreenKeyboard {
public:
    // Whether this platform has an on-screen keyboard (ours always does).
    static bool IsSupported() { return true; }
    // Opens a keyboard with the given starting text (cut to the limit), replacing any open one, which
    // ends cancelled.
    static std::shared_ptr<OnScreenKeyboard> Open(std::string_view text, KeyboardOptions options);
    // The keyboard open now, or null.
    static std::shared_ptr<OnScreenKeyboard> Current();
    // Closes whatever is open (a new scene, a test's clean start).
    static void CloseAll();

    bool Active() const { return status == KeyboardStatus::Visible; }
    // Switching an open keyboard off cancels it; switching it on again is not possible.
    void SetActive(bool active);
    KeyboardStatus Status() const { return status; }
    const std::string& Text() const { return text; }
    const KeyboardOptions& Options() const { return options; }

    // Typed characters; a number pad takes digits only, and nothing goes past the limit.
    void Type(std::string_view characters);
    void Backspace();
    void Confirm();
    void Cancel();

    explicit OnScreenKeyboard(KeyboardOptions options);

private:
    bool Accepts(char character) const;

    KeyboardOptions options;
    std::string text;
    KeyboardStatus status = KeyboardStatus::Visible;
};

} // namespace Engine
