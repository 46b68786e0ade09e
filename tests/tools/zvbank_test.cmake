# Runs the bank tool as a maintainer does: cmake -DCASE=... -P zvbank_test.cmake
# with ZVBANK (the tool), BANK (data/test1.tsv), DATA_FILE (the shipped data
# file) and WORK (a scratch folder of the case's own).

# Runs the tool with the arguments; the exit status lands in `status`, the
# output of both streams in `output`.
function(run_zvbank)
  execute_process(COMMAND ${ZVBANK} ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status ${result} PARENT_SCOPE)
  set(output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_status expected)
  run_zvbank(${ARGN})
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "zvbank ${ARGN}: exit status ${status}, expected ${expected}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

function(expect_output text)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${text}\" in:\n${output}")
  endif()
endfunction()

function(expect_same_files first second)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${first} ${second} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${first} and ${second} differ")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

if(CASE STREQUAL "check")
  # The shipped bank passes, as text and as the data file built from it.
  expect_status(0 check ${BANK})
  expect_output("no faults")
  expect_status(0 check ${DATA_FILE})
  # A faulty bank: each fault with its sentence number, status 1.
  file(WRITE ${WORK}/faulty.tsv
    "sorszam\tszint\tkulcs1\tkulcs2\tsorrend2\tfelelet2\tfelelet1\tmondat\ta\tb\tc\td\n"
    "1\t4\t1\t0\t10\tA\tvan\tItt ... a ház.\tvan\tvannak\tvolt\tlesz\n")
  expect_status(1 check ${WORK}/faulty.tsv)
  expect_output("faulty.tsv: sentence 1: level \"4\" is not 1, 2 or 3")
  expect_output("faulty.tsv: bank: 1 sentences; a shipped bank holds at least 1100")
  expect_output("faulty.tsv: bank: the bank has no explanation columns magyarazat_en and magyarazat_hu")
elseif(CASE STREQUAL "roundtrip")
  # export -> import -> export is identical, and the first export is the reviewed text itself.
  expect_status(0 export ${DATA_FILE} ${WORK}/first.tsv)
  expect_same_files(${BANK} ${WORK}/first.tsv)
  expect_status(0 import ${WORK}/first.tsv ${WORK}/zv_data.mdb)
  expect_status(0 export ${WORK}/zv_data.mdb ${WORK}/second.tsv)
  expect_same_files(${WORK}/first.tsv ${WORK}/second.tsv)
elseif(CASE STREQUAL "usage")
  expect_status(2)
  expect_status(2 frobnicate)
  expect_output("unknown command \"frobnicate\"")
  expect_status(2 check)
  expect_status(2 export --no-such-option ${DATA_FILE})
  foreach(command export import check)
    expect_status(0 ${command} --help)
    expect_output("Usage:")
  endforeach()
  # Input that cannot be read is named, and nothing is written.
  expect_status(1 export ${WORK}/missing.mdb ${WORK}/out.tsv)
  expect_output("missing.mdb: no such file")
  expect_status(1 import ${WORK}/missing.tsv ${WORK}/out.mdb)
  expect_output("missing.tsv: no such file")
  expect_status(1 export ${BANK} ${WORK}/out.tsv)
  expect_output("is not a Zelvano data file")
  if(EXISTS ${WORK}/out.tsv OR EXISTS ${WORK}/out.mdb)
    message(FATAL_ERROR "a failed command left a file behind")
  endif()
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
