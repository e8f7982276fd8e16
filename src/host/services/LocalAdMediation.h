#pragma once

#include <map>

#include "host/core/Routines.h"
#include "host/services/AdMediation.h"
#include "host/services/AdView.h"

namespace host {

class Template;

// Mediation without a network: its ads are the templates in templates/ads, and its revenue is make-believe.
// No full-screen ad is ready while a card is up.
class LocalAdMediation : public Object, public AdMediation {
public:
    // In real time, as is the other.
    static constexpr float kLoadSeconds = 0.25f;
    static constexpr float kRefreshSeconds = 30;

    std::string_view Name() const override { return "Local"; }
    void Start() override;

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    void CreateView(AdFormat format, const std::string& unitId, AdPosition position) override;
    void MoveView(const std::string& unitId, AdPosition position) override;
    void SetViewBackground(const std::string& unitId, Color color) override;
    void SetViewVisible(const std::string& unitId, bool visible) override;
    void SetViewRefreshing(const std::string& unitId, bool refreshing) override;

    // To try out how the game copes: the next `count` loads, or full-screen shows, of this format fail.
    void FailLoads(AdFormat format, int count = 1) { _loadFailures[format] = count; }
    void FailDisplays(AdFormat format, int count = 1) { _displayFailures[format] = count; }

private:
    struct FullScreenUnit {
        bool isLoading = false;
        std::shared_ptr<Template> card;
    };

    struct ViewUnit {
        explicit ViewUnit(const std::string& templatePath) : view(templatePath) {}

        AdView view;
        bool isLoaded = false;
        bool isVisible = true;
        bool isRefreshing = true;
    };

    Routine Initialise();
    // Answers whether an ad came.
    Task<bool> RequestAd(AdFormat format);
    Routine LoadCard(AdFormat format, std::string unitId);
    Routine PresentCard(AdFormat format, std::string unitId, std::shared_ptr<Template> card);
    Routine RunView(AdFormat format, std::string unitId);
    ViewUnit* FindView(const std::string& unitId);
    void Pay(AdFormat format, const std::string& unitId);

    std::map<std::pair<AdFormat, std::string>, FullScreenUnit> _fullScreenUnits;
    std::map<std::string, ViewUnit> _viewUnits;
    std::map<AdFormat, int> _loadFailures;
    std::map<AdFormat, int> _displayFailures;
};

}  // namespace host
