/*
 * Checks that saved values survive restarts, killed processes, damaged files and a full disk. The
 * fixture opens the store in a temporary folder before each test and closes it afterwards; the
 * tests reopen it to see what really reached the file, or read that file through a separate SQLite
 * connection. Open gives nothing on success and a message on failure. Prefs is one store for the
 * whole process, so a second copy has to be played by a child process.
 */
#include "platform/store/Prefs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/core/Log.h"
#include "support/TempFolder.h"

namespace {

// While it lives, no file of this process can take another byte.
class FullDisk {
public:
    FullDisk() {
        // Writing past the size limit raises SIGXFSZ, which would end the process. Once it is
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0. The hard limit stays, because an ordinary process could
        // not raise it again in the destructor.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class PrefsTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override { Prefs::Close(); }
    // Opens again without closing first, so changes that were not yet committed must be saved on
    // the way.
    void Restart() { ASSERT_EQ(Prefs::Open(folder.Path()), std::nullopt); }

    // Runs SQL on the file as another program would; gives the first cell of the last row.
    std::string Sql(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open(folder.File("prefs.db").c_str(), &database);
        std::string cell;
        const auto keep = [](void* into, int, char** row, char**) {
            *static_cast<std::string*>(into) = row[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, sql, keep, &cell, nullptr), SQLITE_OK);
        sqlite3_close(database);
        return cell;
    }

    // Plays on in a child process, which is killed in the thick of it, some time after its frame `frames`.
    void ShopUntilKilled(int frames) {
        // A SQLite connection must not be carried across a fork, so the child opens its own.
        Prefs::Close();
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        const pid_t child = fork();
        if (child == 0) {
            // A value here is an error message. _exit leaves the child without running the test
            // program's own clean-up a second time.
            if (Prefs::Open(folder.Path())) _exit(1);
            for (int frame = 1;; ++frame) {
                Prefs::SetInt("Gold", Prefs::GetInt("Gold") - 1);
                // The padding makes each commit write 20000 changed bytes between payment and
                // purchase, which gives the kill more room to land inside a write.
                Prefs::SetString("Padding", std::string(20000, static_cast<char>('a' + frame % 26)));
                Prefs::SetInt("Swords", Prefs::GetInt("Swords") + 1);
                Prefs::Commit();
                if (frame == frames && write(progress[1], "!", 1) != 1) _exit(1);
            }
        }
        // With the parent's writing end closed, the read below returns 0 if the child dies early,
        // rather than waiting for ever.
        close(progress[1]);
        char mark = 0;
        EXPECT_EQ(read(progress[0], &mark, 1), 1);
        close(progress[0]);
        // The wait runs from 10 to 2500 microseconds over the calls below, so that the kills fall
        // at different points of a frame.
        usleep(frames * 10);
        kill(child, SIGKILL);
        // The child must be gone before the caller reopens the file.
        waitpid(child, nullptr, 0);
    }

    TempFolder folder;
};

TEST_F(PrefsTest, ValuesKeepTheirTypesAndDeletionsLast) {
    // The length is given because a string built from the bare literal would stop at the zero
    // byte. The quote and the dashes would upset SQL pasted together from text.
    const std::string text("塔'); --\0!", 10);
    Prefs::SetInt("Gold", -7);
    Prefs::SetFloat("Volume", 0.1f);
    Prefs::SetFloat("Whole", 100);
    Prefs::SetString("Digits", "12");
    Prefs::SetString("It's", text);
    Prefs::SetInt("Gone", 1);
    Prefs::Commit();
    Prefs::DeleteKey("Gone");
    Restart();
    EXPECT_EQ(Prefs::GetInt("Gold"), -7);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(Prefs::GetFloat("Whole"), 100);
    EXPECT_EQ(Prefs::GetString("Digits"), "12");
    // A string of digits is not turned into a number: the default comes back.
    EXPECT_EQ(Prefs::GetInt("Digits", 5), 5);
    EXPECT_EQ(Prefs::GetString("It's"), text);
    EXPECT_FALSE(Prefs::HasKey("Gone"));

    Prefs::DeleteAll();
    Restart();
    EXPECT_FALSE(Prefs::HasKey("Gold"));
}

TEST_F(PrefsTest, ReadsRowsThatOtherProgramsPutThere) {
    Prefs::Close();
    Sql("INSERT INTO prefs VALUES('Gem', 500), ('Huge', 1 << 40), ('Nothing', NULL)");
    Restart();
    EXPECT_EQ(Prefs::GetInt("Gem"), 500);
    // 1 << 40 does not fit an int and is held at the largest one.
    EXPECT_EQ(Prefs::GetInt("Huge"), std::numeric_limits<int>::max());
    EXPECT_FALSE(Prefs::HasKey("Nothing"));
}

TEST_F(PrefsTest, AKillNeverPartsAPaymentFromWhatItBought) {
    int swords = 0;
    for (const int frames : {1, 7, 30, 90, 250}) {
        ShopUntilKilled(frames);
        Restart();
        // The child reports after committing frame `frames` and plays on until killed, so more
        // swords than that may be there.
        EXPECT_GE(Prefs::GetInt("Swords"), swords + frames);
        swords = Prefs::GetInt("Swords");
        // Both start at 0 and each commit moves them by one in opposite directions, so a commit
        // saved by halves would break the match.
        EXPECT_EQ(Prefs::GetInt("Gold"), -swords);
    }
}

TEST_F(PrefsTest, ADamagedFileIsKeptAndTheLastGoodStartComesBack) {
    Prefs::SetInt("Gold", 1);
    Prefs::Close();
    const std::string good = folder.Read("prefs.db");
    const std::size_t page = 4096;
    // In turn: not a database, an empty file, one cut off ten bytes into its second page, and one
    // whose first page is whole but whose rest is overwritten.
    const std::string damages[] = {"no database at all", "", good.substr(0, page + 10),
                                   good.substr(0, page) + std::string(good.size() - page, 'x')};
    // This start, with Gold at 1, is the one to come back to. Each round then saves 2 and ruins
    // the file, and the 2 is lost with it.
    Restart();
    int number = 0;
    for (const std::string& damage : damages) {
        Prefs::SetInt("Gold", 2);
        Prefs::Close();
        folder.Write("prefs.db", damage);
        Restart();
        EXPECT_EQ(Prefs::GetInt("Gold"), 1);
        EXPECT_EQ(folder.Read(fmt::format("prefs.damaged-{}.db", ++number)), damage);
    }
}

TEST_F(PrefsTest, WithBothCopiesDamagedANewSaveBegins) {
    Prefs::Close();
    folder.Write("prefs.db", "first ruin");
    folder.Write("prefs.backup.db", "second ruin");
    Restart();
    Prefs::SetInt("Gold", 3);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Gold"), 3);
    EXPECT_EQ(folder.Read("prefs.damaged-1.db"), "first ruin");
    EXPECT_EQ(folder.Read("prefs.damaged-2.db"), "second ruin");
}

TEST_F(PrefsTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    Prefs::SetInt("Gold", 1);
    Prefs::Commit();
    const int warnings = Log::Count(Log::Level::Warning);
    {
        const FullDisk full;
        Prefs::SetInt("Gold", 2);
        Prefs::Commit();
        // The second commit fails as well but must not warn again.
        Prefs::Commit();
    }
    EXPECT_EQ(Log::Count(Log::Level::Warning), warnings + 1);
    EXPECT_EQ(Prefs::GetInt("Gold"), 2);
    // Gold is the only row, so the query needs no key. The file still holds the old value while
    // memory holds 2.
    EXPECT_EQ(Sql("SELECT value FROM prefs"), "1");
    // Nothing has been set since the failure, so the change must have stayed pending.
    Prefs::Commit();
    EXPECT_EQ(Sql("SELECT value FROM prefs"), "2");
}

TEST_F(PrefsTest, TheGameStartsOnAFullDisk) {
    Prefs::SetInt("Gold", 1);
    Prefs::Close();
    {
        const FullDisk full;
        Restart();
    }
    EXPECT_EQ(Prefs::GetInt("Gold"), 1);
    Prefs::SetInt("Gold", 2);
    Restart();
    EXPECT_EQ(Prefs::GetInt("Gold"), 2);
}

TEST_F(PrefsTest, ASecondCopyAndAnUnusableFolderAreRefused) {
    // The child's Open lets go of its inherited share of the lock, but this process still holds it.
    EXPECT_EXIT(_exit(Prefs::Open(folder.Path()).value_or("").find("already running") == std::string::npos),
                testing::ExitedWithCode(0), "");
    folder.Write("file", "x");
    EXPECT_NE(Prefs::Open(folder.File("file")), std::nullopt);
    EXPECT_EQ(Prefs::Open(folder.File("new/nested")), std::nullopt);
}

}  // namespace
