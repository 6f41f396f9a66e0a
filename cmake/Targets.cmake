# Helpers that every folder's CMakeLists.txt uses.

# Adds every .cpp file under the given folders to a target.
function(reefrun_sources target)
    foreach(folder ${ARGN})
        get_filename_component(folder ${folder} ABSOLUTE)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
endfunction()

# Builds targets with the preset's sanitizers. Build tools leave this out, to stay fast.
function(reefrun_sanitize)
    if(NOT REEFRUN_SANITIZERS)
        return()
    endif()
    foreach(target ${ARGN})
        target_compile_options(${target} PRIVATE
            -fsanitize=${REEFRUN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=${REEFRUN_SANITIZERS})
    endforeach()
endfunction()

# Precompiles the standard library and the given third-party headers. Our own headers stay out of it, so that
# editing one rebuilds only its users.
function(reefrun_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
        <random> <set> <span> <string> <string_view> <thread> <unordered_map> <variant> <vector> ${ARGN})
endfunction()

# rapidjson 1.1 adds an offset to a null pointer to see whether its stack must grow, which UBSan would stop at.
function(reefrun_uses_rapidjson)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=pointer-overflow)
    set_property(SOURCE ${ARGN} PROPERTY SKIP_PRECOMPILE_HEADERS ON)
endfunction()
