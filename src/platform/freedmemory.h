#pragma once

// The allocator keeps the pages of what the program freed, in every thread's arena: a list scrolled
// end to end leaves its released rows and pictures there, and the process stays at the size of the
// busiest moment. Handing them back once the program has been quiet for a moment keeps it at the
// size of what it holds.
namespace FreedMemory {
// Hands the free pages back after a quiet spell; each call restarts the wait, so a burst of calls
// (a scroll, a list switched) costs one release after it.
void releaseSoon();
// Hands the free pages back now, on this thread. After the quiet spell the allocator's part runs on a
// pool thread instead, so the window keeps answering meanwhile.
void releaseNow();
// The quiet spell, in milliseconds.
int quietSpell();
// How often a release was asked for so far.
int releasesAsked();
// Something that keeps freed memory of its own (a database connection's page cache) gives it back
// at each release, before the allocator's pages are handed back. Added once; kept for the process.
void alsoRelease(void (*release)());
}
