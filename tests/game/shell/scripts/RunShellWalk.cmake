# Plays a --script walk headless in a fresh folder, then checks the last dump the script writes:
# EXPECT is the scene object that must be active there and, when given, PLACES lists where objects
# must be (see tools/check_dump). With SCENE the run goes straight to that scene. DATA names a
# file copied into the data folder before the run; LOG_HAS lists texts ("|"-separated) that the
# run's output must contain, and EVENTS_HAS the analytics events that must have been sent.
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
if(DATA)
  file(COPY "${DATA}" DESTINATION "${WORK}/data")
endif()
execute_process(
  COMMAND "${PLAYHOUSE}" --headless --seed 3 --data-dir "${WORK}/data" ${start_scene} --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE played OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the scripted walk ended with ${played}")
endif()
string(REPLACE "|" ";" log_texts "${LOG_HAS}")
foreach(text IN LISTS log_texts)
  string(FIND "${output}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the walk's output has no line with \"${text}\"")
  endif()
endforeach()
if(EVENTS_HAS)
  file(READ "${WORK}/data/analytics.jsonl" events)
  string(REPLACE "|" ";" event_names "${EVENTS_HAS}")
  foreach(name IN LISTS event_names)
    string(FIND "${events}" "\"event\":\"${name}\"" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the walk sent no analytics event \"${name}\"")
    endif()
  endforeach()
endif()
execute_process(COMMAND "${CHECK}" "${WORK}/${dump_file}" "${EXPECT}" ${PLACES} RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the end of the walk (${dump_file}) failed its checks")
endif()
