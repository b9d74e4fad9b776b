# The Windows program's folder, as the installer ships it: the programs, the
# DLLs and Qt plugins they load (cmake/WindowsDeploy.cmake), the data files
# and the help, and the licences of what is shipped beside our own code.

set(QUENDRAL_LICENCE_DIR /usr/share/common-licenses CACHE PATH
    "Folder holding the texts LGPL-3 and GPL-3 shipped with Qt's DLLs")
get_target_property(_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
if(NOT _qtcore)
    get_target_property(_qtcore Qt6::Core LOCATION)
endif()
get_filename_component(QUENDRAL_QT_PREFIX "${_qtcore}/../.." ABSOLUTE)
if(EXISTS ${QUENDRAL_QT_PREFIX}/translations/qtbase_zh_CN.qm)
    set(_translations ${QUENDRAL_QT_PREFIX}/translations)
else()
    # A cross build takes Qt's Chinese texts from the host's Qt of the same version.
    set(_translations /usr/share/qt6/translations)
endif()
set(QUENDRAL_QT_TRANSLATIONS ${_translations} CACHE PATH "Folder holding qtbase_zh_CN.qm")

set(_runtime_dirs)
foreach(dll IN LISTS QUENDRAL_MINGW_RUNTIME_DLLS)
    get_filename_component(dir ${dll} DIRECTORY)
    list(APPEND _runtime_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES _runtime_dirs)
find_program(QUENDRAL_OBJDUMP NAMES ${CMAKE_OBJDUMP} x86_64-w64-mingw32-objdump objdump REQUIRED)

install(FILES ${PROJECT_SOURCE_DIR}/resources/windows/THIRD-PARTY.txt
        DESTINATION licenses)
install(FILES ${QUENDRAL_LICENCE_DIR}/LGPL-3 DESTINATION licenses RENAME LGPL-3.0.txt)
install(FILES ${QUENDRAL_LICENCE_DIR}/GPL-3 DESTINATION licenses RENAME GPL-3.0.txt)
install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/app.ico DESTINATION . RENAME quendral.ico)

string(REPLACE ";" "|" _search "${_runtime_dirs}")
install(CODE "
    execute_process(COMMAND \"${CMAKE_COMMAND}\"
        \"-DDIR=\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\"
        \"-DQT_PREFIX=${QUENDRAL_QT_PREFIX}\"
        \"-DOBJDUMP=${QUENDRAL_OBJDUMP}\"
        \"-DSEARCH=${_search}\"
        \"-DTRANSLATIONS=${QUENDRAL_QT_TRANSLATIONS}\"
        -P \"${PROJECT_SOURCE_DIR}/cmake/WindowsDeploy.cmake\"
        COMMAND_ERROR_IS_FATAL ANY)
")
