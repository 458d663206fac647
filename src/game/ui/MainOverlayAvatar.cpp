/*
 * Passes level, progress and picture on to the avatar's widgets and turns a tap on its button into
 * the OnClicked event. Each setter does nothing when its widget is not set.
 */
#include "game/ui/MainOverlayAvatar.hpp"

#include "game/ui/ScreenWiring.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace Quelt {

void MainOverlayAvatar::OnCreate() {
    OnTapWhileAlive(button, *this, [](MainOverlayAvatar& target) { target.OnClicked().Raise(); });
}

void MainOverlayAvatar::SetLevel(int level) {
    if (levelTextField) {
        levelTextField->SetText(std::to_string(level));
    }
}

void MainOverlayAvatar::SetLevelProgress(float progress) {
    if (progressImage) {
        // NaN is handled apart because std::clamp would return it unchanged: all its comparisons
        // with NaN are false.
        progressImage->SetFillAmount(std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f));
    }
}

void MainOverlayAvatar::SetSprite(Engine::SpritePtr sprite) {
    if (avatarImage) {
        // Must precede the next line, which moves the sprite away and leaves the parameter empty.
        avatarImage->SetEnabled(sprite != nullptr);
        avatarImage->SetSprite(std::move(sprite));
    }
}

} // namespace Quelt
