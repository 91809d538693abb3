#include "platform/files/data_sync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

// The page's script (src/app/web/pre.js) mounts the folder and owns its copies.
EM_JS(void, StartIndexedDbCopy, (), {
    if (Module.hillhopSyncData) Module.hillhopSyncData();
});

EM_JS(int, PageStorageLasts, (), {
    return !Module.hillhopStorageLasts || Module.hillhopStorageLasts() ? 1 : 0;
});

void SyncPersistentData() {
    StartIndexedDbCopy();
}

bool PersistentDataLasts() {
    return PageStorageLasts() != 0;
}

#else

void SyncPersistentData() {}

bool PersistentDataLasts() {
    return true;
}

#endif

}  // namespace platform
