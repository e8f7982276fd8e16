/*
 * Fills the pool from listPoolGroup on the first frame, then moves objects between two maps:
 * allListObject for parked ones, allListObjectActivate for those handed out. Activate takes a
 * parked object or makes one more, and Deactivate must get the same group and id to bring it back
 * to its list. Neither sets a position, so the caller places what it gets.
 */
#include "orvane/common/PoolManager.h"

#include <algorithm>

namespace OrvaneCommon {
namespace {

// Far from anything, until the object is used.
constexpr host::Vec3 kParking{1000, 1000, 1000};

}  // namespace

host::Ref<PoolManager> PoolManager::INSTANCE;

void PoolManager::Describe(host::Fields& field) {
    field("listPoolGroup", listPoolGroup);
}

void PoolManager::OnCreate() {
    GetObject().KeepAcrossLoads();
    INSTANCE = this;
}

void PoolManager::OnFirstFrame() {
    for (const PoolGroup& group : listPoolGroup) {
        for (const PoolObject& pooled : group.listPoolObject) {
            if (!pooled.ob) continue;
            for (int i = 0; i < pooled.amount; ++i) MakeNewObject(group.id, pooled.id, *pooled.ob);
        }
    }
}

host::SceneObject& PoolManager::MakeNewObject(int groupId, int id, const host::Template& ob) {
    host::SceneObject& copy = ob.Instantiate(kParking, host::Quat(), &GetTransform());
    allListObject[groupId][id].push_back(&copy);
    // Activate picks only objects that are switched off, so a parked copy has to be inactive.
    copy.SetActive(false);
    return copy;
}

host::Ref<host::SceneObject> PoolManager::Activate(int groupId, int id) {
    std::vector<host::Ref<host::SceneObject>>* parked = Find(allListObject, groupId, id);
    if (!parked) return nullptr;
    // Objects destroyed elsewhere leave empty references, which the search below would
    // dereference.
    std::erase_if(*parked, [](const host::Ref<host::SceneObject>& ob) { return !ob; });
    const auto idle =
        std::ranges::find_if(*parked, [](const host::Ref<host::SceneObject>& ob) { return !ob->IsActiveSelf(); });
    host::Ref<host::SceneObject> chosen;
    if (idle != parked->end()) {
        chosen = *idle;
        parked->erase(idle);
    } else {
        const PoolObject* pooled = Configured(groupId, id);
        if (!pooled || !pooled->ob) return nullptr;
        chosen = &MakeNewObject(groupId, id, *pooled->ob);
        // MakeNewObject has just parked the copy at the end of this same list, so it is taken off
        // again before being handed out. With an amount of 2 and nothing returned, the third call
        // comes here and the pool grows to 3.
        parked->pop_back();
    }
    chosen->SetActive(true);
    allListObjectActivate[groupId][id].push_back(chosen);
    return chosen;
}

void PoolManager::Deactivate(int groupId, int id, host::SceneObject& ob) {
    std::vector<host::Ref<host::SceneObject>>* handedOut = Find(allListObjectActivate, groupId, id);
    // Nothing was ever handed out under this group and id, so the object is left as it is.
    if (!handedOut) return;
    ob.SetActive(false);
    std::erase_if(*handedOut, [&](const host::Ref<host::SceneObject>& entry) { return entry.Get() == &ob; });
    MoveTo(allListObject[groupId][id], ob);
}

std::vector<host::Ref<host::SceneObject>>* PoolManager::Find(Lists& lists, int groupId, int id) {
    const auto group = lists.find(groupId);
    if (group == lists.end()) return nullptr;
    const auto list = group->second.find(id);
    return list == group->second.end() ? nullptr : &list->second;
}

const PoolObject* PoolManager::Configured(int groupId, int id) const {
    for (const PoolGroup& group : listPoolGroup) {
        if (group.id != groupId) continue;
        for (const PoolObject& pooled : group.listPoolObject) {
            if (pooled.id == id) return &pooled;
        }
    }
    return nullptr;
}

void PoolManager::MoveTo(std::vector<host::Ref<host::SceneObject>>& list, host::SceneObject& ob) {
    // An object returned twice is still listed once.
    if (std::ranges::none_of(list, [&](const host::Ref<host::SceneObject>& entry) { return entry.Get() == &ob; })) {
        list.emplace_back(&ob);
    }
}

}  // namespace OrvaneCommon
