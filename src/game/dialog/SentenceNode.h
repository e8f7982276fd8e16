/*
 * Holds one spoken line of a dialogue graph with its speaker and picture, the names of the
 * external functions tied to it, and its links to the neighbouring nodes.
 */
#pragma once

#include "game/dialog/Node.h"
#include "game/missions/TargetIdentifier.h"
#include "host/content/Phrase.h"

namespace host {
class Sprite;
}

namespace talvenor {

// Who says what.
struct Sentence {
    // May be null: GetSentenceCharacterName then answers an empty string.
    std::shared_ptr<Game::TargetIdentifier> MissionTargetIdentifier;
    host::Phrase Text;
    std::shared_ptr<host::Sprite> CharacterSprite;
};

// A sentence and what follows it. Its functions run only if the dialogue ends on it.
class SentenceNode : public Node {
public:
    explicit SentenceNode(Sentence sentence) : _sentence(std::move(sentence)) {}

    std::string GetSentenceCharacterName() const {
        return _sentence.MissionTargetIdentifier ? _sentence.MissionTargetIdentifier->DisplayName() : std::string();
    }
    const std::shared_ptr<Game::TargetIdentifier>& GetSpeaker() const { return _sentence.MissionTargetIdentifier; }
    std::string GetSentenceText() const { return _sentence.Text.Text(); }
    // Replaces the whole phrase, while speaker and picture stay as they are.
    void SetSentenceText(std::string text) { _sentence.Text = host::Phrase(std::move(text)); }
    const std::shared_ptr<host::Sprite>& GetCharacterSprite() const { return _sentence.CharacterSprite; }

    const std::vector<std::string>& GetExternalFunctionName() const { return _externalFunctionName; }
    void SetExternalFunctionName(std::vector<std::string> names) { _externalFunctionName = std::move(names); }
    // Tells only that a name is set, not that a function is bound to it.
    bool IsExternalFunc() const { return !_externalFunctionName.empty(); }

    // Plain references in both directions, as the graph and not the neighbour owns a node.
    host::Ref<Node> ParentNode;
    host::Ref<Node> ChildNode;

private:
    Sentence _sentence;
    std::vector<std::string> _externalFunctionName;
};

}  // namespace talvenor
