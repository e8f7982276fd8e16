/*
 * Follows dialogues from their graph of nodes to the panels on screen. Play writes a graph as
 * content, binds functions that log their names, and starts the runner; the tests then press keys
 * or tap, and compare the text shown, the log and the count of finished dialogues. Where a test
 * needs a particular shape of graph, it links nodes by hand with AddSentence and AddAnswers. The
 * last two tests walk through every dialogue that the assets list: one reads the verdicts and
 * function names, the other lays out each node on screen.
 */
#include "game/dialog/AnswerNode.h"
#include "game/dialog/AnswerPanel.h"
#include "game/dialog/ConversationManager.h"
#include "game/dialog/DialogBehaviour.h"
#include "game/dialog/DialogNodeGraph.h"
#include "game/dialog/SentenceNode.h"
#include "game/dialog/SentencePanel.h"
#include "host/content/Assets.h"
#include "host/content/Localization.h"
#include "host/core/Error.h"
#include "host/core/Screen.h"
#include "host/input/Input.h"
#include "host/render/Sprite.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Inspection.h"
#include "host/ui/RectMask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "support/GameTest.h"

using namespace host;
using namespace talvenor;

namespace {

// Two sentences, a choice of two, and an ending on each side. The first sentence names a function that it must not
// call, since the dialogue goes on after it.
constexpr const char* kChoice = R"(
    speaker: missions/targets.yaml#Harbourmaster
    say: [Good morning, Nice day for it]
    call: []
    answers:
      - {answer: Yes, say: [Splendid, Off you go], call: [Yes, Both]}
      - {answer: No, say: Pity, call: [No, Both]}
)";

// The graph owns the node through a unique_ptr, so the returned reference stays good while the
// list grows, for as long as the graph lives. The node comes without links: the caller sets parent
// and child.
SentenceNode& AddSentence(DialogNodeGraph& graph, const char* text) {
    auto& node =
        *graph.NodesList.emplace_back(std::make_unique<SentenceNode>(Sentence{nullptr, Phrase(text), nullptr}));
    return static_cast<SentenceNode&>(node);
}

// The node starts without answers or children. A caller that wants a real choice fills Answers and
// ChildSentenceNodes side by side, one child for each answer.
AnswerNode& AddAnswers(DialogNodeGraph& graph) {
    return static_cast<AnswerNode&>(*graph.NodesList.emplace_back(std::make_unique<AnswerNode>()));
}

class DialogTest : public GameTest {
protected:
    // The base class goes first, then the sandbox, since the runner is looked up in the scene. The
    // listener is added once for each test, so `finished` counts across several calls of Play.
    void SetUp() override {
        GameTest::SetUp();
        StartSandbox();
        runner = Scene::Find<DialogBehaviour>();
        runner->onDialogFinished().Add(*runner, [this] { ++finished; });
    }

    // Each function is bound afresh, since it runs only once.
    void Play(const std::string& graph) {
        runner->RemoveAllExternalFunction();
        for (const char* name : {"Yes", "No", "Both", "Early"}) {
            // The space after each name keeps the log readable as a sequence: "Yes Both " tells
            // what ran and in which order.
            runner->BindExternalFunction(name, [this, name] { called += std::string(name) + " "; });
        }
        WriteContent("dialogs/Test.yaml", graph);
        runner->StartDialog(Assets::Load<DialogNodeGraph>("dialogs/Test.yaml"));
        // The wait is short enough that a long first sentence is still being typed when the caller
        // looks.
        RunSeconds(0.3);
    }

    // One frame with the key down and one with it up, so that a second call counts as a new press.
    void Press(Key key) {
        Input::KeyDown(key);
        RunFrames();
        Input::KeyUp(key);
        RunFrames();
    }

    // Presses until the sentence is written out and passed, and the next one has begun.
    void PassSentence() {
        // Meant for a sentence that is still being typed: the first key writes out the rest, the
        // second goes on. Once the whole text is out, a single key is enough.
        Press(Key::Space);
        Press(Key::Enter);
        RunFrames(2);
    }

