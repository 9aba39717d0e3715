/*
 * Lists are emptied when taken, because Return keeps them with their old elements; a reused vector
 * keeps its capacity.
 */
#include "framework/object_pool.h"

namespace pellmire::Core {

std::unique_ptr<std::vector<std::int64_t>> ObjectPool::TakeListLong() {
  auto list = Take<std::vector<std::int64_t>>();
  list->clear();
  return list;
}

std::unique_ptr<std::vector<std::int32_t>> ObjectPool::TakeListInt() {
  auto list = Take<std::vector<std::int32_t>>();
  list->clear();
  return list;
}

}  // namespace pellmire::Core
