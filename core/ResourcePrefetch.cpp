/*
 * Starts decoding ahead for resources named singly or by the references in a JSON document. A name
 * goes through the existing resource manager to the start function installed for the resource's
 * kind, and the batch remembers what was started so that its destructor can call the matching drop
 * function. Background jobs share one lazily started pool with a single locked queue. Prefetchers
 * have to be installed before names are added, since a kind without one is skipped silently.
 */
#include "core/ResourcePrefetch.h"

#include <json/reader.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <thread>

#include "core/ResourceManager.h"

namespace {

// Each thread has its own copy, which Work sets on pool threads, so reading it needs no lock.
thread_local bool tOnBackgroundThread = false;

struct Prefetcher {
    ResourcePrefetch::StartFn mStart;
    ResourcePrefetch::DropFn mDrop;
};

// A function-local static is built on the first call, so a prefetcher can be installed even while
// other globals are still being initialised.
Prefetcher (&Prefetchers())[8] {
    static Prefetcher sPrefetchers[8];
    return sPrefetchers;
}

const Prefetcher* PrefetcherOf(ResourceKind kind) {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= 8 || !Prefetchers()[index].mStart) return nullptr;
    return &Prefetchers()[index];
}

// A few threads, started on first use and joined at exit (jobs still queued then are not run: nobody
// is left to take their results). A handful is enough to decode a level's big textures side by side
// without crowding out the thread that loads them.
class WorkerPool {
public:
    static WorkerPool& Get() {
        static WorkerPool sPool;
        return sPool;
    }

    void Post(std::function<void()> job) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (mThreads.empty()) {
                // hardware_concurrency may return 0 when the count is unknown; the clamp still
                // gives one thread. 6 gives 3, and 16 gives 8, cut to 4.
                const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
                for (unsigned i = 0; i < count; ++i) mThreads.emplace_back([this] { Work(); });
            }
            mQueue.push_back(std::move(job));
        }
        mWake.notify_one();
    }

    ~WorkerPool() {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            // Set under the lock, so a worker cannot miss it between testing its condition and
            // going to sleep.
            mStopping = true;
            mQueue.clear();
        }
        mWake.notify_all();
        for (std::thread& thread : mThreads) thread.join();
    }

private:
    WorkerPool() = default;

    void Work() {
        tOnBackgroundThread = true;
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mMutex);
                // The condition is tested before sleeping, so a job posted before this thread got
                // here is still found.
                mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
                if (mStopping) return;
                job = std::move(mQueue.front());
                mQueue.pop_front();
            }
            // Runs with the lock released, so the other workers can take jobs meanwhile. An
            // exception that leaves the job would end the process.
            job();
        }
    }

    std::mutex mMutex;
    std::condition_variable mWake;
    std::deque<std::function<void()>> mQueue;
    std::vector<std::thread> mThreads;
    bool mStopping = false;
};

}  // namespace

void RunInBackground(std::function<void()> job) { WorkerPool::Get().Post(std::move(job)); }

bool OnBackgroundThread() { return tOnBackgroundThread; }

void ResourcePrefetch::SetPrefetcher(ResourceKind kind, StartFn start, DropFn drop) {
    const int index = static_cast<int>(kind);
    if (index < 0 || index >= 8) return;
    Prefetchers()[index] = {std::move(start), std::move(drop)};
}

ResourcePrefetch::~ResourcePrefetch() {
    // Resources whose load took the result are still in this list, so a drop function must accept
    // one with nothing left to free. The resources must outlive the batch.
    for (const Resource* resource : mStarted)
        if (const Prefetcher* prefetcher = PrefetcherOf(resource->mKind))
            if (prefetcher->mDrop) prefetcher->mDrop(*resource);
}

void ResourcePrefetch::Add(const std::string& fileName) {
    // Never the one to create the manager: that would change the order the singletons go in.
    ResourceManager* manager = ResourceManager::Existing();
    if (!manager) return;
    const Resource* resource = manager->Find(fileName);
    if (!resource || resource->mIsLoaded) return;
    const Prefetcher* prefetcher = PrefetcherOf(resource->mKind);
    if (prefetcher && prefetcher->mStart(*resource)) mStarted.push_back(resource);
}

void ResourcePrefetch::AddReferences(const Json::Value& document) {
    if (document.isObject()) {
        // find takes the key as a begin and end pointer; the name has 9 characters. It returns
        // null when the key is absent.
        const Json::Value* path = document.find("mPathName", "mPathName" + 9);
        if (path && path->isString()) {
            const std::string text = path->asString();
            const std::size_t slash = text.find_last_of("/\\");
            Add(slash == std::string::npos ? text : text.substr(slash + 1));
        }
        for (const Json::Value& member : document) AddReferences(member);
    } else if (document.isArray()) {
        for (const Json::Value& element : document) AddReferences(element);
    }
}

void ResourcePrefetch::AddReferencesOfFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    Json::CharReaderBuilder builder;
    Json::Value document;
    std::string errors;
    if (Json::parseFromStream(builder, in, &document, &errors)) AddReferences(document);
}
