# Precompiled headers shared by many targets.

# ccache takes the compiles of a target with a precompiled header only when
# told that the header's macros and time stamps may be trusted.
function(tarvo_cache_precompiled target)
  if(CCACHE_PROGRAM)
    set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
      "${CMAKE_COMMAND};-E;env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CCACHE_PROGRAM}")
  endif()
endfunction()

# The Qt widget headers nearly every widget file includes, parsed once instead
# of in each of several hundred files. A short list on purpose: the compiler
# loads the whole header into every file that takes it, and all of <QtWidgets>
# (twice the size) costs more to load than most files spend parsing their own
# few Qt headers.
#
# GCC takes the header only where each macro it was built with is defined
# alike, so it is built with the fewest: Qt's core, gui and widgets modules.
function(tarvo_add_widget_pch)
  # Found here too, so that tarvo_use_widget_pch sees every Qt module that
  # brings the widgets (it follows only the targets seen from here).
  find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
  set(source ${CMAKE_BINARY_DIR}/widget_pch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The translation unit that builds the widget precompiled header.\n")
  add_library(widget_pch OBJECT ${source})
  target_link_libraries(widget_pch PRIVATE Qt6::Widgets)
  target_precompile_headers(widget_pch PRIVATE
    <QColor> <QHBoxLayout> <QImage> <QKeyEvent> <QLabel> <QMouseEvent> <QPainter> <QPainterPath>
    <QPointer> <QString> <QStringList> <QVBoxLayout> <QWidget>
    <algorithm> <functional> <memory> <optional> <string> <vector>)
  tarvo_cache_precompiled(widget_pch)
endfunction()

# True when TARGET links Qt6::Widgets, directly or through its libraries.
function(tarvo_links_widgets target out)
  set(seen "")
  set(pending ${target})
  set(found FALSE)
  while(pending AND NOT found)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current STREQUAL "Qt6::Widgets")
      set(found TRUE)
      break()
    endif()
    set(links "")
    # A target's own links reach its compiles; of its libraries, only what
    # they pass on.
    if(current STREQUAL target)
      get_target_property(own ${current} LINK_LIBRARIES)
      if(own)
        list(APPEND links ${own})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    # A $<LINK_ONLY:...> link (a static library's private one) brings no
    # macros or include folders, so it is not followed.
    list(FILTER links EXCLUDE REGEX "^\\$<")
    list(APPEND pending ${links})
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every target defined under DIR, its subdirectories included.
function(tarvo_targets_under dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    tarvo_targets_under(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives the widget precompiled header to every C++ target under DIR that links
# Qt's widgets and has no precompiled header of its own (the QtTest programs
# share <QtTest>). Call after every target is defined.
function(tarvo_use_widget_pch dir)
  tarvo_targets_under(${dir} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$" OR target STREQUAL "widget_pch")
      continue()
    endif()
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(own OR reused)
      continue()
    endif()
    tarvo_links_widgets(${target} widgets)
    if(widgets)
      target_precompile_headers(${target} REUSE_FROM widget_pch)
      tarvo_cache_precompiled(${target})
    endif()
  endforeach()
endfunction()

# True when one of TARGET's headers declares a class for moc: the headers it
# lists and those beside its sources, as AUTOMOC finds them.
function(tarvo_has_moc_headers target out)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(found FALSE)
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    string(REGEX REPLACE "\\.(cpp|cxx|cc)$" ".h" header "${source}")
    if(EXISTS "${header}" AND NOT IS_DIRECTORY "${header}")
      file(STRINGS "${header}" declarations REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
      if(declarations)
        set(found TRUE)
        break()
      endif()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A target whose headers need no moc still compiles AUTOMOC's collected file,
# empty then, and would load the precompiled header only for that. Call after
# every target is defined.
function(tarvo_no_pch_for_empty_mocs dir)
  tarvo_targets_under(${dir} targets)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(NOT automoc)
      continue()
    endif()
    tarvo_has_moc_headers(${target} needed)
    if(NOT needed)
      get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
      if(NOT autogen_dir)
        get_target_property(binary_dir ${target} BINARY_DIR)
        set(autogen_dir "${binary_dir}/${target}_autogen")
      endif()
      set_source_files_properties("${autogen_dir}/mocs_compilation.cpp" TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
endfunction()
