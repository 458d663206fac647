#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/data/Book.hpp"
#include "game/tasks/CountingTaskImpl.hpp"

namespace Quelt {

class Gameplay;

// Buy a number of copies of one book.
class BuyXBooksTaskImpl : public CountingTaskImpl<const Book*, int> {
public:
    static constexpr const char* TypeWord = "buy_x_books";

    BuyXBooksTaskImpl(Gameplay& gameplay, const Book& book, int requiredGain, int currentGain = 0);

    std::string Type() const override { return TypeWord; }
    const Book& GetBook() const { return book; }

    // {"Type", "book_id", "required_gain", "current_gain"}, the counts as JSON strings of digits.
    static Engine::JsonValue Serialize(const BuyXBooksTaskImpl& task);
    // The counts read from a JSON string of digits or a JSON integer alike.
    static std::unique_ptr<BuyXBooksTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

protected:
    int AmountOf(const Book* bought, int amount) const override { return bought == &book ? amount : 0; }

private:
    const Book& book;
};

} // namespace Quelt
