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

void SyncPersistentData() {
    StartIndexedDbCopy();
}

#else

void SyncPersistentData() {}

#endif

}  // namespace platform
