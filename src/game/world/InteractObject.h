#pragma once

#include <functional>

#include "host/scene/Scene.h"

namespace host {
class Sprite;
}

namespace Game {

// Something in the world that offers the player an option when they stand near it.
class InteractObject : public host::Component {
public:
    void Describe(host::Fields& field) override;  // spriteInteract

    // Calls `doneInteract` when the interaction is over.
    virtual void InteractFunction(std::function<void()> doneInteract) = 0;
    virtual std::string GetTitleInteract() const = 0;

    int IdOption() const { return idObject; }
    const std::shared_ptr<host::Sprite>& GetSpriteInteract() const { return _spriteInteract; }

    int idObject = 0;

protected:
    // An override calls this too.
    void OnFirstFrame() override { idObject = GetObject().InstanceId(); }
    void SetSpriteInteract(std::shared_ptr<host::Sprite> sprite) { _spriteInteract = std::move(sprite); }

private:
    std::shared_ptr<host::Sprite> _spriteInteract;
};

}  // namespace Game
