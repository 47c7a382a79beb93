# What makes a fresh build shorter, applied to every target once all folders
# are read, so that no folder's CMakeLists.txt has to know about it:
#  - precompiled headers: the Qt Widgets and standard headers are parsed once
#    per build folder instead of once per unit (cmake/pch/qt.h); the units
#    without Qt parse little and gain nothing from one;
#  - no moc step for the targets that do not use Qt;
#  - the LLVM linker (Debian package lld) where the compiler can use it:
#    the test build links a hundred executables with the sanitizers, several
#    times faster than with the default linker.
# TESS_PCH=OFF builds without the shared headers (each unit must still
# include what it uses: a build with it off shows a forgotten include).

option(TESS_PCH "Parse the common Qt headers once per build folder" ON)
set(TESS_LINKER lld CACHE STRING "Linker given to the compiler as -fuse-ld=, when it works (empty: the default one)")

if(TESS_LINKER)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=${TESS_LINKER} TESS_LINKER_${TESS_LINKER}_WORKS)
  if(TESS_LINKER_${TESS_LINKER}_WORKS)
    add_link_options(-fuse-ld=${TESS_LINKER})
  else()
    message(STATUS "Linker ${TESS_LINKER} not usable here: the default linker is used")
  endif()
endif()

# Gives <out> the build targets of <dir> and of the folders below it.
function(tess_collect_targets out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tess_collect_targets(below ${sub})
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Sets <out> to TRUE when <target>, or a library it links at any depth,
# is named by <regex>.
function(tess_links_to out target regex)
  set(seen)
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "${regex}")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${t})
      continue()
    endif()
    get_target_property(type ${t} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${t} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${t} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "\\$<" AND NOT link MATCHES "^-")
        list(APPEND todo ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

# The target that only holds the precompiled header of the others. GCC uses
# a precompiled header only where the flags, position-independent code
# included, agree: every unit of a Qt target is -fPIC (Qt asks for it), and
# the holder is a library of Qt Widgets, so its unit is too.
function(tess_add_qt_pch_holder name)
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Only the precompiled header of the Qt targets.\n")
  endif()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
  target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/qt.h)
  target_link_libraries(${name} PRIVATE Qt6::Widgets)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

function(tess_speed_up_targets)
  tess_collect_targets(targets ${CMAKE_SOURCE_DIR})
  if(TESS_PCH)
    tess_add_qt_pch_holder(tess_pch_qt)
  endif()

  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    tess_links_to(uses_qt ${t} "^Qt6?::")
    # Nothing for moc to read without Qt, nor in the units Qt writes for
    # the resources of a static library: skip its step and its empty unit.
    if(NOT uses_qt OR t MATCHES "_resources_[0-9]+$")
      set_target_properties(${t} PROPERTIES AUTOMOC OFF)
    endif()
    if(NOT TESS_PCH)
      continue()
    endif()
    get_target_property(own_pch ${t} PRECOMPILE_HEADERS)
    get_target_property(reused ${t} PRECOMPILE_HEADERS_REUSE_FROM)
    get_target_property(disabled ${t} DISABLE_PRECOMPILE_HEADERS)
    if(own_pch OR reused OR disabled)
      continue()
    endif()
    get_target_property(visibility ${t} CXX_VISIBILITY_PRESET)
    tess_links_to(uses_widgets ${t} "^Qt6?::Widgets$")
    if(uses_widgets)
      if(visibility)
        # Hidden symbols change how the headers compile: a header of its own,
        # worth it for a library of many units only.
        get_target_property(sources ${t} SOURCES)
        list(FILTER sources INCLUDE REGEX "\\.cpp$")
        list(LENGTH sources units)
        if(units GREATER 3)
          target_precompile_headers(${t} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/qt.h)
        endif()
      else()
        target_precompile_headers(${t} REUSE_FROM tess_pch_qt)
      endif()
    endif()
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tess_speed_up_targets)
