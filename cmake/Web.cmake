# The web build (make web): the libraries scripts/setup-web-deps built with
# Emscripten into build/web-deps/prefix, under the target names the desktop's
# find_package gives, so that the layers link the same names on both.
set(PELLMIRE_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "The libraries built for the web by scripts/setup-web-deps")
if(NOT EXISTS "${PELLMIRE_WEB_DEPS}/lib/libSDL2.a" OR NOT EXISTS "${PELLMIRE_WEB_DEPS}/lib/libspdlog.a")
  message(FATAL_ERROR "No web libraries in ${PELLMIRE_WEB_DEPS}: run scripts/setup-web-deps (make web does)")
endif()

# The game catches exceptions (a JSON file that does not parse, a number out
# of range): Emscripten leaves catching off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The header-only libraries come from the system's own include folders, each
# folder alone: the system's C library headers must never shadow Emscripten's.
set(web_headers "${CMAKE_BINARY_DIR}/system-headers")
foreach(dir nlohmann CLI)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup-deps")
  endif()
  file(MAKE_DIRECTORY "${web_headers}")
  file(CREATE_LINK "/usr/include/${dir}" "${web_headers}/${dir}" SYMBOLIC)
endforeach()

function(pellmire_web_target name)
  cmake_parse_arguments(ARG "" "" "LIBS;DEFINES;INCLUDES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(libs)
  foreach(lib IN LISTS ARG_LIBS)
    list(APPEND libs "${PELLMIRE_WEB_DEPS}/lib/${lib}")
  endforeach()
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}"
    INTERFACE_INCLUDE_DIRECTORIES "${PELLMIRE_WEB_DEPS}/include;${ARG_INCLUDES}")
endfunction()

pellmire_web_target(SDL2::SDL2 LIBS libSDL2.a INCLUDES "${PELLMIRE_WEB_DEPS}/include/SDL2")
pellmire_web_target(SDL2_ttf::SDL2_ttf LIBS libSDL2_ttf.a libfreetype.a)
pellmire_web_target(SDL2_image::SDL2_image LIBS libSDL2_image.a)
pellmire_web_target(box2d::box2d LIBS libbox2d.a)
pellmire_web_target(SQLite::SQLite3 LIBS libsqlite3.a)
# MD5, SHA-1 and SHA-256 (engine/net/web/digests_libmd.cpp).
pellmire_web_target(OpenSSL::Crypto LIBS libmd.a)
# The browser's fetch does HTTP and TLS (engine/net/web/http_client_fetch.cpp).
pellmire_web_target(CURL::libcurl)
# fmt and spdlog compiled once, with their headers, by setup-web-deps.
pellmire_web_target(fmt::fmt LIBS libfmt.a)
# (The system's header folders too: some layers use nlohmann-json through it.)
pellmire_web_target(spdlog::spdlog LIBS libspdlog.a libfmt.a DEFINES SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL
                    INCLUDES "${web_headers}")
pellmire_web_target(CLI11::CLI11 INCLUDES "${web_headers}")
pellmire_web_target(nlohmann_json::nlohmann_json INCLUDES "${web_headers}")

# The desktop's backends that the web build replaces with its own (web/ folders).
set(PELLMIRE_DESKTOP_ONLY engine/net/http_client.cpp engine/net/digests.cpp engine/graphics/frame_limiter_wait.cpp
    engine/prefs/save_file_platform.cpp engine/audio/sdl/quiet_alsa.cpp app/report_hook.cpp)

# The page: index.html, index.js, index.wasm and index.data (assets/ and the
# font, packed) in build/web/.
function(pellmire_web_page target)
  set(web "${PROJECT_SOURCE_DIR}/app/web")
  set_target_properties(${target} PROPERTIES OUTPUT_NAME index SUFFIX ".html"
                        RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}")
  set(font "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR "${font} is missing: run scripts/setup-deps")
  endif()
  target_link_options(${target} PRIVATE
    # The game loop waits for the browser's next animation frame in place:
    # only the few functions on the way down to that wait are rewritten.
    "SHELL:-s ASYNCIFY=1" "SHELL:-s ASYNCIFY_STACK_SIZE=65536"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=67108864" "SHELL:-s TOTAL_STACK=1048576"
    "SHELL:-s EXIT_RUNTIME=0" "SHELL:-s MINIFY_HTML=0" "SHELL:-s FETCH=1" "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','ccall','cwrap','UTF8ToString']"
    "SHELL:-s EXPORTED_FUNCTIONS=['_main']"
    # SDL's Web Audio backend calls these helpers of Emscripten's (the first
    # resumes the sound on the first touch, click or key).
    # (Read from a file: a '$' on the command line would not survive the build tool.)
    "SHELL:-s DEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web}/library_funcs.json"
    -lidbfs.js
    "SHELL:--shell-file ${web}/shell.html" "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${font}@${font}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${web}/shell.html" "${web}/pre.js")
endfunction()
