# Installing the game the Linux way (cmake --install <build> --prefix P):
#   P/bin/spider
#   P/share/<identifier>/            the shipped files the packer writes beside the
#                                    build's executable; the game looks there when
#                                    they are not beside it
#   P/share/applications/<identifier>.desktop
#   P/share/icons/hicolor/<n>x<n>/apps/<identifier>.png
# The folder names are fixed rather than GNUInstallDirs' because the game goes
# from bin/ to ../share/<identifier> on its own.

# A text constant of engine/platform/BuildInfo.h, so the names stay the game's.
function(spider_build_fact name out)
  file(STRINGS ${PROJECT_SOURCE_DIR}/engine/platform/BuildInfo.h line REGEX "${name} = \"")
  string(REGEX REPLACE ".*\"(.*)\".*" "\\1" value "${line}")
  if(value STREQUAL "")
    message(FATAL_ERROR "BuildInfo.h has no ${name}")
  endif()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/engine/platform/BuildInfo.h ${PROJECT_SOURCE_DIR}/content/packs.json)
spider_build_fact(kIdentifier SPIDER_APP_ID)
spider_build_fact(kPackRoot SPIDER_PACK_ROOT)
set(SPIDER_SHARE share/${SPIDER_APP_ID})
set(SPIDER_ICON_SIZES 32 48 64 128 256)

install(TARGETS spider RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/${SPIDER_PACK_ROOT} ${PROJECT_BINARY_DIR}/Resources
  DESTINATION ${SPIDER_SHARE})
# The loose shipped files, as content/packs.json names them.
file(READ ${PROJECT_SOURCE_DIR}/content/packs.json _spider_packs)
string(JSON _count ERROR_VARIABLE _no_loose LENGTH "${_spider_packs}" streaming_files)
if(NOT _no_loose AND _count GREATER 0)
  math(EXPR _last "${_count} - 1")
  foreach(i RANGE ${_last})
    string(JSON name MEMBER "${_spider_packs}" streaming_files ${i})
    get_filename_component(sub "${name}" DIRECTORY)
    install(FILES ${PROJECT_BINARY_DIR}/${name} DESTINATION ${SPIDER_SHARE}/${sub})
  endforeach()
endif()

foreach(size ${SPIDER_ICON_SIZES})
  install(FILES ${PROJECT_SOURCE_DIR}/content/desktop/icon_${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${SPIDER_APP_ID}.png)
endforeach()

# The entry names the installed program by its full path, known only at install time.
set(_entry ${PROJECT_BINARY_DIR}/desktop/${SPIDER_APP_ID}.desktop)
install(CODE "
  set(SPIDER_APP_ID \"${SPIDER_APP_ID}\")
  set(SPIDER_WM_CLASS \"$<TARGET_FILE_NAME:spider>\")
  set(SPIDER_EXEC \"\${CMAKE_INSTALL_PREFIX}/bin/$<TARGET_FILE_NAME:spider>\")
  if(SPIDER_EXEC MATCHES \" \")
    set(SPIDER_EXEC \"\\\"\${SPIDER_EXEC}\\\"\")
  endif()
  configure_file(\"${PROJECT_SOURCE_DIR}/content/desktop/spider.desktop.in\" \"${_entry}\" @ONLY)
")
install(FILES ${_entry} DESTINATION share/applications)

if(SPIDER_BUILD_TESTS)
  add_test(NAME Install.TheInstalledGameRunsWithItsFilesAndDesktopEntry
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DAPP_ID=${SPIDER_APP_ID}
            -DPACK_ROOT=${SPIDER_PACK_ROOT} -DEXE=$<TARGET_FILE_NAME:spider> "-DICON_SIZES=${SPIDER_ICON_SIZES}"
            -P ${PROJECT_SOURCE_DIR}/tests/install/InstallTest.cmake)
  set_tests_properties(Install.TheInstalledGameRunsWithItsFilesAndDesktopEntry PROPERTIES TIMEOUT 120)
endif()
