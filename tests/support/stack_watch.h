#pragma once
// How deep the stack has grown below the point where a watch was made: a
// loop that starts inside another shows here however it is reached.

#include <algorithm>
#include <cstdint>

namespace test_support {

class StackWatch {
public:
    StackWatch() : base_(here()) {}
    void sample() { deepest_ = std::max(deepest_, base_ > here() ? base_ - here() : 0); }
    // Bytes.
    std::uintptr_t deepest() const { return deepest_; }

private:
    [[gnu::noinline]] static std::uintptr_t here()
    {
        return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    }
    std::uintptr_t base_;
    std::uintptr_t deepest_ = 0;
};

}  // namespace test_support
