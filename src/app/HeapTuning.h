#pragma once
// How the C library's heap is set up for the game: as little resident memory as the
// game's own data needs.
namespace pt {

// One heap for every thread. glibc gives threads heaps of their own; the threads of the
// start-up (sprites, music) leave several MiB of freed but resident pages in theirs, and
// the game's threads allocate too little for a shared heap to slow them. Call it first
// thing, before any thread starts.
void ShareOneHeapBetweenThreads();

// Gives the pages of freed memory back to the system: glibc keeps them, resident, in the
// middle of its heap, where only the top of it is given back by itself.
void GiveBackFreedMemory();

}  // namespace pt
