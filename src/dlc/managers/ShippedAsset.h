#pragma once

#include "common/ResMgr.h"
#include "engine/Log.h"

namespace dlc {

/// Gives a data asset that the scene has not set its shipped content. One that is missing or unreadable is logged,
/// and empty.
template <class Asset>
void DefaultToShipped(std::shared_ptr<const Asset>& asset) {
    if (asset) return;
    engine::LogFailureOf([&] {
        asset = common::ResMgr::Load<Asset>(Asset::ResourcePath);
        if (!asset) engine::LogError("The data asset \"{}\" is missing", Asset::ResourcePath);
    });
    if (!asset) asset = std::make_shared<const Asset>();
}

}  // namespace dlc
