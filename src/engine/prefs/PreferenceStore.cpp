/*
 * Keeps all preferences in a map in memory and mirrors them into one SQLite table. Opening loads
 * the rows into values; setters and DeleteKey change only memory and note the key in
 * unwrittenKeys; Flush then looks up each noted key and upserts or deletes its row inside one
 * transaction. A null database pointer means memory-only mode, which Flush and the destructor
 * check before touching SQLite. SQLite failures travel as SqliteError and are caught in Open and
 * Flush, so they end as a log entry and a state or result the caller can query.
 */
#include "engine/prefs/PreferenceStore.hpp"

#include "engine/log/Log.hpp"

#include <cstdlib>
#include <limits>
#include <pwd.h>
#include <sqlite3.h>
#include <stdexcept>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view LogContext = "PreferenceStore";

class SqliteError : public std::runtime_error {
public:
    // Extended result codes carry the primary code in their low byte, so the mask folds them
    // together: 267 & 0xff is 11, SQLITE_CORRUPT. The default code does not count as damage, so an
    // error thrown with only a message leaves the file in place.
    SqliteError(const char* message, int code = SQLITE_ERROR) : std::runtime_error(message), code(code & 0xff) {}
    // The primary result code: a file that is not a database or is corrupt differs from one that is busy.
    bool FileIsDamaged() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT; }

private:
    int code;
};

// Must run before another call on the same connection replaces its error. The message is copied
// into the exception, so it stays valid after the connection is closed.
SqliteError LastError(sqlite3* connection) { return SqliteError(sqlite3_errmsg(connection), sqlite3_errcode(connection)); }

// A prepared statement, reset after every use so it can be bound again.
class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : connection(connection) {
        // On failure SQLite leaves the handle null, so nothing leaks although the destructor does
        // not run for a constructor that throws.
        if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw LastError(connection);
        }
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter numbers start at 1, matching ?1 and ?2 in the SQL. Returning the statement lets
    // binds chain into Run.
    Statement& BindText(int index, std::string_view text) {
        // The text outlives the step that reads it, so SQLite need not copy it.
        Check(sqlite3_bind_text64(statement, index, text.data(), text.size(), nullptr, SQLITE_UTF8));
        return *this;
    }
    Statement& BindInt(int index, int value) {
        Check(sqlite3_bind_int(statement, index, value));
        return *this;
    }
    Statement& BindDouble(int index, double value) {
        Check(sqlite3_bind_double(statement, index, value));
        return *this;
    }
    // True while a row is ready; false once the statement is done.
    bool Step() {
        const int result = sqlite3_step(statement);
        // A row leaves the statement active, so callers keep stepping until false; only then is it
        // reset and ready for new values.
        if (result == SQLITE_ROW) {
            return true;
        }
        // Done on success and failure alike, so one failed write does not block the next use.
        // Clearing the bindings also drops the pointers to text that SQLite did not copy.
        // Resetting after a failed step reports that step's error again, so LastError still finds
        // it.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (result != SQLITE_DONE) {
            throw LastError(connection);
        }
        return false;
    }
    void Run() {
        while (Step()) {
        }
    }
    sqlite3_stmt* Handle() const { return statement; }

private:
    void Check(int result) {
        if (result != SQLITE_OK) {
            throw LastError(connection);
        }
    }

    // Borrowed: the connection has to outlive the statement, which is finalized through it.
    sqlite3* connection;
    sqlite3_stmt* statement = nullptr;
};

void Execute(sqlite3* connection, const char* sql) {
    Statement statement(connection, sql);
    statement.Run();
}

// Asks for the bytes first and their count second, so text with embedded zero bytes keeps its full
// length. A null pointer, which SQLite gives for NULL and for an empty blob, becomes an empty
// string.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

} // namespace

// Owns the connection and the statements that each flush reuses. Open fills it step by step, so
// destruction has to work with any of the members still null.
struct PreferenceStore::Database {
    sqlite3* connection = nullptr;
    std::unique_ptr<Statement> begin;
    std::unique_ptr<Statement> commit;
    std::unique_ptr<Statement> upsertText;
    std::unique_ptr<Statement> upsertInt;
    std::unique_ptr<Statement> upsertFloat;
    std::unique_ptr<Statement> remove;

    ~Database() {
        // sqlite3_close refuses to close while statements are unfinalized, and the members would
        // be destroyed only after this body. Hence the explicit resets first.
        begin.reset();
        commit.reset();
        upsertText.reset();
        upsertInt.reset();
        upsertFloat.reset();
        remove.reset();
        sqlite3_close(connection);
    }
};

