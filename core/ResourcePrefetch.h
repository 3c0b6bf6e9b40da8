#pragma once
// Decoding ahead. Where the resources about to be loaded are known (the defaults preloaded after the
// scan, a registry's entries, the references of a level's objects, the music of its property file),
// a batch names them first; the layer that decodes their kind starts that work on background threads
// and the load, still made exactly where and when it always was, takes the result instead of decoding
// again. Results are only ever what the load would have produced itself, and every message a failed
// decode gives is printed by the load, in its own order. Nothing a batch started and no load took
// outlives the batch.
//
//     {
//         ResourcePrefetch ahead;
//         ahead.AddReferences(levelDocument);   // decoding starts
//         ...                                   // the loads take the results as they come to them
//     }                                         // the rest is dropped
//
// Layers install a prefetcher per kind (graphics: textures and the font bake, audio: sounds); kinds
// without one are not done ahead.
#include <json/value.h>

#include <condition_variable>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/Resource.h"

class ResourcePrefetch {
public:
    // Starts the decoding of a resource (registered, not loaded) in the background; returns whether it
    // started one (false when that resource is already under way).
    using StartFn = std::function<bool(const Resource& resource)>;
    // Frees whatever was started for the resource and not taken by its load.
    using DropFn = std::function<void(const Resource& resource)>;
    static void SetPrefetcher(ResourceKind kind, StartFn start, DropFn drop);

    ResourcePrefetch() = default;
    // Drops what this batch started and no load took.
    ~ResourcePrefetch();
    ResourcePrefetch(const ResourcePrefetch&) = delete;
    ResourcePrefetch& operator=(const ResourcePrefetch&) = delete;

    // The resource of that bare file name, when it is registered, not loaded, and its kind has a
    // prefetcher.
    void Add(const std::string& fileName);
    // Every resource a reference in the document names: each object's "mPathName" string, by its file
    // name after the last '/' or '\', as a reference in data is read.
    void AddReferences(const Json::Value& document);
    // The references of a JSON file; a file that cannot be read or parsed adds nothing and says
    // nothing (its real reader reports it).
    void AddReferencesOfFile(const std::string& path);

private:
    std::vector<const Resource*> mStarted;
};

// Runs a job on one of a few background threads, first come first served.
void RunInBackground(std::function<void()> job);
// Whether the calling thread is one of those (a job may also run on the thread that takes it).
bool OnBackgroundThread();

// The results of decoding jobs by key (a file path), for the layers' prefetchers. Start queues a job;
// Take hands its result to the load (waiting for it, or running it right there when no thread has
// picked it up yet); Drop forgets it. An exception the work throws comes out of Take, as it would
// have come out of the load.
template <class T>
class BackgroundResults {
public:
    // False (and nothing queued) when a job for the key is already there.
    bool Start(const std::string& key, std::function<T()> work) {
        auto job = std::make_shared<Job>();
        job->mWork = std::move(work);
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (!mJobs.emplace(key, job).second) return false;
        }
        RunInBackground([job] { job->Run(); });
        return true;
    }
    // Puts a result there as if a job had made it (replacing any job for the key).
    void Put(const std::string& key, T result) {
        Drop(key);
        auto job = std::make_shared<Job>();
        job->mResult = std::move(result);
        job->mState = State::Done;
        std::lock_guard<std::mutex> lock(mMutex);
        mJobs[key] = job;
    }
    // Moves the result for the key into out; false when there is no job for it.
    bool Take(const std::string& key, T& out) {
        std::shared_ptr<Job> job = Remove(key);
        if (!job) return false;
        job->Run();
        std::unique_lock<std::mutex> lock(job->mMutex);
        job->mDone.wait(lock, [&] { return job->mState == State::Done; });
        if (job->mError) std::rethrow_exception(job->mError);
        out = std::move(job->mResult);
        return true;
    }
    void Drop(const std::string& key) {
        std::shared_ptr<Job> job = Remove(key);
        if (!job) return;
        std::unique_lock<std::mutex> lock(job->mMutex);
        if (job->mState == State::Queued) job->mState = State::Done;  // never runs now
        job->mDone.wait(lock, [&] { return job->mState == State::Done; });
    }

private:
    enum class State { Queued, Running, Done };
    // Shared by the table and the thread that runs it, so either may go first.
    struct Job {
        std::mutex mMutex;
        std::condition_variable mDone;
        std::function<T()> mWork;
        T mResult{};
        std::exception_ptr mError;
        State mState = State::Queued;

        // Runs the work unless a thread already has (or it was dropped).
        void Run() {
            {
                std::lock_guard<std::mutex> lock(mMutex);
                if (mState != State::Queued) return;
                mState = State::Running;
            }
            T result{};
            std::exception_ptr error;
            try {
                result = mWork();
            } catch (...) {
                error = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lock(mMutex);
                mResult = std::move(result);
                mError = error;
                mState = State::Done;
            }
            mDone.notify_all();
        }
    };

    std::shared_ptr<Job> Remove(const std::string& key) {
        std::lock_guard<std::mutex> lock(mMutex);
        auto found = mJobs.find(key);
        if (found == mJobs.end()) return nullptr;
        std::shared_ptr<Job> job = found->second;
        mJobs.erase(found);
        return job;
    }

    std::mutex mMutex;
    std::map<std::string, std::shared_ptr<Job>> mJobs;
};
