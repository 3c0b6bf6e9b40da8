// Decoding ahead: which resources a batch hands to a prefetcher, that what no load took is dropped
// with the batch, and the background results themselves (waiting, running in place, dropping,
// exceptions).
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/ResourceManager.h"
#include "core/ResourcePrefetch.h"
#include "support/TestSupport.h"

using testsupport::TempWorkspace;

namespace {

// A syntax error is recorded with EXPECT_TRUE, which does not end the test, so the caller goes on
// with whatever value the reader left behind.
Json::Value Parse(const std::string& text) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::istringstream in(text);
    EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &errors)) << errors;
    return value;
}

// Written by the two callbacks that SetUp installs. The start callback reads mAccept at each call,
// so a test may change it after SetUp as long as it does so before the first Add.
struct PrefetchRecorder {
    std::vector<std::string> mStarted;
    std::vector<std::string> mDropped;
    bool mAccept = true;
};

class ResourcePrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The files have to be on disk before ScanResources, which registers what it finds. The
        // texture and the level are there as registered resources of kinds that get no prefetcher.
        for (const char* file : {"resources/sounds/a.wav", "resources/sounds/b.mp3", "resources/sounds/c.wav",
                                 "resources/textures/t.png", "resources/levels/l.level"})
            mWorkspace.WriteFile(file, "bytes");
        ResourceManager::GetInstance()->ScanResources();
        ResourcePrefetch::SetPrefetcher(
            ResourceKind::Sound,
            [this](const Resource& r) {
                mRecorder.mStarted.push_back(r.mPathName);
                return mRecorder.mAccept;
            },
            [this](const Resource& r) { mRecorder.mDropped.push_back(r.mPathName); });
    }
    // The prefetcher is static state and its lambdas hold this fixture's address. Left in place,
    // they would write into a destroyed recorder as soon as a later test prefetched a sound.
    void TearDown() override { ResourcePrefetch::SetPrefetcher(ResourceKind::Sound, nullptr, nullptr); }

    TempWorkspace mWorkspace;
    PrefetchRecorder mRecorder;
};

TEST_F(ResourcePrefetchTest, ReferencesAnywhereInADocumentAreHandedOverByTheirFileName) {
    // Nested objects and arrays, both separators, a name that is not registered, a kind without a
    // prefetcher, a loaded resource, and "mPathName" values that are not strings.
    ResourceManager::GetInstance()->Load("c.wav");
    // Two of the seven entries lead to a start. "elsewhere\b.mp3" still finds
    // resources/sounds/b.mp3, because the lookup uses just the part after the last separator. The
    // array in the last entry names a.wav too, but a reference has to be a string.
    const Json::Value level = Parse(R"({
        "mActiveVec": [
            {"mComponents": [{"pSound": {"mPathName": "resources/sounds/a.wav", "mIsLoaded": true}}]},
            {"deep": {"deeper": [[{"mPathName": "elsewhere\\b.mp3"}]]}},
            {"pMissing": {"mPathName": "resources/sounds/missing.wav"}},
            {"pTexture": {"mPathName": "resources/textures/t.png"}},
            {"pLoaded": {"mPathName": "resources/sounds/c.wav"}},
            {"mPathName": 7}, {"mPathName": ["resources/sounds/a.wav"]}
        ]})");
    {
        // The inner scope ends the batch at a known point: its destructor makes the drop calls,
        // and these are checked after the brace.
        ResourcePrefetch ahead;
        ahead.AddReferences(level);
        // Neither adds a start: l.level is registered but its kind has no prefetcher, and
        // nothing.wav is not registered.
        ahead.Add("l.level");
        ahead.Add("nothing.wav");
        std::vector<std::string> started = mRecorder.mStarted;
        // Sorting a copy keeps the test independent of the order in which the document is walked.
        // Comparing whole vectors also shows that no file was started twice.
        std::sort(started.begin(), started.end());
        EXPECT_EQ(started, (std::vector<std::string>{"resources/sounds/a.wav", "resources/sounds/b.mp3"}));
        EXPECT_TRUE(mRecorder.mDropped.empty()) << "nothing is dropped while the batch lasts";
    }
    std::vector<std::string> dropped = mRecorder.mDropped;
    std::sort(dropped.begin(), dropped.end());
    EXPECT_EQ(dropped, (std::vector<std::string>{"resources/sounds/a.wav", "resources/sounds/b.mp3"}));
}

TEST_F(ResourcePrefetchTest, OnlyWhatTheBatchItselfStartedIsDroppedWithIt) {
    // The start callback is still called, but its false tells the batch that the work is not its
    // own, so the destructor has nothing to drop.
    mRecorder.mAccept = false;  // already under way elsewhere
    {
        ResourcePrefetch ahead;
        ahead.Add("a.wav");
        EXPECT_EQ(mRecorder.mStarted.size(), 1u);
    }
    EXPECT_TRUE(mRecorder.mDropped.empty());
}

