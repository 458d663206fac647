/*
 * Turns a task rule into its saved record and back by looking up its type word in one table of
 * kinds. Each row pairs the word with a reader and a writer, so Write and Read support the same
 * set of kinds. Write looks up the rule's own Type(), Read the record's "Type", and both hand the
 * work to the function in the row they find. A word without a row ends in the JsonError that
 * TaskRecordFields::Fail throws, so a new kind needs a row before it can be saved or restored.
 */
#include "game/tasks/TaskImplementationConverter.hpp"

#include "game/tasks/BuyDumbbellTaskImpl.hpp"
#include "game/tasks/BuyTransportTaskImpl.hpp"
#include "game/tasks/BuyXBooksTaskImpl.hpp"
#include "game/tasks/BuyXSharesTaskImpl.hpp"
#include "game/tasks/DepositXMoneyTaskImpl.hpp"
#include "game/tasks/EatXFoodTaskImpl.hpp"
#include "game/tasks/GetDegreeTaskImpl.hpp"
#include "game/tasks/GetXStatTaskImpl.hpp"
#include "game/tasks/GetXTotalBusinessLocationsImpl.hpp"
#include "game/tasks/GetXTotalEmployeesImpl.hpp"
#include "game/tasks/ReadXBooksTaskImpl.hpp"
#include "game/tasks/StartBusinessTaskImpl.hpp"
#include "game/tasks/TaskRecordFields.hpp"
#include "game/tasks/UpgradeBedTaskImpl.hpp"
#include "game/tasks/UpgradeFridgeTaskImpl.hpp"
#include "game/tasks/WatchAdTaskImpl.hpp"
#include "game/tasks/WorkXTimesTaskImpl.hpp"

#include <functional>
#include <string_view>

namespace Quelt {

namespace {

using Reader = std::function<std::unique_ptr<ITaskImplementation>(const Engine::JsonValue&, Gameplay&)>;
using Writer = std::function<Engine::JsonValue(const ITaskImplementation&)>;

// The type member is only a view of the kind's word, so that word must live as long as the table,
// as a string literal does.
struct KindEntry {
    std::string_view type;
    Reader read;
    Writer write;
};

template <class Kind> Writer WriterOf() {
    return [](const ITaskImplementation& implementation) {
        // The pointer form of the cast gives null on a mismatch, so a rule that reports another
        // kind's word ends in a JsonError instead of being read as the wrong class.
        const auto* kind = dynamic_cast<const Kind*>(&implementation);
        if (kind == nullptr) {
            TaskRecordFields::Fail("The task rule of type " + implementation.Type() + " is not of its kind");
        }
        return Kind::Serialize(*kind);
    };
}

// Fits kinds whose Deserialize takes both the record and the gameplay; the reader's declared
// return type lets the kind's own unique_ptr convert to one of the interface.
template <class Kind> KindEntry Entry() {
    return {Kind::TypeWord,
            [](const Engine::JsonValue& record, Gameplay& gameplay) -> std::unique_ptr<ITaskImplementation> {
                return Kind::Deserialize(record, gameplay);
            },
            WriterOf<Kind>()};
}

// In the order the save reader tries the type words.
const std::vector<KindEntry>& Kinds() {
    // Built on the first call and not changed afterwards, so the pointers FindKind returns into it
    // stay valid.
    static const std::vector<KindEntry> kinds{
        Entry<WorkXTimesTaskImpl>(),
        Entry<UpgradeBedTaskImpl>(),
        Entry<UpgradeFridgeTaskImpl>(),
        Entry<BuyDumbbellTaskImpl>(),
        Entry<StartBusinessTaskImpl>(),
        {WatchAdTaskImpl::TypeWord,
         [](const Engine::JsonValue& record, Gameplay&) -> std::unique_ptr<ITaskImplementation> {
             // Deserialize takes no gameplay here, so this row is spelled out instead of using
             // Entry.
             return WatchAdTaskImpl::Deserialize(record);
         },
         WriterOf<WatchAdTaskImpl>()},
        Entry<EatXFoodTaskImpl>(),
        Entry<DepositXMoneyTaskImpl>(),
        Entry<GetXStatTaskImpl>(),
        Entry<BuyXSharesTaskImpl>(),
        Entry<BuyXBooksTaskImpl>(),
        Entry<ReadXBooksTaskImpl>(),
        Entry<BuyTransportTaskImpl>(),
        Entry<GetDegreeTaskImpl>(),
        Entry<GetXTotalEmployeesImpl>(),
        Entry<GetXTotalBusinessLocationsImpl>(),
    };
    return kinds;
}

const KindEntry* FindKind(std::string_view type) {
    for (const KindEntry& kind : Kinds()) {
        if (kind.type == type) {
            return &kind;
        }
    }
    return nullptr;
}

} // namespace

Engine::JsonValue TaskImplementationConverter::Write(const ITaskImplementation& implementation) {
    const std::string type = implementation.Type();
    const KindEntry* kind = FindKind(type);
    if (kind == nullptr) {
        TaskRecordFields::Fail("Unsupported task type: " + type);
    }
    return kind->write(implementation);
}

std::unique_ptr<ITaskImplementation> TaskImplementationConverter::Read(const Engine::JsonValue& record,
                                                                       Gameplay& gameplay) {
    const Engine::JsonValue* type = record.IsObject() ? record.Find("Type") : nullptr;
    // A record that is no object, or whose Type is missing or not a string, is looked up as empty
    // text, so these cases share the one lookup below.
    const std::string typeText = type != nullptr && type->IsString() ? type->AsString() : std::string();
    const KindEntry* kind = FindKind(typeText);
    if (kind == nullptr) {
        TaskRecordFields::Fail("Unsupported task type: " + typeText);
    }
    return kind->read(record, gameplay);
}

} // namespace Quelt
