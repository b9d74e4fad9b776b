# Runs quendral-datafile as a teacher does with the experiment's name typed
# in several ways: --help lists every kind; a name that means no kind, or
# several, is refused with exit code 2 and the kinds to choose from, and
# nothing is written; a shortening that means one kind imports.
#   cmake -DTOOL=... -DWORK=dir [-DEMULATOR=...] -P KindNames.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(table "${WORK}/table.csv")
file(WRITE "${table}" "t,x\n0,0.1\n0.1,0.2\n0.2,0.4\n")
set(all "匀速直线运动实验、匀加速直线运动实验、匀减速直线运动实验、自由落体运动实验、单摆运动实验、动量守恒定律实验、牛顿第二定律实验、能量守恒定律实验、其他实验")

execute_process(COMMAND ${EMULATOR} "${TOOL}" --help
                RESULT_VARIABLE result OUTPUT_VARIABLE output)
if(NOT result EQUAL 0)
    message(SEND_ERROR "--help: exit code ${result}, expected 0")
endif()
string(REPLACE "、" ";" names "${all}")
foreach(name IN LISTS names)
    string(FIND "${output}" "${name}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "--help does not list ${name}: '${output}'")
    endif()
endforeach()

# typed name|the refusal's first lines
set(cases
    "动量守衡实验|未知的实验项目: 动量守衡实验\n可选的实验项目: ${all}\n"
    "守恒|实验项目 守恒 不明确,可能是: 动量守恒定律实验、能量守恒定律实验\n")
foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 kind)
    list(GET fields 1 expected)
    execute_process(COMMAND ${EMULATOR} "${TOOL}" import --kind "${kind}" "${table}" "${WORK}/out.txt"
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    if(NOT result EQUAL 2)
        message(SEND_ERROR "--kind ${kind}: exit code ${result}, expected 2")
    endif()
    string(FIND "${errors}" "${expected}" at)
    if(NOT at EQUAL 0)
        message(SEND_ERROR "--kind ${kind}: message '${errors}', expected '${expected}' first")
    endif()
    string(FIND "${errors}" "用法: quendral-datafile" usage)
    if(usage EQUAL -1)
        message(SEND_ERROR "--kind ${kind}: no usage after the refusal: '${errors}'")
    endif()
    if(EXISTS "${WORK}/out.txt")
        message(SEND_ERROR "--kind ${kind}: a file was written")
    endif()
endforeach()

execute_process(COMMAND ${EMULATOR} "${TOOL}" import --kind 自由落体实验 "${table}" "${WORK}/out.txt"
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0 OR NOT EXISTS "${WORK}/out.txt")
    message(SEND_ERROR "--kind 自由落体实验: exit code ${result}, '${errors}'")
endif()
