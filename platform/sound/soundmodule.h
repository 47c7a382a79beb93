#pragma once
// The entry points of libTessalineSon.so, the module beside the programs
// that plays the compiled-in sounds with Qt Multimedia. The platform layer
// loads it with QLibrary at the first sound only (SoundPlayer), so that
// neither program loads Qt Multimedia and the audio back end at start-up.
//
// Plain C functions, so that nothing but an opaque pointer, an int and a
// UTF-8 string crosses between the program and the module. None of them
// throws or reports anything: a failure is silence.

namespace tess::soundmodule {

// The module's file name, in the folder of the executables.
inline constexpr char kFileName[] = "libTessalineSon.so";

// Raised whenever the entry points below change; a module of another
// version refuses to open, and the programs stay silent.
inline constexpr int kVersion = 1;

// void* tessaline_son_ouvrir(int version)
//   A player, or null when `version` is not the module's or when the
//   machine has no sound output.
inline constexpr char kOpenSymbol[] = "tessaline_son_ouvrir";
using OpenFunction = void* (*)(int version);

// void tessaline_son_jouer(void* player, int sound, const char* resource)
//   Plays the WAV resource `resource` (":/sounds/16.wav" form, UTF-8) under
//   the number `sound`, from its beginning, without waiting for its end.
inline constexpr char kPlaySymbol[] = "tessaline_son_jouer";
using PlayFunction = void (*)(void* player, int sound, const char* resource);

// void tessaline_son_fermer(void* player)
//   Stops and frees the player (null accepted).
inline constexpr char kCloseSymbol[] = "tessaline_son_fermer";
using CloseFunction = void (*)(void* player);

}  // namespace tess::soundmodule
