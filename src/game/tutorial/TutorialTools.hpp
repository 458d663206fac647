#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "game/tutorial/TutorialHandController.hpp"
#include "game/tutorial/TutorialScreenLock.hpp"
#include "game/tutorial/TutorialTextController.hpp"

namespace Quelt::Tutorial {

// What a tutorial steers the player with: the screen lock, the texts, the pointing hand, and a
// skip button that stays inactive (nothing offers a way to skip yet).
class TutorialTools : public Engine::Component {
public:
    Engine::Ref<TutorialScreenLock> screenLock;
    Engine::Ref<TutorialTextController> textController;
    Engine::Ref<TutorialHandController> handController;
    Engine::Ref<Engine::Button> skipTutorialButton;

    TutorialScreenLock* ScreenLock() const { return screenLock.Get(); }
    TutorialTextController* TextController() const { return textController.Get(); }
    TutorialHandController* HandController() const { return handController.Get(); }
    Engine::Button* SkipTutorialButton() const { return skipTutorialButton.Get(); }

protected:
    void OnCreate() override;
};

} // namespace Quelt::Tutorial
