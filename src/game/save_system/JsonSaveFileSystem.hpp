#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/save_system/IJsonSaveFileProcessor.hpp"
#include "game/save_system/ISerializationContext.hpp"
#include "game/save_system/UnreadableSaveKeeper.hpp"
#include "game/save_system/Utils.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Quelt::SaveSystem {

// Holds one save document in memory for the whole run. Saving lets the writer edit the document's
// "content" and stores the whole document as indented text; loading reads the stored text, brings it
// to the current version and lets the reader fill its record from the content.
template <class T> class JsonSaveFileSystem {
public:
    using SerializeContent = std::function<void(Engine::JsonObject& content, const T& objectToSave)>;
    // Fills the record from the content and returns it.
    using DeserializeContent = std::function<T&(Engine::JsonObject& content)>;

    JsonSaveFileSystem(std::unique_ptr<ISerializationContext<std::string>> serializationContext,
                       SerializeContent serializeContent, DeserializeContent deserializeContent,
                       std::unique_ptr<IJsonSaveFileProcessor> processor)
        : serializationContext(std::move(serializationContext)), serializeContent(std::move(serializeContent)),
          deserializeContent(std::move(deserializeContent)), processor(std::move(processor)) {}

    IJsonSaveFileProcessor& Processor() const { return *processor; }

    // A failure of the writer reaches the caller, and then nothing is stored.
    void Save(const T& objectToSave) {
        if (!gameData) {
            gameData = ProcessGameData(Engine::JsonObject());
        }
        serializeContent(Content(), objectToSave);
        const std::string text = GetSaveAsString();
        unreadableSave.KeepBeforeOverwrite(*serializationContext);
        serializationContext->Save(text);
        // The stored text is now this document; the loaded one is gone.
        loadedText.reset();
    }

    // loadedExistingSave is true when stored text was found and read as a JSON object (and clean is
    // false). Text that is no JSON object counts as no save; it is kept aside before the next save.
    T& Load(bool& loadedExistingSave, bool clean) {
        loadedText = serializationContext->Load();
        const std::optional<std::string>& text = loadedText;
        Engine::JsonObject source;
        loadedExistingSave = false;
        unreadableSave.Forget();
        if (text) {
            std::string reason;
            std::optional<Engine::JsonValue> parsed = Engine::JsonValue::TryParse(*text, &reason);
            if (parsed && parsed->IsObject()) {
                if (!clean) {
                    source = std::move(parsed->AsObject());
                    loadedExistingSave = true;
                }
            } else {
                unreadableSave.Remember(
                    *text, parsed ? "it is a JSON " + std::string(Engine::ToString(parsed->Kind())) + ", not an object"
                                  : reason);
            }
        }
        gameData = ProcessGameData(source);
        return deserializeContent(Content());
    }

    // For a reader that could not take in all of the latest load: the stored text that load found is
    // kept beside it before the next save replaces it, as unreadable text is.
    void KeepLoadedTextBeforeNextSave(const std::string& reason) {
        if (loadedText) {
            unreadableSave.Remember(*loadedText, reason);
        }
    }

    // Deletes the stored text; the document held in memory stays, so a later save stores it again.
    void Clear() { serializationContext->Clear(); }

    Engine::JsonObject ProcessGameData(const Engine::JsonObject& document) {
        return processor->ProcessGameData(document);
    }

    // The held document indented, or "null" before the first load or save.
    std::string GetSaveAsString() const { return Utils::GetObjectAsPrettyString(gameData ? &*gameData : nullptr); }

private:
    Engine::JsonObject& Content() {
        Engine::JsonValue* content = gameData->Find("content");
        if (!content || !content->IsObject()) {
            content = &gameData->Set("content", Engine::JsonObject());
        }
        return content->AsObject();
    }

    std::unique_ptr<ISerializationContext<std::string>> serializationContext;
    SerializeContent serializeContent;
    DeserializeContent deserializeContent;
    std::unique_ptr<IJsonSaveFileProcessor> processor;
    std::optional<Engine::JsonObject> gameData;
    std::optional<std::string> loadedText;
    UnreadableSaveKeeper unreadableSave;
};

} // namespace Quelt::SaveSystem