TEST_F(ResourcePrefetchTest, AFileThatCannotBeReadOrParsedAddsNothingAndSaysNothing) {
    mWorkspace.WriteFile("resources/properties/bad.property", "{ not json");
    mWorkspace.WriteFile("resources/properties/good.property",
                         R"({"Audio": {"pMusic": {"mPathName": "resources/sounds/b.mp3"}}})");
    testing::internal::CaptureStderr();
    ResourcePrefetch ahead;
    ahead.AddReferencesOfFile("resources/properties/missing.property");
    ahead.AddReferencesOfFile("resources/properties/bad.property");
    // Checked before the good file is read, so that a start caused by one of the two bad files
    // cannot be mistaken for the good one's.
    EXPECT_TRUE(mRecorder.mStarted.empty());
    // The counterpart to the empty list above: the same call does find references once the file
    // parses.
    ahead.AddReferencesOfFile("resources/properties/good.property");
    EXPECT_EQ(mRecorder.mStarted, (std::vector<std::string>{"resources/sounds/b.mp3"}));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(BackgroundResults, TakeGivesTheResultOnceAndFalseWithoutAJob) {
    BackgroundResults<std::string> results;
    EXPECT_TRUE(results.Start("a", [] { return std::string("decoded a"); }));
    // The refused function is discarded, not queued: the Take below yields "decoded a", and the
    // key is then empty.
    EXPECT_FALSE(results.Start("a", [] { return std::string("again"); })) << "one job per key";
    std::string out;
    EXPECT_TRUE(results.Take("a", out));
    EXPECT_EQ(out, "decoded a");
    EXPECT_FALSE(results.Take("a", out)) << "taken";
    EXPECT_FALSE(results.Take("b", out));
    // Put stores a finished value without a job, and Take hands it out the same way.
    results.Put("b", "given");
    EXPECT_TRUE(results.Take("b", out));
    EXPECT_EQ(out, "given");
}

TEST(BackgroundResults, TakeWaitsForAJobUnderWayAndRunsOneNoThreadHasPickedUp) {
    BackgroundResults<int> results;
    std::atomic<bool> release{false};
    // Enough slow jobs to keep every background thread busy, then one more that none has reached.
    for (int i = 0; i < 8; ++i)
        results.Start(std::to_string(i), [&, i] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The loop variable is captured by value because the job may run after its iteration
            // is over. The other captures are references, so every job has to be finished before
            // this test returns.
            return i;
        });
    // A default-constructed id stands for no thread, so the comparison below fails if the job
    // never ran.
    std::thread::id lastRanOn;
    results.Start("last", [&] {
        lastRanOn = std::this_thread::get_id();
        return 100;
    });
    int out = 0;
    // The flag release is still false here. If Take left "last" to the busy background threads, it
    // would wait for ever.
    EXPECT_TRUE(results.Take("last", out));
    EXPECT_EQ(out, 100);
    EXPECT_EQ(lastRanOn, std::this_thread::get_id()) << "run right here rather than waited for";
    // Has to come before these Takes: each waits for a job that loops until release is true, or
    // runs that loop on this very thread.
    release = true;
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(results.Take(std::to_string(i), out));
        EXPECT_EQ(out, i);
    }
}

TEST(BackgroundResults, ADroppedJobNotYetStartedNeverRunsAndAnExceptionComesOutOfTake) {
    BackgroundResults<int> results;
    std::atomic<bool> release{false};
    for (int i = 0; i < 8; ++i)
        results.Start("busy" + std::to_string(i), [&] {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 0;
        });
    std::atomic<bool> ran{false};
    results.Start("dropped", [&] {
        ran = true;
        return 1;
    });
    // Dropped while release is still false. Once the busy jobs can end, a free thread could pick
    // this one up before the Drop.
    results.Drop("dropped");
    // The return type is spelled out because a lambda that only throws would be deduced as void,
    // which does not fit a job giving an int.
    results.Start("throws", []() -> int { throw std::runtime_error("cannot decode"); });
    release = true;
    int out = 0;
    // The results do not matter here. Taking them waits until each busy job is over, so none still
    // reads release when the test ends.
    for (int i = 0; i < 8; ++i) results.Take("busy" + std::to_string(i), out);
    // The exception is kept with the job and reaches the caller of Take, whichever thread ran the
    // function.
    EXPECT_THROW(results.Take("throws", out), std::runtime_error);
    EXPECT_FALSE(results.Take("dropped", out));
    // Read last, after the slow jobs have ended and the background threads have had their chance
    // to reach the dropped job.
    EXPECT_FALSE(ran);
}

}  // namespace
