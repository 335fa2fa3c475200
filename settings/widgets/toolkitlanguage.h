// The toolkit's own texts (the file, print and colour dialogs, the edit boxes' menus) in the
// language of the open language file, from the toolkit's installed translations.
#pragma once

namespace velmor {

// Replaces the toolkit translation in use with the one for the open language file's locale
// code; none (the toolkit's English) when the file names no code or no translation of it is
// installed.
void UseToolkitLanguage();

} // namespace velmor
