/*
 * Parses a score line by line into sections of staves and bars, then plays the form to turn them
 * into timed notes. Bars keep their raw words, so chord and note names are not checked until
 * PlayStaff() needs them. Order matters in the score: `time` goes before the staves, whose bars
 * are measured against it, and a voice before its own staff. `_line` follows the work through both
 * stages, so that Read() can name the place of a mistake.
 */
#include "assetgen/sound/ScoreReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "assetgen/sound/Chord.h"

namespace assetgen {
namespace {

const std::string kChords = "chords";

// With the accent and the random touch, a plain hit comes out between 86 and 98 and a soft one
// between 60 and 72.
constexpr int kVelocity = 86;
constexpr int kSoftVelocity = 60;
constexpr int kBeatAccent = 6;
constexpr int kVelocitySpread = 7;
constexpr double kStrumSeconds = 0.007;
constexpr double kBreathSeconds = 0.025;  // The gap before the next note.

template <class... Args>
void Require(bool condition, fmt::format_string<Args...> message, Args&&... args) {
    // The message arguments are evaluated even when the condition holds, so they must be valid
    // either way.
    if (!condition) throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // A comment starts at a "#" that stands alone, so "F#" remains a word. Blank and comment lines
    // give no words.
    for (std::string word; stream >> word && word != "#";) words.push_back(word);
    return words;
}

float NumberAt(std::span<const std::string> words, std::size_t index) {
    Require(index < words.size(), "a number is missing");
    std::istringstream stream(words[index]);
    float number = 0;
    // Reaching the end of the word rules out trailing characters: "120bpm" is refused.
    Require(stream >> number && stream.eof(), "'{}' is no number", words[index]);
    return number;
}

std::vector<int> KeysOf(const std::string& word, const Voice& voice, const Chord& chord) {
    // A rest strikes nothing, but PlayStaff() still treats it as a new strike, which stops the
    // notes before it from being held on.
    if (word == ".") return {};
    const bool isHit = word == "x" || word == "o";
    if (voice.instrument.drumKey) {
        Require(isHit, "a drum cannot play '{}'", word);
        return {*voice.instrument.drumKey};
    }
    if (isHit) return chord.Voicing(voice.lowestKey);
    if (std::isdigit(word.front())) return {chord.Tone(std::stoi(word), voice.lowestKey)};
    return {KeyOf(word)};
}

}  // namespace

Score ScoreReader::Read(const std::filesystem::path& file) {
    ScoreReader reader;
    try {
        std::ifstream stream(file);
        // The line is still 0 here, which is what the error shows for a file that does not open.
        Require(stream.is_open(), "cannot open the file");
        for (std::string line; std::getline(stream, line);) {
            ++reader._line;
            const std::vector<std::string> words = SplitWords(line);
            // The span points into `words`, which dies with this iteration, so whatever the reader
            // keeps has to be copied.
            if (!words.empty()) reader.ReadLine(words.front(), Words(words).subspan(1));
        }
        reader.PlayForm();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), reader._line, error.what()));
    }
    // A member of a local variable is not moved on return by itself.
    return std::move(reader._score);
}

void ScoreReader::ReadLine(const std::string& keyword, Words words) {
    Require(!words.empty(), "nothing follows '{}'", keyword);
    if (keyword == "time") {
        // "time 120 4 2" means 120 beats a minute, 4 beats a bar and 2 steps a beat: 8 steps a bar
        // of 0.25 seconds each. The steps per beat come first because the other two need them.
        _stepsPerBeat = NumberAt(words, 2);
        _stepsPerBar = NumberAt(words, 1) * _stepsPerBeat;
        _stepSeconds = 60.0 / NumberAt(words, 0) / _stepsPerBeat;
    } else if (keyword == "swing") {
        _swing = NumberAt(words, 0);
    } else if (keyword == "reverb") {
        _score.reverb = NumberAt(words, 0);
    } else if (keyword == "wind") {
        _score.windLevel = NumberAt(words, 0);
    } else if (keyword == "form") {
        _form = {{words.begin(), words.end()}, _line};
    } else if (keyword == "voice") {
        AddVoice(words);
    } else if (keyword == "section") {
        BeginSection(words);
    } else {
        // Whatever is no keyword counts as the name of a staff, so a voice named like a keyword
        // could not be given one.
        ReadStaff(keyword, words);
    }
}

void ScoreReader::AddVoice(Words words) {
    // ReadLine() has made sure of words[0]. NumberAt() throws if the level or pan is missing, so
    // words[1] exists by the time it is read below.
    Voice voice{.name = words[0], .level = NumberAt(words, 2), .pan = NumberAt(words, 3)};
    voice.instrument = Instrument::Named(words[1]);
    if (words.size() > 4) voice.lowestKey = KeyOf(words[4]);
    _score.voices.push_back(std::move(voice));
}

void ScoreReader::BeginSection(Words words) {
    _sectionName = words[0];
    Require(!_sections.contains(_sectionName), "there is a section '{}' already", _sectionName);
    // A plain section enters the map with its first staff, not here.
    if (words.size() == 1) return;
    Require(words.size() == 3 && words[1] == "from" && _sections.contains(words[2]),
            "expected 'from' and an earlier section");
    // A copy, so changes to the new section leave the earlier one alone.
    _sections[_sectionName] = _sections.at(words[2]);
}

