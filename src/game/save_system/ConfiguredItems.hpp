/*
 * Maps each configured item type at compile time to its ID text, its look-up in the configuration
 * and its name in messages. Id and Find are opposite directions: one gives the text a save stores,
 * the other turns that text back into an item pointer. The concept admits seven types, and the
 * three methods choose among them by exact type.
 */
#pragma once

#include "game/config/GameConfiguration.hpp"

#include <concepts>
#include <string>
#include <string_view>

namespace Quelt::SaveSystem {

// The configured item types a save refers to by their ID text.
template <class Item>
concept ConfiguredItem =
    std::same_as<Item, Job> || std::same_as<Item, Stock> || std::same_as<Item, Food> || std::same_as<Item, Book> ||
    std::same_as<Item, Transport> || std::same_as<Item, Education> || std::same_as<Item, Business>;

// ID look-ups of the configured items, one way for every item type.
class ConfiguredItems {
public:
    template <ConfiguredItem Item> static const std::string& Id(const Item& item) {
        // Business gives its ID through a call, the others through a data member; if constexpr
        // drops the branch that would not compile for Item.
        if constexpr (std::same_as<Item, Business>) {
            return item.ID();
        } else {
            return item.ID;
        }
    }

    // The first item of the configuration's list with exactly that ID, or null.
    template <ConfiguredItem Item>
    static const Item* Find(const GameConfiguration& configuration, std::string_view id) {
        if constexpr (std::same_as<Item, Job>) {
            return configuration.FindJob(id);
        } else if constexpr (std::same_as<Item, Stock>) {
            return configuration.FindStock(id);
        } else if constexpr (std::same_as<Item, Food>) {
            return configuration.FindFood(id);
        } else if constexpr (std::same_as<Item, Book>) {
            return configuration.FindBook(id);
        } else if constexpr (std::same_as<Item, Transport>) {
            return configuration.FindTransport(id);
        } else if constexpr (std::same_as<Item, Education>) {
            return configuration.FindEducation(id);
        } else {
            // Only Business is left here, since the concept admits no type beyond those tested
            // above.
            return configuration.FindBusiness(id);
        }
    }

    // "job", "stock", ... for messages.
    template <ConfiguredItem Item> static const char* KindName() {
        if constexpr (std::same_as<Item, Job>) {
            return "job";
        } else if constexpr (std::same_as<Item, Stock>) {
            return "stock";
        } else if constexpr (std::same_as<Item, Food>) {
            return "food";
        } else if constexpr (std::same_as<Item, Book>) {
            return "book";
        } else if constexpr (std::same_as<Item, Transport>) {
            return "transport";
        } else if constexpr (std::same_as<Item, Education>) {
            return "education";
        } else {
            // A type added to the concept without its own branch above would be named "business"
            // in messages.
            return "business";
        }
    }
};

} // namespace Quelt::SaveSystem
