// Writes the music and the sound effects. Their loudness is balanced here, so the game can play all at full volume.

#include "assetgen/kit/Generator.h"
#include "assetgen/sound/Band.h"
#include "assetgen/sound/Effects.h"
#include "assetgen/sound/Foley.h"
#include "assetgen/sound/ScoreReader.h"

namespace assetgen {
namespace {

namespace fs = std::filesystem;

constexpr float kMusicLoudness = -23;
constexpr float kFanfareLoudness = -17;

// The folded tail adds to the start, so the loop is closed before its loudness is set. Too high a
// peak after that makes Save() throw.
void WriteTrack(const fs::path& scoreFile, const fs::path& file) {
    const Score score = ScoreReader::Read(scoreFile);
    Recording recording = Band().Perform(score, 2);
    recording.CloseLoop(score.seconds);
    recording.SetLoudness(kMusicLoudness);
    recording.Save(file);
}

void WriteFanfare(const fs::path& scoreFile, const fs::path& file) {
    // A fanfare does not loop, so its tail is trimmed instead of folded over the start.
    Recording recording = Band().Perform(ScoreReader::Read(scoreFile), 1);
    recording.TrimTail();
    recording.SetLoudness(kFanfareLoudness);
    recording.Save(file);
}

void WriteEffect(const Effect& effect, const fs::path& file) {
    Foley foley;
    effect.build(foley);
    Recording recording({foley.Sound()});
    // Loop length decides the ending: 0 marks a sound that plays once. An effect has a single
    // channel, which Save() encodes at the mono quality.
    if (effect.loopSeconds > 0) {
        recording.CloseLoop(effect.loopSeconds);
    } else {
        recording.TrimTail();
    }
    recording.SetLoudness(effect.loudness);
    recording.Save(file);
}

fs::path OggFile(const fs::path& folder, const fs::path& name) {
    // Replaces an existing extension, so "theme.score" becomes "theme.ogg".
    return (folder / name).replace_extension(".ogg");
}

void AddScores(Generator& generator, const fs::path& folder, void (*write)(const fs::path&, const fs::path&)) {
    for (const fs::path& score : fs::directory_iterator(ASSETGEN_SCORE_DIR / folder)) {
        if (score.extension() != ".score") continue;
        // The job holds copies of both paths, since the loop variable does not outlive its
        // iteration.
        generator.AddJob([=, file = OggFile(generator.output / folder, score.filename())] { write(score, file); });
    }
}

void Plan(Generator& generator) {
    AddScores(generator, "music", WriteTrack);
    // Fanfares and effects share the output folder, so their names must differ or one would
    // overwrite the other.
    AddScores(generator, "sounds", WriteFanfare);
    for (const Effect& effect : Effects()) {
        generator.AddJob([=, file = OggFile(generator.output / "sounds", effect.name)] { WriteEffect(effect, file); });
    }
}

}  // namespace
}  // namespace assetgen

int main(int argc, char** argv) {
    return assetgen::Generator::Main(argc, argv, assetgen::Plan);
}
