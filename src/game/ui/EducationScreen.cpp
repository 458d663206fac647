/*
 * Builds the education list once, keeps its rows in step with the gameplay and handles their
 * presses. SetGameplay queues Build, which spawns the rows, fills them and hands them to the
 * scroll view optimisation. Row i always stands for education i of the configuration, and both
 * spawning and refreshing rely on that match. A press on an open row starts the education if
 * needed and moves on to the study screen, whose back action returns here; a press on a locked row
 * lists what is unmet.
 */
#include "game/ui/EducationScreen.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScrollViewExtensions.hpp"
#include "game/ui/ScrollViewStaticItemsOptimization.hpp"
#include "game/ui/StudyScreen.hpp"
#include "game/ui/UIBuilder.hpp"

#include <memory>
#include <string>

namespace Quelt {

void EducationScreen::SetGameplay(Gameplay& value, UIBuilder& builder) {
    gameplay = Engine::Ref<Gameplay>(value);
    builder.AddBuildAction(GetSceneObject(), WhileAlive(*this, &EducationScreen::Build));
}

void EducationScreen::Build() {
    // The rows are filled before they are baked, so the optimisation receives them with their
    // content in place.
    std::vector<EducationItem*> rows = SpawnEducationItems();
    UpdateUI();
    ScrollViewStaticItemsOptimization::BakeOn(scrollView.Get(), rows);
}

void EducationScreen::OnBeforeFirstFrame() {
    // An empty value means neither Open nor Close has run yet. A screen opened before its first
    // frame therefore stays open, while an untouched one starts closed.
    if (!opened->has_value()) {
        Close();
    }
    Engine::Ref<EducationScreen> self(this);
    RegisterMainScreen(
        GetSceneObject(), {mainScreensButtonsSwitcher.Get(), nullptr, nullptr, screenSwitching.Get()},
        [self] {
            if (self) {
                self->Open();
            }
        },
        WhileAlive(*this, &EducationScreen::Close));
    if (studyScreen) {
        studyScreen->SetOnBack([self] {
            // The screen may be gone when the callback runs, so the reference is tested at that
            // point.
            if (self) {
                self->Open(true);
            }
        });
    }
}

void EducationScreen::Open(bool asReturn, const Quelt::Education* focusedEducation) {
    if (mainScreensButtonsSwitcher) {
        mainScreensButtonsSwitcher->SetButtonForScreen(GetSceneObject());
    }
    Engine::Ref<EducationScreen> self(this);
    // The first run settles the focus; a later return through this opening keeps it.
    auto focus = std::make_shared<std::optional<const Quelt::Education*>>();
    // Copies of this function share one focus through the pointer. The optional around it
    // separates "not settled yet" from "settled on no education", so a null choice is kept as well
    // and is not looked up again.
    auto open = [self, focusedEducation, focus] {
        if (!self) {
            return;
        }
        if (!focus->has_value()) {
            const Quelt::Education* fallback =
                self->gameplay ? self->gameplay->GameState().NewEducationToCheck : nullptr;
            *focus = focusedEducation != nullptr ? focusedEducation : fallback;
        }
        self->OpenImpl(**focus);
    };
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), nullptr, std::function<void()>(open), asReturn);
}

void EducationScreen::OpenImpl(const Quelt::Education* focus) {
    *opened = true;
    GetSceneObject().SetActive(true);
    // Centring matches rows by the education they already hold, so it finds nothing until UpdateUI
    // has filled them once.
    if (focus != nullptr) {
        CenterOn(*focus);
    }
    UpdateUI();
    if (gameplay) {
        gameplay->MarkEducationsChecked();
    }
}

void EducationScreen::CenterOn(const Quelt::Education& focus) {
    if (!scrollView) {
        return;
    }
    for (const auto& row : educationItemsPool.Instances()) {
        // Compares addresses, so focus must refer to the configuration's own entry; an equal copy
        // would match no row and leave the scroll position alone.
        if (row && row->Education() == &focus) {
            if (auto* rect = row->GetSceneObject().GetComponent<Engine::InterfaceRect>()) {
                ScrollViewExtensions::CenterOnItem(*scrollView, *rect);
            }
            return;
        }
    }
}

void EducationScreen::Close() {
    *opened = false;
    GetSceneObject().SetActive(false);
}

void EducationScreen::UpdateUI() {
    if (!gameplay) {
        return;
    }
    const auto& educations = gameplay->GameConfiguration().Educations();
    const auto& rows = educationItemsPool.Instances();
    // The double bound covers a pool that holds fewer or more rows than there are educations, such
    // as before the rows are spawned.
    for (std::size_t i = 0; i < educations.size() && i < rows.size(); ++i) {
        EducationItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        const Quelt::Education& education = educations[i];
        row->SetGameplay(*gameplay);
        row->SetEducation(education);
        // The lock is tested first and completion before the start, so an education that meets
        // several of these shows the earliest in the chain.
        if (!gameplay->IsEducationUnlocked(education)) {
            row->SetLocked();
        } else if (gameplay->IsEducationCompleted(education)) {
            row->SetCompleted();
        } else if (gameplay->IsEducationStarted(education)) {
            row->SetStarted();
        } else {
            row->SetUnapplied();
        }
    }
}

std::vector<EducationItem*> EducationScreen::SpawnEducationItems() {
    std::vector<EducationItem*> spawned;
    if (!gameplay) {
        return spawned;
    }
    const auto& educations = gameplay->GameConfiguration().Educations();
    educationItemsPool.PrepareInstances(static_cast<int>(educations.size()));
    // Drops the handlers of an earlier spawn, so that a reused row does not answer one press
    // twice.
    educationItemsCallbacks->Clear();
    Engine::Ref<EducationScreen> self(this);
    const auto& rows = educationItemsPool.Instances();
    for (std::size_t i = 0; i < educations.size() && i < rows.size(); ++i) {
        EducationItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        // The handlers keep this address after the loop, so the configuration's list must not move
        // its entries while the rows are in use.
        const Quelt::Education* education = &educations[i];
        educationItemsCallbacks->Add(
            *row,
            [self, education] {
                if (self) {
                    self->OnItemPressed(*education);
                }
            },
            [self, education] {
                if (self) {
                    self->ShowLockedRefusal(*education);
                }
            });
        // Empty slots are left out, so positions in the result can differ from those in the pool.
        spawned.push_back(row);
    }
    return spawned;
}

void EducationScreen::OnItemPressed(const Quelt::Education& education) {
    if (!gameplay) {
        return;
    }
    // Keeps a press on "Continue" from starting the education over. The rows are then redrawn
    // before the study screen takes over.
    if (!gameplay->IsEducationStarted(education)) {
        gameplay->StartEducation(education);
    }
    UpdateUI();
    if (studyScreen) {
        studyScreen->Open(education);
    }
}

void EducationScreen::ShowLockedRefusal(const Quelt::Education& education) {
    if (!gameplay || !statusWarnings) {
        return;
    }
    std::string text = "This education requires:";
    int unmet = 0;
    // Requirements are checked at the time of the press, so those met since the row was drawn are
    // not listed.
    for (const auto& requirement : gameplay->GetEducationUnlockRequirements(education)) {
        if (!requirement->IsMet(*gameplay)) {
            text += "\n" + requirement->GetNotificationText();
            ++unmet;
        }
    }
    // The second argument grows with the list: three unmet requirements give 1.5 + 0.6 = 2.1.
    statusWarnings->ShowTextWarning(text, 1.5f + 0.2f * static_cast<float>(unmet));
}

} // namespace Quelt
