# Gives the pages uic makes without a parent (pages of stacked and tab
# widgets, contents of scroll areas) their final parent from the start.
# uic builds each such page whole and then hands it to its container; the
# move re-applies the style sheets of every widget on the page, which for a
# large form costs much of the start-up time. Made with the right parent,
# the container finds the page already in place and nothing moves.
# Widgets that make parts of their own (scroll areas, our own widget
# classes) pass their style sheet on to those parts right after the form
# sets it (app/EarlyPolishedParts.h): the hand-over used to do that.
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
    set(parented TRUE)
  endif()
endforeach()
if(deferred)
  string(REPLACE "\nQT_BEGIN_NAMESPACE\n" "\n#include \"app/DeferredScrollContents.h\"\n\nQT_BEGIN_NAMESPACE\n"
         text "${text}")
endif()
if(parented)
  set(scroll_classes "QScrollArea|QTreeWidget|QListWidget|QTextEdit|QPlainTextEdit|QTableWidget|QTreeView|QListView|QTableView|QTextBrowser|QGraphicsView")
  string(REGEX MATCHALL "\n    (${scroll_classes}|[A-PR-Z][A-Za-z0-9_]*|[a-z][A-Za-z0-9_]*) \\*${id}" makers "${text}")
  foreach(declaration ${makers})
    string(REGEX REPLACE "^\n    [A-Za-z0-9_]+ \\*(${id})$" "\\1" maker "${declaration}")
    set(call "        ${maker}->setStyleSheet(")
    string(FIND "${text}" "${call}" begin)
    if(begin LESS 0)
      continue()
    endif()
    string(SUBSTRING "${text}" ${begin} -1 rest)
    string(FIND "${rest}" "));\n" length)
    math(EXPR end "${begin} + ${length} + 4")
    string(SUBSTRING "${text}" 0 ${end} head)
    string(SUBSTRING "${text}" ${end} -1 tail)
    set(text "${head}        voz::applySheetToOwnParts(${maker});\n${tail}")
    set(applied TRUE)
  endforeach()
  if(applied)
    string(REPLACE "\nQT_BEGIN_NAMESPACE\n" "\n#include \"app/EarlyPolishedParts.h\"\n\nQT_BEGIN_NAMESPACE\n"
           text "${text}")
  endif()
endif()
file(WRITE "${FILE}" "${text}")
