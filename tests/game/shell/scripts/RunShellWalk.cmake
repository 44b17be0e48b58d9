# Plays a --script walk headless in a fresh folder, then checks its final dump.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(
  COMMAND "${PLAYHOUSE}" --headless --seed 3 --data-dir "${WORK}/data" --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE played)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the scripted walk ended with ${played}")
endif()
execute_process(COMMAND "${CHECK}" "${WORK}/shell_walk_end.json" "${EXPECT}" RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the walk did not end in ${EXPECT}")
endif()
