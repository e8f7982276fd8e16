#pragma once

#include "game/dialog/AnswerNode.h"
#include "host/content/Assets.h"

namespace talvenor {

// A conversation. Content writes it as a passage, in a file of its own or in place:
//
//     dialog:
//       speaker: missions/targets.yaml#Harbourmaster   # This and `picture` hold for all passages below.
//       say:
//         - Ahoy! You look like someone who needs a rod.
//         - [Shall we?, "¿Vamos?", "Đi nhé?"]
//       answers:
//         - answer: Hand it over!
//           label: agreed
//           say: That's the spirit.
//           call: [EndTalkAgree]
//         - answer: What does it cost?
//           say: Not a shell.
//           goto: agreed
//         - {answer: Later., say: The fish can wait., call: [EndTalkDisagree]}
//
// `say` is one sentence or a list of them. A passage goes on with one of `answers`, `then` (a passage, for another
// speaker) and `goto` (the `label` of a passage), or ends with `call`: see ConversationManager for the functions.
//
// Each sentence and answer is a Phrase: `[English, Spanish, Vietnamese]` in place (so, for a sentence, inside the list
// of `say`), a term of content/locale, or a plain text that is the same in every language.
class DialogNodeGraph : public host::Asset {
public:
    // The first sentence that has a child and no parent; failing that, the first node. Empty without nodes.
    host::Ref<Node> FirstNode() const;
    size_t MostAnswers() const;

    std::vector<std::unique_ptr<Node>> NodesList;

private:
    void Read(const host::Value& value) override;
};

}  // namespace talvenor