void ScoreReader::ReadStaff(const std::string& name, Words words) {
    Require(name == kChords || std::ranges::count(_score.voices, name, &Voice::name), "there is no voice '{}'", name);
    Section& section = _sections[_sectionName];
    if (words[0] == "off") {
        section.erase(name);
    } else if (words[0] == "as") {
        Require(section.contains(words.back()), "'{}' does not play here", words.back());
        section[name] = section.at(words.back());
    } else {
        // A leading "|" continues the staff from the line before. Otherwise the line replaces the
        // staff, which may have come from an earlier section.
        if (words[0] != "|") section[name].clear();
        AppendBars(section[name], words[0] == "|" ? words.subspan(1) : words, name == kChords);
    }
}

void ScoreReader::AppendBars(Staff& staff, Words words, bool areChords) const {
    for (auto first = words.begin();;) {
        const auto last = std::find(first, words.end(), "|");
        const int count = last - first;
        // With 8 steps a bar, 1, 2, 4 or 8 chords fit but 3 do not, while a voice needs exactly 8
        // words. Testing the count first avoids a division by zero, and also refuses the empty bar
        // after a trailing "|".
        const bool fits = count > 0 && (areChords ? _stepsPerBar % count == 0 : count == _stepsPerBar);
        Require(fits, "bar {} has {} {}, but a bar is {} steps long", staff.size() + 1, count,
                areChords ? "chords" : "steps", _stepsPerBar);
        staff.push_back({{first, last}, _line});
        if (last == words.end()) return;
        first = last + 1;
    }
}

void ScoreReader::PlayForm() {
    Require(!_form.words.empty(), "the score has no form");
    int step = 0;
    for (const std::string& name : _form.words) {
        _line = _form.line;
        // An unknown name creates an empty section, which the next check turns down.
        const Section& section = _sections[name];
        Require(section.contains(kChords), "there is no section '{}' with chords", name);
        const Staff& chords = section.at(kChords);
        for (Voice& voice : _score.voices) {
            if (section.contains(voice.name)) PlayStaff(voice, section.at(voice.name), chords, step);
        }
        // The chords set the length of a section, and `step` runs on through the whole piece:
        // after 4 bars of 8 steps the next section starts at step 32.
        step += chords.size() * _stepsPerBar;
    }
    _score.seconds = TimeOf(step);
    _line = _form.line;
    for (const Voice& voice : _score.voices) Require(!voice.notes.empty(), "'{}' never plays", voice.name);
}

void ScoreReader::PlayStaff(Voice& voice, const Staff& staff, const Staff& chords, int firstStep) {
    _line = staff.back().line;
    // A shorter staff repeats: 2 bars play four times under 8 bars of chords, but 3 bars would
    // break off in the middle.
    Require(chords.size() % staff.size() == 0, "{} bars do not fill a section of {}", staff.size(), chords.size());
    // The index of the first note from the latest strike. Starting past the existing notes keeps a
    // "-" at the start of a section from prolonging the section before. An index survives when the
    // vector grows, unlike an iterator.
    std::size_t firstHeld = voice.notes.size();
    int step = firstStep;
    for (std::size_t barIndex = 0; barIndex < chords.size(); ++barIndex) {
        const Bar& harmony = chords[barIndex];
        const Bar& bar = staff[barIndex % staff.size()];
        for (int i = 0; i < _stepsPerBar; ++i, ++step) {
            _line = harmony.line;
            // Spreads the chords evenly over the bar: with 8 steps and 2 chords, steps 0 to 3 take
            // the first and 4 to 7 the second. `_line` points to the chords just for this, as the
            // name may be wrong.
            const Chord chord(harmony.words[i * harmony.words.size() / _stepsPerBar]);
            _line = bar.line;
            if (bar.words[i] != "-") {
                firstHeld = voice.notes.size();
                Strike(voice, KeysOf(bar.words[i], voice, chord), step, bar.words[i] == "o");
            }
            // Strike() leaves the end unset. Each step moves it on, so "x - -" lasts three steps
            // less the breath.
            for (Note& held : std::span(voice.notes).subspan(firstHeld)) held.end = TimeOf(step + 1) - kBreathSeconds;
        }
    }
}

void ScoreReader::Strike(Voice& voice, const std::vector<int>& keys, int step, bool isSoft) {
    const int accent = step % _stepsPerBeat == 0 ? kBeatAccent : 0;
    // Drawn once per strike, so the notes of a chord are equally loud. The generator has its
    // default seed, so a score gives the same velocities on each run.
    const int velocity = (isSoft ? kSoftVelocity : kVelocity) + accent + _touch() % kVelocitySpread;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        voice.notes.push_back({.start = TimeOf(step) + i * kStrumSeconds, .key = keys[i], .velocity = velocity});
    }
}

double ScoreReader::TimeOf(int step) const {
    // Odd steps come late by a share of a step: with a swing of 0.2 and steps of 0.25 seconds,
    // step 1 falls at 0.3 instead of 0.25, and step 2 stays at 0.5.
    return (step + (step % 2) * _swing) * _stepSeconds;
}

}  // namespace assetgen
