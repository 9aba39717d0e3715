# `cmake --install` into a scratch prefix, the prefix moved elsewhere, and the
# installed program run from there in a clean environment (no variables but
# HOME and XDG_DATA_HOME): a headless session plays and saves in the XDG data
# folder, and --version reports the channel of the build settings installed
# beside it, not of the source tree's.
set(work "${BINARY_DIR}/install-test")
file(REMOVE_RECURSE "${work}")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BINARY_DIR}" --prefix "${work}/staged"
                OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
foreach(file bin/pellmire share/pellmire/lang/English.txt share/pellmire/config/build.json
             share/pellmire/icons/balls
             share/applications/pellmire.desktop share/icons/hicolor/scalable/apps/pellmire.svg
             share/man/man6/pellmire.6.gz)
  if(NOT EXISTS "${work}/staged/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

# Relocatable: the tree works wherever it is moved after the install.
file(RENAME "${work}/staged" "${work}/moved")
set(game "${work}/moved/bin/pellmire")
set(clean env -i "HOME=${work}/home" "XDG_DATA_HOME=${work}/xdg")

execute_process(COMMAND ${clean} "${game}" --headless --sim-seconds 1 --quiet
                RESULT_VARIABLE played OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the installed game exited ${played}:\n${out}${err}")
endif()
if(NOT EXISTS "${work}/xdg/pellmire/prefs.sqlite3")
  message(FATAL_ERROR "the installed game kept no save in XDG_DATA_HOME/pellmire:\n${out}${err}")
endif()

file(READ "${work}/moved/share/pellmire/config/build.json" settings)
string(REPLACE "\"channel\": \"None\"" "\"channel\": \"TapTap\"" settings "${settings}")
file(WRITE "${work}/moved/share/pellmire/config/build.json" "${settings}")
execute_process(COMMAND ${clean} "${game}" --version OUTPUT_VARIABLE version RESULT_VARIABLE shown)
if(NOT shown EQUAL 0 OR NOT version MATCHES "^pellmire [0-9.]+ \\(channel TapTap\\)")
  message(FATAL_ERROR "--version of the installed game says '${version}' (exit ${shown}), "
                      "not the channel of its own build settings")
endif()
file(REMOVE_RECURSE "${work}")
message(STATUS "installed, moved and ran: ${version}")
