#pragma once

namespace zv {

// Makes `base` the working language (langBase): the program's own texts come
// from its block of the text table, and Qt's own (the standard buttons of the
// message and input boxes, the font chooser) from Qt's translations for that
// language, which Debian ships in qt6-translations-l10n. Without them, or for
// English, Qt speaks English.
void setWorkingLanguage(int base);

} // namespace zv
