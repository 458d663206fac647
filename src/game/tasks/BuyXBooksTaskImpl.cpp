/*
 * Binds the counter of CountingTaskImpl to the book purchase event and converts the task to and
 * from its record. Both counts are saved, so a restored task goes on from where it stood.
 */
#include "game/tasks/BuyXBooksTaskImpl.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

// The base constructor may subscribe before book is bound. The handler reads book through
// AmountOf, so the event must not be raised until construction has finished.
BuyXBooksTaskImpl::BuyXBooksTaskImpl(Gameplay& gameplay, const Book& book, int requiredGain, int currentGain)
    : CountingTaskImpl(gameplay.OnBooksBought, requiredGain, currentGain), book(book) {}

Engine::JsonValue BuyXBooksTaskImpl::Serialize(const BuyXBooksTaskImpl& task) {
    Engine::JsonObject record = TaskRecordFields::NewRecord(TypeWord);
    record.Set("book_id", task.book.ID);
    record.Set("required_gain", TaskRecordFields::DigitsString(task.RequiredCount()));
    record.Set("current_gain", TaskRecordFields::DigitsString(task.CurrentCount()));
    return record;
}

std::unique_ptr<BuyXBooksTaskImpl> BuyXBooksTaskImpl::Deserialize(const Engine::JsonValue& record, Gameplay& gameplay) {
    const std::string id = TaskRecordFields::Text(record, "book_id");
    const Book& book = TaskRecordFields::Require(gameplay.GameConfiguration().FindBook(id), "book", id);
    return std::make_unique<BuyXBooksTaskImpl>(gameplay, book, TaskRecordFields::Int32Text(record, "required_gain"),
                                               TaskRecordFields::Int32Text(record, "current_gain"));
}

} // namespace Quelt
