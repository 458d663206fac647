/*
 * Lists the configured businesses and routes a press on a row to starting it, managing it or
 * explaining why it cannot start. SetGameplay has to come first: it queues Build, which spawns,
 * draws and bakes the rows, and it creates the tracker that OnAfterFrame polls to know when to
 * redraw. Opening passes through the common screen switch before OpenImpl shows anything. The
 * manage screen hands control back through a callback that opens this list with asReturn set.
 */
#include "game/ui/BusinessScreen.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/ui/BusinessManageScreen.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScrollViewExtensions.hpp"
#include "game/ui/ScrollViewStaticItemsOptimization.hpp"
#include "game/ui/UIBuilder.hpp"

#include <string>

namespace Quelt {

void BusinessScreen::SetGameplay(Gameplay& value, UIBuilder& builder) {
    gameplay = Engine::Ref<Gameplay>(value);
    builder.AddBuildAction(GetSceneObject(), WhileAlive(*this, &BusinessScreen::Build));
    // One getter per business, each answering only whether that business can start, so the tracker
    // watches yes/no answers and not money amounts.
    std::vector<DataChangeTracker::Getter> getters;
    Engine::Ref<Gameplay> rules = gameplay;
    for (const Business& business : value.GameConfiguration().Businesses()) {
        // The loop variable is a reference, so this captures the address of the configuration's
        // own element, which must stay in place as long as the tracker lives. The rules object is
        // held by Ref and tested, giving an empty value once it is gone.
        getters.emplace_back([rules, business = &business] {
            return rules ? DataChangeTracker::Value(rules->CanStartBusiness(*business)) : DataChangeTracker::Value();
        });
    }
    *uiDataChangeTracker = std::make_shared<DataChangeTracker>(std::move(getters));
}

void BusinessScreen::Build() {
    // The rows need their business before they can be drawn, and they are drawn before the bake so
    // that it works on filled rows.
    std::vector<BusinessItem*> rows = SpawnItems();
    UpdateUI();
    ScrollViewStaticItemsOptimization::BakeOn(scrollView.Get(), rows);
}

void BusinessScreen::OnBeforeFirstFrame() {
    // Closes only if nothing has set the state yet; a screen opened before its first frame must
    // not be shut again here.
    if (!opened->has_value()) {
        Close();
    }
    Engine::Ref<BusinessScreen> self(this);
    // Open has two overloads, so a lambda picks the one without arguments, while Close can be
    // passed as a method pointer.
    RegisterMainScreen(
        GetSceneObject(), Switchers(),
        [self] {
            if (self) {
                self->Open();
            }
        },
        WhileAlive(*this, &BusinessScreen::Close));
    if (businessManageScreen) {
        businessManageScreen->SetOnBack([self] {
            if (self) {
                self->Open(true);
            }
        });
    }
}

MainScreenSwitchers BusinessScreen::Switchers() const {
    // Built anew on each call, so a switcher assigned late or destroyed since is seen as it is
    // now.
    return {mainScreensButtonsSwitcher.Get(), workTabSwitcher.Get(), slidingScreensGroup.Get(), screenSwitching.Get()};
}

void BusinessScreen::OnAfterFrame() {
    // The tracker is null until SetGameplay has run, hence the test before the call.
    if (*uiDataChangeTracker && (*uiDataChangeTracker)->CheckChanged()) {
        UpdateUI();
    }
}

void BusinessScreen::Open(bool asReturn) {
    // Nothing is shown here yet: OpenImpl is handed over as the action for the switch to run.
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), slidingScreensGroup.Get(),
                               WhileAlive(*this, &BusinessScreen::OpenImpl), asReturn);
}

void BusinessScreen::OpenImpl(bool asReturn) {
    *opened = true;
    GetSceneObject().SetActive(true);
    UpdateUI();
    Switchers().MarkOpened(GetSceneObject(), asReturn);
    if (gameplay) {
        // Centering reads NewBusinessToCheck, so it must come before the businesses are marked as
        // checked, or the new one could already be forgotten.
        CenterOnNewBusiness();
        gameplay->MarkBusinessesChecked();
    }
}

