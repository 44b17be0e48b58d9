# Plays a --script walk headless in a fresh folder, then checks the last dump the script writes:
# EXPECT is the scene object that must be active there and, when given, PLACES lists where objects
# must be (see tools/check_dump). With SCENE the run goes straight to that scene.
file(STRINGS "${SCRIPT}" dumps REGEX "^dump ")
if(NOT dumps)
  message(FATAL_ERROR "${SCRIPT} writes no dump to check")
endif()
list(GET dumps -1 last_dump)
string(REGEX REPLACE "^dump +([^ ]+).*$" "\\1" dump_file "${last_dump}")

if(SCENE)
  set(start_scene --scene "${SCENE}")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
execute_process(
  COMMAND "${PLAYHOUSE}" --headless --seed 3 --data-dir "${WORK}/data" ${start_scene} --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE played)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the scripted walk ended with ${played}")
endif()
execute_process(COMMAND "${CHECK}" "${WORK}/${dump_file}" "${EXPECT}" ${PLACES} RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the end of the walk (${dump_file}) failed its checks")
endif()
