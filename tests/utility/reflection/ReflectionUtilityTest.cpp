/*
 * Checks how ReflectionUtility finds members of an object through the member-pointer tuples its
 * class declares. Record mixes matching, derived, unrelated and unset members, so the tests can
 * show what is filtered out, in which order results come and how null members are treated.
 */
#include "utility/reflection/ReflectionUtility.hpp"

#include <gtest/gtest.h>

namespace {

struct Stat {
    int value = 0;
};
// Adds nothing to its base, so only the exact-type rule can keep a field of this type out of a
// search for Stat.
struct SpecialStat : Stat {};

struct IPanel {
    virtual ~IPanel() = default;
};
struct Panel : IPanel {};

class Record {
public:
    Stat first{1};
    SpecialStat derived{};
    int unrelated = 0;
    Stat second{2};
    const Stat* pointer = nullptr;
    const Stat* unsetPointer = nullptr;
    Panel panel;
    IPanel* declaredAsInterface = nullptr;
    Panel* unsetPanel = nullptr;

private:
    // The tuples below are private, so the utility needs friendship to read them.
    friend class Quelt::ReflectionUtility;
    // Tuple order decides result order, and a member left out of the tuple cannot be found.
    static constexpr auto ReflectedFields() {
        return std::tuple{&Record::first,  &Record::derived, &Record::unrelated,
                          &Record::second, &Record::pointer, &Record::unsetPointer};
    }
    static constexpr auto ReflectedProperties() {
        // The field first is listed although it is no panel, to show that members unrelated to the
        // interface are dropped.
        return std::tuple{&Record::panel, &Record::declaredAsInterface, &Record::unsetPanel, &Record::first};
    }
};

class Empty {
    friend class Quelt::ReflectionUtility;
    static constexpr auto ReflectedFields() { return std::tuple{}; }
};

TEST(ReflectionUtility, FieldsOfExactlyTheTypeInOrder) {
    Record record;
    const auto stats = Quelt::ReflectionUtility::GetFieldsOfType<Stat>(record);
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0], &record.first);
    EXPECT_EQ(stats[1], &record.second);
    // The results point into the record itself, so a write through them changes the original
    // field.
    stats[1]->value = 9;
    EXPECT_EQ(record.second.value, 9);

    const Stat target;
    record.pointer = &target;
    const auto pointers = Quelt::ReflectionUtility::GetFieldsOfType<const Stat*>(record);
    ASSERT_EQ(pointers.size(), 2u);
    // Searching for a pointer type gives pointers to the pointer fields, hence the extra
    // dereference before comparing with the target.
    EXPECT_EQ(*pointers[0], &target);
    EXPECT_EQ(*pointers[1], nullptr); // an unset field keeps its place

    Empty empty;
    EXPECT_TRUE(Quelt::ReflectionUtility::GetFieldsOfType<Stat>(empty).empty());
}

TEST(ReflectionUtility, PropertiesImplementingAnInterface) {
    Record record;
    const auto panels = Quelt::ReflectionUtility::GetPropertiesImplementingInterface<IPanel>(record);
    ASSERT_EQ(panels.size(), 2u); // the one declared as the interface itself is not kept
    EXPECT_EQ(panels[0], &record.panel);
    // Unlike the field search, this one yields the panel pointer itself, so the unset member
    // appears as a null entry that callers must expect.
    EXPECT_EQ(panels[1], nullptr);
}

} // namespace
