// Work, jobs, educations and the length of a tapped action.

#include "game/gameplay/Gameplay.hpp"
#include "game/gameplay/SafeArithmetic.hpp"
#include "game/unlocks/EducationsUnlockRequirement.hpp"
#include "game/unlocks/LevelUnlockRequirement.hpp"
#include "game/unlocks/StatUnlockRequirement.hpp"

#include <algorithm>

namespace Quelt {

BigRational Gameplay::GetJobSalary(const Job& job) const {
    return job.BaseSalary * static_cast<double>(GetMultiplier());
}

// The salary is paid first, so if the costs kill, the death penalty is reckoned on money that
// includes it. Experience comes after the costs, so a level gained by this tap does not affect
// whether that death is penalised. Neither the energy left nor the job's requirements are checked
// here.
void Gameplay::PerformWork(const Job& job) {
    EarnJobMoney(GetJobSalary(job));
    PerformHealthDamagingAction(job.EnergyCost, job.HungerCost);
    AddExperience(job.ExperienceGain);
    OnWorkPerformed.Raise();
}

void Gameplay::EarnJobMoney(const BigRational& amount) {
    EarnMoney(amount);
}

// The job has no influence: work, education and business taps share one configured duration,
// shortened only by transport.
float Gameplay::GetWorkTapDuration(const Job& /*job*/) const {
    return GetTransportReducedActionDuration(gameConfiguration->GeneralConfig().DefaultActionDuration);
}

float Gameplay::GetEducationTapDuration(const Education& /*education*/) const {
    return GetTransportReducedActionDuration(gameConfiguration->GeneralConfig().DefaultActionDuration);
}

float Gameplay::GetBusinessTapDuration(const Business& /*business*/) const {
    return GetTransportReducedActionDuration(gameConfiguration->GeneralConfig().DefaultActionDuration);
}

float Gameplay::GetTransportReducedActionDuration(float originalDuration) const {
    // Only the best transport counts; reductions do not add up.
    float reduction = 0.0f;
    if (!gameState->OwnedTransports.empty()) {
        // Starting at INT_MIN lets any real percentage win, even a negative one. The loop
        // dereferences each entry, so the list must not hold null.
        int best = INT_MIN;
        for (const Transport* transport : gameState->OwnedTransports) {
            best = std::max(best, transport->ActionTimeDecreasePercentage);
        }
        reduction = static_cast<float>(best) / 100.0f;
    }
    // Reductions of 10 and 30 percent give a factor of 0.7, which turns 2 seconds into 1.4. A
    // negative reduction counts as none, and one above 100 percent gives a duration of 0 rather
    // than a negative one.
    const float factor = reduction < 0.0f ? 1.0f : 1.0f - std::min(reduction, 1.0f);
    return factor * originalDuration;
}

void Gameplay::PickJob(const Job* job) {
    gameState->PickJob(job);
}

// An empty list counts as met, and the check stops at the first requirement that fails.
bool Gameplay::AllMet(const RequirementList& requirements, Gameplay& gameplay) {
    return std::all_of(requirements.begin(), requirements.end(),
                       [&gameplay](const std::unique_ptr<IUnlockRequirement>& r) { return r->IsMet(gameplay); });
}

// The five stat pointers are dereferenced, so they must be set before any requirement list is
// built.
void Gameplay::AddStatRequirements(RequirementList& list, int vitality, int stamina, int resilience, int intelligence,
                                   int charisma) const {
    list.push_back(std::make_unique<StatUnlockRequirement>(*vitalityStat, vitality));
    list.push_back(std::make_unique<StatUnlockRequirement>(*staminaStat, stamina));
    list.push_back(std::make_unique<StatUnlockRequirement>(*resilienceStat, resilience));
    list.push_back(std::make_unique<StatUnlockRequirement>(*intelligenceStat, intelligence));
    list.push_back(std::make_unique<StatUnlockRequirement>(*charismaStat, charisma));
}

bool Gameplay::IsJobUnlocked(const Job& job) {
    return IsJobUnlocked(job, gameState->Level);
}

// The given level reaches only the level requirement. The stat and education requirements are
// built without it, so they do not follow a hypothetical level.
bool Gameplay::IsJobUnlocked(const Job& job, int level) {
    return AllMet(GetJobUnlockRequirements(job, level), *this);
}

// Builds a fresh list on every call, and the caller owns it.
Gameplay::RequirementList Gameplay::GetJobUnlockRequirements(const Job& job, std::optional<int> level) {
    RequirementList list;
    // Seven entries: one for the level, five for the stats and one for the educations.
    list.reserve(7);
    list.push_back(std::make_unique<LevelUnlockRequirement>(job.RequiredLevel, level));
    AddStatRequirements(list, job.RequiredVitality, job.RequiredStamina, job.RequiredResilience,
                        job.RequiredIntelligence, job.RequiredCharisma);
    list.push_back(std::make_unique<EducationsUnlockRequirement>(*gameConfiguration, job.EducationsRequirements));
    return list;
}

// A job's rank is its position in the configured list, so reordering that list changes which job
// counts as higher. Jobs are found by address: a copy gets -1 and unlocks nothing. With no highest
// job yet the other side is -1, so even the job at position 0 passes.
void Gameplay::UnlockJob(const Job& job) {
    const auto positionOf = [this](const Job* candidate) -> std::ptrdiff_t {
        const std::vector<Job>& jobs = gameConfiguration->Jobs();
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            if (&jobs[i] == candidate) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    };
    if (positionOf(&job) > positionOf(gameState->HighestUnlockedJob)) {
        gameState->SetHighestUnlockedJob(&job);
        // Job experience belongs to the highest job, so it restarts only when that job changes.
        gameState->SetJobExperience(0);
    }
}

bool Gameplay::IsEducationUnlocked(const Education& education) {
    return IsEducationUnlocked(education, gameState->Level);
}

bool Gameplay::IsEducationUnlocked(const Education& education, int level) {
    return AllMet(GetEducationUnlockRequirements(education, level), *this);
}

Gameplay::RequirementList Gameplay::GetEducationUnlockRequirements(const Education& education,
                                                                   std::optional<int> level) {
    RequirementList list;
    // One level and five stats; unlike a job, an education does not ask for other educations.
    list.reserve(6);
    list.push_back(std::make_unique<LevelUnlockRequirement>(education.RequiredLevel, level));
    AddStatRequirements(list, education.RequiredVitality, education.RequiredStamina, education.RequiredResilience,
                        education.RequiredIntelligence, education.RequiredCharisma);
    return list;
}

bool Gameplay::IsEducationStarted(const Education& education) const {
    // Progress is keyed by the address of the education, so callers must pass the same object each
    // time.
    return gameState->EducationsStartedState.GetValue(&education);
}

void Gameplay::StartEducation(const Education& education) {
    gameState->EducationsStartedState.SetValue(&education, true);
}

bool Gameplay::IsEducationCompleted(const Education& education) const {
    // The degree level counts the degrees held, so three degrees are complete at level 3. An
    // education without degrees is complete at level 0.
    return gameState->EducationsDegreeLevels.GetValue(&education) >= static_cast<int>(education.Degrees.size());
}

// The number of degrees held is also the index of the next one: with one held, the second entry is
// returned. Null means nothing is left to earn or the stored level is negative.
const EducationDegreeData* Gameplay::GetNextEducationDegree(const Education& education) const {
    const int held = gameState->EducationsDegreeLevels.GetValue(&education);
    if (held < 0 || static_cast<std::size_t>(held) >= education.Degrees.size()) {
        return nullptr;
    }
    return &education.Degrees[static_cast<std::size_t>(held)];
}

// One call can earn several degrees. With 5 points stored, 20 added and two degrees of 10 each,
// the total goes from 25 to 15 to 5. If those were the last degrees, the remaining 5 is dropped.
void Gameplay::AddEducationExperience(const Education& education, int points, bool& leveledUp) {
    Quelt::GameState& state = *gameState;
    leveledUp = false;
    std::int64_t total = std::int64_t{points} + state.EducationsExperiences.GetValue(&education);
    for (;;) {
        const EducationDegreeData* degree = GetNextEducationDegree(education);
        if (degree == nullptr) {
            total = 0;
            break;
        }
        if (total < degree->StudyPoints) {
            break;
        }
        // Every pass earns a degree, so the loop ends after the last one.
        state.EducationsDegreeLevels.SetValue(&education, state.EducationsDegreeLevels.GetValue(&education) + 1);
        leveledUp = true;
        // The pointer still refers to the degree just earned, although the stored level has
        // already moved on.
        total -= degree->StudyPoints;
    }
    state.EducationsExperiences.SetValue(&education, SafeArithmetic::ClampToInt(total));
}

} // namespace Quelt