    const SentencePanel& Panel() const { return *Scene::Find<SentencePanel>(); }
    int VisibleCharacters() const { return Panel().DialogText().MaxVisibleCharacters(); }
    std::string SentenceText() const { return Panel().DialogText().GetText(); }

    Ref<DialogBehaviour> runner;
    std::string called;
    int finished = 0;
};

TEST_F(DialogTest, SentenceTypesUntilAKeyShowsItAllAndTheNextKeyOrTapGoesOn) {
    Play("{say: [A long sentence that takes its time to appear, Second, Third]}");
    // The label holds the whole sentence from the start, and typing only raises the number of
    // visible characters. That is why the full text is found here while most of it is still
    // hidden.
    EXPECT_TRUE(IsShowing("A long sentence that takes its time to appear"));
    const int early = VisibleCharacters();
    RunSeconds(0.2);
    EXPECT_GT(VisibleCharacters(), early);
    // The sentence has 45 characters, so fewer than 30 after about half a second means that typing
    // is well under way but not over.
    EXPECT_LT(VisibleCharacters(), 30);
    EXPECT_FALSE(At("/HUD/Conversation/Stage/Sentence/Next").IsActive());

    // Press is not used here, because the count must be read while the key is still down. The wait
    // after the release shows that the same press does not also go on to the next sentence.
    Input::KeyDown(Key::Space);
    RunFrames();
    EXPECT_EQ(VisibleCharacters(), Panel().DialogText().CharacterCount());
    Input::KeyUp(Key::Space);
    RunSeconds(0.5);
    EXPECT_EQ(SentenceText(), "A long sentence that takes its time to appear");
    EXPECT_TRUE(At("/HUD/Conversation/Stage/Sentence/Next").IsActive());

    Press(Key::Enter);
    EXPECT_EQ(SentenceText(), "Second");
    // Gives the short text time to be written out, so that the tap goes on instead of completing
    // it.
    RunSeconds(0.5);
    Tap("Shade");
    EXPECT_EQ(SentenceText(), "Third");
    EXPECT_EQ(finished, 0);

    RunSeconds(0.5);
    Tap("Shade");
    RunSeconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(runner->IsDialogStarted());
    EXPECT_FALSE(IsShowing("Third"));
}

