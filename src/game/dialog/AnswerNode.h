#pragma once

#include "game/dialog/SentenceNode.h"

namespace talvenor {

// A choice. Each answer leads to the sentence at the same position.
class AnswerNode : public Node {
public:
    std::vector<host::Phrase> Answers;
    host::Ref<SentenceNode> ParentSentenceNode;
    std::vector<host::Ref<SentenceNode>> ChildSentenceNodes;
};

}  // namespace talvenor
