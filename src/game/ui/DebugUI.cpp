/*
 * Turns a table of labelled actions into a set of pooled buttons and prints the main game values
 * while the panel is open. SetGameplay must come first: it stores the rules object, builds the
 * table from it and binds row i to button i. A press then works on the rules object as it is at
 * that moment, and only while it exists and has started. RestartSave stands apart: it silences
 * saving, erases the save and reloads the scene, either directly or, through reloadPending, in the
 * next OnFrame.
 */
#include "game/ui/DebugUI.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/CloneMap.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/gameplay/SafeArithmetic.hpp"
#include "game/manager/GameManager.hpp"
#include "game/manager/SavingHandler.hpp"
#include "game/tasks/GameplayTasks.hpp"
#include "game/ui/ScreenWiring.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace Quelt {

namespace {

using Vital = Quelt::GameState::LimitedValue Quelt::GameState::*;
using VitalChange = void (Gameplay::*)(int);

// The larger of the current value and the maximum: taking it always reaches the floor, also when
// a lowered maximum left the current value above it.
int WholeVital(const Quelt::GameState::LimitedValue& vital) {
    return std::max(vital.CurrentValue, vital.MaxValue);
}

// A current value of 30 and a maximum of 100 under the name Health give "Health: 30/100" and a
// line break.
std::string VitalLine(const char* name, const Quelt::GameState::LimitedValue& vital) {
    return std::string(name) + ": " + std::to_string(vital.CurrentValue) + "/" + std::to_string(vital.MaxValue) + "\n";
}

} // namespace

Quelt::GameState& DebugUI::GameState() const {
    if (!gameplay) {
        throw std::logic_error("The debug panel has no rules object yet");
    }
    return gameplay->GameState();
}

const Quelt::GameConfiguration& DebugUI::GameConfiguration() const {
    if (!gameplay) {
        throw std::logic_error("The debug panel has no rules object yet");
    }
    return gameplay->GameConfiguration();
}

void DebugUI::OnBeforeFirstFrame() {
    // An Open or Close made before the first frame has already filled this field and stands;
    // otherwise the panel starts hidden.
    if (!open->has_value()) {
        Close();
    }
    OnTapWhileAlive(closeButton, *this, [](DebugUI& target) { target.Close(); });
    OnTapWhileAlive(restartSaveButton, *this, [](DebugUI& target) { target.RestartSave(); });
}

void DebugUI::OnFrame() {
    // The flag is cleared before the reload, so one request gives one reload, and the read-out is
    // skipped in that frame.
    if (*reloadPending) {
        *reloadPending = false;
        GetScene().Reload();
        return;
    }
    // Until the rules have started the label keeps its text; without this check CurrentValuesText
    // would blank it.
    if (open->value_or(false) && gameplay && gameplay->Started() && currentValuesText) {
        currentValuesText->SetText(CurrentValuesText());
    }
}

void DebugUI::Open() {
    *open = true;
    GetSceneObject().SetActive(true);
}

void DebugUI::Close() {
    // OnFrame carries out the pending reload, so the panel has to stay active until then.
    if (*reloadPending) {
        return;
    }
    *open = false;
    GetSceneObject().SetActive(false);
}

void DebugUI::SetGameplay(Gameplay& value) {
    // The order matters: BuildDebugActions reads the stats through gameplay, and BindButtons reads
    // the finished table.
    gameplay = Engine::Ref<Gameplay>(value);
    *debugActions = BuildDebugActions();
    BindButtons();
}

void DebugUI::BindButtons() {
    const std::vector<DebugAction>& actions = *debugActions;
    // Asks for one button per row, gaps included, so that a row and its button share an index.
    debugButtonsPool.PrepareInstances(static_cast<int>(actions.size()));
    const auto& buttons = debugButtonsPool.Instances();
    for (std::size_t i = 0; i < actions.size() && i < buttons.size(); ++i) {
        Engine::Button& button = *buttons[i];
        if (auto* label = button.GetSceneObject().GetComponentInChildren<Engine::RichTextLabel>(true)) {
            label->SetText(actions[i].buttonText);
        }
        // A second SetGameplay binds pooled buttons again; a listener left on one would run the
        // old action beside the new one.
        button.RemoveAllListeners();
        // A gap between groups takes no taps.
        button.SetInteractable(static_cast<bool>(actions[i].action));
        if (actions[i].action) {
            button.AddListener(actions[i].action);
        }
    }
}

