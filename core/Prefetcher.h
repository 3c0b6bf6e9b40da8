#pragma once
// Work on files done ahead of need, on background threads. A level names all its files before its
// load reaches them, and decoding them is most of that load; while the load thread parses and builds
// objects, these threads decode what it will ask for next. Whatever they make is only a head start:
// a file that is not ready (still queued, or failed) is done by the caller as if nothing had been
// prefetched, so a load gives the same result either way, and errors are reported by the caller.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

template <class Result>
class Prefetcher {
public:
    // Makes the result for one path; false when it cannot (the caller then tries and reports).
    using Work = std::function<bool(const std::string& path, Result& out)>;
    // The bytes a result holds, counted against the budget.
    using Weigh = std::function<std::size_t(const Result& result)>;

    // Finished results are held up to `budget` bytes; past that the threads wait for the caller to
    // take some, so running far ahead of the load cannot double the memory of a large level.
    Prefetcher(Work work, Weigh weigh, int threads, std::size_t budget)
        : mWork(std::move(work)), mWeigh(std::move(weigh)), mThreadCount(threads), mBudget(budget) {}
    Prefetcher(const Prefetcher&) = delete;
    Prefetcher& operator=(const Prefetcher&) = delete;
    ~Prefetcher() { Discard(); }

    // Queues the paths not already queued, in work, or made, and starts threads for them.
    void Start(const std::vector<std::string>& paths) {
        std::lock_guard<std::mutex> lock(mMutex);
        for (const std::string& path : paths) {
            if (mKnown.count(path)) continue;
            mKnown.insert(path);
            mQueue.push_back(path);
        }
        while (!mQueue.empty() && mActive < mThreadCount) {
            ++mActive;
            mThreads.emplace_back([this] { Run(); });
        }
    }

    // Moves out the result for `path`, waiting while a thread is making it. False when there is none
    // to take: never queued, failed, or still queued, in which case it is dropped from the queue
    // since the caller is about to make it itself.
    bool Take(const std::string& path, Result& out) {
        std::unique_lock<std::mutex> lock(mMutex);
        if (!mKnown.count(path)) return false;
        mChanged.wait(lock, [&] { return mRunning.count(path) == 0; });
        mKnown.erase(path);
        auto done = mDone.find(path);
        if (done == mDone.end()) {
            DropQueued(path);
            return false;
        }
        out = std::move(done->second);
        mHeld -= mWeigh(out);
        mDone.erase(done);
        mChanged.notify_all();
        return true;
    }

    // Hands in a result made elsewhere, in place of anything queued or made for `path`.
    void Put(const std::string& path, Result result) {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [&] { return mRunning.count(path) == 0; });
        DropQueued(path);
        auto done = mDone.find(path);
        if (done != mDone.end()) {
            mHeld -= mWeigh(done->second);
            mDone.erase(done);
        }
        mKnown.insert(path);
        mHeld += mWeigh(result);
        mDone.emplace(path, std::move(result));
        mChanged.notify_all();
    }

    // Drops the queue and every result not taken, after the work in hand ends; joins the threads.
    void Discard() {
        std::vector<std::thread> threads;
        {
            std::unique_lock<std::mutex> lock(mMutex);
            mQueue.clear();
            mChanged.notify_all();
            mChanged.wait(lock, [&] { return mRunning.empty(); });
            mDone.clear();
            mKnown.clear();
            mHeld = 0;
            threads.swap(mThreads);
            mChanged.notify_all();
        }
        for (std::thread& thread : threads) thread.join();
    }

private:
    // Under the lock.
    void DropQueued(const std::string& path) {
        for (auto it = mQueue.begin(); it != mQueue.end(); ++it)
            if (*it == path) {
                mQueue.erase(it);
                return;
            }
    }

    void Run() {
        std::unique_lock<std::mutex> lock(mMutex);
        for (;;) {
            mChanged.wait(lock, [&] { return mQueue.empty() || mHeld < mBudget; });
            if (mQueue.empty()) break;
            const std::string path = mQueue.front();
            mQueue.pop_front();
            mRunning.insert(path);
            lock.unlock();
            Result result{};
            bool made = false;
            try {
                made = mWork(path, result);
            } catch (...) {
                made = false;  // the caller's own attempt reports it
            }
            lock.lock();
            mRunning.erase(path);
            // Discarded or taken (and made by the caller) in the meantime: nobody wants it now.
            if (made && mKnown.count(path)) {
                mHeld += mWeigh(result);
                mDone.emplace(path, std::move(result));
            } else if (!made) {
                mKnown.erase(path);
            }
            mChanged.notify_all();
        }
        --mActive;
    }

    Work mWork;
    Weigh mWeigh;
    const int mThreadCount;
    const std::size_t mBudget;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::set<std::string> mKnown;  // queued, running or made, and not yet taken
    std::deque<std::string> mQueue;
    std::set<std::string> mRunning;
    std::map<std::string, Result> mDone;
    std::size_t mHeld = 0;
    int mActive = 0;
    std::vector<std::thread> mThreads;
};
