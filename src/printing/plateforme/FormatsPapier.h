#pragma once
// Paper formats between the Windows paper numbers that the saved print settings keep (9 for A4,
// 8 for A3, 11 for A5, 1 for Letter) and Qt's page sizes, through the one numbering Qt keeps
// for them.

#include <QPageSize>

#include <cstdint>

namespace orv {

// The Windows paper number of a page size, 0 when it has none (a custom size).
int16_t NumeroPapierDePageSize(QPageSize::PageSizeId APageSize);
// The page size of a Windows paper number, QPageSize::Custom for a number that names none.
QPageSize::PageSizeId PageSizeDeNumeroPapier(int16_t ANumero);

} // namespace orv
