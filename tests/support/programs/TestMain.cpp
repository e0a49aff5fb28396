#include <gmock/gmock.h>

#include "support/LogWatch.h"
#include "support/OffScreen.h"
#include "support/TestPlatform.h"

namespace {

/// Gives each test a clean start, and fails one that leaves an error in the log.
class Housekeeping final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        support::SetPlatform(common::EPlatform::PC_Windows);
        support::TestLog().Clear();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& error : support::TestLog().Errors()) ADD_FAILURE() << "Logged an error: " << error;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const support::ToolkitKeeper toolkit;
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Housekeeping);
    return RUN_ALL_TESTS();
}
