# soldara_bibliothek(<folder> [folders it uses...])
# Builds src/<folder>/*.cpp with the families in its subfolders into the static library
# soldara_<folder> (slashes become underscores). A `qt` subfolder is a library of its own.
function(soldara_bibliothek ordner)
  string(REPLACE "/" "_" name "${ordner}")
  file(GLOB_RECURSE quellen CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${ordner}/*.cpp)
  list(FILTER quellen EXCLUDE REGEX "/src/${ordner}/(.+/)?qt/")
  if(NOT quellen)
    return()
  endif()
  add_library(soldara_${name} STATIC ${quellen})
  target_include_directories(soldara_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  foreach(abh IN LISTS ARGN)
    string(REPLACE "/" "_" abhname "${abh}")
    if(TARGET soldara_${abhname})
      target_link_libraries(soldara_${name} PUBLIC soldara_${abhname})
    endif()
  endforeach()
  set(SOLDARA_ORDNER ${SOLDARA_ORDNER} ${ordner} PARENT_SCOPE)
  # Libraries in dependency order, users first, for the executables.
  set(SOLDARA_BIBLIOTHEKEN soldara_${name} ${SOLDARA_BIBLIOTHEKEN} PARENT_SCOPE)
endfunction()

# soldara_tests(<folder>): tests/<folder>/*.cpp and its families' subfolders into one GoogleTest
# program, discovered by CTest. The tests of the Qt layer (`qt` subfolders) are built apart.
function(soldara_tests ordner)
  string(REPLACE "/" "_" name "${ordner}")
  file(GLOB_RECURSE quellen CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${ordner}/*.cpp)
  list(FILTER quellen EXCLUDE REGEX "/tests/${ordner}/(.+/)?qt/")
  if(NOT quellen)
    return()
  endif()
  add_executable(tests_${name} ${quellen})
  target_link_libraries(tests_${name} PRIVATE soldara_${name} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(tests_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # The independently computed check data are kept in the repository, so a clone alone passes.
  set(pruefdaten "${PROJECT_SOURCE_DIR}/tests/data")
  target_compile_definitions(tests_${name} PRIVATE
    SOLDARA_PRUEFDATEN="${pruefdaten}"
    SOLDARA_DATEN="${PROJECT_SOURCE_DIR}/data"
    SOLDARA_TESTQUELLEN="${PROJECT_SOURCE_DIR}/tests")
  gtest_discover_tests(tests_${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# soldara_anwendung(): src/app/*.cpp but main.cpp into the static library soldara_app on top of
# every library, so that the executable and the tests of whole months put the program together
# the same way. Call it after the last soldara_bibliothek.
function(soldara_anwendung)
  file(GLOB quellen CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/app/*.cpp)
  list(FILTER quellen EXCLUDE REGEX "/main\\.cpp$")
  if(NOT quellen)
    return()
  endif()
  add_library(soldara_app STATIC ${quellen})
  target_include_directories(soldara_app PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(soldara_app PUBLIC ${SOLDARA_BIBLIOTHEKEN})
  set(SOLDARA_ORDNER ${SOLDARA_ORDNER} app PARENT_SCOPE)
  set(SOLDARA_BIBLIOTHEKEN soldara_app ${SOLDARA_BIBLIOTHEKEN} PARENT_SCOPE)
endfunction()

# The program's pictures are compiled in from data/bilder (src/platform/bilder.cpp); the folder
# is installed beside the program as well, where further pictures of the same form are found.
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/data/bilder)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/bilder DESTINATION bin FILES_MATCHING PATTERN "*.xpm")
endif()
