# The window suites' fixture, which the window benchmarks use too: included
# from both folders, defined once.
include_guard(GLOBAL)

add_library(apoio_ui STATIC
    ${CMAKE_CURRENT_LIST_DIR}/apoio.h
    ${CMAKE_CURRENT_LIST_DIR}/apoio.cpp
    ${CMAKE_CURRENT_LIST_DIR}/plataforma.h)
target_link_libraries(apoio_ui PUBLIC downlink_gui Qt6::Test)
