# The lexicons players choose from, built from Debian's word lists into the
# program folder:
#   english.lex   wamerican-large  /usr/share/dict/american-english-large
#   espanol.lex   hunspell-es      es_ES.dic + es_ES.aff, expanded by unmunch
#                                  (hunspell-tools)
#   italiano.lex  witalian         /usr/share/dict/italian
set(KB_LEX_ENGLISH_SRC /usr/share/dict/american-english-large CACHE FILEPATH "English word list")
set(KB_LEX_ITALIAN_SRC /usr/share/dict/italian CACHE FILEPATH "Italian word list")
set(KB_LEX_SPANISH_DIC /usr/share/hunspell/es_ES.dic CACHE FILEPATH "Spanish hunspell dictionary")
set(KB_LEX_SPANISH_AFF /usr/share/hunspell/es_ES.aff CACHE FILEPATH "Spanish hunspell affixes")
find_program(KB_UNMUNCH unmunch)

set(_lex_missing "")
foreach(src KB_LEX_ENGLISH_SRC KB_LEX_ITALIAN_SRC KB_LEX_SPANISH_DIC KB_LEX_SPANISH_AFF)
  if(NOT EXISTS "${${src}}")
    list(APPEND _lex_missing "${${src}}")
  endif()
endforeach()
if(NOT KB_UNMUNCH)
  list(APPEND _lex_missing "unmunch (Debian package hunspell-tools)")
endif()
if(_lex_missing)
  message(FATAL_ERROR "The lexicons cannot be built; missing: ${_lex_missing}\n"
                      "Install the Debian packages wamerican-large witalian hunspell-es hunspell-tools "
                      "(scripts/setup.sh does).")
endif()

# The word-list conversion, in the tool and in the model's tests. It needs
# only the shared collation (a header), not the whole model: a change to the
# model neither relinks the tool nor rebuilds the lexicons.
add_library(kb_lexmaker_core STATIC ${CMAKE_CURRENT_SOURCE_DIR}/LexBuilder.cpp)
target_include_directories(kb_lexmaker_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}
                           PRIVATE ${CMAKE_SOURCE_DIR}/game/model)
target_link_libraries(kb_lexmaker_core PUBLIC kb_common)
if(TARGET kubrino_model_tests)
  target_link_libraries(kubrino_model_tests PRIVATE kb_lexmaker_core)
endif()

add_executable(lexmaker ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(lexmaker PRIVATE kb_lexmaker_core)
set_target_properties(lexmaker PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools/lexmaker)

set(_lex_dir ${CMAKE_BINARY_DIR}/lexicons)
file(MAKE_DIRECTORY ${_lex_dir})

# kb_lexicon(LANG SOURCE HEADER): ${KB_BIN_DIR}/LANG.lex from one word list.
function(kb_lexicon lang source header)
  add_custom_command(
    OUTPUT ${KB_BIN_DIR}/${lang}.lex
    COMMAND lexmaker --lang ${lang} --encoding auto --header "${header}"
            --out ${KB_BIN_DIR}/${lang}.lex ${source}
    DEPENDS lexmaker ${source}
    COMMENT "Building ${lang}.lex" VERBATIM)
endfunction()

kb_lexicon(english ${KB_LEX_ENGLISH_SRC} "English lexicon from wamerican-large")
kb_lexicon(italiano ${KB_LEX_ITALIAN_SRC} "Italian lexicon from witalian")

# unmunch writes the expanded forms to standard output, in the .aff's
# encoding (UTF-8 today). The lists are read with --encoding auto: UTF-8 where
# a line is valid UTF-8, ISO-8859-1 otherwise, so either encoding works.
add_custom_command(
  OUTPUT ${_lex_dir}/es_ES.forms
  COMMAND ${KB_UNMUNCH} ${KB_LEX_SPANISH_DIC} ${KB_LEX_SPANISH_AFF} > ${_lex_dir}/es_ES.forms
          2> ${_lex_dir}/es_ES.unmunch.log
  DEPENDS ${KB_LEX_SPANISH_DIC} ${KB_LEX_SPANISH_AFF}
  COMMENT "Expanding the Spanish hunspell dictionary" VERBATIM)

kb_lexicon(espanol ${_lex_dir}/es_ES.forms "Spanish lexicon from hunspell-es")

add_custom_target(lexicons ALL
  DEPENDS ${KB_BIN_DIR}/english.lex ${KB_BIN_DIR}/espanol.lex ${KB_BIN_DIR}/italiano.lex)

# The model's tests check the shipped files (the program hooks itself on).
if(TARGET kubrino_model_tests)
  add_dependencies(kubrino_model_tests lexicons)
endif()
