#pragma once

#include <filesystem>
#include <map>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "assetgen/sound/Score.h"

namespace assetgen {

// Turns a score file into timed notes. scores/README.md describes the notation.
class ScoreReader {
public:
    // Throws an error that names the file and line of the first mistake.
    static Score Read(const std::filesystem::path& file);

private:
    using Words = std::span<const std::string>;

    struct Bar {
        std::vector<std::string> words;
        int line = 0;
    };
    using Staff = std::vector<Bar>;
    using Section = std::map<std::string, Staff>;  // By voice, and the chords.

    void ReadLine(const std::string& keyword, Words words);
    void AddVoice(Words words);
    void BeginSection(Words words);
    void ReadStaff(const std::string& name, Words words);
    void AppendBars(Staff& staff, Words words, bool areChords) const;

    void PlayForm();
    void PlayStaff(Voice& voice, const Staff& staff, const Staff& chords, int firstStep);
    void Strike(Voice& voice, const std::vector<int>& keys, int step, bool isSoft);
    double TimeOf(int step) const;

    Score _score;
    int _line = 0;

    double _stepSeconds = 0;
    int _stepsPerBeat = 0;
    int _stepsPerBar = 0;
    double _swing = 0;

    std::map<std::string, Section> _sections;
    std::string _sectionName;
    Bar _form;
    std::minstd_rand _touch;  // No player strikes two notes equally hard.
};

}  // namespace assetgen
