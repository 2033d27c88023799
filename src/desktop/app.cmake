# The desktop program needs SDL2 and the draw library; without either it is left out.
if(DUSKVALE_DESKTOP AND TARGET duskvale_draw)
  find_package(SDL2 REQUIRED)
  find_package(SDL2_ttf REQUIRED)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/app ${CMAKE_CURRENT_BINARY_DIR}/app)
endif()
