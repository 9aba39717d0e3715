# The Debian package CPack makes of this build: it names the packages of the
# libraries the program links, and extracted into a scratch folder its
# program runs a headless session from there.
find_program(dpkg_deb dpkg-deb)
if(NOT dpkg_deb)
  message(STATUS "dpkg-deb is missing: the Debian package is not checked")
  return()
endif()
set(work "${BINARY_DIR}/deb-test")
file(REMOVE_RECURSE "${work}")

execute_process(COMMAND ${CMAKE_CPACK_COMMAND} --config "${BINARY_DIR}/CPackConfig.cmake" -B "${work}"
                RESULT_VARIABLE packed OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB packages "${work}/*.deb")
if(NOT packed EQUAL 0 OR NOT packages)
  message(FATAL_ERROR "cpack made no package (${packed}):\n${out}${err}")
endif()
list(GET packages 0 package)

execute_process(COMMAND ${dpkg_deb} -f "${package}" Depends OUTPUT_VARIABLE depends)
foreach(needed libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 libbox2d
               libsqlite3-0 libcurl4 libssl3 libspdlog fonts-wqy-microhei)
  if(NOT depends MATCHES "${needed}")
    message(FATAL_ERROR "the package does not depend on ${needed}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND ${dpkg_deb} -x "${package}" "${work}/root" RESULT_VARIABLE extracted)
if(NOT extracted EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -x failed (${extracted})")
endif()
# In bin/ as this build installs it, or in games/ where the package preset puts it.
file(GLOB game "${work}/root/usr/bin/pellmire" "${work}/root/usr/games/pellmire")
if(NOT game)
  message(FATAL_ERROR "the package holds no usr/bin/pellmire nor usr/games/pellmire")
endif()
execute_process(COMMAND env -i "HOME=${work}/home" "${game}" --headless --sim-seconds 1 --quiet
                        --data-dir "${work}/save"
                RESULT_VARIABLE played OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT played EQUAL 0 OR NOT EXISTS "${work}/save/prefs.sqlite3")
  message(FATAL_ERROR "the packaged game exited ${played}:\n${out}${err}")
endif()
execute_process(COMMAND env -i "HOME=${work}/home" "${game}" --version OUTPUT_VARIABLE version)
if(NOT version MATCHES "\\(channel None\\)")
  message(FATAL_ERROR "--version of the packaged game says '${version}'")
endif()
file(REMOVE_RECURSE "${work}")
message(STATUS "packaged, extracted and ran: ${version}")
