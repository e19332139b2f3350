# stb_image (libstb-dev) decodes common image files on both builds. Its header
# is copied under generated/stb/, so that the cross compiler can see it without
# the host's /usr/include, and mended on the way: fuzzing Debian's version
# (2.27) found damaged files that make it write and read outside its tables.
# Each mend must apply exactly once, so a changed header is noticed at once.
find_file(STB_IMAGE_HEADER stb/stb_image.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${STB_IMAGE_HEADER} ${CMAKE_CURRENT_LIST_FILE})
file(READ ${STB_IMAGE_HEADER} stb_text)

function(mend_stb what old new)
  string(FIND "${stb_text}" "${old}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stb_image.h: the code to mend (${what}) was not found")
  endif()
  string(REPLACE "${old}" "${new}" mended "${stb_text}")
  set(stb_text "${mended}" PARENT_SCOPE)
endfunction()

# A JPEG Huffman table of more than 256 codes overran the table's arrays.
mend_stb("Huffman table size"
  "            L -= 17;\n            if (tc == 0) {"
  "            if (n > 256) return stbi__err(\"bad DHT header\",\"Corrupt JPEG\");\n            L -= 17;\n            if (tc == 0) {")
# A code that maps outside the table's symbols was looked up anyway.
mend_stb("Huffman symbol bound"
  "   c = ((j->code_buffer >> (32 - k)) & stbi__bmask[k]) + h->delta[k];\n"
  "   c = ((j->code_buffer >> (32 - k)) & stbi__bmask[k]) + h->delta[k];\n   if (c < 0 || c >= 256) return -1;\n")
# An unknown code left a negative bit count behind (a shift past 31 bits next).
mend_stb("bit count after a bad code"
  "      // error! code not found\n      j->code_bits -= 16;\n"
  "      // error! code not found\n      j->code_bits = 0;\n")
# Meeting a marker left the bit buffer short, so the bit count went negative;
# the zeros that follow a marker are fed at once instead.
mend_stb("bits after a marker"
  "            j->marker = (unsigned char) c;\n            j->nomore = 1;\n            return;\n"
  "            j->marker = (unsigned char) c;\n            j->nomore = 1;\n            b = 0;\n")
# Undoing a PSD's premultiplied alpha could leave the channel's range.
foreach(channel 0 1 2)
  set(value "pixel[${channel}]*ra + inv_a")
  mend_stb("PSD 8-bit channel ${channel}" "(unsigned char) (${value})" "(unsigned char) stbi__clamp((int) (${value}))")
  mend_stb("PSD 16-bit channel ${channel}" "(stbi__uint16) (${value})"
    "(stbi__uint16) (${value} < 0 ? 0 : ${value} > 65535 ? 65535 : ${value})")
endforeach()
# An empty PNG chunk copied zero bytes to a null buffer.
mend_stb("empty copy"
  "   if (s->img_buffer+n <= s->img_buffer_end) {\n      memcpy(buffer, s->img_buffer, n);"
  "   if (s->img_buffer+n <= s->img_buffer_end) {\n      if (n > 0) memcpy(buffer, s->img_buffer, n);")

# A TGA whose pixel data ends early loaded with the missing pixels read as
# zeros: the memory reader now notes a read past the end, and the TGA loader
# refuses the file when it ran out, as the other readers refuse short files.
mend_stb("read past the end: the note"
  "   int callback_already_read;\n"
  "   int callback_already_read;\n   int read_past_end;\n")
mend_stb("read past the end: cleared at the start"
  "   s->callback_already_read = 0;\n"
  "   s->callback_already_read = 0;\n   s->read_past_end = 0;\n")
mend_stb("read past the end: a byte"
  "      return *s->img_buffer++;\n   }\n   return 0;\n}"
  "      return *s->img_buffer++;\n   }\n   s->read_past_end = 1;\n   return 0;\n}")
mend_stb("read past the end: a run of bytes"
  "      s->img_buffer += n;\n      return 1;\n   } else\n      return 0;\n}"
  "      s->img_buffer += n;\n      return 1;\n   } else {\n      s->read_past_end = 1;\n      return 0;\n   }\n}")
mend_stb("TGA: counted from its own header"
  "   int tga_offset = stbi__get8(s);\n"
  "   int tga_offset = (s->read_past_end = 0, stbi__get8(s));\n")
mend_stb("TGA: pixel data ending early"
  "   // swap RGB - if the source data was RGB16, it already is in the right order\n"
  "   if (s->read_past_end) {\n      STBI_FREE(tga_data);\n      return stbi__errpuc(\"short file\", \"Corrupt TGA\");\n   }\n   // swap RGB - if the source data was RGB16, it already is in the right order\n")

# Written beside, then copied only when it changed, so builds stay incremental.
file(WRITE ${CMAKE_BINARY_DIR}/stb_image.mended.h "${stb_text}")
configure_file(${CMAKE_BINARY_DIR}/stb_image.mended.h ${CMAKE_BINARY_DIR}/generated/stb/stb_image.h COPYONLY)
