#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

// The player's preferences: a string, int or float value per key, kept in one SQLite file in the
// player's data folder. Values are read once when the store opens and changed in memory; Flush writes
// every change since the last flush in one transaction, so a crash at any moment leaves each key with
// either its old or its new value. A file that is not a database or is corrupt is kept as
// "preferences.db.damaged" and a new file is started, so later progress is stored again. A file that
// cannot be opened otherwise (no permission, busy) is logged as an error and left untouched: the store
// then works in memory only.
class PreferenceStore {
public:
    static constexpr const char* FileName = "preferences.db";

    // $XDG_DATA_HOME/Brindlewood when that variable holds an absolute path, else ~/.local/share/Brindlewood.
    static std::filesystem::path DefaultFolder();

    // Opens (creating the folder and the file when missing) the store in the folder.
    explicit PreferenceStore(std::filesystem::path folder);
    // Flushes what is still unwritten, as a normal quit does.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;
    // A key that is absent or holds another type of value gives the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void DeleteKey(std::string_view key);

    // Writes the changes since the last flush in one transaction. False when they could not be written
    // (logged; they stay pending for the next flush) or when the store works in memory only.
    bool Flush();

    // Whether the file was opened; false means changes live in memory only for this session.
    bool IsPersistent() const;
    const std::filesystem::path& FilePath() const { return filePath; }

private:
    using Value = std::variant<std::string, int, float>;
    struct Database;

    void Set(std::string_view key, Value value);
    void Open();
    void LoadRows();
    bool MoveDamagedFileAside(const std::string& reason);

    std::filesystem::path filePath;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> unwrittenKeys;
    std::unique_ptr<Database> database;
    bool movedDamagedFileAside = false;
};

} // namespace Engine
