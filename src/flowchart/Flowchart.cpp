#include "flowchart/Flowchart.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "flowchart/CommandRegistry.h"
#include "flowchart/FlowchartReader.h"
#include "flowchart/Localization.h"

namespace flowchart {
namespace {

/// What the resource cache keeps of a story file.
struct ParsedFile {
    static constexpr std::string_view Extensions[] = {".yaml"};
    static ParsedFile Load(const engine::ResourceFile& file) { return {file.Name(), file.ReadYaml()}; }

    std::string name;
    engine::DataNode root;
};

}  // namespace

std::unique_ptr<Flowchart> Flowchart::Load(std::string_view resourcePath, const CommandRegistry& registry) {
    const auto file = engine::LoadResource<ParsedFile>(resourcePath);
    if (!file) return nullptr;
    auto flowchart = FlowchartReader::Read(file->name, file->root, registry);
    Localization::KeepLocalized(*flowchart);
    return flowchart;
}

bool Flowchart::Exists(std::string_view resourcePath) {
    return engine::Resources::Exists<ParsedFile>(resourcePath);
}

Block* Flowchart::FindBlock(std::string_view blockName) const {
    const auto found = std::ranges::find(blocks, blockName, &Block::Name);
    return found == blocks.end() ? nullptr : found->get();
}

bool Flowchart::ExecuteBlock(std::string_view blockName, int commandIndex) {
    Block* block = FindBlock(blockName);
    if (!block) {
        engine::LogError("Flowchart {} has no block \"{}\"", name, blockName);
        return false;
    }
    block->Execute(commandIndex);
    return true;
}

void Flowchart::StopBlock(std::string_view blockName) {
    if (Block* block = FindBlock(blockName)) block->Stop();
}

void Flowchart::StopAllBlocks() {
    Cancel();
    for (const auto& block : blocks) block->Stop();
}

void Flowchart::RaiseEvent(std::string_view eventHandlerName) {
    for (const auto& block : blocks) {
        if (block->EventHandler() && block->EventHandler()->typeName == eventHandlerName) block->Execute();
    }
}

Variable* Flowchart::FindVariable(std::string_view key) {
    const auto found = std::ranges::find(variables, key, &Variable::Key);
    return found == variables.end() ? nullptr : &*found;
}

std::string Flowchart::SubstituteVariables(std::string_view text) {
    constexpr std::string_view Opening = "{$";
    std::string result;
    for (auto start = text.find(Opening); start != text.npos; start = text.find(Opening)) {
        result += text.substr(0, start);
        text.remove_prefix(start + Opening.size());

        const auto end = text.find('}');
        if (const Variable* variable = end == text.npos ? nullptr : FindVariable(text.substr(0, end))) {
            result += ToText(variable->GetValue());
            text.remove_prefix(end + 1);
        } else {
            result += Opening;
        }
    }
    return result += text;
}

void Flowchart::Run(Block& block) {
    readyBlocks.push_back(&block);
    if (isRunning) return;

    isRunning = true;
    loopGuard = {};
    while (!readyBlocks.empty() && !IsGone()) {
        Block* ready = readyBlocks.front();
        readyBlocks.pop_front();
        Step(*ready);
    }
    isRunning = false;
}

void Flowchart::Step(Block& block) {
    const std::optional<int> index = std::exchange(block.nextIndex, std::nullopt);
    if (!index) return;  // stopped while it waited for its turn
    Command* command = block.FirstEnabledFrom(*index);
    if (command && loopGuard.Allows(*command)) block.Enter(*command);
}

}  // namespace flowchart
