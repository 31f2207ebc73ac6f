#pragma once
// Bounds for a test whose fault would hang the program or eat the machine's
// memory: it fails within seconds instead.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>
#include <sys/resource.h>
#include <unistd.h>

namespace test_support {

// The processor time the test program has used so far, in seconds: what a
// call costs, however busy the machine is with other work.
inline double processor_seconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Ends the test program, saying what, unless destroyed within the time: a
// call that does not come back cannot fail by itself.
class Deadline {
public:
    Deadline(std::chrono::milliseconds time, const char* what)
        : watch_([this, time, what] {
              std::unique_lock<std::mutex> lock(mutex_);
              if (!done_changed_.wait_for(lock, time, [this] { return done_; })) {
                  std::fprintf(stderr, "FAIL: %s took more than %lld ms\n", what, static_cast<long long>(time.count()));
                  std::abort();
              }
          })
    {
    }
    ~Deadline()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_changed_.notify_one();
        watch_.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable done_changed_;
    bool done_ = false;
    std::thread watch_;
};

// Holds the program's address space to what it has now and `more` bytes: an
// allocation beyond fails at once. AddressSanitizer reserves far more address
// space than it uses, so under it there is no ceiling.
class MemoryCeiling {
public:
    explicit MemoryCeiling(unsigned long long more)
    {
#if !defined(__SANITIZE_ADDRESS__)
        getrlimit(RLIMIT_AS, &old_);
        unsigned long long pages = 0;
        if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%llu", &pages) != 1) pages = 0;
            std::fclose(statm);
        }
        if (pages == 0) return;
        rlimit ceiling = old_;
        ceiling.rlim_cur = pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) + more;
        if (old_.rlim_max != RLIM_INFINITY && ceiling.rlim_cur > old_.rlim_max) ceiling.rlim_cur = old_.rlim_max;
        set_ = setrlimit(RLIMIT_AS, &ceiling) == 0;
#else
        (void)more;
#endif
    }
    ~MemoryCeiling()
    {
        if (set_) setrlimit(RLIMIT_AS, &old_);
    }
    MemoryCeiling(const MemoryCeiling&) = delete;
    MemoryCeiling& operator=(const MemoryCeiling&) = delete;

private:
    rlimit old_{};
    bool set_ = false;
};

}  // namespace test_support
