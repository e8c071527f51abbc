# Gives the pages uic makes without a parent (pages of stacked and tab
# widgets, contents of scroll areas) their final parent from the start.
# uic builds each such page whole and then hands it to its container; the
# move re-applies the style sheets of every widget on the page, which for a
# large form costs much of the start-up time. Made with the right parent,
# the container finds the page already in place and nothing moves.
# With DEFER_SCROLL_CONTENTS set, scroll areas get their contents on their
# first show (app/DeferredScrollContents.h): handing them over sizes, polishes
# and shows every widget inside, wasted work for pages not on screen yet.
#   cmake -DFILE=<ui_*.h> [-DDEFER_SCROLL_CONTENTS=ON] -P ParentFormPages.cmake
#   (rewrites FILE)

file(READ "${FILE}" text)
set(id "[A-Za-z0-9_]+")
# (The matches leave out the statement's ";", which would split the list.)
string(REGEX MATCHALL "[ \t]${id} = new QWidget\\(\\)" created "${text}")
foreach(statement ${created})
  string(REGEX REPLACE "^[ \t](${id}) = new QWidget\\(\\)$" "\\1" name "${statement}")
  set(parent "")
  if(text MATCHES "[ \t](${id})->addWidget\\(${name}\\);")
    set(container "${CMAKE_MATCH_1}")
    if(text MATCHES "[ \t]QStackedWidget \\*${container};")
      set(parent "${container}")
    endif()
  elseif(text MATCHES "[ \t](${id})->addTab\\(${name}, ")
    set(container "${CMAKE_MATCH_1}")
    if(text MATCHES "[ \t]QTabWidget \\*${container};")
      set(parent "${container}->findChild<QStackedWidget *>(QStringLiteral(\"qt_tabwidget_stackedwidget\"), Qt::FindDirectChildrenOnly)")
    endif()
  elseif(text MATCHES "[ \t](${id})->setWidget\\(${name}\\);")
    set(container "${CMAKE_MATCH_1}")
    if(text MATCHES "[ \t]QScrollArea \\*${container};")
      set(parent "${container}->viewport()")
      if(DEFER_SCROLL_CONTENTS)
        string(REPLACE " ${container}->setWidget(${name});"
               " DeferredScrollContents::defer(${container}, ${name});" text "${text}")
        set(deferred TRUE)
      endif()
    endif()
  endif()
  if(parent)
    string(REPLACE " ${name} = new QWidget();" " ${name} = new QWidget(${parent});" text "${text}")
  endif()
endforeach()
if(deferred)
  string(REPLACE "\nQT_BEGIN_NAMESPACE\n" "\n#include \"app/DeferredScrollContents.h\"\n\nQT_BEGIN_NAMESPACE\n"
         text "${text}")
endif()
file(WRITE "${FILE}" "${text}")
