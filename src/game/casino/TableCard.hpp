#pragma once

#include "game/casino/Card.hpp"

#include <memory>
#include <vector>

namespace Quelt::Casino {

// One card lying on the table. Shared, so turning it over is seen by everyone holding it: the
// table screen finds the view of a card by this object's identity.
class TableCard {
public:
    TableCard(Casino::Card shown, bool faceUp) : card(shown), FaceUp(faceUp) {}

    const Casino::Card& Card() const { return card; }

private:
    Casino::Card card;

public:
    bool FaceUp;
};

using Hand = std::vector<std::shared_ptr<TableCard>>;

} // namespace Quelt::Casino
