# Installs the build into a scratch prefix and checks that every file a
# desktop and a shell need stands where they look for it.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(expected
  bin/termiva
  bin/termiva-calc
  share/applications/cz.termiva.Termiva.desktop
  share/metainfo/cz.termiva.Termiva.metainfo.xml
  share/mime/packages/cz.termiva.Termiva.xml
  share/icons/hicolor/scalable/apps/cz.termiva.Termiva.svg)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/cz.termiva.Termiva.png)
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
# An icon file of the right size, not just a name.
file(READ ${PREFIX}/share/icons/hicolor/48x48/apps/cz.termiva.Termiva.png header LIMIT 24 HEX)
string(SUBSTRING ${header} 32 16 dimensions)
if(NOT dimensions STREQUAL "0000003000000030")
  message(FATAL_ERROR "the 48x48 icon is not 48 x 48 pixels: ${dimensions}")
endif()

# Every installed SVG renders with librsvg and loads through gdk-pixbuf,
# which recognises an SVG only by what its first bytes hold.
file(GLOB_RECURSE svgs ${PREFIX}/share/*.svg)
if(NOT svgs)
  message(FATAL_ERROR "no SVG installed")
endif()
foreach(svg ${svgs})
  execute_process(COMMAND ${RSVG_CONVERT} -w 64 -h 64 -o ${PREFIX}/rendered.png ${svg}
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "librsvg cannot render ${svg}: ${result} ${errors}")
  endif()
  execute_process(COMMAND ${GDK_PIXBUF_PIXDATA} ${svg} ${PREFIX}/loaded.pixdata
                  RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gdk-pixbuf cannot load ${svg}: ${result} ${errors}")
  endif()
endforeach()

# The installed calculator finds its output modules from where it stands.
foreach(case IN ITEMS "--chart:graf.png" "--report:protokol.pdf")
  string(REPLACE ":" ";" parts ${case})
  list(GET parts 0 option)
  list(GET parts 1 file)
  execute_process(COMMAND ${PREFIX}/bin/termiva-calc ${option} ${PREFIX}/${file}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the installed termiva-calc cannot write ${option}: ${result} ${errors}")
  endif()
endforeach()

# The design files' type: the definition builds into a MIME database without
# a word from the builder, the database knows the extension and the magic,
# and the desktop entry opens that type.
find_program(UPDATE_MIME_DATABASE update-mime-database REQUIRED)
execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${PREFIX}/share/mime
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# Its note that a scratch prefix lies outside XDG_DATA_DIRS is no fault.
if(NOT result EQUAL 0 OR errors MATCHES "[Ww]arning|[Ee]rror|[Ii]nvalid|[Uu]nknown")
  message(FATAL_ERROR "update-mime-database refuses the design file type: ${result} ${errors}")
endif()
file(READ ${PREFIX}/share/mime/globs2 globs)
if(NOT globs MATCHES "application/x-termiva-navrh:\\*\\.tuv")
  message(FATAL_ERROR "the MIME database does not know *.tuv: ${globs}")
endif()
file(STRINGS ${PREFIX}/share/mime/magic magic REGEX "termiva-navrh")
if(NOT magic)
  message(FATAL_ERROR "the MIME database has no magic for design files")
endif()
file(STRINGS ${PREFIX}/share/applications/cz.termiva.Termiva.desktop mime_line REGEX "^MimeType=")
if(NOT mime_line MATCHES "^MimeType=application/x-termiva-navrh")
  message(FATAL_ERROR "the desktop entry does not open design files: ${mime_line}")
endif()
file(STRINGS ${PREFIX}/share/applications/cz.termiva.Termiva.desktop exec_line REGEX "^Exec=")
if(NOT exec_line MATCHES "%[fFuU]")
  message(FATAL_ERROR "the desktop entry does not pass the file: ${exec_line}")
endif()
