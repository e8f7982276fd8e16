/*
 * Writes small YAML files as content and checks what becomes of them: fields, nested templates,
 * wired events, assets, translations and settings. The object tests go through Gadget, whose
 * Describe ties the names used in the YAML to its members. SetUp registers Gadget and Pause before
 * a text names them and writes fish.yaml, which the species fields refer to. Tests then spawn or
 * load the text and reach the results by scene path through GadgetAt.
 */
#include "host/content/Config.h"
#include "host/content/Localization.h"
#include "host/storage/Preferences.h"
#include "support/HostTest.h"

using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The gap before 5 matters: a reader that took a name's position for its value would give 1 for
// Stormy and be caught.
enum class Mood { Calm, Stormy = 5 };

struct Species : Asset {
    void Describe(Fields& field) override {
        field("weight", weight);
        // Comes after the weight has been read, so that it judges the value from the file and not
        // the default.
        field.Check(weight > 0, "weight", "must be positive");
        field("prey", prey);
    }

    float weight = 1;
    std::shared_ptr<Species> prey;
};

struct Step : Object {};

// Fills a list of Step pointers, which shows that an entry may name a derived type. A bare "Pause"
// keeps the default of 1 second.
struct Pause : Step {
    void Describe(Fields& field) override { field("seconds", seconds); }
    float seconds = 1;
};

struct Gadget : Component {
    void Describe(Fields& field) override {
        field("count", count);
        field("label", label);
        field("mood", mood);
        field("sky", sky);
        field("mask", mask);
        field("peer", peer);
        field("species", species);
        field("later", later);
        field("steps", steps);
        field("onCount", onCount);
        // This name is what "call" entries look up; without it SetCount could not be wired from
        // YAML.
        field.Action("SetCount", this, &Gadget::SetCount);
    }

    void SetCount(int value) { count = value; }

    int count = 0;
    std::string label;
    Mood mood = Mood::Calm;
    Gradient sky;
    LayerMask mask;
    // Does not keep the other gadget alive, and reads as empty once that is gone.
    Ref<Gadget> peer;
    std::vector<std::shared_ptr<Species>> species;
    // Unlike the pointers in species, this is only a reference, which Load turns into the asset. A
    // path without a file is nevertheless reported while the field is read.
    AssetRef<Species> later;
    std::vector<std::unique_ptr<Step>> steps;
    Event<int> onCount;
};

class ContentTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        Types::Register<Gadget, Pause>();
        // The two entries refer to each other, so one of them must be reachable before it is
        // complete. The quotes are needed because a bare # after a space starts a YAML comment.
        WriteContent("fish.yaml", "Pike: {weight: 4, prey: '#Perch'}\nPerch: {weight: 2, prey: '#Pike'}");
    }

    static Gadget& GadgetAt(std::string_view path) { return *Scene::FindByPath(path)->GetComponent<Gadget>(); }
};

