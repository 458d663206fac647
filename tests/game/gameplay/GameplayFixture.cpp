/*
 * Fills a small set of configuration tables, builds them into a shared configuration and runs a
 * rules object on it for the gameplay tests. The tables are filled when a fixture is constructed;
 * a test may edit them, and StartGame then builds them and passes the result to the rules object.
 * SetUp creates that object, so it has to run before StartGame. The rules object reads its UTC
 * time from the fixture's `now`, so wall-clock time stands still until a test moves it.
 */
#include "game/gameplay/GameplayFixture.hpp"

namespace Quelt::Testing {

Business MakeBusiness(std::string id, BigRational earningsPerEmployee, int levelRequirement, BigRational startCost) {
    // The start cost goes into the first level row only; the later level, employee and location
    // rows are the same for each business made here.
    std::vector<BusinessLevelData> levels{
        {startCost, 0, 3, 5}, {BigRational(1000), 10, 4, 7}, {BigRational(2000), 20, 5, 9}};
    std::vector<BusinessEmployeesData> employees{{BigRational(0), 0}, {BigRational(100), 5}, {BigRational(200), 10}};
    std::vector<BusinessLocationsData> locations{{BigRational(0), 0}, {BigRational(300), 6}, {BigRational(600), 12}};
    // `id` is read twice in one argument list, whose evaluation order is unspecified, so it is not
    // moved like the other arguments.
    return Business(id, id + " name", "", std::move(earningsPerEmployee), levelRequirement, std::move(levels),
                    std::move(employees), std::move(locations), {});
}

ConfigurationTables::ConfigurationTables() {
    stocks.emplace_back("sunleaf", "Sunleaf Farms", 2.5f, std::vector<Stock::Layer>{});

    // Both educations go in before a job points at one. A later push_back could reallocate the
    // vector and leave the cook's pointer dangling.
    Education culinary{"culinary", "Culinary Arts", "", 1, {{10, 1, 1, 1}, {20, 1, 1, 1}, {30, 1, 1, 1}}};
    educations.push_back(culinary);
    Education law{"law", "Law", "", 4, {{50, 1, 1, 1}}};
    law.RequiredIntelligence = 2;
    educations.push_back(law);

    Job dishwasher;
    dishwasher.ID = "dishwasher";
    dishwasher.Name = "Dishwasher";
    dishwasher.RequiredLevel = 1;
    dishwasher.BaseSalary = BigRational(3);
    dishwasher.ExperienceGain = 5;
    dishwasher.EnergyCost = 4;
    dishwasher.HungerCost = 6;
    jobs.push_back(dishwasher);
    // A copy, so the cook keeps the dishwasher's experience gain of 5, energy cost of 4 and hunger
    // cost of 6.
    Job cook = dishwasher;
    cook.ID = "cook";
    cook.Name = "Line Cook";
    cook.RequiredLevel = 3;
    cook.BaseSalary = BigRational(10);
    // Moving the vector into the configuration keeps the element where it is.
    cook.EducationsRequirements.push_back({&educations[0], 2});
    jobs.push_back(cook);

    businesses.push_back(MakeBusiness("lemonade", BigRational(10), 2, BigRational(1500)));
    businesses.push_back(MakeBusiness("truck", BigRational(100), 4, BigRational(40000)));

    Food noodles{"noodles", "Instant Noodles", "", 10, 0, BigRational(1)};
    Food bread{"bread", "Bread Roll", "", 20, 0, BigRational(4)};
    Food salad{"salad", "Salad", "", 5, 10, BigRational(10)};
    // The order matters: noodles come first, and the first food is the one that can be had for
    // free as a fallback.
    foods = {noodles, bread, salad};

    Book novel;
    novel.ID = "novel";
    novel.Name = "Novel";
    novel.Price = BigRational(40);
    novel.RequiredReadings = 3;
    novel.RewardedIntelligence = 1;
    novel.RewardedCharisma = 2;
    novel.ReadEnergyCost = 2;
    novel.ReadHungerCost = 5;
    books.push_back(novel);

    transports.push_back({"skateboard", "Skateboard", "", BigRational(600), 10});
    transports.push_back({"bicycle", "Bicycle", "", BigRational(2000), 25});
}

std::shared_ptr<GameConfiguration> ConfigurationTables::Build() {
    // Jobs and educations are moved, which empties those two tables, so one set of tables serves
    // one build. Copying the educations would leave the cook's requirement pointing into the
    // tables instead of the configuration.
    auto built = std::make_shared<GameConfiguration>(general, UIConfig{}, deposits, stocks, std::move(jobs), businesses,
                                                     std::move(educations), foods, books, transports, experience,
                                                     vitality, stamina, resilience, beds, fridges, bookshelves,
                                                     stations, degreeTitles, prestige);
    GameConfiguration::CharacterStats stats{{"vitality", "", "Vitality", "VIT", "Vitality"},
                                            {"stamina", "", "Stamina", "STA", "Stamina"},
                                            {"resilience", "", "Resilience", "RES", "Resilience"},
                                            {"intelligence", "", "Intelligence", "INT", "Intelligence"},
                                            {"charisma", "", "Charisma", "CHA", "Charisma"}};
    built->SetAssets(Bed{"Bed", ""}, stats, ApplicationSettings{});
    return built;
}

void GameplayTest::SetUp() {
    gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Gameplay>();
    // The lambda reads `now` at each call, so assigning to `now` is enough to move the clock. It
    // is installed before a game starts so that the start stamps come from it too.
    gameplay->SetUtcClock([this] { return now; });
}

void GameplayTest::StartGame(const Gameplay::LoadGameStateData& loader) {
    StartGame(tables.Build(), loader);
}

void GameplayTest::StartGame(std::shared_ptr<const GameConfiguration> built,
                             const Gameplay::LoadGameStateData& loader) {
    // Kept in the fixture because the progress record is keyed by addresses inside this very
    // configuration. Tests must take their keys from Configuration(), not from `tables`.
    configuration = std::move(built);
    gameplay->StartGameplay(configuration, loader);
}

void GameplayTest::AdvanceAndRunFrame(double seconds) {
    // The clock moves first so that the frame sees the elapsed time. Negative seconds set it back.
    // The scene's own time advances by just one frame, whatever the value.
    now = now.AddSeconds(seconds);
    driver.RunFrame();
}

} // namespace Quelt::Testing
