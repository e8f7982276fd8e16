#pragma once

#include "host/content/Fields.h"
#include "host/input/WebAddress.h"
#include "kivro/view/UIButtonBase.h"

namespace Kivro {

// A button that opens a web address.
class UIButtonOpenURL : public UIButtonBase {
public:
    void Describe(host::Fields& field) override { field("strURL", _strURL); }
    void Button_OnClick() override { host::OpenWebAddress(_strURL); }

private:
    std::string _strURL;
};

}  // namespace Kivro
