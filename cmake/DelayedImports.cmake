# delayed_import_library(NAME): the import library NAME_delayed.a (in the build
# tree), whose functions load NAME.dll at their first call instead of at the
# program's start. cmake/delayed/NAME.def lists the functions: each one the
# program calls (a missing one fails the link, naming it).
find_program(MINGW_DLLTOOL NAMES ${CMAKE_DLLTOOL} x86_64-w64-mingw32-dlltool REQUIRED)
function(delayed_import_library name out_archive)
  set(definitions ${CMAKE_SOURCE_DIR}/cmake/delayed/${name}.def)
  set(archive ${CMAKE_BINARY_DIR}/delayed/lib${name}_delayed.a)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/delayed)
  # Named from inside its folder: dlltool makes the library's symbol names from
  # the name it is given, and a path there would differ between build folders.
  execute_process(COMMAND ${MINGW_DLLTOOL} --input-def ${definitions} --dllname ${name}.dll
                          --output-delaylib lib${name}_delayed.a
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/delayed RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "dlltool could not make the delay-loaded import library of ${name}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${definitions})
  set(${out_archive} ${archive} PARENT_SCOPE)
endfunction()
