/*
 * Tests the keyboard's own state, without a view or a scene: filtering of typed text, the
 * character limit, and how a session ends. Open() makes a keyboard the current one and cancels its
 * predecessor, while callers keep their handle and can still read the final text and status.
 */
#include "engine/ui/OnScreenKeyboard.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::KeyboardLayout;
using Engine::KeyboardOptions;
using Engine::KeyboardStatus;
using Engine::OnScreenKeyboard;

KeyboardOptions NumberPad(int limit) {
    KeyboardOptions options;
    options.layout = KeyboardLayout::NumberPad;
    options.placeholder = "Amount";
    options.characterLimit = limit;
    return options;
}

class OnScreenKeyboardTest : public ::testing::Test {
protected:
    // The current keyboard is shared static state, so one left open would carry over into the next
    // test.
    void TearDown() override { OnScreenKeyboard::CloseAll(); }
};

TEST_F(OnScreenKeyboardTest, NumberPadTakesDigitsUpToTheLimit) {
    ASSERT_TRUE(OnScreenKeyboard::IsSupported());
    auto keyboard = OnScreenKeyboard::Open("", NumberPad(3));
    EXPECT_TRUE(keyboard->Active());
    EXPECT_EQ(keyboard->Status(), KeyboardStatus::Visible);
    EXPECT_EQ(keyboard->Options().placeholder, "Amount");
    // Characters other than digits are dropped one by one, not the whole string: 1 and 2 stay.
    keyboard->Type("1a-2.");
    EXPECT_EQ(keyboard->Text(), "12");
    keyboard->Type("345");
    // Only one place is left under the limit of 3, so 3 is taken and 45 is lost.
    EXPECT_EQ(keyboard->Text(), "123");
    keyboard->Backspace();
    EXPECT_EQ(keyboard->Text(), "12");
}

TEST_F(OnScreenKeyboardTest, ConfirmEndsDoneAndSwitchingOffEndsCancelled) {
    auto confirmed = OnScreenKeyboard::Open("", NumberPad(9));
    confirmed->Type("42");
    confirmed->Confirm();
    EXPECT_FALSE(confirmed->Active());
    EXPECT_EQ(confirmed->Status(), KeyboardStatus::Done);
    EXPECT_EQ(OnScreenKeyboard::Current(), nullptr);
    confirmed->Type("7"); // a closed keyboard takes nothing more
    EXPECT_EQ(confirmed->Text(), "42");

    auto closed = OnScreenKeyboard::Open("5", NumberPad(9));
    EXPECT_EQ(OnScreenKeyboard::Current(), closed);
    closed->SetActive(false);
    EXPECT_EQ(closed->Status(), KeyboardStatus::Canceled);
    // The first ending is final: confirming a cancelled keyboard does not turn it into a done one.
    closed->Confirm();
    EXPECT_EQ(closed->Status(), KeyboardStatus::Canceled);
}

TEST_F(OnScreenKeyboardTest, OpeningAnotherCancelsTheFirstAndCutsTheStartText) {
    auto first = OnScreenKeyboard::Open("1", NumberPad(9));
    auto second = OnScreenKeyboard::Open("123456", NumberPad(3));
    EXPECT_EQ(first->Status(), KeyboardStatus::Canceled);
    // The limit cuts the start text too, keeping its first three characters.
    EXPECT_EQ(second->Text(), "123");
    EXPECT_EQ(OnScreenKeyboard::Current(), second);
}

} // namespace
