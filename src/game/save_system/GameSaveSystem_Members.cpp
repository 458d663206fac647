/*
 * Builds the table that ties the saved keys of a GameState to pairs of functions, one writing the
 * value to JSON and one reading it back. Public data members go through FieldMember, which needs
 * only a key and a pointer to member, while the book progress goes through BooksProgressMember and
 * the record's own methods. The functions receive the record and the CustomJsonConverter as
 * arguments, so the table holds neither and can serve different records. GetSaveableMembers builds
 * the table on its first call and hands out that same vector afterwards.
 */
#include "game/save_system/GameSaveSystem.hpp"

namespace Quelt::SaveSystem {

namespace {

using Member = GameSaveSystem::Member;

// The field type is deduced from the pointer to member, so the writer and the reader of one entry
// work on the same type. The id ties the entry to existing saves: the C++ field can be renamed
// freely, whereas a changed id no longer matches the key they hold.
template <class Field> Member FieldMember(std::string id, Field GameState::*field) {
    // Both lambdas capture the pointer to member by value because they outlive this call; a
    // capture by reference would dangle once the function returns.
    return {std::move(id),
            [field](const GameState& record, const CustomJsonConverter& converter) {
                return converter.Write(record.*field);
            },
            [field](GameState& record, const Engine::JsonValue& token, const CustomJsonConverter& converter) {
                // The field is handed over by reference and nothing is assigned here, so what
                // happens to its present value when the token cannot be read is settled inside
                // ReadInto.
                converter.ReadInto(token, record.*field);
            }};
}

// The book progress is private to the record: it is read and restored whole.
Member BooksProgressMember() {
    // A pointer to a private member cannot be formed here, so this entry is written out by hand
    // with the same shape as those of FieldMember.
    return {"books_progress",
            [](const GameState& record, const CustomJsonConverter& converter) {
                return converter.Write(record.BooksProgress());
            },
            [](GameState& record, const Engine::JsonValue& token, const CustomJsonConverter& converter) {
                // The map is read completely before the record is touched: if Read throws,
                // RestoreBooksProgress is not called and the earlier progress stays.
                record.RestoreBooksProgress(converter.Read<InsertionOrderedMap<const Book*, int>>(token));
            }};
}

} // namespace

// The record's public members in declaration order, then its field; the order in which a new
// document receives its keys.
const std::vector<GameSaveSystem::Member>& GameSaveSystem::GetSaveableMembers() {
    // The local static is initialised once, and the language makes that safe when threads race for
    // the first call. A new saved field needs an entry here, with an id that no other entry uses.
    // Ids do not always follow the field names: "current_job" belongs to Job and
    // "death_penalty_money" to UnresolvedDeathPenaltyMoney, so they cannot be derived from them.
    static const std::vector<Member> members{
        FieldMember("money", &GameState::Money),
        FieldMember("total_earned_money", &GameState::TotalEarnedMoney),
        FieldMember("dead", &GameState::Dead),
        FieldMember("death_penalty_money", &GameState::UnresolvedDeathPenaltyMoney),
        FieldMember("level", &GameState::Level),
        FieldMember("experience", &GameState::Experience),
        FieldMember("core_tutorial_finished", &GameState::CoreTutorialFinished),
        FieldMember("tasks", &GameState::Tasks),
        FieldMember("tasks_reset_time", &GameState::TasksResetTime),
        FieldMember("ad_task_reset_time", &GameState::AdTaskResetTime),
        FieldMember("new_tasks_not_noticed", &GameState::NewTasksNotNoticed),
        FieldMember("completed_tasks_per_category", &GameState::CompletedTasksPerCategory),
        FieldMember("task_category_allowed_refresh", &GameState::TaskCategoryAllowedRefresh),
        FieldMember("current_job", &GameState::Job),
        FieldMember("job_experience", &GameState::JobExperience),
        FieldMember("highest_unlocked_job", &GameState::HighestUnlockedJob),
        FieldMember("new_job_to_check", &GameState::NewJobToCheck),
        FieldMember("deposited_money", &GameState::DepositedMoney),
        FieldMember("deposit_level", &GameState::DepositLevel),
        FieldMember("owned_stock_shares", &GameState::OwnedStockShares),
        FieldMember("total_stocks_bought_value", &GameState::TotalStocksBoughtValue),
        FieldMember("stock_buy_history", &GameState::StockBuyHistory),
        FieldMember("stock_sell_history", &GameState::StockSellHistory),
        FieldMember("health", &GameState::Health),
        FieldMember("energy", &GameState::Energy),
        FieldMember("hunger", &GameState::Hunger),
        FieldMember("food_storage", &GameState::FoodStorage),
        FieldMember("books_storage", &GameState::BooksStorage),
        FieldMember("owned_transports", &GameState::OwnedTransports),
        FieldMember("bed_level", &GameState::BedLevel),
        FieldMember("fridge_level", &GameState::FridgeLevel),
        FieldMember("bookshelf_level", &GameState::BookshelfLevel),
        FieldMember("vitality_train_station_level", &GameState::VitalityTrainStationLevel),
        FieldMember("stamina_train_station_level", &GameState::StaminaTrainStationLevel),
        FieldMember("resilience_train_station_level", &GameState::ResilienceTrainStationLevel),
        FieldMember("vitality_training_progress", &GameState::VitalityTrainingProgress),
        FieldMember("stamina_training_progress", &GameState::StaminaTrainingProgress),
        FieldMember("resilience_training_progress", &GameState::ResilienceTrainingProgress),
        FieldMember("educations_degree_levels", &GameState::EducationsDegreeLevels),
        FieldMember("educations_experiences", &GameState::EducationsExperiences),
        FieldMember("educations_started_state", &GameState::EducationsStartedState),
        FieldMember("new_education_to_check", &GameState::NewEducationToCheck),
        FieldMember("businesses_started", &GameState::BusinessesStarted),
        FieldMember("businesses_owned_locations", &GameState::BusinessesOwnedLocations),
        FieldMember("businesses_owned_employees", &GameState::BusinessesOwnedEmployees),
        FieldMember("businesses_levels", &GameState::BusinessesLevels),
        FieldMember("businesses_business_points", &GameState::BusinessesBusinessPoints),
        FieldMember("businesses_total_earned", &GameState::BusinessesTotalEarned),
        FieldMember("new_business_to_check", &GameState::NewBusinessToCheck),
        FieldMember("last_money_evaluation_time", &GameState::LastMoneyEvaluationTime),
        FieldMember("last_interest_evaluation_time", &GameState::LastInterestEvaluationTime),
        FieldMember("first_game_launch_time", &GameState::FirstGameLaunchTime),
        FieldMember("life_gems", &GameState::LifeGems),
        FieldMember("prestige_level", &GameState::PrestigeLevel),
        BooksProgressMember(),
    };
    // The vector lives until static objects are destroyed at exit, so callers can hold the
    // reference without copying.
    return members;
}

} // namespace Quelt::SaveSystem
