/*
 * Starts a dialogue on the first frame.
 */
#include "game/dialog/TestDialogStarter.h"

#include "game/dialog/DialogBehaviour.h"
#include "game/dialog/DialogNodeGraph.h"

namespace Game {

void TestDialogStarter::Describe(host::Fields& field) {
    field.Required("dialogBehaviour", _dialogBehaviour);
    field.Required("dialogGraph", _dialogGraph);
}

void TestDialogStarter::OnFirstFrame() {
    // Bound before the start, so that "Test" is already known if the dialogue calls it straight
    // away.
    _dialogBehaviour->BindExternalFunction("Test", [] { host::Log::Info("External function works!"); });
    _dialogBehaviour->StartDialog(_dialogGraph);
}

}  // namespace Game
