#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Quelt {

// Lets a class walk its own members of one type without naming each one again.
// A class takes part by declaring, in declaration order, a member table:
//
//     friend class Quelt::ReflectionUtility;
//     static constexpr auto ReflectedFields() { return std::tuple{&Owner::a, &Owner::b}; }
//
// and, for GetPropertiesImplementingInterface, the same for `ReflectedProperties()`.
// Adding a member to the table is all it takes for it to be found.
class ReflectionUtility {
public:
    // Pointers to every listed field whose declared type is exactly T, in table order.
    // A field of a type derived from T, or of a base of T, is skipped.
    template <typename T, typename Owner> static std::vector<T*> GetFieldsOfType(Owner& obj) {
        std::vector<T*> fields;
        std::apply([&](auto... member) { (AddIfExactly<T>(obj, member, fields), ...); }, Owner::ReflectedFields());
        return fields;
    }

    // Every listed property whose declared type implements the interface T (derives from it
    // and is not T itself), as a T*. A property holding a pointer gives that pointer, so an
    // unset one gives a null entry at its place.
    template <typename T, typename Owner> static std::vector<T*> GetPropertiesImplementingInterface(Owner& obj) {
        std::vector<T*> properties;
        std::apply([&](auto... member) { (AddIfImplements<T>(obj, member, properties), ...); },
                   Owner::ReflectedProperties());
        return properties;
    }

private:
    template <typename Candidate, typename T>
    static constexpr bool Implements = std::is_base_of_v<T, Candidate> && !std::is_same_v<T, Candidate>;

    template <typename T, typename Owner, typename Class, typename Member>
    static void AddIfExactly(Owner& obj, Member Class::*member, std::vector<T*>& out) {
        if constexpr (std::is_same_v<std::remove_const_t<T>, Member>) {
            out.push_back(&(obj.*member));
        }
    }

    template <typename T, typename Owner, typename Class, typename Member>
    static void AddIfImplements(Owner& obj, Member Class::*member, std::vector<T*>& out) {
        if constexpr (Implements<Member, T>) {
            out.push_back(&(obj.*member));
        } else if constexpr (std::is_pointer_v<Member>) {
            if constexpr (Implements<std::remove_cv_t<std::remove_pointer_t<Member>>, T>) {
                out.push_back(obj.*member);
            }
        } else if constexpr (requires { typename Member::element_type; }) {
            if constexpr (Implements<typename Member::element_type, T>) {
                out.push_back((obj.*member).get());
            }
        }
    }
};

} // namespace Quelt