// The order of the pushes is the order in which rows meet buttons. The stat rows come from the
// list as it is now, so a later change to that list shows only after another SetGameplay.
std::vector<DebugUI::DebugAction> DebugUI::BuildDebugActions() {
    // Each action gets its own copy of this reference, so it does not need the panel itself to
    // run.
    const Engine::Ref<Gameplay> rules = gameplay;
    // Every action checks that the rules object is still there: a button may outlive it while the
    // scene is replaced.
    auto act = [rules](std::function<void(Gameplay&)> body) {
        return [rules, body = std::move(body)] {
            if (rules && rules->Started()) {
                body(*rules);
            }
        };
    };
    // This helper and the two below hold act by reference, which works because they are called
    // only while this function runs. The actions they return own copies of what they need.
    auto addMoney = [&act](int amount) { return act([amount](Gameplay& g) { g.EarnJobMoney(BigRational(amount)); }); };
    auto refill = [&act](Vital vital, VitalChange increase) {
        // Asks for the whole maximum, not the difference: at 30 of 100 the increase is 100, which
        // covers whatever a value of zero or more can lack.
        return act([vital, increase](Gameplay& g) { (g.*increase)((g.GameState().*vital).MaxValue); });
    };
    auto empty = [&act](Vital vital, VitalChange decrease) {
        // The amount is read at the press: 30 of 100 asks for a decrease of 100, while 120 of 100
        // asks for 120.
        return act([vital, decrease](Gameplay& g) { (g.*decrease)(WholeVital(g.GameState().*vital)); });
    };
    // Built once, because two rows of the list use it.
    auto restartTasks = act([](Gameplay& g) { GameplayTasks::RestartDailyTasks(g); });
    const DebugAction gap;

    std::vector<DebugAction> actions;
    actions.push_back({"Level up", act([](Gameplay& g) {
                           const Quelt::GameState& state = g.GameState();
                           const int required = g.GameConfiguration().GetLevelUpRequiredExperience(state.Level);
                           // At the highest level there is no next level to reach.
                           if (required <= 0 && state.Level >= 1) {
                               return;
                           }
                           // With 100 required and 30 held, 70 is added; with 130 held the
                           // difference of -30 becomes 0, so experience is never taken away. The
                           // 64-bit subtraction cannot overflow the way an int one could, and the
                           // result is clamped back for AddExperience.
                           const std::int64_t missing =
                               std::max<std::int64_t>(0, std::int64_t{required} - state.Experience);
                           g.AddExperience(SafeArithmetic::ClampToInt(missing));
                       })});
    actions.push_back(gap);
    for (int amount : {10, 100, 1000, 10000, 100000}) {
        actions.push_back({"Add money $" + std::to_string(amount), addMoney(amount)});
    }
    actions.push_back({"Multiply money X2", act([](Gameplay& g) {
                           // Doubling a debt would deepen it: only money held is doubled.
                           const BigRational money = g.GameState().Money;
                           if (money > BigRational(0)) {
                               // With 250 held, another 250 is earned. The amount is a copy, so it
                               // stays fixed while the balance changes.
                               g.EarnJobMoney(money);
                           }
                       })});
    actions.push_back(gap);
    actions.push_back({"Add 10 Life Gems", act([](Gameplay& g) { g.AddLifeCrystals(10); })});
    actions.push_back(gap);
    actions.push_back({"Force complete daily tasks", act([](Gameplay& g) {
                           // This copies the list, so the loop keeps its own entries even if
                           // completing a task changes the stored ones. Empty slots are passed
                           // over.
                           const auto tasks = g.GameState().Tasks;
                           for (const auto& task : tasks) {
                               if (task) {
                                   task->ForceComplete();
                               }
                           }
                       })});
    actions.push_back({"Restart daily tasks", restartTasks});
    actions.push_back({"Force complete, claim, and restart all daily tasks ", act([](Gameplay& g) {
                           const auto tasks = g.GameState().Tasks;
                           for (const auto& task : tasks) {
                               if (!task) {
                                   continue;
                               }
                               task->ForceComplete();
                               // Filled by ClaimTask but not read here, as the daily tasks are
                               // restarted after the loop anyway.
                               std::shared_ptr<GameTask> refreshed;
                               GameplayTasks::ClaimTask(g, task, refreshed);
                           }
                           // Stands outside the loop, so that each task has had its claim before
                           // the restart.
                           GameplayTasks::RestartDailyTasks(g);
                       })});
    actions.push_back({"Go to next", restartTasks});
    actions.push_back(gap);
    for (const CharacterStat* stat : gameplay->AllStats()) {
        if (stat == nullptr) {
            continue;
        }
        // The action keeps the bare stat pointer, so the stat must live as long as the button list
        // does. The value itself is looked up at each press.
        actions.push_back({"Increase " + stat->Name, act([stat](Gameplay& g) {
                               const Quelt::GameState::CharacterStatValue* value = g.GetStatValue(stat);
                               if (value == nullptr) {
                                   Engine::Log::Error("The debug panel cannot raise a stat the rules do not have: " +
                                                      stat->ID);
                                   return;
                               }
                               // A value of 4 becomes 5 on the first press and 6 on the next; the
                               // saturating addition keeps a value at the int limit from wrapping
                               // round.
                               g.SetStatValue(stat, SafeArithmetic::SaturatingAdd(value->Value, 1));
                           })});
    }
    actions.push_back(gap);
    actions.push_back({"Refill health", refill(&Quelt::GameState::Health, &Gameplay::IncreaseHealth)});
    actions.push_back({"Refill energy", refill(&Quelt::GameState::Energy, &Gameplay::IncreaseEnergy)});
    actions.push_back({"Refill hunger", refill(&Quelt::GameState::Hunger, &Gameplay::IncreaseHunger)});
    actions.push_back(gap);
    actions.push_back({"Empty health", empty(&Quelt::GameState::Health, &Gameplay::DecreaseHealth)});
    actions.push_back({"Empty energy", empty(&Quelt::GameState::Energy, &Gameplay::DecreaseEnergy)});
    actions.push_back({"Empty hunger", empty(&Quelt::GameState::Hunger, &Gameplay::DecreaseHunger)});
    return actions;
}

