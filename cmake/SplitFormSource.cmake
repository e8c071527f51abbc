# Moves the bodies of setupUi and retranslateUi out of a uic header into a
# source of their own, leaving only their declarations in the class.
# uic defines both inline; for the main window's form they are most of a
# 1 MB header that every source of the window includes, so each of those
# paid for parsing them and each caller of setupUi for compiling it again.
# Split, the bodies are compiled once and the header stays the class and its
# members, which the window's sources need.
#   cmake -DHEADER=<ui_*.h> -DSOURCE=<ui_*.cpp> -P SplitFormSource.cmake
#   (rewrites HEADER, writes SOURCE)

file(READ "${HEADER}" text)
set(last_line "    } // retranslateUi\n")
string(FIND "${text}" "\n    void setupUi(" begin)
string(FIND "${text}" "${last_line}" end)
if(begin LESS 0 OR end LESS begin)
  message(FATAL_ERROR "${HEADER}: no setupUi/retranslateUi pair where uic puts them")
endif()
string(LENGTH "${last_line}" last_length)
math(EXPR end "${end} + ${last_length}")
math(EXPR begin "${begin} + 1")
math(EXPR body_length "${end} - ${begin}")
string(SUBSTRING "${text}" 0 ${begin} head)
string(SUBSTRING "${text}" ${begin} ${body_length} body)
string(SUBSTRING "${text}" ${end} -1 tail)

if(NOT head MATCHES "\nclass (Ui_[A-Za-z0-9_]+)\n{\npublic:\n")
  message(FATAL_ERROR "${HEADER}: no uic form class")
endif()
set(class "${CMAKE_MATCH_1}")
if(NOT body MATCHES "^    void setupUi\\(([^)]*)\\)\n")
  message(FATAL_ERROR "${HEADER}: unexpected setupUi signature")
endif()
set(setup_parameters "${CMAKE_MATCH_1}")
if(NOT body MATCHES "\n    void retranslateUi\\(([^)]*)\\)\n")
  message(FATAL_ERROR "${HEADER}: unexpected retranslateUi signature")
endif()
set(retranslate_parameters "${CMAKE_MATCH_1}")

string(REPLACE "    void setupUi(${setup_parameters})\n"
       "void ${class}::setupUi(${setup_parameters})\n" body "${body}")
string(REPLACE "\n    void retranslateUi(${retranslate_parameters})\n"
       "\nvoid ${class}::retranslateUi(${retranslate_parameters})\n" body "${body}")

get_filename_component(header_name "${HEADER}" NAME)
file(WRITE "${HEADER}" "${head}    void setupUi(${setup_parameters});\n"
                       "    void retranslateUi(${retranslate_parameters});\n${tail}")
file(WRITE "${SOURCE}" "#include \"${header_name}\"\n\nQT_BEGIN_NAMESPACE\n\n${body}\nQT_END_NAMESPACE\n")
