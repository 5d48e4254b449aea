// Writes the placeholder sounds (signal clips, sound effects, music loops) as WAV files
// into the folder named on the command line. The output depends on nothing but this
// program, so a build regenerates it only when the generator changes.
#include <exception>
#include <filesystem>
#include <iostream>

#include "Sounds.h"
#include "Wav.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <output folder>\n";
    return 2;
  }
  const std::filesystem::path root(argv[1]);
  try {
    for (const PlaceholderAudio::Sound& sound : PlaceholderAudio::AllSounds())
      PlaceholderAudio::WriteWav(root / sound.path, sound.make());
  } catch (const std::exception& error) {
    std::cerr << "placeholder audio: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
