# The signing keystore's passwords never ship: the program reads them from the build
# environment (PYREL_KEYSTORE_PASSWORD, PYREL_KEYSTORE_ALIAS_PASSWORD) when asked, and assets
# keep the fields empty. This file is both the check and the target that runs it:
#   include(cmake/Secrets.cmake)          adds the target pyrel_secrets_check to every build
#   cmake -DROOT=<source> -P Secrets.cmake  fails when an asset under Assets/ holds a secret
if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB_RECURSE assets ${ROOT}/Assets/*.json)
  set(failures "")
  foreach(asset IN LISTS assets)
    file(READ ${asset} text)
    # A key followed by a string with at least one character.
    string(REGEX MATCHALL "\"keystore(Alias)?Password\"[ \t\r\n]*:[ \t\r\n]*\"[^\"]" found "${text}")
    if(found)
      string(APPEND failures "${asset}: a keystore password is set; keep it empty and use the environment\n")
    endif()
  endforeach()
  if(failures)
    message(FATAL_ERROR "Secret found in shipped assets:\n${failures}")
  endif()
  return()
endif()

add_custom_target(pyrel_secrets_check ALL
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/Secrets.cmake
  COMMENT "Checking assets for secrets"
  VERBATIM)
