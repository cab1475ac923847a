# Collects every .cpp below DIR (recursively) into SOURCES_VAR.
function(spider_collect_sources DIR SOURCES_VAR)
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS "${DIR}/*.cpp")
  set(${SOURCES_VAR} ${_srcs} PARENT_SCOPE)
endfunction()
