# Plays a --script walk headless in a fresh folder, then checks the last dump the script writes:
# EXPECT is the scene object that must be active there and, when given, PLACES lists where objects
# must be (see tools/check_dump). With SCENE the run goes straight to that scene. DATA names a
# file copied into the data folder before the run; LOG_HAS lists texts ("|"-separated) that the
# run's output must contain. PROMO starts the promotion service's local stand-in
# (tools/promo_fixture_server.py) for the run and points the game at it.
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
if(PROMO)
  # The stand-in picks a free port, says which in a file, and stops by itself after two minutes.
  execute_process(COMMAND sh -c "python3 '${PROMO}' --port 0 --port-file '${WORK}/promo_port' --seconds 120 >'${WORK}/promo.log' 2>&1 & echo $! >'${WORK}/promo_pid'")
  foreach(try RANGE 100)
    if(EXISTS "${WORK}/promo_port")
      break()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 0.1)
  endforeach()
  file(READ "${WORK}/promo_port" promo_port)
  set(promo_server --promo-server "http://127.0.0.1:${promo_port}")
endif()
execute_process(
  COMMAND "${PLAYHOUSE}" --headless --seed 3 --data-dir "${WORK}/data" ${start_scene} ${promo_server} --script "${SCRIPT}"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE played OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(PROMO)
  execute_process(COMMAND sh -c "kill $(cat '${WORK}/promo_pid')")
endif()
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
execute_process(COMMAND "${CHECK}" "${WORK}/${dump_file}" "${EXPECT}" ${PLACES} RESULT_VARIABLE checked)
if(NOT checked EQUAL 0)
  message(FATAL_ERROR "the end of the walk (${dump_file}) failed its checks")
endif()
