# Fails when an autoplayer strategy (app/autoplay/) reads a field of the store
# directly: it reads the store only through its named const reads (Money(),
# Level(), Bosses(), ...), so the fields can move into their domain states
# without the autoplayer noticing. A field read is a member name starting in
# lower case, not followed by "(", after `DataManager::Instance().` or after a
# name the file binds to a DataManager reference.
file(GLOB files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/app/autoplay/*.h"
     "${SOURCE_DIR}/app/autoplay/*.cpp")
set(failures "")
foreach(file IN LISTS files)
  file(READ "${SOURCE_DIR}/${file}" text)
  set(receivers "DataManager::Instance\\(\\)")
  string(REGEX MATCHALL "DataManager&[ \t]*[A-Za-z_][A-Za-z0-9_]*" bindings "${text}")
  foreach(binding IN LISTS bindings)
    string(REGEX REPLACE "DataManager&[ \t]*" "" name "${binding}")
    list(APPEND receivers "${name}")
  endforeach()
  foreach(receiver IN LISTS receivers)
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])${receiver}\\.[a-z][A-Za-z0-9_]*[ \t]*[^A-Za-z0-9_( \t]"
                          reads "${text}")
    foreach(read IN LISTS reads)
      if(read STREQUAL "")
        continue() # the rest of a match that a ";" cut in two
      endif()
      string(REGEX MATCH "${receiver}\\.([a-z][A-Za-z0-9_]*)" field "${read}")
      list(APPEND failures "${file} reads the store's field ${CMAKE_MATCH_1}")
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(REMOVE_DUPLICATES failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "The autoplayer reads store fields:\n  ${text}")
endif()
message(STATUS "autoplay: the store is read through its named reads only")
