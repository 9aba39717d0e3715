#pragma once

namespace engine {

// One address per type, standing for it where a hashed type name would cost
// too much (a node's kept component look-ups, a context's services and
// singletons): `&kTypeKey<T>` is the same in every file and differs by type.
template <class T>
inline constexpr char kTypeKey = 0;

}  // namespace engine
