# The packed artwork: every file in src/resources/packed/ becomes one built-in
# resource of the string type "RT_RCDATA", named after the file's stem in upper
# case (glyphs1.pack -> GLYPHS1). On Windows the files go into the program's
# resources through a generated resource script included by glyphrain.rc;
# natively they go into a generated table compiled into the library.
file(GLOB packed_artwork_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/resources/packed/*)
list(FILTER packed_artwork_files EXCLUDE REGEX "/README[^/]*$")
list(SORT packed_artwork_files)

set(packed_artwork_rc ${CMAKE_BINARY_DIR}/generated/PackedArtwork.rc)
set(packed_artwork_cpp ${CMAKE_BINARY_DIR}/generated/PackedArtwork.cpp)

if(WIN32)
  set(rc_text "// Generated from src/resources/packed/: the packed artwork.\n")
  foreach(file ${packed_artwork_files})
    get_filename_component(stem ${file} NAME_WE)
    string(TOUPPER ${stem} name)
    string(APPEND rc_text "${name} RT_RCDATA \"${file}\"\n")
  endforeach()
  file(CONFIGURE OUTPUT ${packed_artwork_rc} CONTENT "${rc_text}")
else()
  # The file list travels as one argument, its items joined by "|" (a ";"
  # would split the command line).
  string(REPLACE ";" "|" packed_artwork_file_list "${packed_artwork_files}")
  add_custom_command(OUTPUT ${packed_artwork_cpp}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${packed_artwork_cpp} "-DFILES=${packed_artwork_file_list}"
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedPackedArtwork.cmake
    DEPENDS ${packed_artwork_files} ${CMAKE_SOURCE_DIR}/cmake/EmbedPackedArtwork.cmake
    COMMENT "Embedding the packed artwork" VERBATIM)
  target_sources(assets PRIVATE ${packed_artwork_cpp})
endif()
