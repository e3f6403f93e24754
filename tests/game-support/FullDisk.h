#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tests {

/// Lets no file grow beyond `bytes` while it lives, as a full disk would.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{.rlim_cur = bytes, .rlim_max = limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &limit_); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit limit_{};
};

}  // namespace tests