std::filesystem::path PreferenceStore::DefaultFolder() {
    if (const char* dataHome = std::getenv("XDG_DATA_HOME");
        dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / "Brindlewood";
    }
    std::filesystem::path home;
    // An unset or empty HOME falls through to the user database. If that gives nothing either,
    // home stays empty and the result is a relative path.
    if (const char* homeVariable = std::getenv("HOME"); homeVariable && *homeVariable) {
        home = homeVariable;
    } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
        home = user->pw_dir;
    }
    return home / ".local" / "share" / "Brindlewood";
}

PreferenceStore::PreferenceStore(std::filesystem::path folder) : filePath(std::move(folder) / FileName) {
    Open();
}

PreferenceStore::~PreferenceStore() {
    // Flush catches SqliteError itself, so a failed last write is logged and does not throw out of
    // the destructor.
    if (database && !unwrittenKeys.empty()) {
        Flush();
    }
}

// Either ends with database set and values loaded, or with database null and values empty. It
// calls itself again only after a damaged file was moved, which movedDamagedFileAside limits to
// once per store.
void PreferenceStore::Open() {
    std::error_code error;
    std::filesystem::create_directories(filePath.parent_path(), error);
    if (error) {
        Log::Error("Preferences folder " + filePath.parent_path().string() + " could not be created: " +
                       error.message() + ". Preferences are kept in memory for this session.",
                   LogContext);
        return;
    }
    // Held locally until every statement is prepared, so a failure on the way leaves the member
    // null.
    auto opened = std::make_unique<Database>();
    try {
        const int result =
            sqlite3_open_v2(filePath.c_str(), &opened->connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (result != SQLITE_OK) {
            // SQLite usually hands back a connection even when opening fails, and Database closes
            // it. Without one, as when memory runs out, the message has to come from the result
            // code.
            throw opened->connection ? LastError(opened->connection) : SqliteError(sqlite3_errstr(result), result);
        }
        // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(opened->connection, 2000);
        sqlite3* connection = opened->connection;
        // Reading the journal mode is the first access to the file, so a damaged file fails here,
        // before anything is written to it.
        Statement journal(connection, "PRAGMA journal_mode=WAL");
        if (!journal.Step() || std::string_view(ColumnText(journal.Handle(), 0)) != "wal") {
            throw SqliteError("the database could not be switched to write-ahead logging");
        }
        journal.Run();
        // With write-ahead logging this level keeps the file consistent after a power loss, though
        // the latest commits may be missing.
        Execute(connection, "PRAGMA synchronous=NORMAL");
        // The value column has no declared type, so SQLite stores what was bound unconverted: 1
        // stays an integer, 1.0 a float and "1" text. LoadRows relies on this to restore the
        // variant's type. The table must exist before the statements below can be prepared.
        Execute(connection, "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value)");
        // IMMEDIATE takes the write lock at once, so a busy file fails here and not halfway
        // through the keys.
        opened->begin = std::make_unique<Statement>(connection, "BEGIN IMMEDIATE");
        opened->commit = std::make_unique<Statement>(connection, "COMMIT");
        const char* upsert = "INSERT INTO preferences (key, value) VALUES (?1, ?2) "
                             "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
        opened->upsertText = std::make_unique<Statement>(connection, upsert);
        opened->upsertInt = std::make_unique<Statement>(connection, upsert);
        opened->upsertFloat = std::make_unique<Statement>(connection, upsert);
        opened->remove = std::make_unique<Statement>(connection, "DELETE FROM preferences WHERE key = ?1");
        // LoadRows reads through the member, so the move has to come first.
        database = std::move(opened);
        LoadRows();
    } catch (const SqliteError& failure) {
        // LoadRows may fail after some rows were stored; both the connection and the partial map
        // are dropped. Nothing set by a caller is lost, since Open runs only during construction.
        database.reset();
        values.clear();
        if (failure.FileIsDamaged() && !movedDamagedFileAside && MoveDamagedFileAside(failure.what())) {
            Open();
            return;
        }
        Log::Error("Preferences file " + filePath.string() + " could not be opened: " + failure.what() +
                       ". Preferences are kept in memory for this session; the file is left as it is.",
                   LogContext);
    }
}

bool PreferenceStore::MoveDamagedFileAside(const std::string& reason) {
    // A damaged file would refuse every later session's progress too, so it is kept under a new name for
    // recovery and a fresh file takes its place.
    const std::filesystem::path kept = filePath.string() + ".damaged";
    std::error_code error;
    // A rename would replace an existing file, so an earlier kept copy stops the move.
    if (std::filesystem::exists(kept, error)) {
        Log::Error("Preferences file " + filePath.string() + " is damaged (" + reason + ") and " + kept.string() +
                       " already holds an earlier damaged file; both are left as they are.",
                   LogContext);
        return false;
    }
    std::filesystem::rename(filePath, kept, error);
    if (error) {
        Log::Error("Preferences file " + filePath.string() + " is damaged (" + reason +
                       ") and could not be moved aside: " + error.message(),
                   LogContext);
        return false;
    }
    // SQLite finds these companions by name, so they move along: "preferences.db-wal" becomes
    // "preferences.db.damaged-wal". Either may be absent, so the error is not looked at.
    for (const char* journal : {"-wal", "-shm"}) {
        std::filesystem::rename(filePath.string() + journal, kept.string() + journal, error);
    }
    movedDamagedFileAside = true;
    Log::Error("Preferences file " + filePath.string() + " is damaged (" + reason + "); it was kept as " +
                   kept.string() + " and a new file was started.",
               LogContext);
    return true;
}

void PreferenceStore::LoadRows() {
    Statement select(database->connection, "SELECT key, value FROM preferences");
    while (select.Step()) {
        sqlite3_stmt* row = select.Handle();
        std::string key = ColumnText(row, 0);
        // The type belongs to each stored value, not to the column, and picks the variant's
        // alternative.
        switch (sqlite3_column_type(row, 1)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(row, 1);
            // 2147483648, for example, is one above the largest int. The row is skipped here but
            // stays in the file until its key is set or deleted and flushed.
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                Log::Warning("Preference " + key + " holds " + std::to_string(number) +
                                 ", outside the int range; it is ignored",
                             LogContext);
                continue;
            }
            values.insert_or_assign(std::move(key), static_cast<int>(number));
            break;
        }
        case SQLITE_FLOAT:
            values.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(row, 1)));
            break;
        case SQLITE_NULL:
            break;
        // Text and blobs both load as strings.
        default:
            values.insert_or_assign(std::move(key), ColumnText(row, 1));
        }
    }
}

