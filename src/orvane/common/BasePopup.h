#pragma once

#include <any>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/tween/TransformTweens.h"
#include "host/ui/RectTransform.h"
#include "orvane/common/PopupAdvancedConfig.h"
#include "orvane/common/SingletonPrefab.h"

namespace OrvaneCommon {

// A popup that is its own singleton. It shows with data by key, scaling its body in, and is destroyed when it closes,
// scaling the body out first.
template <class T>
class BasePopup : public SingletonPrefab<T> {
public:
    using Datas = std::vector<std::pair<std::string, std::any>>;

    void Describe(host::Fields& field) override {
        field("advancedConfig", advancedConfig);
        field("body", body);
    }

    // The keys must differ.
    virtual void Show(Datas datas = {}) {
        dataDic.clear();
        for (auto& [key, value] : datas) {
            if (!dataDic.emplace(key, std::move(value)).second) throw host::Error("the popup data has '{}' twice", key);
        }
        if (body) body->GetObject().SetActive(true);
        this->GetObject().SetActive(true);
        closing = false;
        tweenerClose.Kill();
        PopupShowBegin();
        if (closing) return;
        if (auto* rect = dynamic_cast<host::RectTransform*>(&this->GetTransform())) rect->Fill();
        if (body && advancedConfig.animScaleWhenShow) {
            body->SetLocalScale(host::Vec3(0));
            host::TweenScale(*body, host::Vec3(1), advancedConfig.timeAnimScaleShow)
                .InRealTime()
                .OnComplete(*this, [this] { PopupShowComplete(); });
        } else {
            PopupShowComplete();
        }
    }

    virtual void Close() {
        if (body && advancedConfig.animScaleWhenClose) {
            body->SetLocalScale(host::Vec3(1));
            tweenerClose = host::TweenScale(*body, host::Vec3(0), advancedConfig.timeAnimScaleClose)
                               .InRealTime()
                               .OnComplete(*this, [this] { this->GetObject().Destroy(); });
        } else {
            this->GetObject().Destroy();
        }
        closing = false;
    }

    // The value under the key, or `def` when it is absent or of another type.
    template <class R>
    R GetData(const std::string& key, R def = {}) const {
        const auto found = dataDic.find(key);
        if (found == dataDic.end()) return def;
        const R* value = std::any_cast<R>(&found->second);
        return value ? *value : def;
    }

    PopupAdvancedConfig advancedConfig;
    // The part that scales.
    host::Ref<host::Transform> body;
    // Set by PopupShowBegin to stop the popup from showing.
    bool closing = false;
    std::map<std::string, std::any> dataDic;
    host::Tween tweenerClose;

protected:
    virtual void PopupShowBegin() {}
    virtual void PopupShowComplete() {}
};

}  // namespace OrvaneCommon
