#pragma once

#include <algorithm>
#include <cassert>
#include <memory>
#include <utility>
#include <vector>

namespace pellmire {

// A growable array list for hot paths: elements live in a plain buffer that
// doubles when full (at least 32), and ToArray hands out that buffer itself.
// Element access checks the index only with debug assertions; a release build
// trusts the caller.
template <class T>
class QuickList {
 public:
  using Array = std::vector<T>;  // a fixed-size buffer: its size is the capacity

  QuickList() : QuickList(8) {}
  explicit QuickList(int capacity)
      : buffer(std::make_shared<Array>(static_cast<std::size_t>(std::max(capacity, 0)))) {}

  int Count() const { return size; }
  int Capacity() const { return buffer == nullptr ? 0 : static_cast<int>(buffer->size()); }

  void Add(T item) {
    if (buffer == nullptr || size == Capacity()) Grow(std::max(Capacity() * 2, 32));
    (*buffer)[static_cast<std::size_t>(size++)] = std::move(item);
  }

  // Removes the first element equal to item; the later ones move down.
  void Remove(const T& item) {
    if (buffer == nullptr) return;
    const auto end = buffer->begin() + size;
    const auto found = std::find(buffer->begin(), end, item);
    if (found != end) RemoveAt(static_cast<int>(found - buffer->begin()));
  }

  void RemoveAt(int index) {
    if (buffer == nullptr || index < 0 || index >= size) return;
    std::move(buffer->begin() + index + 1, buffer->begin() + size, buffer->begin() + index);
    --size;
  }

  // Count 0; the buffer stays for reuse.
  void Clear() { size = 0; }
  // Count 0 and no buffer.
  void Release() {
    size = 0;
    buffer.reset();
  }

  // Drops the buffer when empty, else shrinks it to exactly the elements in use.
  void Trim() {
    if (size == 0) {
      buffer.reset();
    } else if (size < Capacity()) {
      Grow(size);
    }
  }

  // Trim, then the buffer itself (shared with the list, not a copy); none when empty.
  std::shared_ptr<Array> ToArray() {
    Trim();
    return buffer;
  }

  T& operator[](int i) {
    assert(buffer != nullptr && i >= 0 && i < size && "QuickList index out of range");
    return (*buffer)[static_cast<std::size_t>(i)];
  }
  const T& operator[](int i) const {
    assert(buffer != nullptr && i >= 0 && i < size && "QuickList index out of range");
    return (*buffer)[static_cast<std::size_t>(i)];
  }

  std::shared_ptr<Array> buffer;  // may be null
  int size = 0;                   // elements in use

 private:
  void Grow(int capacity) {
    auto next = std::make_shared<Array>(static_cast<std::size_t>(capacity));
    if (buffer != nullptr) {
      std::move(buffer->begin(), buffer->begin() + size, next->begin());
    }
    buffer = std::move(next);
  }
};

}  // namespace pellmire
