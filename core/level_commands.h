// core/level_commands.h -- the level tools of the program itself, run from
// the command line with no window and no sound: each prints one line a
// result and gives the exit status (0 done, 1 a result that fails, 2 a
// file refused, with the reason on standard error).
#pragma once

#include <string>

constexpr int kCommandDone = 0;
constexpr int kCommandFailed = 1;
constexpr int kCommandRefused = 2;

// Checks every level of a levels file or a pack: one line a level, "level
// 3: ok, par 41.2 s, 6 choices" or what keeps it from being won.
int checkLevelsCommand(const std::string& file);
// Writes the levels the game plays (the chosen set, else the player's own,
// else the shipped ones) as a pack with a proof for each; nothing is
// written when a level cannot be won. An empty title or author keeps the
// set's own (a pack's), else the file's name and the login name.
int exportLevelsCommand(const std::string& file, const std::string& title, const std::string& author);
// Checks a pack and keeps it among the player's level sets, chosen to play.
int importLevelsCommand(const std::string& file);
