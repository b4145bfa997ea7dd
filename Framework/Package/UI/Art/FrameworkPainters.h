/*
 * Gives every look the same signature, width and height in and an Engine::ArtImage out, so that
 * each painter can sit as a plain function pointer in the table of FrameworkSprites, which also
 * supplies the size to paint at.
 */
#pragma once
// The painters behind FrameworkSprites, one per look, each painting at the size it is given.
#include "Engine/Render/ArtImage.h"

namespace Halvex::Framework::UI::Art::FrameworkPainters {

Engine::ArtImage DebugBody(int w, int h);
Engine::ArtImage DebugBar(int w, int h);
Engine::ArtImage DebugRow(int w, int h);
Engine::ArtImage DebugTab(int w, int h);
Engine::ArtImage DebugShow(int w, int h);
Engine::ArtImage ButtonBlue(int w, int h);
Engine::ArtImage ButtonOrange(int w, int h);
Engine::ArtImage ButtonRed(int w, int h);
Engine::ArtImage ButtonGrey(int w, int h);
Engine::ArtImage Field(int w, int h);
// Both switch states are painted at 64 x 32, so one can replace the other without moving anything.
Engine::ArtImage SwitchOff(int w, int h);
Engine::ArtImage SwitchOn(int w, int h);
Engine::ArtImage Checkbox(int w, int h);
Engine::ArtImage Check(int w, int h);
Engine::ArtImage SliderTrack(int w, int h);
Engine::ArtImage SliderFill(int w, int h);
Engine::ArtImage SliderHandle(int w, int h);
Engine::ArtImage DotOff(int w, int h);
Engine::ArtImage DotOn(int w, int h);
Engine::ArtImage Close(int w, int h);
Engine::ArtImage ArrowLeft(int w, int h);
Engine::ArtImage ArrowRight(int w, int h);
Engine::ArtImage Card(int w, int h);
Engine::ArtImage Strip(int w, int h);

}  // namespace Halvex::Framework::UI::Art::FrameworkPainters
