# Small helpers shared by every folder's CMakeLists.txt.

# Adds every direct subfolder that has a CMakeLists.txt, in name order.
function(tess_add_subdirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(dir ${children})
    if(IS_DIRECTORY ${dir} AND EXISTS ${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# tess_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One test executable, registered with CTest under <name>. GoogleTest and
# Qt Test executables alike: link GTest::gtest_main or Qt6::Test as needed.
function(tess_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests-bin)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8")
endfunction()

# tess_add_no_display_test(<program target>)
# The program started where no display can be reached, named or not: it
# must print its French message and end with status 1, not abort.
function(tess_add_no_display_test program)
  set(check [=[
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR=/nonexistent "$0" 2>&1); st=$?
[ $st -eq 1 ] || { echo "sans affichage : statut $st"; echo "$out"; exit 1; }
echo "$out" | grep -q "aucun écran graphique" || { echo "$out"; exit 1; }
out=$(env -u WAYLAND_DISPLAY DISPLAY=:7301 QT_QPA_PLATFORM=xcb "$0" 2>&1); st=$?
[ $st -eq 1 ] || { echo "affichage injoignable : statut $st"; echo "$out"; exit 1; }
echo "$out" | grep -q "aucun écran graphique" || { echo "$out"; exit 1; }
]=])
  add_test(NAME ${program}_without_display COMMAND sh -c "${check}" $<TARGET_FILE:${program}>)
endfunction()

# tess_add_termination_test(<program target>)
# The program, started offscreen in a scratch folder, ends through its event
# loop on SIGTERM (status 0) instead of being killed by it.
function(tess_add_termination_test program)
  set(check [=[
folder=$(mktemp -d) || exit 1
trap 'rm -rf "$folder"' EXIT
QT_QPA_PLATFORM=offscreen "$0" --dossier "$folder" >/dev/null 2>&1 &
pid=$!
# Once the program catches SIGTERM (bit 15 of SigCgt), the signal is kept
# until its event loop runs.
tries=0
until mask=$(awk '/^SigCgt:/ {print $2}' /proc/$pid/status 2>/dev/null) &&
      [ -n "$mask" ] && [ $(( 0x$mask & 0x4000 )) -ne 0 ]; do
  tries=$((tries + 1))
  [ $tries -le 600 ] || { echo "SIGTERM jamais attrapé"; kill -KILL $pid; exit 1; }
  sleep 0.1
done
kill -TERM $pid
tries=0
while kill -0 $pid 2>/dev/null && [ "$(awk '/^State:/ {print $2}' /proc/$pid/status 2>/dev/null)" != Z ]; do
  tries=$((tries + 1))
  [ $tries -le 600 ] || { echo "toujours là 60 s après SIGTERM"; kill -KILL $pid; exit 1; }
  sleep 0.1
done
wait $pid; st=$?
[ $st -eq 0 ] || { echo "après SIGTERM : statut $st"; exit 1; }
]=])
  add_test(NAME ${program}_on_sigterm COMMAND sh -c "${check}" $<TARGET_FILE:${program}>)
endfunction()
