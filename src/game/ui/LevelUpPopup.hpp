#pragma once

#include "engine/fx/ParticleSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/data/Education.hpp"
#include "game/data/Job.hpp"
#include "game/ui/MainOverlayAvatar.hpp"
#include "game/ui/Popup.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Quelt {

class Gameplay;

// Celebrates a new level and lists the jobs and educations it made available; continuing opens
// the first of them.
class LevelUpPopup : public Popup {
public:
    // Open the jobs screen on a job and the education screen (as a forward switch) on an
    // education; the hub binds them to those screens.
    std::function<void(const Job&)> jobsScreen;
    std::function<void(const Education&)> educationScreen;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<MainOverlayAvatar> avatar;
    Engine::Ref<Engine::RichTextLabel> messageTextField;
    Engine::Ref<Engine::ParticleSystem> confettiParticles;

    void Open(int newLevel);
    void Close(bool asContinue);
    void SetGameplay(Gameplay& gameplay);

    // One line per item, jobs first; empty when the level opened nothing.
    static std::string BuildMessage(const std::vector<const Job*>& jobs,
                                    const std::vector<const Education*>& educations);

protected:
    void OnBeforeFirstFrame() override;

private:
    Engine::Ref<Gameplay> gameplay;
    std::function<void()> onContinueClose;
};

} // namespace Quelt
