# Installs the build into a fresh prefix and runs the installed game from
# another folder: it must find its shipped files under <prefix>/share, and the
# desktop entry must name the installed program and an installed icon.
# Run by ctest: cmake -DBUILD_DIR= -DAPP_ID= -DPACK_ROOT= -DEXE= -DICON_SIZES= -P InstallTest.cmake
set(root ${BUILD_DIR}/install_test)
set(prefix ${root}/prefix)
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${root}/elsewhere ${root}/alone)

function(fail text)
  message(FATAL_ERROR "${text}")
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("cmake --install failed (${rc}): ${err}")
endif()

set(share ${prefix}/share/${APP_ID})
set(entry ${prefix}/share/applications/${APP_ID}.desktop)
foreach(file bin/${EXE} share/${APP_ID}/${PACK_ROOT}/${PACK_ROOT}.assetbundle share/${APP_ID}/${PACK_ROOT}/builds_local
             share/${APP_ID}/Resources/builds_local.txt share/${APP_ID}/PokerData.txt share/${APP_ID}/window_icon.png
             share/applications/${APP_ID}.desktop)
  if(NOT EXISTS ${prefix}/${file})
    fail("not installed: ${file}")
  endif()
endforeach()
foreach(size ${ICON_SIZES})
  if(NOT EXISTS ${prefix}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
    fail("no ${size} px icon")
  endif()
endforeach()

# Runs a program as the player would, from a folder that holds nothing of the
# game; prints its exit code and output into <var>_rc and <var>_out.
function(run_game program data var)
  execute_process(COMMAND ${program} --offscreen --frames 3 --mute-device --data-dir ${root}/${data}
    WORKING_DIRECTORY ${root}/elsewhere RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 100)
  set(${var}_rc ${rc} PARENT_SCOPE)
  set(${var}_out "${out}" PARENT_SCOPE)
endfunction()

run_game(${prefix}/bin/${EXE} data_installed installed)
if(NOT installed_rc EQUAL 0)
  fail("the installed game exited with ${installed_rc}:\n${installed_out}")
endif()
if(installed_out MATCHES "\\[error\\]")
  fail("the installed game reported errors:\n${installed_out}")
endif()

# The same program with nothing beside it or in ../share must say so, or the
# check above proves nothing.
file(CREATE_LINK ${prefix}/bin/${EXE} ${root}/alone/${EXE} COPY_ON_ERROR)
run_game(${root}/alone/${EXE} data_alone alone)
if(NOT alone_rc EQUAL 4 OR NOT alone_out MATCHES "no shipped packs in ")
  fail("a game without its files did not report them missing:\n${alone_out}")
endif()

# The desktop entry: the validator when the machine has it, and always the
# keys that tie it to this installation.
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${entry} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out MATCHES "error:")
    fail("desktop-file-validate: ${out}")
  endif()
endif()
# Read whole: the values hold semicolons, which would split a CMake list.
file(READ ${entry} text)
if(NOT text MATCHES "^\\[Desktop Entry\\]\n")
  fail("the entry does not start with its group:\n${text}")
endif()
set(expected_Type "Application")
set(expected_Name "Spider")
set(expected_Exec "${prefix}/bin/${EXE}")
set(expected_Icon "${APP_ID}")
set(expected_Categories "Game;CardGame;")
foreach(key Type Name Exec Icon Categories)
  string(REGEX MATCH "\n${key}=([^\n]*)" found "${text}")
  if(NOT "${CMAKE_MATCH_1}" STREQUAL "${expected_${key}}")
    fail("${key}=${CMAKE_MATCH_1}, expected ${expected_${key}}")
  endif()
endforeach()

file(REMOVE_RECURSE ${root})
