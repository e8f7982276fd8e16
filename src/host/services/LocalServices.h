#pragma once

namespace host {

// Gives every outside service its local provider, with which the whole game plays offline.
void ProvideLocalServices();

}  // namespace host
