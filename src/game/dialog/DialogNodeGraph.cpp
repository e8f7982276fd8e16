/*
 * Reads a conversation written as nested passages into linked nodes, which the graph's NodesList
 * owns. GraphReader works depth first: AddSentences chains the sentences of a passage, and
 * AddSequel hangs the answers or the following passage on the last one, which leads back into
 * AddSentences. A `goto` may name a label that comes further down, so jumps are only collected on
 * the way and linked by ResolveJumps at the end. FirstNode and MostAnswers then answer questions
 * about the finished list.
 */
#include "game/dialog/DialogNodeGraph.h"

#include "host/render/Sprite.h"

namespace talvenor {
namespace {

using host::FromValue;
using host::Phrase;
using host::Value;

// A run of sentences by one speaker, as content writes it.
struct Passage {
    void Describe(host::Fields& field) {
        field("speaker", voice.MissionTargetIdentifier);
        field("picture", voice.CharacterSprite);
        field("answer", answer);
        field("label", label);
        field("say", say);
        field("answers", answers);
        field("then", then);
        field("goto", jump);
        field("call", call);
    }

    // Holds the speaker and the picture only; AddSentence copies it for each line and fills in the
    // text.
    Sentence voice;
    Phrase answer;
    std::string label;
    Value say;
    Value answers;
    Value then;
    Value jump;
    std::vector<std::string> call;
};

// Turns passages into linked nodes.
class GraphReader {
public:
    explicit GraphReader(DialogNodeGraph& graph) : _graph(graph) {}

    void Read(const Value& value) {
        const Passage opening = ReadPassage(value, {});
        // An opening passage may consist of answers alone, which makes an AnswerNode the first
        // node. With neither `say` nor `answers` the list stays empty.
        if (!opening.say.IsNull()) {
            AddSentences(opening, nullptr);
        } else if (!opening.answers.IsNull()) {
            AddAnswers(opening, nullptr);
        }
        ResolveJumps();
    }

private:
    static Passage ReadPassage(const Value& value, Sentence inheritedVoice) {
        Passage passage;
        // Set before the fields are read, so what the passage writes itself wins. A passage with
        // only a `picture` keeps the inherited speaker, while one with a `speaker` starts afresh
        // and does not keep the other speaker's picture.
        if (!value.Find("speaker")) passage.voice = std::move(inheritedVoice);
        host::ReadValue(value, passage);
        const int ways =
            !passage.answers.IsNull() + !passage.then.IsNull() + !passage.jump.IsNull() + !passage.call.empty();
        if (ways > 1) value.Fail("a passage takes only one of 'answers', 'then', 'goto' and 'call'");
        return passage;
    }

    static Passage ReadBranch(const Value& value, const Passage& before) {
        // Only the opening passage may do without `say`: AddSentences must have a first sentence
        // to return for a branch.
        value.At("say");
        return ReadPassage(value, before.voice);
    }

    template <class T, class... Args>
    T& Add(Args... args) {
        // Each node has its own allocation, so the pointers and references between nodes stay
        // valid when the vector grows.
        return static_cast<T&>(*_graph.NodesList.emplace_back(std::make_unique<T>(std::move(args)...)));
    }

    // Answers the first of them.
    SentenceNode& AddSentences(const Passage& passage, Node* parent) {
        const auto lines = passage.say.IsList() ? passage.say.Items() : std::span(&passage.say, 1);
        if (lines.empty()) passage.say.Fail("'say' needs a sentence");

        SentenceNode& first = AddSentence(passage.voice, lines.front(), parent);
        SentenceNode* last = &first;
        for (const Value& line : lines.subspan(1)) {
            SentenceNode& next = AddSentence(passage.voice, line, last);
            // Links the old last sentence to the new one and moves on in one step: for A, B and C,
            // `last` goes from A to B to C, with B as A's child and C as B's.
            std::exchange(last, &next)->ChildNode = &next;
        }
        // The label stands for the first sentence, so a jump plays the whole passage.
        if (!passage.label.empty() && !_labels.emplace(passage.label, &first).second) {
            passage.say.Fail("the label '{}' is used twice", passage.label);
        }
        AddSequel(passage, *last);
        return first;
    }

    SentenceNode& AddSentence(Sentence sentence, const Value& line, Node* parent) {
        sentence.Text = FromValue<Phrase>(line);
        auto& node = Add<SentenceNode>(std::move(sentence));
        node.ParentNode = parent;
        return node;
    }

    void AddSequel(const Passage& passage, SentenceNode& last) {
        // At most one of these ways on is present, as ReadPassage has checked, so no link
        // overwrites another.
        if (!passage.answers.IsNull()) last.ChildNode = &AddAnswers(passage, &last);
        if (!passage.then.IsNull()) last.ChildNode = &AddSentences(ReadBranch(passage.then, passage), &last);
        if (!passage.jump.IsNull()) _jumps.emplace_back(&last, passage.jump);
        last.SetExternalFunctionName(passage.call);
    }

    AnswerNode& AddAnswers(const Passage& passage, SentenceNode* parent) {
        auto& node = Add<AnswerNode>();
        node.ParentSentenceNode = parent;
        for (const Value& item : passage.answers.Items()) {
            item.At("answer");
            const Passage reply = ReadBranch(item, passage);
            // Both lists grow together, so an answer and the sentence it leads to share an index,
            // on which DialogBehaviour relies.
            node.Answers.push_back(reply.answer);
            node.ChildSentenceNodes.emplace_back(&AddSentences(reply, &node));
        }
        return node;
    }

    void ResolveJumps() const {
        for (const auto& [from, label] : _jumps) {
            const auto found = _labels.find(label.AsText());
            if (found == _labels.end()) label.Fail("no passage has the label '{}'", label.AsText());
            // Only the child link is set. The target keeps the parent it was written under, and a
            // jump may lead back to an earlier passage, so following children need not come to an
            // end.
            from->ChildNode = found->second;
        }
    }

    DialogNodeGraph& _graph;
    std::map<std::string, SentenceNode*> _labels;
    std::vector<std::pair<SentenceNode*, Value>> _jumps;
};

}  // namespace

host::Ref<Node> DialogNodeGraph::FirstNode() const {
    // A conversation that opens with answers, or with a single sentence and no way on, has no
    // match here; its opening node is the front of the list, which the fallback returns.
    for (const auto& node : NodesList) {
        const auto* sentence = dynamic_cast<const SentenceNode*>(node.get());
        if (sentence && !sentence->ParentNode && sentence->ChildNode) return node.get();
    }
    return NodesList.empty() ? nullptr : NodesList.front().get();
}

size_t DialogNodeGraph::MostAnswers() const {
    size_t most = 0;
    for (const auto& node : NodesList) {
        if (const auto* choice = dynamic_cast<const AnswerNode*>(node.get()))
            most = std::max(most, choice->Answers.size());
    }
    return most;
}

void DialogNodeGraph::Read(const Value& value) {
    GraphReader(*this).Read(value);
}

}  // namespace talvenor
