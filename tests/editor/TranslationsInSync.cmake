# Fails when the shipped .ts files miss a text the sources mark for translation, or still
# hold one the sources no longer have: lupdate run on a copy of each must find nothing new
# and remove nothing. The fix is `cmake --build --preset dev --target tarnwick_lupdate`.
# Expects LUPDATE, GENERATOR (Qt's GenerateLUpdateProject.cmake), PROJECT_IN (the build's
# lupdate project description), TS_DIR (the folder of the .ts files) and WORK_DIR.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT_IN}" "-DOUT_FILE=${WORK_DIR}/project.json"
                        -P "${GENERATOR}"
                RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "Could not describe the sources for lupdate (${generated})")
endif()
file(GLOB ts_files "${TS_DIR}/*.ts")
if(NOT ts_files)
  message(FATAL_ERROR "No translation files in ${TS_DIR}")
endif()
set(stale "")
foreach(ts IN LISTS ts_files)
  get_filename_component(name "${ts}" NAME)
  file(COPY "${ts}" DESTINATION "${WORK_DIR}")
  execute_process(COMMAND "${LUPDATE}" -project "${WORK_DIR}/project.json" -no-obsolete -locations none
                          -ts "${WORK_DIR}/${name}"
                  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${out}")
  endif()
  if(NOT out MATCHES "\\(0 new and" OR out MATCHES "[Rr]emoved")
    string(APPEND stale "${name}: ${out}\n")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "The translation files are out of date with the sources; run the tarnwick_lupdate "
                      "target and commit them:\n${stale}")
endif()
