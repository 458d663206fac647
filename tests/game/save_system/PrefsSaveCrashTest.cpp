// Kills a process that is saving, at random moments, and checks that what is stored afterwards is
// always one whole document that was written.
#include "SaveRecordFixture.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/save_system/PrefsSerializationContext.hpp"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Engine::JsonObject;
using Engine::JsonValue;

constexpr const char* Key = "brindlewood_save_file";

// The record saved as number `sequence`: sizes vary so that saves span different numbers of pages.
SaveSystemTests::SaveRecord RecordNumber(long sequence) {
    SaveSystemTests::SaveRecord record;
    record.values.Set("sequence", sequence);
    record.values.Set("payload", std::string(static_cast<std::size_t>(8000 + (sequence * 7919) % 50000),
                                             static_cast<char>('a' + sequence % 26)));
    record.values.Set("shares", JsonValue::NumberFromLiteral(std::to_string(sequence + 1) + std::string(40, '9')));
    return record;
}

JsonValue DocumentNumber(long sequence) {
    JsonObject metadata;
    metadata.Set("version", 1);
    JsonObject document;
    document.Set("metadata", std::move(metadata));
    document.Set("content", RecordNumber(sequence).values);
    return JsonValue(std::move(document));
}

// Saves documents from firstSequence on until killed; writes a byte to `saved` after the first save.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, long firstSequence, int saved) {
    try {
        Engine::PreferenceStore store(folder);
        SaveSystemTests::SaveRecord target;
        auto system = SaveSystemTests::MakeSaveFileSystem(
            std::make_unique<Quelt::SaveSystem::PrefsSerializationContext>(store, Key), target);
        system->Save(RecordNumber(firstSequence));
        const char byte = 1;
        if (write(saved, &byte, 1) != 1) {
            _exit(1);
        }
        for (long sequence = firstSequence + 1;; ++sequence) {
            system->Save(RecordNumber(sequence));
        }
    } catch (...) {
    }
    _exit(1);
}

TEST(PrefsSaveCrash, KilledWhileSavingLeavesOneWholeWrittenDocument) {
    Engine::TemporaryFolder folder;
    std::mt19937 random(20261230);
    std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
    long nextSequence = 0;
    long previousSequence = -1;
    for (int kill = 0; kill < 200; ++kill) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(saved[0]);
            SaveForever(folder.Path(), nextSequence, saved[1]);
        }
        close(saved[1]);
        // Every other process is killed only after its first save: then a newer document must be found.
        const bool afterFirstSave = kill % 2 == 0;
        if (afterFirstSave) {
            char byte = 0;
            ASSERT_EQ(read(saved[0], &byte, 1), 1) << "the saving process failed at kill " << kill;
        }
        close(saved[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving process ended by itself at kill " << kill;

        Engine::LogCapture log;
        Engine::PreferenceStore store(folder.Path());
        ASSERT_TRUE(store.IsPersistent()) << "kill " << kill;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
        if (!store.HasKey(Key)) {
            ASSERT_FALSE(afterFirstSave) << "the first save of the process was lost at kill " << kill;
            ASSERT_EQ(previousSequence, -1) << "a stored save vanished at kill " << kill;
            continue;
        }
        const std::optional<JsonValue> stored = JsonValue::TryParse(store.GetString(Key));
        ASSERT_TRUE(stored.has_value()) << "kill " << kill;
        const JsonValue* sequence = stored->Find("content") ? stored->Find("content")->Find("sequence") : nullptr;
        ASSERT_NE(sequence, nullptr) << "kill " << kill;
        const long storedSequence = sequence->ToInteger<long>();
        // Each process starts numbering after every number an earlier one could have reached.
        ASSERT_GE(storedSequence, previousSequence) << "kill " << kill;
        if (afterFirstSave) {
            ASSERT_GE(storedSequence, nextSequence) << "the first save of the process was lost at kill " << kill;
        }
        ASSERT_EQ(*stored, DocumentNumber(storedSequence)) << "kill " << kill;
        previousSequence = storedSequence;
        nextSequence = storedSequence + 1'000'000;
    }
}

} // namespace
