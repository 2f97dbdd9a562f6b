# Writes the site's service worker from its template: the files the page
# needs offline and a version drawn from their contents, so that any change
# to any of them makes a new worker and a new cache.
#   cmake -DSITE=dir -DTEMPLATE=page/sw.js -P site.cmake
file(GLOB_RECURSE site_files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM site_files sw.js)
list(SORT site_files)
set(hashes "")
set(quoted "'./'")
foreach(file IN LISTS site_files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 16 SITE_VERSION)
set(SITE_FILES ${quoted})
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
