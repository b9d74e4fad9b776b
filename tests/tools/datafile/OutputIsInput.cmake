# Runs quendral-datafile with an output that would destroy its input, or whose
# name holds a control character: each is refused with exit code 1 and its
# message before anything is written, and the input stays byte for byte.
#   cmake -DTOOL=... -DINPUT=stored-file -DWORK=dir [-DEMULATOR=...] -P OutputIsInput.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/sub")
set(table "${WORK}/table.csv")
file(WRITE "${table}" "t,x\n0,0.1\n0.1,0.2\n0.2,0.4\n")
set(stored "${WORK}/stored.txt")
file(COPY_FILE "${INPUT}" "${stored}")
file(CREATE_LINK "${table}" "${WORK}/table-link.csv" SYMBOLIC RESULT symlinkFailed)
file(CREATE_LINK "${stored}" "${WORK}/stored-hard.txt" RESULT hardlinkFailed)
string(ASCII 10 newline)
string(ASCII 9 tab)

# command;input;output;message (the output as the message names it)
set(same "输出文件与输入文件相同: ")
set(control "输出文件名含有控制字符")
set(cases
    "import|${table}|${table}|${same}${table}"
    "import|${table}|${WORK}/./table.csv|${same}${WORK}/./table.csv"
    "import|${table}|${WORK}/sub/../table.csv|${same}${WORK}/sub/../table.csv"
    "decode|${stored}|${stored}|${same}${stored}"
    "encode|${stored}|${WORK}/./stored.txt|${same}${WORK}/./stored.txt"
    "import|${table}|${WORK}/a${newline}b.txt|${control}"
    "decode|${stored}|${WORK}/a${tab}b.txt|${control}")
if(NOT symlinkFailed)
    list(APPEND cases "import|${table}|${WORK}/table-link.csv|${same}${WORK}/table-link.csv")
endif()
if(NOT hardlinkFailed)
    list(APPEND cases "decode|${stored}|${WORK}/stored-hard.txt|${same}${WORK}/stored-hard.txt")
endif()

foreach(case IN LISTS cases)
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 command)
    list(GET fields 1 input)
    list(GET fields 2 output)
    list(GET fields 3 expected)
    file(SHA256 "${input}" before)
    execute_process(COMMAND ${EMULATOR} "${TOOL}" ${command} "${input}" "${output}"
                    RESULT_VARIABLE result ERROR_VARIABLE errors)
    file(SHA256 "${input}" after)
    if(NOT result EQUAL 1)
        message(SEND_ERROR "${command} -> ${output}: exit code ${result}, expected 1")
    endif()
    string(FIND "${errors}" "${expected}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "${command} -> ${output}: message '${errors}', expected '${expected}'")
    endif()
    if(NOT before STREQUAL after)
        message(SEND_ERROR "${command} -> ${output}: the input changed")
    endif()
endforeach()
file(GLOB written "${WORK}/a*")
if(written)
    message(SEND_ERROR "a file was written under a refused name: ${written}")
endif()

# A different output is still written.
execute_process(COMMAND ${EMULATOR} "${TOOL}" import "${table}" "${WORK}/out.txt"
                RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT EXISTS "${WORK}/out.txt")
    message(SEND_ERROR "import into a new file failed: ${result}")
endif()
