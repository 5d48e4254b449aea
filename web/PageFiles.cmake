# Puts the page's other files beside it (cmake -DPAGE=<page folder> -DSOURCE=<source
# tree> -P PageFiles.cmake): the manifest, the service worker stamped with a version
# made of the page's own files, and the icons (the toy dragon on the sky, drawn with
# rsvg-convert).
file(COPY ${SOURCE}/web/manifest.webmanifest DESTINATION ${PAGE})

set(content "")
foreach(name index.html index.js index.wasm index.data)
  file(SHA256 ${PAGE}/${name} hash)
  string(APPEND content ${hash})
endforeach()
string(SHA256 version "${content}")
string(SUBSTRING ${version} 0 16 TARNVALE_WEB_VERSION)
configure_file(${SOURCE}/web/service-worker.js.in ${PAGE}/service-worker.js @ONLY)

find_program(RSVG rsvg-convert REQUIRED)
file(COPY ${SOURCE}/assets/menus/toy-dragon.png DESTINATION ${PAGE}/icon-work)
file(COPY ${SOURCE}/web/icon.svg DESTINATION ${PAGE}/icon-work)
foreach(size 192 512)
  execute_process(COMMAND ${RSVG} -w ${size} -h ${size} -o ${PAGE}/icon-${size}.png ${PAGE}/icon-work/icon.svg
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "rsvg-convert could not draw the ${size} px icon")
  endif()
endforeach()
file(REMOVE_RECURSE ${PAGE}/icon-work)
