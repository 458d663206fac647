/*
 * Builds the jobs list, keeps its rows in step with the rules object and opens or closes the
 * screen. SetGameplay queues Build, which spawns the rows, connects their presses and fills them.
 * Open asks the shared screen switching to make room, and the real work happens in OpenImpl when
 * that calls back. Row i stands for job i of the configuration, a pairing that both SpawnJobItems
 * and UpdateItems rely on. Callbacks that may run later hold a Ref to the screen and test it
 * before use.
 */
#include "game/ui/JobsScreen.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/ui/DefaultScreenSwitch.hpp"
#include "game/ui/MainScreenRegistration.hpp"
#include "game/ui/ScrollViewExtensions.hpp"
#include "game/ui/ScrollViewStaticItemsOptimization.hpp"
#include "game/ui/UIBuilder.hpp"

namespace Quelt {

// The rules object is stored before the build is queued, because SpawnJobItems returns an empty
// list without it.
void JobsScreen::SetGameplay(Gameplay& value, UIBuilder& builder) {
    gameplay = Engine::Ref<Gameplay>(value);
    builder.AddBuildAction(GetSceneObject(), WhileAlive(*this, &JobsScreen::Build));
}

void JobsScreen::Build() {
    std::vector<JobItem*> rows = SpawnJobItems();
    // The rows already show their jobs here, since SpawnJobItems ends with UpdateItems.
    ScrollViewStaticItemsOptimization::BakeOn(scrollView.Get(), rows);
}

void JobsScreen::OnBeforeFirstFrame() {
    // An empty value means that neither Open nor Close has run yet. Testing for that, and not for
    // false, keeps a screen open that was opened before its first frame.
    if (!opened->has_value()) {
        Close();
    }
    Engine::SceneObject& screen = GetSceneObject();
    Engine::Ref<JobsScreen> self(this);
    // Open is wrapped because its default argument applies only to a direct call; a pointer to the
    // method would still demand a job.
    auto open = [self] {
        if (self) {
            self->Open();
        }
    };
    RegisterMainScreen(screen, Switchers(), open, WhileAlive(*this, &JobsScreen::Close));
}

MainScreenSwitchers JobsScreen::Switchers() const {
    return {mainButtonsSwitcher.Get(), workTabSwitcher.Get(), slidingScreensGroup.Get(), screenSwitching.Get()};
}

// The flag is set before the switch starts, so OnBeforeFirstFrame does not close the screen if it
// runs before the callback. The job is captured as a plain pointer and must still exist when the
// callback runs.
void JobsScreen::Open(const Job* focusedJob) {
    *opened = true;
    Engine::Ref<JobsScreen> self(this);
    SwitchWithDefaultBehaviour(screenSwitching.Get(), GetSceneObject(), slidingScreensGroup.Get(),
                               [self, focusedJob](bool asReturn) {
                                   if (self) {
                                       self->OpenImpl(asReturn, focusedJob);
                                   }
                               });
}

void JobsScreen::OpenImpl(bool asReturn, const Job* focusedJob) {
    GetSceneObject().SetActive(true);
    // Runs before the search below, which compares the job that UpdateItems puts into each row.
    UpdateItems();
    // A job asked for by the caller wins; otherwise the state's pending new job is used, and with
    // neither the list is not scrolled.
    const Job* focus = focusedJob;
    if (focus == nullptr && gameplay) {
        focus = gameplay->GameState().NewJobToCheck;
    }
    if (focus != nullptr && scrollView) {
        for (const auto& row : jobItemsPool.Instances()) {
            // Compares addresses, so the focused job must be an entry of the configuration's own
            // list.
            if (row && row->Job() == focus) {
                if (auto* rect = row->GetSceneObject().GetComponent<Engine::InterfaceRect>()) {
                    ScrollViewExtensions::CenterOnItem(*scrollView, *rect);
                }
                break;
            }
        }
    }
    Switchers().MarkOpened(GetSceneObject(), asReturn);
    // Comes after NewJobToCheck was read above, so this call cannot change which row was centred.
    if (gameplay) {
        gameplay->MarkJobsChecked();
    }
}

void JobsScreen::Close() {
    Switchers().MarkClosed(GetSceneObject());
    *opened = false;
    GetSceneObject().SetActive(false);
}

// Goes by index up to the shorter of the two lists: with 12 jobs and 10 rows, the first 10 jobs
// are shown. An empty row is skipped without shifting the others, so the pairing holds.
void JobsScreen::UpdateItems() {
    if (!gameplay) {
        return;
    }
    const auto& jobs = gameplay->GameConfiguration().Jobs();
    const auto& rows = jobItemsPool.Instances();
    for (std::size_t i = 0; i < jobs.size() && i < rows.size(); ++i) {
        JobItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        const Job& job = jobs[i];
        row->SetGameplay(*gameplay);
        row->SetJob(job);
        // The lock is tested first, so a job that is not unlocked shows as locked even if it is
        // the current one.
        if (!gameplay->IsJobUnlocked(job)) {
            row->SetLocked();
        } else if (gameplay->GetCurrentJob() == &job) {
            row->SetApplied();
        } else {
            row->SetUnapplied();
        }
    }
}

std::vector<JobItem*> JobsScreen::SpawnJobItems() {
    std::vector<JobItem*> spawned;
    if (!gameplay) {
        return spawned;
    }
    const auto& jobs = gameplay->GameConfiguration().Jobs();
    jobItemsPool.PrepareInstances(static_cast<int>(jobs.size()));
    // The old subscriptions go before new ones are added, so a second call does not build on the
    // first set.
    jobItemsCallbacks->Clear();
    Engine::Ref<JobsScreen> self(this);
    const auto& rows = jobItemsPool.Instances();
    for (std::size_t i = 0; i < jobs.size() && i < rows.size(); ++i) {
        JobItem* row = rows[i].Get();
        if (row == nullptr) {
            continue;
        }
        // The handlers keep this address, so the configuration's job list must not be moved or
        // rebuilt while they exist.
        const Job* job = &jobs[i];
        jobItemsCallbacks->Add(
            *row,
            [self, job] {
                if (self && self->gameplay) {
                    self->gameplay->PickJob(job);
                    // Picking a job affects two rows, the one left and the one taken, so the whole
                    // list is refreshed.
                    self->UpdateItems();
                }
            },
            [self, job] {
                if (self) {
                    self->ShowLockedRefusal(*job);
                }
            });
        spawned.push_back(row);
    }
    UpdateItems();
    return spawned;
}

// Lists only the requirements that are unmet at the moment of the press, one per line. The number
// passed with the text grows with them: two unmet requirements give 1.5 + 0.2 * 2 = 1.9.
void JobsScreen::ShowLockedRefusal(const Job& job) {
    if (!gameplay || !statusWarnings) {
        return;
    }
    std::string text = "This job requires:";
    int unmet = 0;
    for (const auto& requirement : gameplay->GetJobUnlockRequirements(job)) {
        if (!requirement->IsMet(*gameplay)) {
            text += "\n" + requirement->GetNotificationText();
            ++unmet;
        }
    }
    statusWarnings->ShowTextWarning(text, 1.5f + 0.2f * static_cast<float>(unmet));
}

void JobsScreen::EnableScrolling() {
    if (scrollView) {
        scrollView->SetEnabled(true);
    }
}

void JobsScreen::DisableScrolling() {
    if (scrollView) {
        scrollView->SetEnabled(false);
    }
}

} // namespace Quelt
