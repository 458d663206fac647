/*
 * Checks how dictionaries, tuples and sets turn into JSON objects and arrays and back. Each
 * converter under test handles the outer shape and leaves single elements to ElementConverter,
 * which picks a form by type. The tests compare exact JSON text on writing, then read it back or
 * feed in malformed text. Dictionaries and tuples reject a wrong outer shape with a JsonError,
 * while sets read it as empty.
 */
#include "game/save_system/HashSetConverter.hpp"
#include "game/save_system/PlainMoneyConverter.hpp"
#include "game/save_system/PlainValueConverter.hpp"
#include "game/save_system/TupleWithCustomConverter.hpp"
#include "game/save_system/UniversalDictionaryConverter.hpp"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using Engine::JsonError;
using Engine::JsonValue;
using Quelt::BigRational;
using namespace Quelt::SaveSystem;

// Stands in for the game's converter: item IDs as text, money in its plain form, the rest as plain values.
struct ElementConverter {
    JsonValue Write(const std::string& id) const { return JsonValue(id); }
    // For a string or a BigRational these plain overloads win over the template below, so neither
    // reaches PlainValueConverter.
    JsonValue Write(const BigRational& money) const { return PlainMoneyConverter::Write(money); }
    template <class T> JsonValue Write(const T& value) const { return PlainValueConverter::Write(value); }

    // The target type can't be deduced from a token, so the caller names it and the branch is
    // chosen at compile time.
    template <class T> T Read(const JsonValue& token) const {
        if constexpr (std::same_as<T, std::string>) {
            return token.AsString();
        } else if constexpr (std::same_as<T, BigRational>) {
            return PlainMoneyConverter::Read(token);
        } else {
            return PlainValueConverter::Read<T>(token);
        }
    }
};

enum class Category { Easy = 0, Medium = 1, Hard = 2, Ad = 3 };

class StructuralConverterTest : public ::testing::Test {
protected:
    ElementConverter elements;
    // Declared after elements, because members are initialized in declaration order and this one
    // takes elements as an argument.
    UniversalDictionaryConverter<Category, ElementConverter> categories{
        [](const Category& category) { return std::to_string(static_cast<int>(category)); },
        [](std::string_view text) -> std::optional<Category> {
            // Accepts exactly one digit in the enum's range: "2" gives '2' - '0' = 2, Hard, while
            // "9" or "12" gives no value.
            if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') {
                return static_cast<Category>(text[0] - '0');
            }
            return std::nullopt;
        },
        elements};
};

TEST_F(StructuralConverterTest, DictionaryKeysAsTextValuesInTheirForm) {
    const std::map<Category, int> completed{{Category::Easy, 3}, {Category::Hard, 1}};
    const JsonValue written = categories.Write(completed);
    EXPECT_EQ(written.Dump(), R"({"0":3,"2":1})");
    EXPECT_EQ((categories.Read<std::map<Category, int>>(written)), completed);

    const UniversalDictionaryConverter<std::string, ElementConverter> byId(
        [](const std::string& id) { return id; }, [](std::string_view text) { return std::string(text); }, elements);
    const std::map<std::string, BigRational> totals{{"bakery", BigRational("1234567890123456789012.5")}};
    // One decimal place gives scale 1, so the unscaled value is all 23 digits without the point.
    // That is beyond 64 bits, so the trip through text also shows that no digit is lost.
    EXPECT_EQ(byId.Write(totals).Dump(), R"({"bakery":{"UnscaledValue":12345678901234567890125,"Scale":1}})");
    EXPECT_EQ((byId.Read<std::map<std::string, BigRational>>(JsonValue::Parse(byId.Write(totals).Dump()))), totals);
}

TEST_F(StructuralConverterTest, DictionaryReadFailsAsAWhole) {
    // An unknown key, a null value, an array and a null document. In the first two a good entry
    // comes first, and the read must still throw instead of returning a partial map.
    for (const char* text : {R"({"0":1,"9":2})", R"({"0":1,"2":null})", "[]", "null"}) {
        EXPECT_THROW((categories.Read<std::map<Category, int>>(JsonValue::Parse(text))), JsonError) << text;
    }
    const UniversalDictionaryConverter<int, ElementConverter> numbers(
        [](const int& key) { return std::to_string(key); },
        [](std::string_view text) { return std::optional<int>(JsonValue(std::string(text)).ToInteger<int>()); },
        elements);
    // The two key texts differ by a leading space alone; the read must throw and not settle for
    // one of the values.
    EXPECT_THROW((numbers.Read<std::map<int, int>>(JsonValue::Parse(R"({"1":1," 1":2})"))), JsonError);
}

TEST_F(StructuralConverterTest, TupleAsArrayInElementOrder) {
    const TupleWithCustomConverter<ElementConverter> tuples(elements);
    const std::pair<std::string, Engine::Decimal> entry{"ACME", Engine::Decimal::Parse("12.5")};
    EXPECT_EQ(tuples.Write(entry).Dump(), R"(["ACME",12.5])");
    // Elements beyond the pair's two are ignored, but a missing one is an error, as the loop below
    // checks.
    EXPECT_EQ((tuples.Read<std::pair<std::string, Engine::Decimal>>(JsonValue::Parse(R"(["ACME",12.5,"extra"])"))),
              entry);
    EXPECT_EQ((tuples.Read<std::tuple<int, bool, std::string>>(JsonValue::Parse(R"([1,true,"x"])"))),
              std::make_tuple(1, true, std::string("x")));
    // Too few elements, an object in place of the array, and a number where the first element must
    // be text.
    for (const char* text : {R"(["ACME"])", R"({"Item1":"ACME","Item2":1})", R"([1,12.5])"}) {
        EXPECT_THROW((tuples.Read<std::pair<std::string, Engine::Decimal>>(JsonValue::Parse(text))), JsonError) << text;
    }
}

TEST_F(StructuralConverterTest, SetAsArrayWithRepeatsCollapsedAndNonArraysEmpty) {
    const HashSetConverter<ElementConverter> sets(elements);
    const std::set<std::string> transports{"bike", "car"};
    EXPECT_EQ(sets.Write(transports).Dump(), R"(["bike","car"])");
    EXPECT_EQ(sets.Read<std::set<std::string>>(JsonValue::Parse(R"(["car","car"])")), std::set<std::string>{"car"});
    EXPECT_TRUE(sets.Read<std::set<std::string>>(JsonValue::Parse(R"({"car":1})")).empty());
    EXPECT_TRUE(sets.Read<std::set<std::string>>(JsonValue()).empty());
    // Leniency stops at the outer shape: inside an array, a number where text is expected still
    // throws.
    EXPECT_THROW(sets.Read<std::set<std::string>>(JsonValue::Parse(R"(["car",7])")), JsonError);
}

} // namespace
