#pragma once

#include "engine/core/listener_list.h"

namespace engine {

// The listeners of one widget event (a button's click, a toggle's change).
template <class... Args>
using WidgetEvent = ListenerList<Args...>;

}  // namespace engine
