# Run by CPack on the staged files before the package is made: every ELF file
# loses the .comment and .note sections, as Debian's dh_strip removes them
# (CPACK_STRIP_FILES has already removed the symbols and debugging data).
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(path IN LISTS staged)
    if(IS_SYMLINK "${path}")
        continue()
    endif()
    file(READ "${path}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
        continue()
    endif()
    execute_process(
        COMMAND objcopy --remove-section=.comment --remove-section=.note "${path}"
        RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "objcopy could not strip ${path}")
    endif()
endforeach()