// True for a value of any type, so a getter of another type may still return its default.
bool PreferenceStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values.find(key);
    const std::string* text = found == values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(defaultValue);
}

// No conversion takes place: a key stored with SetFloat gives the default here.
int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = values.find(key);
    const int* number = found == values.end() ? nullptr : std::get_if<int>(&found->second);
    return number ? *number : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = values.find(key);
    const float* number = found == values.end() ? nullptr : std::get_if<float>(&found->second);
    return number ? *number : defaultValue;
}

void PreferenceStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}
void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

// Replaces the old value and its type. Only the key is noted, so ten changes between flushes cost
// one write of the last value.
void PreferenceStore::Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
    unwrittenKeys.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) {
        values.erase(found);
    }
    // Noted even when the map lacks the key, because the file may still hold a row that LoadRows
    // skipped. Deleting a row that does not exist is no error.
    unwrittenKeys.emplace(key);
}

bool PreferenceStore::Flush() {
    if (!database) {
        return false;
    }
    if (unwrittenKeys.empty()) {
        return true;
    }
    try {
        // Outside the inner try, since a failed BEGIN leaves no transaction to roll back.
        database->begin->Run();
        try {
            for (const std::string& key : unwrittenKeys) {
                // The map's present state decides: a key set and later deleted is removed, one
                // deleted and set again is written.
                const auto found = values.find(key);
                if (found == values.end()) {
                    database->remove->BindText(1, key).Run();
                } else if (const auto* text = std::get_if<std::string>(&found->second)) {
                    database->upsertText->BindText(1, key).BindText(2, *text).Run();
                } else if (const auto* integer = std::get_if<int>(&found->second)) {
                    database->upsertInt->BindText(1, key).BindInt(2, *integer).Run();
                } else {
                    database->upsertFloat->BindText(1, key).BindDouble(2, std::get<float>(found->second)).Run();
                }
            }
            database->commit->Run();
        } catch (const SqliteError&) {
            // A constant statement; it fails harmlessly when SQLite already rolled back.
            sqlite3_exec(database->connection, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const SqliteError& failure) {
        Log::Error("Preferences could not be written to " + filePath.string() + ": " + failure.what() +
                       ". The changes are kept and written at the next flush.",
                   LogContext);
        return false;
    }
    // Reached only after the commit; each failure path returns earlier and keeps the keys pending.
    unwrittenKeys.clear();
    return true;
}

bool PreferenceStore::IsPersistent() const {
    return database != nullptr;
}

} // namespace Engine
