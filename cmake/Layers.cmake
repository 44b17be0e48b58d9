# Which source folders a folder's files may include, lowest layer first. The game's libraries are
# built from this table and tools/include_order checks every #include line against it, so a
# circle between folders fails the build's tests instead of growing unnoticed.

# The game, one library per folder. A folder may include the engine and the folders it lists.
set(PLAYHOUSE_GAME_FOLDERS framework interaction dolls kit rooms quest magic services shell)
set(PLAYHOUSE_GAME_USES_framework)
set(PLAYHOUSE_GAME_USES_interaction framework)
set(PLAYHOUSE_GAME_USES_dolls framework interaction)
set(PLAYHOUSE_GAME_USES_kit framework interaction dolls)
set(PLAYHOUSE_GAME_USES_rooms framework interaction dolls kit)
set(PLAYHOUSE_GAME_USES_quest framework interaction dolls kit)
set(PLAYHOUSE_GAME_USES_magic framework interaction dolls kit)
set(PLAYHOUSE_GAME_USES_services framework interaction dolls kit rooms quest magic)
set(PLAYHOUSE_GAME_USES_shell framework interaction dolls kit rooms quest magic services)

# The engine's folders, as engine/CMakeLists.txt links its modules (core, time, tween and data
# are one module). The engine never includes the game.
set(PLAYHOUSE_ENGINE_CORE core time tween data)
set(PLAYHOUSE_ENGINE_USES_core ${PLAYHOUSE_ENGINE_CORE})
set(PLAYHOUSE_ENGINE_USES_time ${PLAYHOUSE_ENGINE_CORE})
set(PLAYHOUSE_ENGINE_USES_tween ${PLAYHOUSE_ENGINE_CORE})
set(PLAYHOUSE_ENGINE_USES_data ${PLAYHOUSE_ENGINE_CORE})
set(PLAYHOUSE_ENGINE_USES_platform ${PLAYHOUSE_ENGINE_CORE})
set(PLAYHOUSE_ENGINE_USES_render ${PLAYHOUSE_ENGINE_CORE} platform)
set(PLAYHOUSE_ENGINE_USES_physics ${PLAYHOUSE_ENGINE_CORE})
set(PLAYHOUSE_ENGINE_USES_input ${PLAYHOUSE_ENGINE_CORE} render physics)
set(PLAYHOUSE_ENGINE_USES_ui ${PLAYHOUSE_ENGINE_CORE} render input)
set(PLAYHOUSE_ENGINE_USES_audio ${PLAYHOUSE_ENGINE_CORE})
set(PLAYHOUSE_ENGINE_USES_anim ${PLAYHOUSE_ENGINE_CORE} render)
set(PLAYHOUSE_ENGINE_USES_app ${PLAYHOUSE_ENGINE_CORE} platform render physics input ui audio anim)
set(PLAYHOUSE_ENGINE_USES_testing ${PLAYHOUSE_ENGINE_CORE} platform render physics input ui audio anim app)
