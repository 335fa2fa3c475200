// The protocol loop: reads command lines from one file descriptor, writes the answers to
// another, and runs the search in short slices between polls of the input, so that stop
// and isready are answered within a few milliseconds while the engine thinks. The engine
// runs on the calling thread only.
#pragma once

namespace velmor {

// Runs until quit, the end of the input or a failed write; returns the exit status (0).
int RunUciLoop(int inFd, int outFd);

} // namespace velmor
