# Assembles one Designer form from a master file and fragments, run as
#   cmake -DMASTER=<file.ui.in> -DFRAGMENTS=<dir> -DOUTPUT=<file.ui> -P AssembleForm.cmake
# A line "<!--@include NAME-->" is replaced by the fragment NAME.ui.xml from
# the fragment folder (fragments may include further fragments). Tab stops
# that name no widget of the assembled form are dropped, so the master can
# carry the whole tab chain while its widgets arrive one fragment at a time.

file(READ ${MASTER} form)
set(depth 0)
while(form MATCHES "<!--@include ([A-Za-z0-9_]+)-->")
  set(name ${CMAKE_MATCH_1})
  set(fragment_file ${FRAGMENTS}/${name}.ui.xml)
  if(NOT EXISTS ${fragment_file})
    message(FATAL_ERROR "form fragment missing: ${fragment_file}")
  endif()
  file(READ ${fragment_file} fragment)
  string(REPLACE "<!--@include ${name}-->" "${fragment}" form "${form}")
  math(EXPR depth "${depth} + 1")
  if(depth GREATER 500)
    message(FATAL_ERROR "form fragments include each other in a loop")
  endif()
endwhile()

string(REGEX MATCHALL "<tabstop>[A-Za-z0-9_]+</tabstop>" tabstops "${form}")
foreach(stop ${tabstops})
  string(REGEX REPLACE "</?tabstop>" "" widget "${stop}")
  string(FIND "${form}" "name=\"${widget}\"" at)
  if(at EQUAL -1)
    string(REPLACE "${stop}" "" form "${form}")
  endif()
endforeach()

file(WRITE ${OUTPUT}.tmp "${form}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.tmp ${OUTPUT})
file(REMOVE ${OUTPUT}.tmp)
