#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {

namespace {
constexpr std::size_t kTokensPerBlock = 512;

// Tokens are handed out of blocks that live for the whole process; a freed token waits in the list
// for the next object. Like the counts, this is for the game's one thread.
struct TokenStore {
  std::vector<std::unique_ptr<LifeToken[]>> blocks;
  LifeToken* free = nullptr;
};

TokenStore& Store() {
  static auto* store = new TokenStore();  // never destroyed: references may outlive any static
  return *store;
}
}  // namespace

LifeToken* LifeToken::Make() {
  TokenStore& store = Store();
  if (!store.free) {
    store.blocks.push_back(std::make_unique<LifeToken[]>(kTokensPerBlock));
    LifeToken* block = store.blocks.back().get();
    for (std::size_t i = kTokensPerBlock; i-- > 0;) {
      block[i].nextFree = store.free;
      store.free = &block[i];
    }
  }
  LifeToken* token = store.free;
  store.free = token->nextFree;
  *token = LifeToken{};
  return token;
}

// Out of line: the last holder is rare next to the copies, and the compiler, seeing the free in
// every copy's destructor, would warn about uses it cannot rule out.
void LifeHandle::Free(LifeToken* token) {
  TokenStore& store = Store();
  token->nextFree = store.free;
  store.free = token;
}

}  // namespace engine
