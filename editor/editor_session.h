// editor/editor_session.h -- one visit to the editor as the designer's work
// on the level file: the set as last saved, whether it differs now, saving
// with a failure told in a dialog, and leaving with changes asked about.
#pragma once

#include "gameplay/level_format.h"

// Entering the editor: the level set as it stands is the set as last saved
// (the file read at start-up, or the last save or discard of the editor).
void beginEditorSession();
// Leaving it; whether it is open (the recovery file is kept only then).
void endEditorSession();
bool editorSessionOpen();
// Puts levels in the editor as unsaved edits over the set as last saved.
void restoreEditorLevels(const LevelSet& levels);
// True when the level set differs from the set last saved.
bool editorHasUnsavedChanges();
// Writes the level file; on failure the designer is told which file and
// why, the set stays as it is and false comes back. Nothing ends. A
// changed level that cannot be won is written only when the designer says
// so (false when not). The player's own set is then the one played.
bool saveEditedLevels();
// Puts the set back as last saved, so play never uses unsaved edits.
void discardEditorChanges();
// Escape or closing the window: true when the editor may go, after asking
// Save, Discard or Cancel if there are changes (Cancel, or a failed save,
// stays). When the system asks the program to end, nothing is asked: the
// changes go to the recovery file and the editor goes.
bool editorMayLeave();
