#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/ui/EducationItem.hpp"
#include "game/ui/RowPressSubscriptions.hpp"
#include "game/ui/ScreenSwitching.hpp"
#include "game/ui/ScreensButtonsSwitcher.hpp"
#include "game/ui/StatusWarnings.hpp"
#include "utility/FieldPool.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace Quelt {

class Gameplay;
class StudyScreen;
class UIBuilder;

// Every education of the game with the degree reached, its requirements and a button that starts
// or continues it on the study screen.
class EducationScreen : public Engine::Component {
public:
    Engine::Ref<ScreenSwitching> screenSwitching;
    Engine::Ref<ScreensButtonsSwitcher> mainScreensButtonsSwitcher;
    Engine::Ref<StudyScreen> studyScreen;
    Engine::Ref<StatusWarnings> statusWarnings;
    Utility::FieldPool<EducationItem> educationItemsPool;
    Engine::Ref<Engine::ScrollView> scrollView;

    std::optional<bool> IsOpened() const { return *opened; }
    // The rows in education order.
    std::vector<EducationItem*> EducationItems() const { return educationItemsCallbacks->Rows(); }

    // Stores the rules object and queues the one-time build of the list.
    void SetGameplay(Gameplay& value, UIBuilder& builder);
    // focusedEducation, or else the newly available one, is centred in the list.
    void Open(bool asReturn = false, const Quelt::Education* focusedEducation = nullptr);
    void Close();
    void UpdateUI();
    std::vector<EducationItem*> SpawnEducationItems();

protected:
    void OnBeforeFirstFrame() override;

private:
    void OpenImpl(const Quelt::Education* focus);
    void CenterOn(const Quelt::Education& focus);
    void OnItemPressed(const Quelt::Education& education);
    void ShowLockedRefusal(const Quelt::Education& education);
    void Build();

    Engine::RuntimeField<std::optional<bool>> opened;
    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<
        RowPressSubscriptions<EducationItem, &EducationItem::OnPressed, &EducationItem::OnDisabledPressed>>
        educationItemsCallbacks;
};

} // namespace Quelt
