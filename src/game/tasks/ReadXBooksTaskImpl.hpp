#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/data/Book.hpp"
#include "game/tasks/CountingTaskImpl.hpp"

namespace Quelt {

class Gameplay;

// Finish reading a number of books, any books.
class ReadXBooksTaskImpl : public CountingTaskImpl<const Book*> {
public:
    static constexpr const char* TypeWord = "read_x_books";

    ReadXBooksTaskImpl(Gameplay& gameplay, int requiredGain, int currentGain = 0);

    std::string Type() const override { return TypeWord; }

    // {"Type", "required_gain", "current_gain"}, the counts as JSON strings of digits.
    static Engine::JsonValue Serialize(const ReadXBooksTaskImpl& task);
    static std::unique_ptr<ReadXBooksTaskImpl> Deserialize(const Engine::JsonValue& record, Gameplay& gameplay);

protected:
    int AmountOf(const Book* /*book*/) const override { return 1; }
};

} // namespace Quelt
