// Work done ahead is given out once, waited for only while it is being made, never held past its
// budget, and dropped on demand; anything it could not make is left to the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Prefetcher.h"

namespace {

// Work whose paths wait at a gate until the test opens it; "fail..." paths cannot be made.
struct GatedWork {
    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mOpen = false;
    std::vector<std::string> mStarted;
    std::atomic<int> mMade{0};

    bool Make(const std::string& path, std::string& out) {
        std::unique_lock<std::mutex> lock(mMutex);
        mStarted.push_back(path);
        mChanged.notify_all();
        mChanged.wait(lock, [&] { return mOpen; });
        ++mMade;
        if (path.rfind("fail", 0) == 0) return false;
        out = "made " + path;
        return true;
    }
    void Open() {
        std::lock_guard<std::mutex> lock(mMutex);
        mOpen = true;
        mChanged.notify_all();
    }
    void WaitForStarts(std::size_t count) {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [&] { return mStarted.size() >= count; });
    }
};

Prefetcher<std::string> MakePrefetcher(GatedWork& work, int threads, std::size_t budget) {
    return Prefetcher<std::string>([&work](const std::string& path, std::string& out) { return work.Make(path, out); },
                                   [](const std::string& result) { return result.size(); }, threads, budget);
}

}  // namespace

TEST(Prefetcher, TakeGivesEachResultOnceWaitsForWorkInHandAndLeavesTheRestToTheCaller) {
    GatedWork work;
    Prefetcher<std::string> prefetcher = MakePrefetcher(work, 1, 1 << 20);
    prefetcher.Start({"a", "b", "fail c", "d"});
    work.WaitForStarts(1);  // "a" is in hand, the rest queued behind it

    std::string out;
    EXPECT_FALSE(prefetcher.Take("never queued", out));
    EXPECT_FALSE(prefetcher.Take("b", out)) << "a queued path is the caller's to make";
    work.Open();
    ASSERT_TRUE(prefetcher.Take("a", out));  // waits for the work in hand
    EXPECT_EQ(out, "made a");
    EXPECT_FALSE(prefetcher.Take("a", out)) << "given out once";
    while (work.mMade.load() < 3) std::this_thread::yield();  // "fail c" and "d" have been tried
    ASSERT_TRUE(prefetcher.Take("d", out));
    EXPECT_EQ(out, "made d");
    EXPECT_FALSE(prefetcher.Take("fail c", out)) << "what could not be made is the caller's";
    prefetcher.Discard();
    EXPECT_EQ(work.mMade.load(), 3) << "the path taken while queued was never made";
}

TEST(Prefetcher, TheBudgetHoldsTheThreadsUntilResultsAreTaken) {
    GatedWork work;
    work.Open();
    // "made p1" is 7 bytes: one finished result fills a budget of 6.
    Prefetcher<std::string> prefetcher = MakePrefetcher(work, 1, 6);
    prefetcher.Start({"p1", "p2", "p3"});
    while (work.mMade.load() < 1) std::this_thread::yield();
    std::string out;
    // The thread waits on the budget, so p2 was never started and is still the caller's.
    EXPECT_FALSE(prefetcher.Take("p2", out));
    ASSERT_TRUE(prefetcher.Take("p1", out));
    EXPECT_EQ(out, "made p1");
    prefetcher.Discard();
    EXPECT_LE(work.mMade.load(), 2) << "p2 was left to the caller and never made here";
}

TEST(Prefetcher, PutReplacesAndDiscardDropsEverythingNotTaken) {
    GatedWork work;
    work.Open();
    Prefetcher<std::string> prefetcher = MakePrefetcher(work, 2, 1 << 20);
    prefetcher.Start({"x", "y"});
    prefetcher.Put("x", "given x");
    std::string out;
    ASSERT_TRUE(prefetcher.Take("x", out));
    EXPECT_EQ(out, "given x");
    prefetcher.Put("z", "given z");
    prefetcher.Discard();
    EXPECT_FALSE(prefetcher.Take("y", out));
    EXPECT_FALSE(prefetcher.Take("z", out));
    // Usable again after a discard, as every level open does.
    const int made = work.mMade.load();
    prefetcher.Start({"y"});
    while (work.mMade.load() == made) std::this_thread::yield();
    ASSERT_TRUE(prefetcher.Take("y", out));
    EXPECT_EQ(out, "made y");
}
