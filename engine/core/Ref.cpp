#include "engine/core/Ref.h"

namespace engine {

// Out of line: the last holder is rare next to the copies, and the compiler, seeing the delete in
// every copy's destructor, would warn about uses it cannot rule out.
void LifeHandle::Free(LifeToken* token) { delete token; }

}  // namespace engine
