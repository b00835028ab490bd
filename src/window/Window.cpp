#include "window/Window.h"

#include <SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

namespace velorim::window {

int Run(engine::Engine& eng, int maxFrames) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    engine::Debug::LogErrorFormat("Cannot start the window: {}", SDL_GetError());
    return 1;
  }
  SDL_Window* win = SDL_CreateWindow("Velorim", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 1170,
                                     SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!win) {
    engine::Debug::LogErrorFormat("Cannot open the window: {}", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!ren) ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
  int width = 0, height = 0;
  SDL_GetWindowSize(win, &width, &height);
  engine::Screen::SetResolution(width, height);
  // Window y grows downwards; the engine's screen y grows upwards.
  auto toScreen = [&](int x, int y) { return engine::Vector2(static_cast<float>(x), static_cast<float>(height - y)); };
  bool running = true;
  while (running && !eng.isQuitting() && (maxFrames < 0 || engine::Time::frameCount < maxFrames)) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) running = false;
      if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        width = ev.window.data1;
        height = ev.window.data2;
        engine::Screen::SetResolution(width, height);
      }
      if (ev.type == SDL_MOUSEBUTTONDOWN && ev.button.button == SDL_BUTTON_LEFT)
        engine::EventSystem::current().InjectPointerDown(-1, toScreen(ev.button.x, ev.button.y));
      if (ev.type == SDL_MOUSEMOTION && (ev.motion.state & SDL_BUTTON_LMASK))
        engine::EventSystem::current().InjectPointerMove(-1, toScreen(ev.motion.x, ev.motion.y));
      if (ev.type == SDL_MOUSEBUTTONUP && ev.button.button == SDL_BUTTON_LEFT)
        engine::EventSystem::current().InjectPointerUp(-1, toScreen(ev.button.x, ev.button.y));
      if (ev.type == SDL_KEYDOWN && (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK))
        engine::EventSystem::current().InjectKeyPress(engine::KeyCode::Escape);
      if (ev.type == SDL_KEYDOWN && ev.key.keysym.sym == SDLK_v)
        engine::EventSystem::current().InjectKeyPress(engine::KeyCode::V);
      if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) eng.SetApplicationFocus(false);
      if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) eng.SetApplicationFocus(true);
      if (ev.type == SDL_APP_LOWMEMORY) engine::Application::NotifyLowMemory();
    }
    SDL_SetRenderDrawColor(ren, 38, 44, 58, 255);
    SDL_RenderClear(ren);
    eng.Tick();
    SDL_RenderPresent(ren);
    SDL_Delay(1);
  }
  eng.Quit();
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  SDL_Quit();
  return 0;
}

}  // namespace velorim::window
