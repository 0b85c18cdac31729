# Header-only host libraries for the Emscripten build: nlohmann-json3-dev and
# libstb-dev from Debian. Defines nlohmann_json::nlohmann_json and
# STB_INCLUDE_DIR as the native build's find_package/find_path do.
find_path(PD_HOST_NLOHMANN_DIR nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_path(STB_INCLUDE_DIR stb_image_write.h PATHS /usr/include/stb NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT PD_HOST_NLOHMANN_DIR OR NOT STB_INCLUDE_DIR)
  message(FATAL_ERROR "the web build needs Debian's nlohmann-json3-dev and libstb-dev (tools/setup.sh installs them)")
endif()
set(_pd_link_dir ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${_pd_link_dir})
file(CREATE_LINK ${PD_HOST_NLOHMANN_DIR}/nlohmann ${_pd_link_dir}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${_pd_link_dir})