std::string DebugUI::CurrentValuesText() const {
    if (!gameplay || !gameplay->Started()) {
        return "";
    }
    Gameplay& rules = *gameplay;
    const Quelt::GameState& state = rules.GameState();
    std::string text = "Level: " + std::to_string(state.Level) + "  Exp: " + std::to_string(state.Experience) + "/" +
                       std::to_string(rules.GameConfiguration().GetLevelUpRequiredExperience(state.Level)) + "\n";
    text += "Money: " + state.Money.ToString() + "\n";
    text += "\n";
    text += VitalLine("Health", state.Health);
    text += VitalLine("Energy", state.Energy);
    text += VitalLine("Hunger", state.Hunger);
    text += "\n";
    for (const CharacterStat* stat : rules.AllStats()) {
        const Quelt::GameState::CharacterStatValue* value = rules.GetStatValue(stat);
        // A stat the rules hold no value for is left out instead of being shown as zero.
        if (stat != nullptr && value != nullptr) {
            text += stat->Name + ": " + std::to_string(value->Value) + "\n";
        }
    }
    return text;
}

void DebugUI::RestartSave() {
    Engine::Scene& scene = GetScene();
    GameManager* manager = scene.FindObjectOfType<GameManager>(true);
    // Checked before the saving handlers are switched off, so a restart that cannot go ahead
    // leaves saving as it was.
    if (manager == nullptr) {
        Engine::Log::Error("The debug panel found no game manager: the save is not erased and the game not restarted");
        return;
    }
    // The scene being replaced must not write its progress back over the erased save: an autosave
    // or a focus change in this very frame would otherwise bring the old game back.
    for (SavingHandler* saving : scene.FindObjectsOfType<SavingHandler>(true)) {
        saving->SetEnabled(false);
    }
    // The erase has to come before the reload, because the new scene starts from whatever is
    // stored.
    manager->ClearSaveData();
    if (scene.GetRuntime().IsInFrame()) {
        scene.Reload(); // at the end of this frame
    } else {
        *reloadPending = true;
    }
}

// Points a cloned panel at its own widgets. A new widget reference in this class must be added
// here too, or a clone would go on using the original's widget. The rules object is not remapped;
// SetGameplay supplies it.
void DebugUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(currentValuesText);
    map.Remap(restartSaveButton);
    map.Remap(closeButton);
    debugButtonsPool.RemapReferences(map);
}

} // namespace Quelt
