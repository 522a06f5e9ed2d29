// Runs each test in a process of its own: the game keeps state in singletons, as a game that runs once may.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace {

// The names of the tests that --gtest_filter chooses.
std::vector<std::string> ChosenTests() {
    // Listing them is what applies the filter.
    GTEST_FLAG_SET(list_tests, true);
    testing::internal::CaptureStdout();
    static_cast<void>(RUN_ALL_TESTS());
    testing::internal::GetCapturedStdout();
    GTEST_FLAG_SET(list_tests, false);

    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const testing::TestInfo& test = *suite.GetTestInfo(j);
            if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
        }
    }
    return names;
}

class FailurePrinter : public testing::EmptyTestEventListener {
    void OnTestPartResult(const testing::TestPartResult& result) override {
        if (result.failed()) std::cout << result << std::flush;
    }
};

bool PassesAlone(const std::string& name) {
    const pid_t child = fork();
    if (child == 0) {
        testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
        delete listeners.Release(listeners.default_result_printer());
        listeners.Append(new FailurePrinter);
        GTEST_FLAG_SET(filter, name);
        std::exit(RUN_ALL_TESTS());
    }
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) std::cout << "FAILED " << name << (WIFSIGNALED(status) ? " (crashed)" : "") << std::endl;
    return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const std::vector<std::string> names = ChosenTests();
    if (names.size() == 1) return RUN_ALL_TESTS();  // in this process, for the debugger's sake

    const auto passed = static_cast<std::size_t>(std::count_if(names.begin(), names.end(), PassesAlone));
    std::cout << passed << " passed, " << names.size() - passed << " failed\n";
    return passed == names.size() && passed > 0 ? 0 : 1;
}
