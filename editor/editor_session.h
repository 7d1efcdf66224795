// editor/editor_session.h -- one visit to the editor as the designer's work
// on the level file: the set as last saved, whether it differs now, saving
// with a failure told in a dialog, and leaving with changes asked about.
#pragma once

// Entering the editor: the level set as it stands is the set as last saved
// (the file read at start-up, or the last save or discard of the editor).
void beginEditorSession();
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
// stays).
bool editorMayLeave();
