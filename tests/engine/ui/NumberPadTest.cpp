/*
 * Drives the number pad view through the same input paths as a user: queued text and keys, and
 * taps on its objects. Opening a keyboard and running a frame brings the pad into the scene, and
 * the tests then compare the keyboard's state with what the pad shows. Status changes from taps
 * are visible at once, while queued input and hiding the pad wait for a frame.
 */
#include "InterfaceFixture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/NumberPadView.hpp"
#include "engine/ui/RichTextLabel.hpp"

namespace {

using Engine::KeyboardLayout;
using Engine::KeyboardOptions;
using Engine::KeyboardStatus;
using Engine::OnScreenKeyboard;

class NumberPadTest : public UiTest::InterfaceFixture {
protected:
    // The frame lets the pad appear for the new keyboard; Key() and the scene lookups depend on
    // that.
    std::shared_ptr<OnScreenKeyboard> Open() {
        KeyboardOptions options;
        options.layout = KeyboardLayout::NumberPad;
        options.placeholder = "Percent";
        options.characterLimit = 3;
        auto keyboard = OnScreenKeyboard::Open("", options);
        Frame();
        return keyboard;
    }
    // Dereferences the lookup unchecked, so it needs an earlier Open() and an existing key name.
    Engine::SceneObject& Key(const std::string& name) { return *GetScene().Find("NumberPad/Backdrop/Pad/Key" + name); }
};

TEST_F(NumberPadTest, TypedDigitsAndTapsOnTheKeysFeedTheKeyboard) {
    auto keyboard = Open();
    auto* display = GetScene().Find("NumberPad/Backdrop/Pad/Field/Text")->GetComponent<Engine::RichTextLabel>();
    ASSERT_NE(display, nullptr);
    // While the text is empty, the field shows the placeholder.
    EXPECT_EQ(display->GetText(), "Percent");
    // The x is dropped, so the two taps complete 475, exactly the limit of three characters.
    interface.QueueText("4x");
    Frame();
    EXPECT_TRUE(interface.TapObject(Key("7")));
    EXPECT_TRUE(interface.TapObject(Key("5")));
    EXPECT_EQ(keyboard->Text(), "475");
    interface.QueueKey(Engine::Key::Backspace);
    Frame();
    EXPECT_EQ(keyboard->Text(), "47");
    EXPECT_EQ(display->GetText(), "47");
    interface.TapObject(Key("Done"));
    EXPECT_EQ(keyboard->Status(), KeyboardStatus::Done);
    Frame();
    EXPECT_FALSE(GetScene().Find("NumberPad/Backdrop")->IsActiveSelf());
}

TEST_F(NumberPadTest, ATapBesideThePadCancelsAndOneOnThePadDoesNot) {
    auto keyboard = Open();
    interface.TapObject(*GetScene().Find("NumberPad/Backdrop/Pad")); // between the keys
    EXPECT_TRUE(keyboard->Active());
    Tap({270, 900}); // above the pad
    EXPECT_EQ(keyboard->Status(), KeyboardStatus::Canceled);
}

TEST_F(NumberPadTest, EnterConfirmsAndTheNextKeyboardReusesThePad) {
    auto first = Open();
    interface.QueueText("12");
    interface.QueueKey(Engine::Key::Enter);
    Frame();
    // Text and Enter were queued for the same frame; the digits must arrive before the keyboard
    // closes.
    EXPECT_EQ(first->Status(), KeyboardStatus::Done);
    EXPECT_EQ(first->Text(), "12");
    auto second = Open();
    EXPECT_TRUE(GetScene().Find("NumberPad/Backdrop")->IsActiveSelf());
    // A second view here would mean that opening builds a new pad each time.
    EXPECT_EQ(GetScene().FindObjectsOfType<Engine::NumberPadView>(true).size(), 1u);
    second->SetActive(false);
    Frame();
    EXPECT_FALSE(GetScene().Find("NumberPad/Backdrop")->IsActiveSelf());
}

} // namespace
