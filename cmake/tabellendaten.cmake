# The shipped reference data: the generator writes the pay tables, their comments and the text
# catalogues from data/quellen and data/katalog.tsv into the program folder (the build folder,
# where the program is), and they are installed beside it. Nothing generated is kept in git.
if(TARGET soldara_tables)
  add_executable(tabellenerzeuger ${PROJECT_SOURCE_DIR}/tools/tabellenerzeuger.cpp)
  target_link_libraries(tabellenerzeuger PRIVATE soldara_tables)
  file(GLOB tabellenquellen CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/quellen/*)
  set(tabellenstempel ${CMAKE_BINARY_DIR}/tabellendaten.stempel)
  add_custom_command(OUTPUT ${tabellenstempel}
    COMMAND tabellenerzeuger ${PROJECT_SOURCE_DIR}/data/quellen ${PROJECT_SOURCE_DIR}/data/katalog.tsv ${CMAKE_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${tabellenstempel}
    DEPENDS tabellenerzeuger ${tabellenquellen} ${PROJECT_SOURCE_DIR}/data/katalog.tsv
    COMMENT "Tariftabellen und Textkataloge erzeugen"
    VERBATIM)
  add_custom_target(tabellendaten ALL DEPENDS ${tabellenstempel})
  if(TARGET soldara)
    add_dependencies(soldara tabellendaten)
  endif()
  install(DIRECTORY ${CMAKE_BINARY_DIR}/Tarife ${CMAKE_BINARY_DIR}/Texte DESTINATION bin)
  if(TARGET soldara_bench)
    add_dependencies(soldara_bench tabellendaten)
    target_compile_definitions(soldara_bench PRIVATE
      SOLDARA_AUSLIEFERUNG="${CMAKE_BINARY_DIR}" SOLDARA_QUELLDATEN="${PROJECT_SOURCE_DIR}/data")
  endif()
  # The data tests compare the shipped files with the generator's output and compute with them.
  if(TARGET tests_tables)
    add_dependencies(tests_tables tabellendaten)
    target_compile_definitions(tests_tables PRIVATE SOLDARA_AUSLIEFERUNG="${CMAKE_BINARY_DIR}")
    # Whole behaviours run the program as src/app assembles it.
    if(TARGET soldara_app)
      target_link_libraries(tests_tables PRIVATE soldara_app)
    endif()
  endif()
  # The new-case wizard walks the shipped option lists.
  if(TARGET tests_app)
    add_dependencies(tests_app tabellendaten)
    target_compile_definitions(tests_app PRIVATE SOLDARA_AUSLIEFERUNG="${CMAKE_BINARY_DIR}")
  endif()
  # The panel pages are laid out around the shipped catalogue's captions.
  if(TARGET tests_app_qt)
    add_dependencies(tests_app_qt tabellendaten)
    target_compile_definitions(tests_app_qt PRIVATE SOLDARA_AUSLIEFERUNG="${CMAKE_BINARY_DIR}")
  endif()
  # The windows under the Qt renderer, offscreen.
  file(GLOB tabellen_qt_quellen CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/tables/qt/*.cpp)
  if(SOLDARA_TESTS AND tabellen_qt_quellen AND TARGET soldara_platform_qt AND TARGET soldara_app)
    add_executable(tests_tables_qt ${tabellen_qt_quellen})
    target_link_libraries(tests_tables_qt PRIVATE soldara_app soldara_platform_qt GTest::gtest GTest::gtest_main)
    target_include_directories(tests_tables_qt PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(tests_tables_qt PRIVATE SOLDARA_AUSLIEFERUNG="${CMAKE_BINARY_DIR}")
    add_dependencies(tests_tables_qt tabellendaten)
    gtest_discover_tests(tests_tables_qt DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endif()
# The template of the legal-remedy notice is kept as the finished record and joins the generated
# texts in the program folder.
configure_file(${PROJECT_SOURCE_DIR}/data/Texte/Belehrung.txt ${CMAKE_BINARY_DIR}/Texte/Belehrung.txt COPYONLY)
