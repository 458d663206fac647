#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Ref.hpp"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace Quelt {

// The rows of a pooled list in list order, each with one handler on each of its press events
// (`PressEvents`, the row's accessors of those events), so that a rebuild drops every old handler first.
template <class Row, auto... PressEvents> class RowPressSubscriptions {
public:
    static_assert(sizeof...(PressEvents) > 0, "a row relays at least one press");

    // One handler for each press event, in the order of PressEvents.
    template <class... Handlers> void Add(Row& row, Handlers&&... handlers) {
        static_assert(sizeof...(Handlers) == sizeof...(PressEvents), "one handler for each press event");
        entries.emplace_back(Engine::Ref<Row>(row),
                             Ids{(row.*PressEvents)().Subscribe(std::forward<Handlers>(handlers))...});
    }

    // Unsubscribes every row still alive and forgets them all.
    void Clear() {
        for (auto& [row, ids] : entries) {
            if (Row* alive = row.Get()) {
                std::size_t index = 0;
                ((alive->*PressEvents)().Unsubscribe(ids[index++]), ...);
            }
        }
        entries.clear();
    }

    // The rows still alive, in list order.
    std::vector<Row*> Rows() const {
        std::vector<Row*> rows;
        for (const auto& [row, ids] : entries) {
            if (row) {
                rows.push_back(row.Get());
            }
        }
        return rows;
    }

private:
    using Ids = std::array<Engine::SubscriptionId, sizeof...(PressEvents)>;

    std::vector<std::pair<Engine::Ref<Row>, Ids>> entries;
};

} // namespace Quelt
