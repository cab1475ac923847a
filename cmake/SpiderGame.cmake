# The game's subsystems above the framework and the interface kit: they call
# one another by name, so they build as one library.
set(SPIDER_GAME_FOLDERS table table_aids progression themes menus services)
set(_game_sources "")
foreach(folder ${SPIDER_GAME_FOLDERS})
  spider_collect_sources(${PROJECT_SOURCE_DIR}/${folder} _folder_sources)
  list(APPEND _game_sources ${_folder_sources})
endforeach()
if(NOT _game_sources)
  # A folder of headers only still makes a library others can link.
  set(_empty ${PROJECT_BINARY_DIR}/spider_game_empty.cpp)
  file(WRITE ${_empty} "// no game sources yet\n")
  list(APPEND _game_sources ${_empty})
endif()
add_library(spider_game STATIC ${_game_sources})
target_link_libraries(spider_game PUBLIC spider_ui_kit spider_framework engine PRIVATE spider_warnings)
