/*
 * Runs a trial in a child process and brings its coverage counters back through shared memory, so
 * that the fuzzer sees what the child reached. A failed trial or a crash aborts the parent too.
 */
#include "Isolation.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "support/Process.h"

// The compiler's coverage counters, between two marks that the linker sets.
extern "C" char __start___sancov_cntrs[], __stop___sancov_cntrs[];  // NOLINT(bugprone-reserved-identifier)

void TryInIsolation(const std::function<bool()>& trial) {
    // Mapped once, before the first fork, so that each child inherits it.
    static auto& shared = MakeShared<std::array<char, 16 << 20>>();
    const auto size = static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs);
    if (size > shared.size()) std::abort();

    const Process process([&] {
        const bool passed = trial();
        std::memcpy(shared.data(), __start___sancov_cntrs, size);
        return passed;
    });
    if (!process.Succeeds()) std::abort();
    std::memcpy(__start___sancov_cntrs, shared.data(), size);
}
