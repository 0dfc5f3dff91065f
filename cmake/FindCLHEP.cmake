# Finds CLHEP through clhep-config (Debian ships no CMake config for it).
# Provides the imported target CLHEP::CLHEP and CLHEP_VERSION.
include(FindPackageHandleStandardArgs)
find_program(CLHEP_CONFIG_EXECUTABLE clhep-config)
find_path(CLHEP_INCLUDE_DIR CLHEP/Geometry/Transform3D.h)
find_library(CLHEP_LIBRARY NAMES CLHEP)
if(CLHEP_CONFIG_EXECUTABLE)
  execute_process(COMMAND ${CLHEP_CONFIG_EXECUTABLE} --version
    OUTPUT_VARIABLE _clhepVersion OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(REGEX REPLACE "^CLHEP " "" CLHEP_VERSION "${_clhepVersion}")
endif()
find_package_handle_standard_args(CLHEP
  REQUIRED_VARS CLHEP_LIBRARY CLHEP_INCLUDE_DIR VERSION_VAR CLHEP_VERSION)
if(CLHEP_FOUND AND NOT TARGET CLHEP::CLHEP)
  add_library(CLHEP::CLHEP UNKNOWN IMPORTED)
  set_target_properties(CLHEP::CLHEP PROPERTIES
    IMPORTED_LOCATION "${CLHEP_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${CLHEP_INCLUDE_DIR}")
endif()
mark_as_advanced(CLHEP_CONFIG_EXECUTABLE CLHEP_INCLUDE_DIR CLHEP_LIBRARY)
