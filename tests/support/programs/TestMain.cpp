#include <gmock/gmock.h>

#include "support/LogWatch.h"

namespace {

/// Fails a test that leaves an error in the log.
class UnexpectedErrors final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { support::TestLog().Clear(); }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : support::TestLog().Errors()) ADD_FAILURE() << "Logged an error: " << error;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedErrors);
    return RUN_ALL_TESTS();
}
