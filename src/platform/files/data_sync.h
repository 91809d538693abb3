#pragma once

namespace platform {

// Makes what was just written to the persistent data folder last beyond the program.
//
// On the desktop a write is on the disk when it returns (atomic_file.h, the settings store), and
// this does nothing. In a browser page the data folder is a file system in memory over the
// browser's IndexedDB: this starts copying it there. The copy is taken at once and stored as one
// IndexedDB transaction, so a tab closed at any moment keeps either the earlier folder or this one;
// a call while a copy is under way is followed by one more copy once it ends.
void SyncPersistentData();

// Whether the persistent data folder outlasts the program. Always on the desktop; in a browser page
// not where the browser keeps no data for the page (site data blocked, some private windows), or
// refused to store it: there progress lasts only until the tab closes.
bool PersistentDataLasts();

}  // namespace platform
