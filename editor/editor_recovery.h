// editor/editor_recovery.h -- the designer's unsaved edits kept in a file of
// their own when the program must end without asking (a logout, a signal,
// the display gone), and offered back when the editor next opens.
#pragma once

#include <string>

// The recovery file, in the levels format beside the player's levels file.
std::string editorRecoveryPath();
// While the editor is open with unsaved edits, writes the level set to the
// recovery file; the player's levels file is left as last saved. True when
// there was nothing to keep or the file was written (a failure is reported
// on standard error as every write is). Safe to call from any path that
// ends the program.
bool keepEditorRecovery();
// Opening the editor: a recovery file left by an earlier run is offered in a
// dialog; restored, its levels become the editor's unsaved edits. Either way
// the file is then removed; one that is refused is named on standard error
// and removed too, and the editor goes on with the set as it was.
void offerEditorRecovery();
