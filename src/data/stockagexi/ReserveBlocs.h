#pragma once
// The blocks the block allocators free, kept for the next ones that ask for the same size. A
// table emptied and filled again (a list rebuilt at each click) frees its row blocks and asks for
// the same sizes in the same order at its next filling; without the reserve, the C library gives
// those large blocks back to the system and every page of them is faulted in (zero-filled)
// again at each filling. The reserve is shared by every allocator of the process (a lock, taken
// once a block, guards it) and holds at most OctetsReserveBlocsMax bytes.

#include <cstddef>

namespace orv {

// Blocks below this size come from and go back to the general heap, which keeps them itself.
inline constexpr size_t OctetsBlocReserveMin = size_t(16) << 10;
// The cap on the bytes kept: the blocks of the tables a screen refills at each click (some
// 50,000 rows of a few hundred bytes); the blocks of a table filled once to a larger size and
// then emptied for good (an import's working rows) go back to the system beyond it. The reserve
// never holds more than the tables once held together.
inline constexpr size_t OctetsReserveBlocsMax = size_t(32) << 20;

// A block of AOctets bytes aligned on AAlignement, from the reserve or new.
void* AllouerBlocReserve(size_t AOctets, size_t AAlignement);
// Gives back a block AllouerBlocReserve(AOctets, AAlignement) handed out.
void LibererBlocReserve(void* ABloc, size_t AOctets, size_t AAlignement) noexcept;
// The bytes the reserve keeps.
size_t OctetsReserveBlocs() noexcept;
// Frees every kept block.
void ViderReserveBlocs() noexcept;

} // namespace orv