void BusinessScreen::CenterOnNewBusiness() {
    // Uses gameplay without a test; OpenImpl calls this only after checking it.
    const Business* focus = gameplay->GameState().NewBusinessToCheck;
    if (focus == nullptr || !scrollView) {
        return;
    }
    for (const auto& row : businessItemsPool.Instances()) {
        // Compares addresses, not contents: the row's business and the focused one have to be the
        // same configuration element, and a copy would not match.
        if (row && row->Business() == focus) {
            if (auto* rect = row->GetSceneObject().GetComponent<Engine::InterfaceRect>()) {
                ScrollViewExtensions::CenterOnItem(*scrollView, *rect);
            }
            return;
        }
    }
}

void BusinessScreen::Close() {
    Switchers().MarkClosed(GetSceneObject());
    *opened = false;
    GetSceneObject().SetActive(false);
}

void BusinessScreen::UpdateUI() {
    if (!gameplay) {
        return;
    }
    const auto& businesses = gameplay->GameConfiguration().Businesses();
    businessItemsPool.PrepareInstances(static_cast<int>(businesses.size()));
    for (const auto& row : businessItemsPool.Instances()) {
        // Rows switched off in the pool are skipped, so spare ones cost no redraw.
        if (row && row->GetSceneObject().IsActiveSelf()) {
            row->UpdateUI();
        }
    }
}

std::vector<BusinessItem*> BusinessScreen::SpawnItems() {
    std::vector<BusinessItem*> spawned;
    if (!gameplay) {
        return spawned;
    }
    const auto& businesses = gameplay->GameConfiguration().Businesses();
    businessItemsPool.PrepareInstances(static_cast<int>(businesses.size()));
    // Without this, a second call would subscribe the same pooled rows again and one press would
    // start or open a business twice.
    businessItemsCallbacks->Clear();
    Engine::Ref<BusinessScreen> self(this);
    const auto& rows = businessItemsPool.Instances();
    // Bounded by both lists: with 5 businesses and 4 rows it stops after index 3. A null row is
    // skipped without shifting the others, since row i always takes business i.
    for (std::size_t i = 0; i < businesses.size() && i < rows.size(); ++i) {
        BusinessItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        const Business* business = &businesses[i];
        row->SetGameplay(*gameplay);
        row->SetBusiness(*business);
        businessItemsCallbacks->Add(
            *row,
            [self, business] {
                if (self) {
                    self->StartPressed(*business);
                }
            },
            [self, business] {
                if (self) {
                    self->ManagePressed(*business);
                }
            },
            [self, business] {
                if (self) {
                    self->DisabledPressed(*business);
                }
            });
        spawned.push_back(row);
    }
    return spawned;
}

void BusinessScreen::StartPressed(const Business& business) {
    if (!gameplay) {
        return;
    }
    // The row was drawn startable, but the money or a requirement may have gone since: starting
    // now would take money the player no longer has.
    if (!gameplay->CanStartBusiness(business)) {
        DisabledPressed(business);
        return;
    }
    gameplay->StartBusiness(business);
    if (businessManageScreen) {
        businessManageScreen->Open(business);
    }
    if (statusWarnings) {
        statusWarnings->ShowTextInformation("Started business");
    }
    // Redraws at once, so the started business no longer looks startable while the manage screen
    // comes up.
    UpdateUI();
}

void BusinessScreen::ManagePressed(const Business& business) {
    if (businessManageScreen) {
        businessManageScreen->Open(business);
    }
    UpdateUI();
}

void BusinessScreen::DisabledPressed(const Business& business) {
    if (!gameplay) {
        return;
    }
    std::string text = "This business requires:\n";
    int unmet = 0;
    for (const auto& requirement : gameplay->GetBusinessUnlockRequirements(business)) {
        if (!requirement->IsMet(*gameplay)) {
            // The heading already ends in a line break, so only the second and later entries put
            // one in front. Two unmet requirements give the heading and then two lines, with no
            // blank line between.
            text += (unmet > 0 ? "\n" : "") + requirement->GetNotificationText();
            ++unmet;
        }
    }
    if (unmet == 0) {
        // Met since the row was drawn: show the row as it is now instead of an empty list.
        UpdateUI();
        return;
    }
    if (statusWarnings) {
        // The number grows with the list: one unmet requirement passes 1.7, five pass 2.5.
        statusWarnings->ShowTextWarning(text, 1.5f + 0.2f * static_cast<float>(unmet));
    }
}

} // namespace Quelt
