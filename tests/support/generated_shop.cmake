# The generated large shop, shared by the tests and the benches (which are built without the tests).
if(NOT TARGET generated_shop)
  add_library(generated_shop STATIC ${CMAKE_CURRENT_LIST_DIR}/generated_shop.cpp)
  target_include_directories(generated_shop PUBLIC ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(generated_shop PUBLIC model)
endif()
