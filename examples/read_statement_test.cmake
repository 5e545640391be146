# Gives read_statement the files whose faults it has to tell apart, and one that just fits.
# Usage: cmake -DPROGRAM=read_statement -DSAMPLE=statement.ofx -DWORK=FOLDER -P read_statement_test.cmake

function(expect what file code pattern)
  execute_process(COMMAND ${PROGRAM} ${file} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL code OR NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "${what}: exit code ${result} where ${code} was expected, and this output:\n${output}")
  endif()
endfunction()

expect("A missing file" ${WORK}/missing.ofx 1 "missing.ofx: No such file or directory\n$")

# The sample, with blank lines after it up to the largest size that a buffer holds.
set(largest ${WORK}/largest.ofx)
file(READ ${SAMPLE} sample)
string(LENGTH "${sample}" length)
math(EXPR blanks "4000000 - ${length}")
string(REPEAT "\n" ${blanks} padding)
file(WRITE ${largest} "${sample}${padding}")
expect("A file of 4,000,000 bytes" ${largest} 0 "Salary")

file(APPEND ${largest} "\n")
expect("A file of 4,000,001 bytes" ${largest} 1 "has 4000001 bytes, more than the 4000000 that a buffer holds\n$")
