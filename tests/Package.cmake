# Installs the library, builds the example against that package alone, and has it convert a file.
set(work "${BUILD_DIR}/package-test")
file(REMOVE_RECURSE "${work}")

function(run)
    execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

run(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${work}/prefix")
run(${CMAKE_COMMAND} -S "${SOURCE_DIR}/examples" -B "${work}/build" -G "${GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${work}/prefix" "-DCMAKE_CXX_COMPILER=${COMPILER}" "-DCMAKE_CXX_FLAGS=${FLAGS}")
run(${CMAKE_COMMAND} --build "${work}/build")
run("${work}/build/zvk-convert" "${SOURCE_DIR}/tests/library/fixtures/core.zvk" "${work}/core.zvk")

file(READ "${work}/core.zvk" header LIMIT 9)
if(NOT header MATCHES "^\\|ZVK_004B")
    message(FATAL_ERROR "The example did not write the binary form: ${header}")
endif()
