# A MinGW build for Windows links the C++ runtime dynamically, as Qt's DLLs
# do. The runtime DLLs are copied beside the executables, so that the build
# tree runs as it stands; a cross build runs its programs (the data-file
# generator, the tests) under Wine with Qt's DLLs on Wine's search path.

set(QUENDRAL_MINGW_RUNTIME_DLLS)
foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}" OR NOT EXISTS "${found}")
        # libwinpthread comes with the headers, not with the compiler.
        find_file(found_${dll} ${dll} PATH_SUFFIXES bin lib NO_CACHE)
        set(found "${found_${dll}}")
    endif()
    if(NOT found)
        message(FATAL_ERROR "The MinGW runtime DLL ${dll} was not found")
    endif()
    list(APPEND QUENDRAL_MINGW_RUNTIME_DLLS "${found}")
endforeach()
file(COPY ${QUENDRAL_MINGW_RUNTIME_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# Gives every program built after this call Wine's search path for Qt's DLLs;
# Qt then finds its plugins from where its core DLL sits.
macro(quendral_run_with_qt_dlls)
    if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
        get_target_property(_quendral_qtcore Qt6::Core IMPORTED_LOCATION_RELEASE)
        if(NOT _quendral_qtcore)
            get_target_property(_quendral_qtcore Qt6::Core LOCATION)
        endif()
        get_filename_component(_quendral_qt_bin "${_quendral_qtcore}" DIRECTORY)
        # Wine sees the host's root as drive Z:.
        set(CMAKE_CROSSCOMPILING_EMULATOR env "WINEPATH=Z:${_quendral_qt_bin}"
            ${CMAKE_CROSSCOMPILING_EMULATOR})
    endif()
endmacro()
