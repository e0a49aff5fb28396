#include "flowchart/Localization.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "flowchart/Flowchart.h"
#include "flowchart/StringTable.h"

namespace flowchart {
namespace {

/// Where flowcharts and the scene's localisation meet.
struct ActiveTexts {
    engine::Handle<Localization> localization;
    std::vector<engine::Handle<Flowchart>> flowcharts;
};

}  // namespace

void Localization::Initialize(std::string_view languageCode) {
    engine::LogFailureOf([&] { table = engine::LoadResource<StringTable>(localizationFile); });
    activeLanguage = languageCode;
    engine::Service<ActiveTexts>().localization = this;
}

void Localization::SetActiveLanguage(std::string_view languageCode, bool forceRefresh) {
    activeLanguage = languageCode;
    if (!forceRefresh) return;
    for (const auto& flowchart : engine::Service<ActiveTexts>().flowcharts) {
        if (flowchart) Localize(*flowchart);
    }
}

const std::string* Localization::GetLocalizedString(std::string_view stringId) const {
    return table ? table->Find(stringId, activeLanguage) : nullptr;
}

void Localization::KeepLocalized(Flowchart& flowchart) {
    auto& texts = engine::Service<ActiveTexts>();
    if (texts.localization) texts.localization->Localize(flowchart);
    std::erase_if(texts.flowcharts, [](const auto& each) { return !each; });
    texts.flowcharts.emplace_back(flowchart);
}

void Localization::Localize(Flowchart& flowchart) const {
    if (!table) return;
    for (const auto& block : flowchart.Blocks()) {
        for (const auto& command : block->Commands()) {
            auto* localizable = dynamic_cast<ILocalizable*>(command.get());
            if (!localizable) continue;
            if (const auto* text = GetLocalizedString(localizable->GetStringId())) localizable->SetStandardText(*text);
        }
    }
}

}  // namespace flowchart
