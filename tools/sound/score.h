// tools/sound/score.h -- the text score of a tune: instruments, phrases of
// notes, patterns built from phrases per channel, the order and the tempo.
//
// A statement is one line; lines that begin with a space continue the one
// above; a word that starts with '#' begins a comment.
//   title <words>            format mod|xm     tempo <bpm>     speed <ticks>
//   rows <rows a pattern>    restart <order index>
//   instrument <name> voice=<voice> base=<note> [volume=0..64] [pan=0..255]
//       [top=<note>] [rate=<Hz>] [fadeout=<n>] [envelope=<tick:value,...>]
//       [sustain=<point>] [vibrato=<depth>,<rate>,<sweep>]
//   drum <word> <instrument> <note>     a word that plays that instrument
//   channel <name> <instrument> [voices=n]   one a channel, in order; an XM
//       plays its notes in turn on n tracker channels so each rings out
//   phrase <name> <tokens>
//       c5 c#5 db5 ... a note; :<rows> its length (kept for the notes after);
//       v<0..64> its volume; @<instrument> another instrument for it;
//       r a rest (the note before rings on); x releases the note; | a bar.
//   pattern <name> <channel>: <phrase>[+n|-n][*times] ... <channel>: ...
//   order <pattern> <pattern> ...
#pragma once

#include <string>

#include "tools/sound/song.h"

// Parses the score into song (instruments without their samples). On a
// fault returns false with the line and the reason in error.
bool parseScore(const std::string& text, Song& song, std::string& error);

// Parses "c5", "f#3", "bb4" into a note number; 0 when it is not a note.
int parseNoteName(const std::string& word);
