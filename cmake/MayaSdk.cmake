# Makes zvk_maya stand for the installation in ZVK_MAYA_SDK, in the place of the stand-in.
find_path(ZVK_MAYA_INCLUDE_DIR maya/MFnPlugin.h PATHS "${ZVK_MAYA_SDK}/include" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

add_library(zvk_maya INTERFACE)
target_include_directories(zvk_maya SYSTEM INTERFACE "${ZVK_MAYA_INCLUDE_DIR}")
target_compile_definitions(zvk_maya INTERFACE _BOOL REQUIRE_IOSTREAM "$<IF:$<PLATFORM_ID:Windows>,NT_PLUGIN,LINUX>")
foreach(name Foundation OpenMaya OpenMayaAnim OpenMayaFX)
    find_library(ZVK_MAYA_${name} ${name} PATHS "${ZVK_MAYA_SDK}/lib" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    target_link_libraries(zvk_maya INTERFACE "${ZVK_MAYA_${name}}")
endforeach()
