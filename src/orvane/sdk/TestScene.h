#pragma once

#include "host/scene/Scene.h"

namespace host {
class Button;
}

namespace OrvaneTest {

// A bench for the ads: it starts the SDK without any pacing, and shows an ad at the press of a button.
class TestScene : public host::Component {
public:
    void Describe(host::Fields& field) override;

protected:
    void OnCreate() override;

private:
    host::Ref<host::Button> _btnInterstitial;
    host::Ref<host::Button> _btnRewarded;
};

}  // namespace OrvaneTest
