/*
 * Checks how SheetsData reads the asset's JSON and what it builds from it. Most tests parse the
 * shipped asset, change one part of that document, and load it again from text, so the rest of the
 * data stays real and complete. They cover exact money, row order, look-up by id or by position,
 * defaults for absent keys, and the errors for malformed input.
 */
#include "game/data/SheetsData.hpp"

#include "game/data/ShippedDataAsset.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Quelt::BigRational;
using Quelt::SheetsData;
using Json = nlohmann::ordered_json;

// The shipped asset as a document to change one part of.
Json ShippedDocument() {
    // Parsed anew on each call, so a test may change its document without touching another's.
    return Json::parse(Quelt::ShippedDataAsset::Text());
}

SheetsData Load(const Json& document) {
    // Goes back through text, so the changed document takes the same path as a real asset.
    return SheetsData::FromJson(document.dump());
}

// Money is stored as a string of digits and a count of decimal places: "1250" with scale 2 is
// 12.50.
Json Money(const char* digits, int scale) {
    return Json::array({digits, scale});
}

TEST(SheetsData, MoneyIsTakenExactlyAsStored) {
    Json document = ShippedDocument();
    document["Foods"][0]["Price"] = Money("1250", 2);
    const SheetsData sheets = Load(document);
    // The trailing zero survives loading, as 1250 with scale 2, while the comparison goes by
    // value, so it still equals 12.5.
    EXPECT_EQ(sheets.Foods[0].Price.UnscaledValue(), Engine::BigInteger(1250));
    EXPECT_EQ(sheets.Foods[0].Price.Scale(), 2);
    EXPECT_EQ(sheets.Foods[0].Price, BigRational("12.5"));
}

TEST(SheetsData, DepositLevelsKeepTheRowOrder) {
    Json document = ShippedDocument();
    // The levels stand as 3, 1, 2 on purpose: sorting by level would put the price 100 first
    // instead of 300.
    document["DepositLevelDatas"] = Json::array({{{"level", 3}, {"price", Money("300", 0)}, {"interestRate", 0.3}},
                                                 {{"level", 1}, {"price", Money("100", 0)}, {"interestRate", 0.1}},
                                                 {{"level", 2}, {"price", Money("200", 0)}, {"interestRate", 0.2}}});
    const auto deposits = Load(document).GetDepositLevelDatas();
    ASSERT_EQ(deposits.size(), 3u);
    EXPECT_EQ(deposits[0].Price, BigRational(300));
    EXPECT_EQ(deposits[1].Price, BigRational(100));
    EXPECT_FLOAT_EQ(deposits[2].InterestRate, 0.2f);
}

TEST(SheetsData, JobRequirementsMatchEducationIdsExactly) {
    Json document = ShippedDocument();
    const std::string educationId = document["Educations"][0]["ID"];
    std::string otherCase = educationId;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold.
    otherCase[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(otherCase[0])));
    document["Jobs"][0]["requiredEducations"] = Json::array(
        {{{"educationId", educationId}, {"degreeLevel", 1}}, {{"educationId", otherCase}, {"degreeLevel", 2}}});
    const SheetsData sheets = Load(document);
    const auto configuration = sheets.BuildGameConfiguration();
    const auto& requirements = configuration->Jobs()[0].EducationsRequirements;
    ASSERT_EQ(requirements.size(), 2u);
    EXPECT_EQ(requirements[0].Education, &configuration->Educations()[0]); // the configuration's own object
    EXPECT_EQ(requirements[1].Education, nullptr);                         // a different letter case finds none
    EXPECT_EQ(requirements[1].DegreeLevel, 2);
}

TEST(SheetsData, BusinessStepRowsAreReadByPosition) {
    Json document = ShippedDocument();
    // Indexing a non-const JSON array past its end would quietly add null entries, so the size is
    // checked first.
    ASSERT_GE(document["Businesses"].size(), 2u);
    for (int b = 0; b < 2; ++b) {
        // Both rows share id and level, so only their position tells them apart. Step n reads row
        // n - 1: for the second business, step 1 costs 10 points and step 2 costs 11.
        document["Businesses"][b]["employeesDatas"] = Json::array(
            {{{"id", "same"}, {"level", 1}, {"employeeMoneyCost", Money("0", 0)}, {"employeeBPCost", 10 * b}},
             {{"id", "same"}, {"level", 1}, {"employeeMoneyCost", Money("5", 0)}, {"employeeBPCost", 10 * b + 1}}});
    }
    const auto businesses = Load(document).GetBusinesses();
    EXPECT_EQ(businesses[0].GetEmployeesData(2).BPCost(), 1);
    EXPECT_EQ(businesses[1].GetEmployeesData(1).BPCost(), 10);
    EXPECT_EQ(businesses[1].GetEmployeesData(2).BPCost(), 11);
}

TEST(SheetsData, StocksGetTheirFiveLayersFromTheId) {
    Json document = ShippedDocument();
    document["Stocks"][0]["id"] = "a";
    const auto stocks = Load(document).GetStocks();
    ASSERT_EQ(stocks[0].Layers().size(), 5u);
    // The seed follows from the id alone and feeds the price noise, so a changed derivation would
    // change the stock's prices.
    EXPECT_EQ(stocks[0].Layers()[0].NoiseSeed(), -9408);
    EXPECT_FLOAT_EQ(stocks[0].BasePrice(), document["Stocks"][0]["basePrice"].get<float>());
}

TEST(SheetsData, MissingAmountModesKeepTheirDefaults) {
    Json document = ShippedDocument();
    // The object is emptied and not removed, so the keys inside it are what is missing.
    document["UIConfig"] = Json::object();
    const SheetsData sheets = Load(document);
    // The braces make a list with the single entry 10, not ten entries.
    EXPECT_EQ(sheets.UIConfig.EatAmountModes, std::vector<int>{10});
    EXPECT_TRUE(sheets.UIConfig.BuyAmountModeMax);
}

TEST(SheetsData, MalformedAssetsSayWhatIsWrong) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*damage)(Json&);
        const char* message;
    };
    // The two money cases differ: 5 has the wrong shape, while "1x" sits in a proper pair but
    // isn't a number. 1e300 is a valid double, far above the largest float of about 3.4e38.
    const Case cases[] = {
        {"missing table", [](Json& d) { d.erase("Foods"); }, "has no \"Foods\""},
        {"wrong kind", [](Json& d) { d["Foods"][0]["RestoredHunger"] = "many"; }, "Foods[0].RestoredHunger"},
        {"bad money pair", [](Json& d) { d["Books"][0]["Price"] = 5; }, "Books[0].Price is not a [digits, scale] pair"},
        {"bad money digits", [](Json& d) { d["Books"][0]["Price"] = Money("1x", 0); }, "Books[0].Price"},
        {"float out of range", [](Json& d) { d["Stocks"][0]["basePrice"] = 1e300; }, "out of the float range"},
        {"four stats", [](Json& d) { d["CharacterStats"].erase(0); }, "five stats"},
    };
    for (const Case& c : cases) {
        Json document = ShippedDocument();
        c.damage(document);
        try {
            Load(document);
            // Reached only when Load accepted the damaged document.
            ADD_FAILURE() << c.name;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << c.name << ": " << error.what();
        }
    }
    // The JSON library's own parse error is not a std::runtime_error, so letting it escape
    // unchanged would fail this check.
    EXPECT_THROW(SheetsData::FromJson("{ not json"), std::runtime_error);
    // Well-formed JSON, but the top level has to be an object.
    EXPECT_THROW(SheetsData::FromJson("[]"), std::runtime_error);
}

} // namespace
