# Configures and builds the fuzz project with clang; run by the fuzz_build
# test as `cmake -DSOURCE=... -DBUILD=... -DCXX=... -DJOBS=... -P`.
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD}
          -DCMAKE_CXX_COMPILER=${CXX}
  RESULT_VARIABLE configured)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "configuring the fuzz project failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} -j ${JOBS} RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "building the fuzz targets failed")
endif()
