// Sets the play state's tracing set when a tracing scene wakes.
#include "tracing/tracing_set.h"

#include "core/root.h"
#include "engine/core/debug.h"

void TracingSet::Awake() {
    Root* root = Root::instance();
    if (!root || jenis.empty() || root->jenisMenulis == jenis) return;
    engine::Debug::Log("Tracing set \"" + root->jenisMenulis + "\" becomes \"" + jenis + "\" for this screen");
    root->jenisMenulis = jenis;
}
