# Writes the page's service worker (sw.js) from its template with the build's id: a hash of
# the files it keeps, so a new build is a new worker and a new cache.
# cmake -DDIST=dir -DTEMPLATE=sw.js.in -P stamp.cmake
set(text "")
foreach(file index.html page.js index.js index.wasm index.data manifest.webmanifest)
  file(SHA256 ${DIST}/${file} hash)
  string(APPEND text ${hash})
endforeach()
string(SHA256 id "${text}")
string(SUBSTRING ${id} 0 16 ORCHARD_BUILD_ID)
configure_file(${TEMPLATE} ${DIST}/sw.js @ONLY)
file(REMOVE ${DIST}/sw.js.in)
