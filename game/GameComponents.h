#pragma once

// The game's one registration list: every component type the game's scene data can name.
void RegisterGameComponents();
