#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Ref.hpp"

#include <utility>
#include <vector>

namespace Quelt {

// The rows of a pooled list in list order, each with the handler it holds on its press event
// (`PressEvent`, the row's accessor of that event), so that a rebuild drops every old handler first.
template <class Row, auto PressEvent> class RowPressSubscriptions {
public:
    template <class Handler> void Add(Row& row, Handler&& handler) {
        const Engine::SubscriptionId id = (row.*PressEvent)().Subscribe(std::forward<Handler>(handler));
        entries.emplace_back(Engine::Ref<Row>(row), id);
    }

    // Unsubscribes every row still alive and forgets them all.
    void Clear() {
        for (auto& [row, id] : entries) {
            if (row) {
                ((*row).*PressEvent)().Unsubscribe(id);
            }
        }
        entries.clear();
    }

    // The rows still alive, in list order.
    std::vector<Row*> Rows() const {
        std::vector<Row*> rows;
        for (const auto& [row, id] : entries) {
            if (row) {
                rows.push_back(row.Get());
            }
        }
        return rows;
    }

private:
    std::vector<std::pair<Engine::Ref<Row>, Engine::SubscriptionId>> entries;
};

} // namespace Quelt
