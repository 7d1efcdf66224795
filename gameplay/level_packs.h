// gameplay/level_packs.h -- the level sets a player has: the game's own (the
// levels they made in the editor, else the shipped ones) and the packs they
// imported, kept in $XDG_DATA_HOME/ferrowick/packs/; which one is played;
// packs read, checked, imported and made from a set.
#pragma once

#include <string>
#include <vector>

#include "gameplay/level_pack_format.h"

// The folder imported packs are kept in.
std::string packsFolder();

struct LevelSetInfo {
    std::string name;   // "" for the game's own set, else the pack's file name in packsFolder()
    std::string title;  // a pack's title; empty for the game's own
};
// The game's own set first, then every pack that reads, by file name.
std::vector<LevelSetInfo> availableLevelSets();
// The set chosen to play (its name, "" for the game's own), kept in the
// settings file.
std::string chosenLevelSet();
void chooseLevelSet(const std::string& name);

// Reads a pack file whole; false with the reason when it cannot be read or
// is not an intact pack.
bool readPackFile(const std::string& path, LevelPack& pack, std::string& why);
// Each level against the checker's rules and its proof played through: ""
// when all hold, else what fails first ("level 2: its proof does not win").
std::string packFault(const LevelPack& pack);
// Checks the pack in the file and keeps a copy of it among the player's
// sets; the name it is kept under. Nothing of the player's changes when
// false comes back with the reason.
bool importPackFile(const std::string& path, std::string& name, std::string& why);
// Loads a set into the level set; false, with the set unchanged, when it
// cannot be read.
bool loadLevelSetNamed(const std::string& name, std::string& why);
// The set the game plays: the chosen one, or the game's own when none is
// chosen or the chosen one cannot be read (which is said on standard
// error). False only when the game's own levels are refused too.
bool loadChosenLevels();
// Reads a levels file in the levels.dat layout or a pack: its levels (and a
// pack's proofs, title and author; isPack says which it was). False with the
// reason when it is neither.
bool readLevelFile(const std::string& path, LevelPack& levels, bool& isPack, std::string& why);
// The high scores and the highest level reached belong to the set they were
// won in: when the set played is not the one whose scores the record holds,
// the record's are put away in the settings file under their set and the
// played set's are taken out (an empty table for a set never played).
void settleScoresOfPlayedSet();
// The set loadChosenLevels loaded ("" for the game's own).
std::string playedLevelSet();
// The editor saved the set in memory as the player's own levels: they are
// the set played and chosen from now on, with their scores.
void playOwnLevelSet();