TEST_F(ContentTest, ReadsEveryKindOfField) {
    const SceneObject& object = Spawn(R"(
        components:
          Gadget:
            label: 007
            mood: Stormy
            sky: {0: "#000000", 0.5: [1, 0.5, 0], 1: "#FFFFFF00"}
            mask: {except: [Water]}
            species: fish.yaml#*
            later: fish.yaml#Pike
            steps: [Pause, Pause: {seconds: 3}])");
    const Ref<Gadget> gadget = object.GetComponent<Gadget>();
    EXPECT_EQ(gadget->label, "007");
    EXPECT_EQ(gadget->mood, Mood::Stormy);
    // Halfway between black at 0 and (1, 0.5, 0) at 0.5; both of those colours are opaque, so
    // alpha stays 1.
    EXPECT_EQ(gadget->sky.Evaluate(0.25f), (Color{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(gadget->mask, LayerMask::All().Without(Layer::Named("Water")));
    ASSERT_EQ(gadget->species.size(), 2u);
    // The * takes the entries in the order of the file, Pike and then Perch. Perch's prey is the
    // very Pike that later loads, not a second copy.
    EXPECT_EQ(gadget->species[0]->prey->Name(), "Perch");
    EXPECT_EQ(gadget->species[1]->prey, gadget->later.Load());
    EXPECT_EQ(dynamic_cast<Pause&>(*gadget->steps.at(1)).seconds, 3);
}

TEST_F(ContentTest, TemplatesNestAndAreOverriddenFieldByField) {
    WriteContent("lamp.yaml", R"(
        components: {Gadget: {count: 1, label: lamp}}
        children:
          - name: Shade
            children: [{name: Bulb, components: {Gadget: {count: 2, peer: "~", species: [{weight: 9}]}}}])");
    WriteContent("room.yaml", R"(
        children:
          - {name: Left, template: lamp.yaml, components: {Gadget: {count: 10}}}
          - {name: Right, template: lamp.yaml, position: [5, 0, 0], children: [{name: Cord}]})");
    // The ** in the override matches at any depth, so it finds the Bulb below Shade.
    Spawn(R"(
        name: House
        template: room.yaml
        overrides:
          Right/**/Bulb: {active: false, components: {Gadget: {peer: ~/Left}}})");

    EXPECT_EQ(GadgetAt("/House/Left").count, 10);
    EXPECT_EQ(GadgetAt("/House/Left").label, "lamp");
    EXPECT_EQ(GadgetAt("/House/Right").count, 1);
    const Gadget& leftBulb = GadgetAt("/House/Left/Shade/Bulb");
    const Gadget& rightBulb = GadgetAt("/House/Right/Shade/Bulb");
    // A "~" means the root of the file that it is written in. In lamp.yaml that is the lamp
    // itself, here Left; in the override it is House, so ~/Left leads the right bulb to the other
    // lamp.
    EXPECT_EQ(leftBulb.peer, &GadgetAt("/House/Left"));
    EXPECT_EQ(rightBulb.peer, &GadgetAt("/House/Left"));
    // This compares pointers: both lamps share the one species written inline in lamp.yaml.
    EXPECT_EQ(leftBulb.species, rightBulb.species);
    EXPECT_FALSE(rightBulb.IsRunning());
    // Cord joins the children that came from lamp.yaml, as Shade is still there, and inherits the
    // position given to Right.
    EXPECT_EQ(Scene::FindByPath("/House/Right/Cord")->GetTransform().Position().x, 5);
}

TEST_F(ContentTest, WiredEventsCallActionsByName) {
    Spawn(R"(
        name: Panel
        components:
          Gadget:
            onCount:
              - {target: Mirror, call: SetCount}
              - {call: SetCount, with: -1}
              - {target: Mirror, call: SetActive, with: false}
        children: [{name: Mirror, components: {Gadget: }}])");
    // The listeners run in the order written. Mirror receives the raised 7, then Panel, the
    // default target, receives the fixed -1 in its place, and Mirror is switched off last.
    GadgetAt("/Panel").onCount.Raise(7);
    EXPECT_EQ(GadgetAt("/Panel").count, -1);
    EXPECT_EQ(GadgetAt("/Panel/Mirror").count, 7);
    EXPECT_FALSE(GadgetAt("/Panel/Mirror").IsRunning());
}

TEST_F(ContentTest, ErrorsNameTheirFileAndLineAndLeaveNothingBehind) {
    WriteContent("faulty.yaml", "Eel:\n  weight: 0");
    const std::pair<std::string, std::string> cases[] = {
        {"components: {Gizmo: }", "case.yaml:2: unknown type 'Gizmo'"},
        {"components: {Pause: }", "case.yaml:2: Pause is not a Component"},
        {"components:\n  Gadget:\n    cuont: 1", "case.yaml:4: Gadget has no field 'cuont'"},
        {"components: {Gadget: {count: 1.5}}", "case.yaml:2: expected a whole number for 'count', found '1.5'"},
        {"components: {Gadget: {mood: Sunny}}", "case.yaml:2: expected one of Calm, Stormy"},
        {"components: {Gadget: {peer: Nobody}}", "case.yaml:2: 'Nobody' leads nowhere"},
        {"components: {Gadget: {peer: A}}\nchildren: [{name: A}]", "case.yaml:2: 'A' has no Gadget"},
        {"components: {Gadget: {onCount: [{call: Explode}]}}", "case.yaml:2: '.' has no action 'Explode'"},
        {"components: {Gadget: {species: [fish.yaml#Cod]}}", "case.yaml:2: fish.yaml has no entry 'Cod'"},
        {"components: {Gadget: {later: crabs.yaml}}", "case.yaml:2: there is no asset 'crabs.yaml'"},
        {"components: {Gadget: {species: [faulty.yaml#Eel]}}", "faulty.yaml:2: 'weight' must be positive"},
        {"children: [{template: case.yaml}]", "case.yaml:2: case.yaml contains itself"},
        {"overrides: {Ghost: {active: false}}", "case.yaml:2: there is no 'Ghost'"},
        {"layer: Lava", "case.yaml:2: unknown layer 'Lava'"},
        {"colour: red", "case.yaml:2: an object has no 'colour'"},
        {"name: Again", "case.yaml:2: 'name' is given twice"},
        {"position: [1, 2]]", "case.yaml:2: "},
    };
    for (const auto& [text, message] : cases) {
        WriteContent("case.yaml", "name: Case\n" + text);
        EXPECT_THAT([] { Assets::Load<Template>("case.yaml")->Instantiate(); },
                    ThrowsMessage<ContentError>(HasSubstr(message)));
        // Every case reuses case.yaml, so the previous text must be dropped before the next is
        // loaded. The frame in between lets half-built objects go before they are counted.
        Assets::UnloadUnused();
        RunFrames();
        EXPECT_EQ(Scene::ObjectCount(), 0u) << text;
    }
}

TEST_F(ContentTest, PrototypeCanBeReadButIsNotInTheScene) {
    // Nothing is called /Elsewhere, and an instance would fail on that. The prototype loads all
    // the same, so its references are not followed.
    WriteContent("tile.yaml", "{rotation: [0, 90, 0], components: {Gadget: {count: 4, peer: /Elsewhere}}}");
    const SceneObject& prototype = Assets::Load<Template>("tile.yaml")->Prototype();
    EXPECT_EQ(prototype.GetComponent<Gadget>()->count, 4);
    EXPECT_THAT(prototype.GetTransform().Forward(), IsNear(kRight));
    EXPECT_FALSE(Scene::Find<Gadget>(Include::Inactive));
}

TEST_F(ContentTest, AssetLoadsInTheNextFrameAndStaysUntilItsLastHolderReleasesIt) {
    WriteContent("eel.yaml", "weight: 3");
    const CancelSource owner;
    auto load = StartTask(owner, AssetRef<Species>{"eel.yaml"}.LoadAsync());
    EXPECT_FALSE(load.HasResult());
    RunFrames();
    // The exchange empties the future, so that first and second are the only holders left and the
    // counting below comes out right.
    auto first = std::exchange(load, {}).GetResult();
    auto second = Assets::Load<Species>("eel.yaml");
    const std::weak_ptr<Species> watch = first;

    Assets::Release(std::move(first));
    // The object is still the same one because second holds it; the pointer this call returns is
    // gone by the end of the line.
    EXPECT_EQ(Assets::Load<Species>("eel.yaml"), second);
    Assets::Release(std::move(second));
    EXPECT_TRUE(watch.expired());
}

TEST_F(ContentTest, TranslatesIntoTheLanguageThatWasLastChosen) {
    // Each column belongs to a language: the second to Español, the third to Tiếng Việt.
    WriteContent("locale/test.yaml", "test_fish: [Fish, Pez, Cá]");
    Preferences::SetText("language", "Español");
    EXPECT_EQ(Localization::Translate("test_fish"), "Pez");

    const CancelSource owner;
    std::vector<std::string> shown;
    Localization::LanguageChanged().Add(owner, [&] { shown.push_back(Localization::Translate("test_fish")); });
    // Only the first call is a change. Choosing the current language again raises nothing, and an
    // unknown one is ignored, so the preference keeps its value.
    for (const char* language : {"Tiếng Việt", "Tiếng Việt", "Klingon"}) Localization::SetCurrentLanguage(language);
    EXPECT_THAT(shown, ElementsAre("Cá"));
    EXPECT_EQ(Preferences::GetText("language"), "Tiếng Việt");
    EXPECT_EQ(Localization::Translate("test_unknown"), "test_unknown");
}

TEST_F(ContentTest, ConfigFileIsLaidOverTheShippedSettings) {
    WriteContent("settings.yaml", "{address: '', token: shipped, free: false}");
    const auto layOver = [this](const std::string& text) {
        WriteContent("mine.yaml", text);
        Config::LayOver(*Assets::Locate("mine.yaml"));
    };
    layOver("address: http://example.invalid");
    EXPECT_EQ(Config::Get("address"), "http://example.invalid");
    EXPECT_EQ(Config::Get("token"), "shipped");
    EXPECT_THAT([&] { layOver("\nadress: x"); }, ThrowsMessage<Error>(HasSubstr("mine.yaml:2: there is no setting")));
    // The shipped value of free is a boolean, and its replacement has to be one too.
    EXPECT_THAT([&] { layOver("free: maybe"); },
                ThrowsMessage<Error>(HasSubstr("mine.yaml:1: expected true or false")));
}

}  // namespace
