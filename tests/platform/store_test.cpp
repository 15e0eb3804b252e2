#include "platform/store.h"

#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <thread>

#include "failure_matcher.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/storage/sqlite.h"
#include "support/scratch_folder.h"

namespace tormalune {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct Profile : ScratchFolder {
  const std::string store = File("store.db");
  const std::string backup = File("store.backup.db");

  void SaveGold(int gold) const { Store(path()).SetInt("Gold", gold); }
  int Gold() const { return Store(path()).GetInt("Gold"); }
  void Sql(const char* sql) const { SqliteDatabase(store, SqliteDatabase::Mode::Existing).Execute(sql); }
  auto Opening() const {
    return [this] { Store opened(path()); };
  }

  /// Leaves the files as a kill does: the backup holds 100 gold, and the store three more records, up to 103.
  void PlayAndBeKilled() const {
    SaveGold(100);
    std::string bytes, backup_bytes;
    {
      Store playing(path());
      for (int gold = 101; gold <= 103; ++gold) {
        playing.SetInt("Gold", gold);
        playing.Flush();
      }
      bytes = *ReadFile(store);
      backup_bytes = *ReadFile(backup);
    }
    Write("store.db", bytes);
    Write("store.backup.db", backup_bytes);
  }
};

struct NoHost : Host {
  void CopyToClipboard(std::string_view /*text*/) override {}
  void OpenUrl(std::string_view /*url*/) override {}
  void Quit() override {}
};

/// While this lives the disk seems full, even to root.
class FullDisk {
 public:
  FullDisk() : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_limit_);
    const rlimit none{0, old_limit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  void (*old_handler_)(int);
  rlimit old_limit_{};
};

TEST(StoreTest, AKeyHoldsOneValueAndNumbersReadAsEitherType) {
  Store store;
  EXPECT_EQ(store.GetInt("Missing", 7), 7);
  EXPECT_EQ(store.GetString("Missing"), "");
  store.SetInt("Key", 12);
  EXPECT_EQ(store.GetFloat("Key"), 12.0f);
  EXPECT_EQ(store.GetString("Key"), "");
  store.SetFloat("Key", -2.75f);
  EXPECT_EQ(store.GetInt("Key"), -2);
  EXPECT_EQ(store.GetAsText("Key"), "-2.75");
  store.SetString("Key", "34");
  EXPECT_EQ(store.GetInt("Key"), 0);
  EXPECT_THAT(store.Keys(), ElementsAre("Key"));
}

TEST(StoreTest, WritesAndDeletionsSurviveReopeningAndAreNotReadableOnDisk) {
  const Profile profile;
  const std::string name("용사\0'; --", 11);
  {
    Store store(profile.path());
    store.SetInt("Wiped", 1);
    store.Commit();
    store.SetInt("WipedInTheSameStep", 1);
    store.DeleteAll();
    store.SetInt("Diamond", -2147483647);
    store.SetFloat("HP", 0.1f);
    store.SetString("Name", name);
    store.SetString("Empty", "");
    store.SetInt("Deleted", 1);
    ASSERT_TRUE(store.Flush());
    store.DeleteKey("Deleted");
  }
  Store store(profile.path());
  EXPECT_THAT(store.Keys(), ElementsAre("Diamond", "Empty", "HP", "Name"));
  EXPECT_EQ(store.GetInt("Diamond"), -2147483647);
  EXPECT_EQ(store.GetFloat("HP"), 0.1f);
  EXPECT_EQ(store.GetString("Name"), name);
  EXPECT_EQ(store.TakeNotice(), StoreNotice::None);

  for (const std::string& file : {profile.store, profile.backup}) {
    EXPECT_THAT(*ReadFile(file), testing::AllOf(Not(HasSubstr("Diamond")), Not(HasSubstr("용사"))));
  }
  EXPECT_EQ(fs::status(profile.File("store.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// What the store reports is what its keys and values really take, so that a measure of the game's own heap can leave
// them out: the heap changes by as much as the count as keys of every size come and go, also in a store that was read.
TEST(StoreTest, HeapBytesAreWhatTheKeysAndValuesTakeFromTheHeap) {
  // The allocator's cache of blocks just given back counts as in use, a few kilobytes of the temporaries.
  const auto heap = [] { return static_cast<double>(mallinfo2().uordblks); };
  const auto count = [](const Store& of) { return static_cast<double>(of.HeapBytes()); };
  constexpr double kCached = 4096;
  Store store;
  store.SetInt(Format("Warm{0}", 1), 1);  // what the first use of these takes for itself
  store.DeleteAll();
  // A sanitizer's allocator keeps the heap itself, and malloc's counts then stay at nothing.
  if (heap() == 0) GTEST_SKIP() << "the heap is not malloc's";
  const double empty_heap = heap();
  const double empty_count = count(store);
  for (int i = 0; i < 2000; ++i) {
    const std::string key = Format("Inven_ShoulderLeather_{0}_OptionValue{1}", i / 50, i % 50);
    if (i % 3 == 0) store.SetInt(key.substr(0, 8 + i % 20), i);
    if (i % 3 == 1) store.SetString(key, std::string(i % 40, 'v'));
    if (i % 3 == 2) store.SetFloat(key, 0.5f);
  }
  for (int i = 0; i < 2000; i += 7) store.DeleteKey(Format("Inven_ShoulderLeather_{0}_OptionValue{1}", i / 50, i % 50));
  store.SetString("Inven_ShoulderLeather_0_OptionValue1", std::string(200, 'w'));
  EXPECT_NEAR(heap() - empty_heap, count(store) - empty_count, kCached);
  EXPECT_GT(count(store), 1400 * 96);

  const Profile profile;
  {
    Store saved(profile.path());
    for (const std::string& key : store.Keys()) saved.SetString(key, store.GetAsText(key));
  }
  Store read(profile.path());
  EXPECT_GT(count(read), 1400 * 96);
  read.Flush();  // The backup is renewed on the writer's thread.
  const double read_heap = heap();
  const double read_count = count(read);
  read.DeleteAll();
  EXPECT_NEAR(read_heap - heap(), read_count - count(read), kCached) << "the blocks that were read are counted";
  EXPECT_LT(count(read), 64 * 1024) << "all that is left is the table's buckets";
}

TEST(StoreTest, DamageAndTamperingAreSetAsideForTheBackup) {
  const std::pair<const char*, std::function<void(const Profile&)>> kAttacks[] = {
      {"garbage", [](const Profile& p) { p.Write("store.db", std::string(9000, 'x')); }},
      {"emptied", [](const Profile& p) { p.Write("store.db", ""); }},
      {"cut short", [](const Profile& p) { fs::resize_file(p.store, 5000); }},
      {"record changed", [](const Profile& p) { p.Sql("UPDATE records SET sealed = zeroblob(53) WHERE number = 3"); }},
      {"last record dropped", [](const Profile& p) { p.Sql("DELETE FROM records WHERE number = 4"); }},
      {"record repeated",
       [](const Profile& p) { p.Sql("REPLACE INTO records SELECT 4, sealed FROM records WHERE number = 2"); }},
      {"record from another file",
       [](const Profile& p) {
         p.Sql(
             ("ATTACH '" + p.backup + "' AS b; REPLACE INTO records SELECT * FROM b.records WHERE number = 1").c_str());
       }},
  };
  for (const auto& [name, attack] : kAttacks) {
    SCOPED_TRACE(name);
    const Profile profile;
    profile.PlayAndBeKilled();
    attack(profile);
    const std::optional<std::string> damaged = ReadFile(profile.store);
    profile.Write("store.db.damaged-1", "from last time");
    {
      Store store(profile.path());
      EXPECT_EQ(store.GetInt("Gold"), 100);
      EXPECT_EQ(store.TakeNotice(), StoreNotice::RestoredBackup);
      EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
      store.SetInt("Gold", 200);
    }
    EXPECT_EQ(ReadFile(profile.File("store.db.damaged-1")), "from last time");
    EXPECT_EQ(ReadFile(profile.File("store.db.damaged-2")), damaged);
    EXPECT_EQ(profile.Gold(), 200);
  }
}

/// Saves twenty floors, each a step with a large record, spoils the store's file and plays on.
struct SpoiltWhilePlaying {
  static constexpr int kFloors = 20;

  explicit SpoiltWhilePlaying(const Profile& profile, const std::function<void(const Profile&)>& spoil) {
    Store store(profile.path());
    for (int floor = 1; floor <= kFloors; ++floor) {
      store.SetInt("Floor", floor);
      store.SetString(Format("Floor_{0}_Map", floor), std::string(3000, static_cast<char>('a' + floor)));
      store.Flush();
    }
    spoil(profile);
    store.SetInt("Floor", kFloors + 1);
    written = store.Flush();
    notices = {store.TakeNotice(), store.TakeNotice()};
    // As a kill would leave them.
    bytes = ReadFile(profile.store);
    backup_bytes = ReadFile(profile.backup);
  }

  bool written = false;
  std::pair<StoreNotice, StoreNotice> notices;
  std::optional<std::string> bytes, backup_bytes;
};

void ExpectAllFloors(const Store& store) {
  EXPECT_EQ(store.GetInt("Floor"), SpoiltWhilePlaying::kFloors + 1);
  EXPECT_EQ(store.Keys().size(), SpoiltWhilePlaying::kFloors + 1);
  EXPECT_TRUE(store.GetString("Floor_20_Map") == std::string(3000, 'a' + 20));
}

// The game holds every value, so a store spoilt under it is told of, set aside and written anew from memory as one
// new file, at once: a kill just after loses nothing.
TEST(StoreTest, AStoreSpoiltWhilePlayingIsWrittenAnewFromWhatTheGameHolds) {
  const std::pair<const char*, std::function<void(const Profile&)>> kSpoils[] = {
      {"zeroed", [](const Profile& p) { p.Write("store.db", std::string(fs::file_size(p.store), '\0')); }},
      {"emptied", [](const Profile& p) { p.Write("store.db", ""); }},
      {"cut short", [](const Profile& p) { fs::resize_file(p.store, fs::file_size(p.store) / 2); }},
      {"garbage", [](const Profile& p) { p.Write("store.db", std::string(9000, 'x')); }},
      {"head changed", [](const Profile& p) { p.Sql("UPDATE records SET sealed = zeroblob(60) WHERE number = 0"); }},
      {"removed", [](const Profile& p) { fs::remove(p.store); }},
  };
  for (const auto& [name, spoil] : kSpoils) {
    SCOPED_TRACE(name);
    const Profile profile;
    const SpoiltWhilePlaying played(profile, spoil);
    // A file that had gone was not set aside, and the player is not told it was.
    const bool removed = name == std::string("removed");
    EXPECT_TRUE(played.written);
    EXPECT_EQ(played.notices,
              std::pair(removed ? StoreNotice::GoneWrittenAnew : StoreNotice::WrittenAnew, StoreNotice::None));
    EXPECT_EQ(fs::exists(profile.File("store.db.damaged-1")), !removed);

    profile.Write("store.db", *played.bytes);
    profile.Write("store.backup.db", *played.backup_bytes);
    Store store(profile.path());
    EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
    ExpectAllFloors(store);
  }
}

// Damage that no write touches is found by a check of the whole file's structure, which the writing makes once a
// second, and by the reading of every record as the game closes.
TEST(StoreTest, DamageThatTheWritesMissIsFoundWithinASecondOrAsTheGameCloses) {
  const auto zero_a_middle_page = [](const Profile& p) {
    constexpr int kPage = 4096;
    std::string bytes = *ReadFile(p.store);
    bytes.replace(4 * kPage, kPage, kPage, '\0');
    p.Write("store.db", bytes);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  };
  const auto change_a_record = [](const Profile& p) {
    p.Sql("UPDATE records SET sealed = zeroblob(53) WHERE number = 3");
  };
  const std::tuple<const char*, std::function<void(const Profile&)>, StoreNotice> kSpoils[] = {
      {"a middle page zeroed, a second before the next write", zero_a_middle_page, StoreNotice::WrittenAnew},
      {"a record changed", change_a_record, StoreNotice::None},
  };
  for (const auto& [name, spoil, notice] : kSpoils) {
    SCOPED_TRACE(name);
    const Profile profile;
    const SpoiltWhilePlaying played(profile, spoil);
    EXPECT_TRUE(played.written);
    EXPECT_EQ(played.notices.first, notice);
    EXPECT_TRUE(fs::exists(profile.File("store.db.damaged-1")));
    Store store(profile.path());
    EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
    ExpectAllFloors(store);
  }
}

// The disk may refuse the new store too, and the writer tries again every two seconds: the damaged file is set aside
// once, however long that lasts. Once the new store is written, a refusal not yet told is no longer true; a later one
// is.
TEST(StoreTest, AStoreSpoiltWhileTheDiskIsFullIsSetAsideOnceAndWrittenAnewWhenThereIsRoom) {
  const Profile profile;
  std::string zeroed;
  {
    Store store(profile.path());
    store.SetInt("Gold", 1);
    ASSERT_TRUE(store.Flush());
    zeroed.assign(fs::file_size(profile.store), '\0');
    profile.Write("store.db", zeroed);
    {
      const FullDisk full;
      for (int gold = 2; gold <= 4; ++gold) {
        store.SetInt("Gold", gold);
        EXPECT_FALSE(store.Flush());
      }
    }
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.TakeNotice(), StoreNotice::WrittenAnew);
    EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
    {
      const FullDisk full;
      store.SetInt("Gold", 5);
      EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(store.TakeNotice(), StoreNotice::WriteFailed) << "a refusal after the new store is told";
    EXPECT_TRUE(store.Flush());
  }
  EXPECT_EQ(ReadFile(profile.File("store.db.damaged-1")), zeroed);
  EXPECT_FALSE(fs::exists(profile.File("store.db.damaged-2")));
  const Store store(profile.path());
  EXPECT_EQ(store.GetInt("Gold"), 5);
}

TEST(StoreTest, AStoreWhoseFilesAreAllMissingBesideItsKeyIsSaidToBe) {
  const Profile profile;
  EXPECT_EQ(Store(profile.path()).TakeNotice(), StoreNotice::None) << "a new profile";
  profile.SaveGold(100);
  fs::remove(profile.store);
  fs::remove(profile.backup);
  {
    Store store(profile.path());
    EXPECT_EQ(store.GetInt("Gold"), 0);
    EXPECT_EQ(store.TakeNotice(), StoreNotice::StoreMissing);
    EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
  }
  EXPECT_EQ(Store(profile.path()).TakeNotice(), StoreNotice::None);
}

// Where no server is set, online.db holds the only cloud copy, and the game is the one to notice its damage.
TEST(StoreTest, ADamagedFileOfTheOnlineServicesIsSetAsideAndTold) {
  const Profile profile;
  profile.SaveGold(100);
  const std::string online = profile.File("online.db");
  SqliteDatabase(online, SqliteDatabase::Mode::Create).Execute("CREATE TABLE nodes (path TEXT)");
  EXPECT_EQ(Store(profile.path()).TakeNotice(), StoreNotice::None);
  EXPECT_TRUE(fs::exists(online)) << "a whole file stays";

  const std::string garbage(9000, 'x');
  profile.Write("online.db", garbage);
  profile.Write("online.db-journal", "its journal");
  {
    Store store(profile.path());
    EXPECT_EQ(store.GetInt("Gold"), 100);
    EXPECT_EQ(store.TakeNotice(), StoreNotice::OnlineSetAside);
    EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
  }
  EXPECT_FALSE(fs::exists(online));
  EXPECT_FALSE(fs::exists(online + "-journal")) << "it would be played back into the new file";
  EXPECT_EQ(ReadFile(online + ".damaged-1"), garbage);
  EXPECT_EQ(Store(profile.path()).TakeNotice(), StoreNotice::None);
}

// With the services' data elsewhere, an online.db in the profile is a leftover that the game does not use: neither told
// of nor moved, whether the engine reads the store or is handed it read, as the game's window is.
TEST(StoreTest, AnOnlineFileThatTheSettingsDoNotUseIsLeftAlone) {
  NoHost no_host;
  const Profile profile;
  profile.SaveGold(100);
  const std::string garbage(9000, 'x');
  profile.Write("online.db", garbage);
  for (const std::string& location : {profile.File("shared.db"), std::string("postgresql://db.invalid/tormalune")}) {
    SCOPED_TRACE(location);
    EngineOptions options{.profile = profile.path(), .settings = {.database_location = location}};
    EXPECT_EQ(Engine(options, no_host).services().store.TakeNotice(), StoreNotice::None);
    options.store_being_read = std::async(std::launch::async, [&options] {
                                 return ReadProfileStore(*options.profile, options.settings);
                               }).share();
    EXPECT_EQ(Engine(options, no_host).services().store.TakeNotice(), StoreNotice::None);
    EXPECT_EQ(ReadFile(profile.File("online.db")), garbage);
  }
  EngineOptions in_profile{.profile = profile.path()};
  EXPECT_EQ(Engine(in_profile, no_host).services().store.TakeNotice(), StoreNotice::OnlineSetAside);
}

TEST(StoreTest, OpeningRenewsTheBackupAndALostStoreComesBackFromIt) {
  const Profile profile;
  profile.PlayAndBeKilled();
  EXPECT_EQ(profile.Gold(), 103);
  fs::remove(profile.store);
  Store store(profile.path());
  EXPECT_EQ(store.GetInt("Gold"), 103);
  EXPECT_EQ(store.TakeNotice(), StoreNotice::RestoredBackup);
}

TEST(StoreTest, WhatCannotBeRecoveredIsRefusedEveryTimeAndLeftUntouched) {
  const std::pair<const char*, std::function<void(const Profile&)>> kCases[] = {
      {"no good backup",
       [](const Profile& p) {
         p.Write("store.db", "garbage");
         p.Write("store.backup.db", "garbage");
       }},
      {"store.key does not open the saved game", [](const Profile& p) { p.Write("store.key", std::string(32, 'k')); }},
      {"store.key does not open the saved game", [](const Profile& p) { p.Write("store.key", std::string(32, '\0')); }},
      {"store.key does not open the saved game",
       [](const Profile& p) {
         fs::remove(p.store);
         p.Write("store.key", std::string(32, 'k'));
       }},
      {"no good backup",
       [](const Profile& p) {
         p.Write("store.db", "garbage");
         p.Write("store.key", std::string(32, 'k'));
       }},
      {"store.key is missing", [](const Profile& p) { fs::remove(p.File("store.key")); }},
      {"store.key is unreadable or damaged", [](const Profile& p) { p.Write("store.key", "short"); }},
      {"newer version", [](const Profile& p) { p.Sql("PRAGMA user_version = 2; ALTER TABLE records RENAME TO next"); }},
  };
  for (const auto& [message, spoil] : kCases) {
    const Profile profile;
    profile.SaveGold(100);
    spoil(profile);
    const auto files = [&] {
      return std::tuple(ReadFile(profile.store), ReadFile(profile.backup), ReadFile(profile.File("store.key")));
    };
    const auto before = files();
    EXPECT_THAT(profile.Opening(), FailsSaying(message));
    EXPECT_THAT(profile.Opening(), FailsSaying(message));
    EXPECT_TRUE(files() == before) << message;
  }
}

TEST(StoreTest, AProfileInUseOrOutOfReachIsRefused) {
  const Profile profile;
  const Store first(profile.path());
  EXPECT_THAT(profile.Opening(), FailsSaying("already using it"));
  const std::string under_a_file = profile.Write("plain", "") + "/profile";
  EXPECT_THAT([&] { Store store(under_a_file); }, FailsSaying(under_a_file));
}

// The game reads its store on another thread while its window opens.
TEST(StoreTest, AnEngineTakesTheStoreReadForItAndWhatTheReadingThrew) {
  NoHost host;
  const Profile profile;
  profile.SaveGold(7);
  const auto reading = [&profile] {
    return std::async(std::launch::async, [&profile] { return std::make_shared<Store>(profile.path()); }).share();
  };
  EngineOptions first{.profile = profile.path()};
  first.store_being_read = reading();
  EXPECT_EQ(Engine(first, host).services().store.GetInt("Gold"), 7);

  // The first options still hold their store, and with it the profile.
  EngineOptions second{.profile = profile.path()};
  second.store_being_read = reading();
  EXPECT_THAT([&] { Engine engine(second, host); }, FailsSaying("already using it"));
}

TEST(StoreTest, AFullDiskIsToldOnceAndTheValuesGoOutAtTheNextTry) {
  const Profile profile;
  {
    Store store(profile.path());
    store.Flush();
    bool written = false;
    {
      const FullDisk full;
      store.SetInt("Gold", 1);
      store.SetInt("Diamond", 1);
      written |= store.Flush();
      store.SetInt("Gold", 2);
      written |= store.Flush();
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(store.TakeNotice(), StoreNotice::WriteFailed);
    EXPECT_EQ(store.TakeNotice(), StoreNotice::None);
    EXPECT_TRUE(store.Flush());
  }
  const Store store(profile.path());
  EXPECT_EQ(store.GetInt("Gold"), 2);
  EXPECT_EQ(store.GetInt("Diamond"), 1);
}

/// Buys for ever, one item a step, and tells the pipe each count that is known to be on disk.
[[noreturn]] void ShopUntilKilled(const std::string& profile, int pipe) {
  Store store(profile);
  for (int items = store.GetInt("Items") + 1;; ++items) {
    store.SetInt("Gold", -10 * items);
    // Long enough for a step to span many pages, and for the store to compact itself often.
    store.SetString("Receipt", std::string(40'000, static_cast<char>('a' + items % 26)));
    store.SetInt("Items", items);
    store.Commit();
    if (items % 3 == 0 && (!store.Flush() || write(pipe, &items, sizeof items) < 0)) _exit(1);
  }
}

TEST(StoreSoak, AKillAtAnyInstantLeavesOneWholeStep) {
  const Profile profile;
  int items = 0;
  for (int round = 0; round < 100; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) ShopUntilKilled(profile.path(), ends[1]);
    close(ends[1]);

    // Half of the kills fall while the store is being opened, the others amid purchases.
    int promised = items;
    const bool started = round % 2 == 0 || read(ends[0], &promised, sizeof promised) > 0;
    usleep(round % 2 == 0 ? round * 100 : round * 500);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(ends[0], &promised, sizeof promised) > 0) continue;
    close(ends[0]);
    ASSERT_TRUE(started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Store store(profile.path());
    items = store.GetInt("Items");
    // A kill in the very first start, between making the key and the first store, leaves the key alone, which is said.
    const StoreNotice notice = store.TakeNotice();
    ASSERT_TRUE(notice == StoreNotice::None || (notice == StoreNotice::StoreMissing && round == 0));
    ASSERT_GE(items, promised);
    ASSERT_EQ(store.GetInt("Gold"), -10 * items);
    ASSERT_TRUE(store.GetString("Receipt") == std::string(items ? 40'000 : 0, static_cast<char>('a' + items % 26)));
  }
}

}  // namespace
}  // namespace tormalune
