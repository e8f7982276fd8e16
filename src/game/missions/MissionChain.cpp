/*
 * Looks up the steps of a mission chain by id and checks the chain when it is loaded. Progress is
 * an id that the caller keeps: an empty one stands for the start, and the next step is found from
 * the current one. That works only while ids are unique, which loading enforces.
 */
#include "game/missions/MissionChain.h"

#include "host/core/Error.h"

namespace Game {

void MissionChain::Describe(host::Fields& field) {
    field("missionChainName", missionChainName);
    field("missionType", missionType);
    field("conditionMissionDoneActive", conditionMissionDoneActive);
    field.Required("missionStepDatas", missionStepDatas);
    field.Check(!missionStepDatas.empty(), "missionStepDatas", "must hold a step");
}

std::shared_ptr<MissionStepData> MissionChain::GetMissionDataByMissionID(std::string_view missionIDInput) const {
    if (missionIDInput.empty()) return missionStepDatas.empty() ? nullptr : missionStepDatas.front();
    const auto step = std::ranges::find(missionStepDatas, missionIDInput, &MissionStepData::missionID);
    return step == missionStepDatas.end() ? nullptr : *step;
}

int MissionChain::GetIndexMissionStepByID(std::string_view missionIDInputCurrent) const {
    const auto step = std::ranges::find(missionStepDatas, missionIDInputCurrent, &MissionStepData::missionID);
    // The position counts from 0, so a result of 0 may mean the first step or an id that was not
    // found.
    return step == missionStepDatas.end() ? 0 : static_cast<int>(step - missionStepDatas.begin());
}

std::shared_ptr<MissionStepData> MissionChain::GetNextMissionData(std::string_view missionIDInputCurrent) const {
    const auto step = std::ranges::find(missionStepDatas, missionIDInputCurrent, &MissionStepData::missionID);
    // With steps a, b and c, "a" gives b, "c" gives null, and both "" and an unknown "x" give a.
    if (missionIDInputCurrent.empty() || step == missionStepDatas.end()) return GetMissionDataByMissionID("");
    return std::next(step) == missionStepDatas.end() ? nullptr : *std::next(step);
}

std::vector<std::string> MissionChain::GetListIdMissionDoneToActive() const {
    std::vector<std::string> ids;
    for (const auto& chain : conditionMissionDoneActive) ids.push_back(chain->idChain);
    return ids;
}

void MissionChain::OnLoaded() {
    idChain = Name();
    for (size_t i = 0; i < missionStepDatas.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            // A search stops at the first match, so with a repeated id the later step could not be
            // found, and asking what follows it would lead back to an earlier step. Each step is
            // compared with those before it, which covers every pair once.
            if (missionStepDatas[i]->missionID == missionStepDatas[j]->missionID) {
                throw host::Error("two steps have the id '{}'", missionStepDatas[i]->missionID);
            }
        }
    }
}

}  // namespace Game
