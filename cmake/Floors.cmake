# glyphrain_floor(NAME [DEPENDS FLOOR...] [WINDOWS_DEPENDS FLOOR...]): the
# static library of src/NAME/, linking the floors named (the Windows build also
# those of WINDOWS_DEPENDS). Every floor is also checked before it compiles:
# scripts/check-floors.py refuses an include of a floor that is not below it.
#
# A floor shows the code above it its own folder and nothing else: its include
# folder is build/floors/NAME/, which holds a single link, NAME, to src/NAME/.
# So "NAME/File.h" is found by the floor itself and by whatever links it,
# directly or through the floors between, and by nothing else.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(floor_check_stamp ${CMAKE_BINARY_DIR}/generated/floors.checked)
file(GLOB_RECURSE floor_checked_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
add_custom_command(OUTPUT ${floor_check_stamp}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/check-floors.py --quiet
  COMMAND ${CMAKE_COMMAND} -E touch ${floor_check_stamp}
  DEPENDS ${floor_checked_files} ${CMAKE_SOURCE_DIR}/CMakeLists.txt ${CMAKE_SOURCE_DIR}/scripts/check-floors.py
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Checking the includes of every floor" VERBATIM)
add_custom_target(floor_check DEPENDS ${floor_check_stamp})

function(glyphrain_floor name)
  cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "DEPENDS;WINDOWS_DEPENDS")
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp ${CMAKE_SOURCE_DIR}/src/${name}/*.c)
  list(FILTER sources EXCLUDE REGEX "/Entry_win\\.cpp$")  # the program's entry point, built into the saver itself
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "_posix\\.cpp$")
  else()
    list(FILTER sources EXCLUDE REGEX "_win\\.cpp$")
  endif()
  add_library(${name} STATIC ${sources})
  add_dependencies(${name} floor_check)
  set(include_folder ${CMAKE_BINARY_DIR}/floors/${name})
  file(MAKE_DIRECTORY ${include_folder})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${include_folder}/${name} SYMBOLIC RESULT link_failed)
  if(link_failed)
    message(FATAL_ERROR "could not link ${include_folder}/${name} to src/${name}: ${link_failed}")
  endif()
  target_include_directories(${name} PUBLIC ${include_folder})
  target_link_libraries(${name} PUBLIC ${floor_DEPENDS})
  if(WIN32)
    target_link_libraries(${name} PUBLIC ${floor_WINDOWS_DEPENDS})
    # Every generic Windows name is the wide one, so that no text of ours passes
    # through the system's code page (scripts/check-wide-calls.py checks the rest).
    target_compile_definitions(${name} PRIVATE UNICODE _UNICODE)
  endif()
endfunction()
