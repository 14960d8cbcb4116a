# Dependencies are Debian packages. For Windows, Lua and GoogleTest are built from their Debian sources.

set(ZVK_LUA_SOURCE "" CACHE PATH "The src folder of Lua 5.1, to build it instead of finding it")
set(ZVK_GTEST_SOURCE "" CACHE PATH "The source of GoogleTest, to build it instead of finding it")

if(ZVK_LUA_SOURCE)
    enable_language(C)
endif()

# Target zvk_lua.
function(zvk_require_lua)
    if(ZVK_LUA_SOURCE)
        file(GLOB sources "${ZVK_LUA_SOURCE}/l*.c")
        list(FILTER sources EXCLUDE REGEX "/luac?\\.c$")
        add_library(zvk_lua STATIC ${sources})
        set_target_properties(zvk_lua PROPERTIES COMPILE_OPTIONS -w)
        target_include_directories(zvk_lua SYSTEM PUBLIC "${ZVK_LUA_SOURCE}" "${ZVK_LUA_SOURCE}/../etc")
    else()
        find_package(Lua 5.1 EXACT REQUIRED)
        add_library(zvk_lua INTERFACE)
        target_include_directories(zvk_lua SYSTEM INTERFACE ${LUA_INCLUDE_DIR})
        target_link_libraries(zvk_lua INTERFACE ${LUA_LIBRARIES})
    endif()
endfunction()

# Targets GTest::gmock and GTest::gtest_main.
function(zvk_require_gtest)
    if(ZVK_GTEST_SOURCE)
        set(INSTALL_GTEST OFF)
        add_subdirectory("${ZVK_GTEST_SOURCE}" googletest EXCLUDE_FROM_ALL SYSTEM)
        set_target_properties(gtest gtest_main gmock PROPERTIES COMPILE_OPTIONS -w)
    else()
        find_package(GTest REQUIRED)
    endif()
endfunction()

# zvk_use_headers(<target> <folder>...) lets a target include libraries that are headers alone, such as <glm/...>.
# They are reached through links, because a cross-compiler must not see the rest of /usr/include.
function(zvk_use_headers target)
    set(links "${PROJECT_BINARY_DIR}/headers")
    file(MAKE_DIRECTORY "${links}")
    foreach(folder IN LISTS ARGN)
        find_path(ZVK_${folder}_PARENT "${folder}" PATHS /usr/include REQUIRED)
        file(CREATE_LINK "${ZVK_${folder}_PARENT}/${folder}" "${links}/${folder}" SYMBOLIC)
    endforeach()
    target_include_directories(${target} SYSTEM PRIVATE "${links}")
endfunction()

# Windows looks for a program's libraries beside it.
function(zvk_copy_mingw_runtime)
    foreach(library libstdc++-6.dll libgcc_s_dw2-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        file(COPY "${path}" DESTINATION "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
    endforeach()
endfunction()
