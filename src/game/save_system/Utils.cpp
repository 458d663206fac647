/*
 * Turns a JSON document into indented text, accepting a null pointer as a printable case.
 */
#include "game/save_system/Utils.hpp"

#include "engine/json/JsonWriter.hpp"

namespace Quelt::SaveSystem {

std::string Utils::GetObjectAsPrettyString(const Engine::JsonObject* document) {
    return document ? Engine::JsonWriter::Write(*document, true) : std::string("null");
}

} // namespace Quelt::SaveSystem
