#pragma once
// What the library does when a module becomes current, at start-up or from
// the Bible menu: its text is loaded, its private font applied and its
// national titles read. The window then shows the module, fills the book
// list and renders the chapter.

namespace solvane {

// Makes the module at `index` of the shelf current and loads it. Throws
// ELibraryError "cannot read module file: PATH" when its text cannot be
// read, or out of memory while it is read; the module then stays current
// and reads as having no lines. Throws EInOutError when its titles file
// exists but cannot be read.
void MakeModuleCurrent(int index);

}  // namespace solvane
