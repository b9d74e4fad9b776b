# Puts beside an installed Windows program what it loads: Qt's plugins, Qt's
# translation of its own dialogs, and every DLL that the executables, the
# DLLs and the plugins import, found from their import tables as windeployqt
# would (so the list cannot drift from what the program links).
#   cmake -DDIR=<install folder> -DQT_PREFIX=<Qt for Windows>
#         -DOBJDUMP=<objdump for PE files> -DSEARCH=<folders with DLLs|...>
#         -DTRANSLATIONS=<folder with qtbase_zh_CN.qm> -P WindowsDeploy.cmake
# DLLs found in none of the search folders are Windows' own.
cmake_minimum_required(VERSION 3.25)

# The plugins Qt loads at start (platform, style) and those the program uses
# for its SVG icons. They sit under plugins/, where qt.conf points Qt.
set(plugins platforms/qwindows.dll styles/qwindowsvistastyle.dll
            imageformats/qsvg.dll iconengines/qsvgicon.dll)
foreach(plugin IN LISTS plugins)
    get_filename_component(type ${plugin} DIRECTORY)
    file(COPY ${QT_PREFIX}/plugins/${plugin} DESTINATION ${DIR}/plugins/${type})
endforeach()
file(WRITE ${DIR}/qt.conf "[Paths]\nPrefix = .\n")
if(TRANSLATIONS AND EXISTS ${TRANSLATIONS}/qtbase_zh_CN.qm)
    file(COPY ${TRANSLATIONS}/qtbase_zh_CN.qm DESTINATION ${DIR}/translations)
endif()

string(REPLACE "|" ";" SEARCH "${SEARCH}")
list(PREPEND SEARCH ${QT_PREFIX}/bin)
set(placed)
file(GLOB_RECURSE pending ${DIR}/*.exe ${DIR}/*.dll)
while(pending)
    list(POP_FRONT pending binary)
    execute_process(COMMAND ${OBJDUMP} -p ${binary} OUTPUT_VARIABLE dump
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
    foreach(import IN LISTS imports)
        string(REGEX REPLACE "DLL Name: ([^\r\n]+)" "\\1" dll "${import}")
        string(TOLOWER ${dll} key)
        if(key IN_LIST placed OR EXISTS ${DIR}/${dll})
            continue()
        endif()
        list(APPEND placed ${key})
        foreach(folder IN LISTS SEARCH)
            if(EXISTS ${folder}/${dll})
                file(COPY ${folder}/${dll} DESTINATION ${DIR})
                list(APPEND pending ${DIR}/${dll})
                message(STATUS "Deployed ${dll}")
                break()
            endif()
        endforeach()
    endforeach()
endwhile()
