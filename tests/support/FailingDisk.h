#pragma once

#include <optional>
#include <system_error>

#include "engine/Files.h"

namespace support {

/// A disk on which one chosen step of writing goes wrong. Creating a file and filling it count as two steps.
class FailingDisk final : public engine::Disk {
public:
    enum class Fault {
        /// That step fails, and the later ones work.
        Once,
        /// Nothing from that step on reaches the disk, as when the power goes.
        FromThenOn,
    };

    /// Counts from now, the next step being 0.
    void FailAt(int step, Fault kind) {
        stepsLeft = step;
        fault = kind;
        failedStep.clear();
    }
    void Mend() { stepsLeft.reset(); }
    bool HasFailed() const { return !failedStep.empty(); }
    /// The last step that failed: "create", "write", "flush", "rename", "link" or "remove".
    const std::string& FailedStep() const { return failedStep; }

    void Write(const engine::Path& file, std::string_view bytes) override {
        Step("create");
        Disk::Write(file, bytes.substr(0, bytes.size() / 2));
        Step("write");
        Disk::Write(file, bytes);
    }
    void Flush(const engine::Path&) override { Step("flush"); }
    void Rename(const engine::Path& from, const engine::Path& to) override {
        Step("rename");
        Disk::Rename(from, to);
    }
    bool Link(const engine::Path& from, const engine::Path& to) override {
        return !StepFails("link") && Disk::Link(from, to);
    }
    void Remove(const engine::Path& file) override {
        Step("remove");
        Disk::Remove(file);
    }

private:
    bool StepFails(const std::string& name) {
        if (!stepsLeft) return false;
        const int left = (*stepsLeft)--;
        const bool fails = left == 0 || (left < 0 && fault == Fault::FromThenOn);
        if (fails) failedStep = name;
        return fails;
    }

    void Step(const std::string& name) {
        if (StepFails(name)) throw std::system_error(EIO, std::generic_category(), "The disk failed to " + name);
    }

    std::optional<int> stepsLeft;
    Fault fault = Fault::Once;
    std::string failedStep;
};

}  // namespace support
