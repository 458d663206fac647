#pragma once

namespace Engine {
class SceneObject;
}

namespace Quelt {

class DeathPopup;
class LevelUpPopup;
class PopupsStack;
class PrivacyPolicyPopup;
class SceneKit;
class SettingsPopup;

// The popups of the interface frame, each a full-screen object holding a centred panel, and the
// stack with the dimmed background they share.
class PopupScenes {
public:
    static PopupsStack& BuildStack(const SceneKit& kit, Engine::SceneObject& root);
    static SettingsPopup& BuildSettings(const SceneKit& kit, PopupsStack& stack);
    static LevelUpPopup& BuildLevelUp(const SceneKit& kit, PopupsStack& stack);
    static DeathPopup& BuildDeath(const SceneKit& kit, PopupsStack& stack);
    static PrivacyPolicyPopup& BuildPrivacy(const SceneKit& kit, PopupsStack& stack);
};

} // namespace Quelt