TEST_F(DialogTest, AnswerLeadsToItsOwnSentencesAndOnlyTheLastOneCalls) {
    // Each round takes one branch. The log is cleared between rounds but `finished` is not, so it
    // stands at 2 in the end.
    const std::pair<Key, std::string> cases[] = {{Key::Digit1, "Yes Both "}, {Key::Digit2, "No Both "}};
    for (const auto& [key, functions] : cases) {
        called.clear();
        Play(kChoice);
        EXPECT_EQ(Panel().DialogText().GetText(), "Good morning");
        PassSentence();
        // No key is pressed after the second sentence has begun: answers that follow a sentence
        // come up beside it by themselves.
        RunSeconds(2);
        EXPECT_TRUE(IsShowing("Nice day for it") && IsShowing("Yes") && IsShowing("No"));
        EXPECT_GT(CenterOf("1").y, CenterOf("2").y);

        Press(key);
        while (runner->IsDialogStarted()) PassSentence();
        RunSeconds(0.5);
        EXPECT_EQ(called, functions);
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(DialogTest, DialogueThatCannotGoOnClosesAndRunsNothing) {
    WriteContent("dialogs/Empty.yaml", "{}");
    const std::shared_ptr<DialogNodeGraph> empty = Assets::Load<DialogNodeGraph>("dialogs/Empty.yaml");
    // This graph has nodes, so it is not empty, but its choice offers nothing to choose. Left
    // open, it would wait for an answer that the player can't give.
    auto noAnswers = std::make_shared<DialogNodeGraph>();
    SentenceNode& question = AddSentence(*noAnswers, "Well?");
    AnswerNode& choice = AddAnswers(*noAnswers);
    question.ChildNode = &choice;
    // The question has a child, so its function must stay uncalled even though the dialogue gets
    // no further than that child.
    question.SetExternalFunctionName({"Early"});
    runner->BindExternalFunction("Early", [this] { called += "Early"; });
    for (const std::shared_ptr<DialogNodeGraph>& graph : {std::shared_ptr<DialogNodeGraph>(), empty, noAnswers}) {
        runner->StartDialog(graph);
        // Long enough for "Well?" to be written out and the choice without answers to be reached,
        // with no key pressed.
        RunSeconds(3);
        EXPECT_FALSE(runner->IsDialogStarted());
        EXPECT_FALSE(IsShowing("Well?"));
        EXPECT_FALSE(At("/HUD/Conversation/Stage").IsActive());
    }
    // A dialogue that closes at once still reports its end, so the missing, the empty and the
    // unanswerable graph add one each.
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(called, "");
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Dialog Graph's node list is empty"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "The list of nodes in the DialogNodeGraph is empty"), 1);
}

TEST_F(DialogTest, GraphStartsWithTheParentlessSentenceThatLeadsOnAndElseTheFirstNode) {
    // The choice is added first and the reply has a parent, so no sentence qualifies as a start
    // and the first node in the list is taken.
    auto graph = std::make_shared<DialogNodeGraph>();
    AnswerNode& choice = AddAnswers(*graph);
    SentenceNode& reply = AddSentence(*graph, "Chosen");
    choice.Answers = {Phrase("Pick me")};
    choice.ChildSentenceNodes = {Ref<SentenceNode>(&reply)};
    reply.ParentNode = &choice;
    EXPECT_EQ(graph->FirstNode().Get(), &choice);

    SentenceNode& lone = AddSentence(*graph, "Alone");
    // Having no parent is not enough: a sentence that leads nowhere is passed over. Once it has a
    // child it becomes the start, although it is the last in the list.
    EXPECT_EQ(graph->FirstNode().Get(), &choice);
    lone.ChildNode = &choice;
    EXPECT_EQ(graph->FirstNode().Get(), &lone);
}

TEST_F(DialogTest, FunctionRunsOnceAndABoundNameKeepsItsFirstFunction) {
    DialogExternalFunctionsHandler functions;
    std::string log;
    functions.BindExternalFunction("Go", [&] { log += "first "; });
    functions.BindExternalFunction("Go", [&] { log += "second "; });
    // The first call uses up the binding, so the second finds no function and leaves a warning.
    // The second binding above was refused, not kept in reserve, or "second " would appear in the
    // log.
    functions.CallExternalFunction("Go");
    functions.CallExternalFunction("Go");
    EXPECT_EQ(log, "first ");
    EXPECT_EQ(CountLogged(LogLevel::Warning, "This function (Go) is already binded"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "There is no function with name 'Go'"), 1);
}

TEST_F(DialogTest, TestSceneStarterPlaysItsGraphWithTestBound) {
    WriteContent("dialogs/Trial.yaml", R"({say: "Does it work?", call: [Test]})");
    // Play is not used, so the only function bound under the name Test is the starter's own, and
    // its line in the log proves the call.
    Spawn("{components: {TestDialogStarter: {dialogBehaviour: /HUD/Conversation, dialogGraph: dialogs/Trial.yaml}}}");
    RunSeconds(0.5);
    EXPECT_TRUE(IsShowing("Does it work?"));
    PassSentence();
    RunSeconds(0.5);
    EXPECT_EQ(CountLogged(LogLevel::Info, "External function works!"), 1);
}

TEST_F(DialogTest, AnswerButtonsTakeThePicturesInTurnAndTheirDigits) {
    SceneObject& object = Spawn(R"(
        components:
          AnswerPanel:
            answerButtonPrefab: templates/dialog/answer.yaml
            parentTransform: .
            spriteButton: [icons/missions/main.png, icons/missions/side.png, icons/missions/talk.png]
    )");
    AnswerPanel& panel = *object.GetComponent<AnswerPanel>();
    panel.SetUpButtons(5);
    ASSERT_EQ(panel.ButtonCount(), 5);
    // Five buttons share three pictures, so index 4 takes picture 4 % 3 = 1, the side one. Digits
    // count from 1, which gives the same button the label "5".
    EXPECT_EQ(panel.GetButtonByIndex(4)->GetComponent<Image>()->GetSprite()->Path(), "icons/missions/side.png");
    EXPECT_EQ(
        panel.GetButtonByIndex(4)->GetTransform().FindDescendant("Key")->GetObject().GetComponent<Text>()->GetText(),
        "5");
    // An index past the last button gives an empty reference.
    EXPECT_FALSE(panel.GetButtonByIndex(5));

    panel.SetUpButtons(2);
    // A frame must pass before the count, so that buttons taken off the panel are gone. Inactive
    // ones are counted too, since a leftover that was merely hidden would otherwise go unnoticed.
    RunFrames();
    EXPECT_EQ(object.GetComponentsInChildren<Button>(Include::Inactive).size(), 2u);
}

TEST_F(DialogTest, ContentFormMakesLinkedNodesAndNamesItsMistakes) {
    const std::shared_ptr<DialogNodeGraph> welcome = Assets::Load<DialogNodeGraph>("dialogs/HarbourmasterWelcome.yaml");
    // A cast of a reference throws when the node is of another kind, so the test stops here
    // instead of reading a wrong node.
    const auto& first = dynamic_cast<const SentenceNode&>(*welcome->FirstNode());
    EXPECT_EQ(first.GetSentenceCharacterName(), "Marlo");
    const auto& second = dynamic_cast<const SentenceNode&>(*first.ChildNode);
    const auto& choice = dynamic_cast<const AnswerNode&>(*second.ChildNode);
    ASSERT_EQ(choice.ChildSentenceNodes.size(), 3u);
    EXPECT_EQ(choice.ParentSentenceNode.Get(), &second);
    const SentenceNode& agreed = *choice.ChildSentenceNodes[0];
    EXPECT_EQ(agreed.GetExternalFunctionName(), std::vector<std::string>{"EndTalkAgree"});
    // Branches may meet again: the second answer's sentence leads to the very node that the first
    // answer opens, so walking the graph as a tree would visit that node twice.
    EXPECT_EQ(choice.ChildSentenceNodes[1]->ChildNode.Get(), &agreed);
    // The language changes after the graph is loaded, which shows that a phrase is looked up when
    // its text is asked for and not fixed on loading.
    Localization::SetCurrentLanguage("Español");
    EXPECT_EQ(choice.Answers[2].Text(), "Quizá más tarde.");

    // Each pair holds faulty content and a part of the message it must cause. A passage may go on
    // or call functions, not both; a label must exist and be unique; a passage and an answer both
    // need something to say.
    const std::pair<const char*, const char*> faults[] = {
        {"{say: Hi, goto: nowhere}", "no passage has the label 'nowhere'"},
        {"{say: Hi, answers: [{answer: A, say: B, label: x}, {answer: C, say: D, label: x}]}", "used twice"},
        {"{say: Hi, goto: x, call: [EndTalkAgree]}", "only one of"},
        {"{say: []}", "needs a sentence"},
        {"{say: Hi, answers: [{answer: A}]}", "say"},
    };
    for (const auto& [text, fault] : faults) {
        WriteContent("dialogs/Faulty.yaml", text);
        try {
            Assets::Load<DialogNodeGraph>("dialogs/Faulty.yaml");
            ADD_FAILURE() << text;
        } catch (const Error& error) {
            // The message has to name the file as well as the fault, so that the mistake can be
            // found among many dialogues.
            EXPECT_THAT(error.what(), testing::AllOf(testing::HasSubstr(fault), testing::HasSubstr("Faulty.yaml")));
        }
        // All cases share one path, so nothing loaded for one may linger when the next is written.
        Assets::UnloadUnused();
    }
}

TEST_F(DialogTest, ShippedDialoguesEndWithAVerdictAndCallOnlyTheGamesFunctions) {
    for (const std::string& path : Assets::List("dialogs")) {
        SCOPED_TRACE(path);
        const auto graph = Assets::Load<DialogNodeGraph>(path);
        ASSERT_FALSE(graph->NodesList.empty());
        for (const auto& node : graph->NodesList) {
            const auto* sentence = dynamic_cast<const SentenceNode*>(node.get());
            if (!sentence) continue;
            const std::vector<std::string>& functions = sentence->GetExternalFunctionName();
            for (const std::string& name : functions) EXPECT_TRUE(Game::ConversationManager::IsFunction(name)) << name;
            // Only a sentence without a child ends the dialogue, so only there is a verdict due.
            // The sum must be 1: naming neither verdict gives 0, and naming both gives 2.
            if (sentence->ChildNode) continue;
            EXPECT_EQ(std::ranges::count(functions, "EndTalkAgree") + std::ranges::count(functions, "EndTalkDisagree"),
                      1)
                << sentence->GetSentenceText();
        }
    }
}

// Every node of every shipped dialogue, opened as the panel shows it, in every language and at the shapes of screen
// that phones and tablets have: no text spills out of its box, none is cut off by the screen or a mask, and the
// answers neither overlap each other, the card or the person spoken to, nor fall below a finger's size.
TEST_F(DialogTest, EveryShippedNodeFitsItsBoxAtEveryShapeOfScreenInEveryLanguage) {
    struct Shape {
        const char* name;
        Vec2i size;
    };
    constexpr Shape kShapes[] = {
        {"16:9", {1280, 720}}, {"4:3", {1024, 768}}, {"19.5:9", {2340, 1080}}, {"21:9", {2520, 1080}}};
    constexpr float kSmallestTarget = 96;
    // Absorbs rounding in the layout, so that edges meant to meet don't count as spilling or
    // overlapping.
    constexpr float kSlack = 0.5f;
    // The middle of the screen's width, where the person spoken to and a name as long as "La vieja Ida" stand.
    constexpr float kSpeakerShare = 0.2f;
    const auto visibleRects = [] {
        std::map<std::string, Rect> rects;
        for (const VisibleElement& element : InspectCanvas()) rects.emplace(element.path, element.rect);
        return rects;
    };
    // Returns how many answers stand on the panel.
    const auto checkStage = [&](const std::string& where) -> size_t {
        const SceneObject& stage = At("/HUD/Conversation/Stage");
        const std::map<std::string, Rect> visible = visibleRects();
        for (const Ref<Text>& label : stage.GetComponentsInChildren<Text>()) {
            if (!label->IsRunning() || label->GetText().empty()) continue;
            SCOPED_TRACE(fmt::format("{} {}: {}", where, label->Label(), label->GetText()));
            const RectTransform& area = RectTransform::Of(*label);
            // Positive where the text is larger than its box. A text of 410 by 40 in a box of 400
            // by 50 spills by 10 and -10, and the larger of the two fails the check.
            const Vec2 spill = label->TextSize() - area.Size();
            EXPECT_LE(std::max(spill.x, spill.y), kSlack) << "overflows its box";
            const Rect rect = area.ScreenRect();
            // The canvas reports what is left of an element after clipping. A label that is cut
            // has a smaller rectangle there than its own, and one hidden altogether has no entry.
            const auto shown = visible.find(label->GetObject().Path());
            EXPECT_TRUE(shown != visible.end() && testing::Value(shown->second.size, IsNear(rect.size, kSlack)))
                << "cut off";
        }
        // The person spoken to stands in the middle of the picture with their name over their head, and the card
        // names them too: the answers leave both clear.
        const Vec2 screen(Screen::Size());
        std::vector<Rect> answers;
        // A strip of full height around the middle: on a screen 1280 wide it starts at 1280 * 0.4
        // = 512 and is 256 wide, so it ends at 768.
        std::vector<Rect> keptClear{{{screen.x * (0.5f - kSpeakerShare / 2), 0}, {screen.x * kSpeakerShare, screen.y}}};
        for (const char* part : {"Sentence", "Sentence/Name"}) {
            const SceneObject& card = At(fmt::format("/HUD/Conversation/Stage/{}", part));
            if (card.IsActive()) keptClear.push_back(RectTransform::Of(card.GetTransform()).ScreenRect());
        }
        for (const Ref<Button>& button : At("/HUD/Conversation/Stage/Answers").GetComponentsInChildren<Button>()) {
            if (!button->IsRunning()) continue;
            const Vec2 extent = RectTransform::Of(*button).Size();
            // The shorter side decides, so a wide but flat button does not pass on its width.
            EXPECT_GE(std::min(extent.x, extent.y), kSmallestTarget - kSlack) << where << " " << button->Label();
            const Rect rect = RectTransform::Of(*button).ScreenRect();
            for (const Rect& other : answers) {
                const Vec2 overlap = rect.Intersection(other).size;
                // Rectangles overlap only if they share both width and height. Two buttons that
                // touch along an edge share a long side but no depth, and the smaller side lets
                // them pass.
                EXPECT_LE(std::min(overlap.x, overlap.y), kSlack) << where << " " << button->Label() << " overlaps";
            }
            for (const Rect& clear : keptClear) {
                const Vec2 overlap = rect.Intersection(clear).size;
                EXPECT_LE(std::min(overlap.x, overlap.y), kSlack)
                    << where << " " << button->Label() << " covers the speaker";
            }
            // Added after the comparisons, so a button never meets itself and each pair is checked
            // once.
            answers.push_back(rect);
        }
        return answers.size();
    };

    int opened = 0;
    for (const std::string& language : Localization::Languages()) {
        // Set before the dialogue starts, so that the panel writes its texts in this language.
        Localization::SetCurrentLanguage(language);
        for (const std::string& path : Assets::List("dialogs")) {
            const auto graph = Assets::Load<DialogNodeGraph>(path);
            runner->StartDialog(graph);
            RunSeconds(0.5);
            for (size_t index = 0; index < graph->NodesList.size(); ++index) {
                Node& node = *graph->NodesList[index];
                // Jumps straight to the node instead of playing up to it, so every branch is
                // opened without choosing answers.
                runner->SetCurrentNodeAndHandleDialogGraph(node);
                RunFrames(2);
                const auto* sentence = dynamic_cast<const SentenceNode*>(&node);
                const auto* choice = dynamic_cast<const AnswerNode*>(&node);
                if (sentence) Press(Key::Space);  // The rest of it, at once.
                for (const Shape& shape : kShapes) {
                    Screen::Resize(shape.size);
                    // The node stays open while the screen changes shape, so the layout needs
                    // these frames to settle before it is measured.
                    RunFrames(2);
                    const std::string where = fmt::format("{} node {} in {} at {}", path, index, language, shape.name);
                    const size_t answers = checkStage(where);
                    // What was opened is what shows.
                    if (sentence) {
                        EXPECT_EQ(SentenceText(), sentence->GetSentenceText()) << where;
                    }
                    if (choice) {
                        EXPECT_EQ(answers, choice->Answers.size()) << where;
                    }
                }
                ++opened;
            }
            // A graph without nodes closes at once and takes the current dialogue down, which
            // leaves the stage clear for the next path.
            runner->StartDialog(std::make_shared<DialogNodeGraph>());
            RunFrames(2);
        }
    }
    // With no languages or dialogues listed, the loops would check nothing and the test would
    // still pass.
    EXPECT_GT(opened, 0);
}

}  // namespace
