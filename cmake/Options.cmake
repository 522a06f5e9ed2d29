# How everything in the project is compiled, and where it is put.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs find their content at ../share/ledger-of-years, as they would when installed.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(LEDGER_CONTENT_DIR "${PROJECT_BINARY_DIR}/share/ledger-of-years")

add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(project_options INTERFACE _GLIBCXX_ASSERTIONS)
target_compile_options(project_options INTERFACE
    -Wall -Wextra -Wno-missing-field-initializers
    # As Qt demands; for programs too, so that they can share a precompiled header with a library.
    -fPIC
    $<$<BOOL:${LEDGER_WERROR}>:-Werror>
    # No fused multiply-add, so that sums come out the same on x86-64 and Arm.
    -ffp-contract=off
    # Lets the compiler cache reuse a precompiled header.
    "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")

if(LEDGER_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(project_options INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE ${sanitizers})
endif()

set(LEDGER_STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <numeric> <optional> <set>
    <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>)
