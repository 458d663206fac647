#pragma once

#include "engine/json/JsonValue.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace JsonTreeUtility {

// Reads, tests and writes the value at a slash-separated path inside a JSON document, such as
// "metadata/version". Empty components are kept: "a//b" addresses the key "" inside "a".
template <class T> class JsonPath {
public:
    explicit JsonPath(std::string_view path) : text(path) {
        std::size_t start = 0;
        while (true) {
            const std::size_t slash = path.find('/', start);
            pathComponents.emplace_back(path.substr(start, slash - start));
            if (slash == std::string_view::npos) {
                break;
            }
            start = slash + 1;
        }
    }

    const std::vector<std::string>& PathComponents() const { return pathComponents; }

    // Found, even when the value there is null.
    bool Exists(const Engine::JsonObject& document) const { return GetTokenFromPath(document) != nullptr; }

    // The value converted to T; a missing path or a value that does not convert is an Engine::JsonError.
    T GetValue(const Engine::JsonObject& document) const {
        const Engine::JsonValue* token = GetTokenFromPath(document);
        if (!token) {
            throw Engine::JsonError("The document has no value at \"" + text + "\"");
        }
        return token->Get<T>();
    }

    // Writes the value, creating (or replacing non-objects with) the objects on the way.
    void SetValue(Engine::JsonObject& document, const T& value) const {
        Engine::JsonObject* current = &document;
        for (std::size_t i = 0; i + 1 < pathComponents.size(); ++i) {
            Engine::JsonValue* next = current->Find(pathComponents[i]);
            if (!next || !next->IsObject()) {
                next = &current->Set(pathComponents[i], Engine::JsonObject());
            }
            current = &next->AsObject();
        }
        current->Set(pathComponents.back(), Engine::JsonValue(value));
    }

    // The object holding the last component; none for a path of one component or a broken chain.
    const Engine::JsonObject* GetParentTokenFromPath(const Engine::JsonObject& document) const {
        if (pathComponents.size() < 2) {
            return nullptr;
        }
        const Engine::JsonObject* current = &document;
        for (std::size_t i = 0; i + 1 < pathComponents.size(); ++i) {
            const Engine::JsonValue* next = current->Find(pathComponents[i]);
            if (!next || !next->IsObject()) {
                return nullptr;
            }
            current = &next->AsObject();
        }
        return current;
    }

    const Engine::JsonValue* GetTokenFromPath(const Engine::JsonObject& document) const {
        if (pathComponents.size() == 1) {
            return document.Find(pathComponents.front());
        }
        const Engine::JsonObject* parent = GetParentTokenFromPath(document);
        return parent ? parent->Find(pathComponents.back()) : nullptr;
    }

private:
    std::string text;
    std::vector<std::string> pathComponents;
};

} // namespace JsonTreeUtility
