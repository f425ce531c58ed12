#pragma once
// One row of the occupancy display: a resource (teacher, class, TD part, option or room), the
// texts it sorts by, the courses that count for it, its weekly values and its value over the
// period. What the values mean depends on the display mode: minutes of occupation, rates in
// percent, or for a room group the number of its rooms in use at once.

#include <QString>

#include <array>
#include <cstdint>
#include <set>

namespace orv {

// The texts of an option's partition: they sort after the names of every TD partition.
inline const QString TriPartitionOption = QStringLiteral("zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz");

struct TypeAffOccupation
{
    // The mother's two display texts when the resource has a mother (TD part, option, room of
    // a room group), else the resource's own.
    QString ValeurTriPromo1;
    QString ValeurTriPromo2;
    // A TD part: its partition's name; an option: TriPartitionOption; otherwise empty.
    QString ValeurTriPartition;
    // The resource's own display texts when it has a mother, else empty.
    QString ValeurTriTD1;
    QString ValeurTriTD2;
    uint32_t NumeroRessource = 0;
    // The mother resource; the resource itself when it has none.
    uint32_t NumeroRessourceMere = 0;
    std::set<uint32_t> NumerosCours;
    // Indexed by week number 1..52 (slot 0 unused).
    std::array<int32_t, 53> TauxOccupation{};
    // The value over the period; -1 when there is nothing to show.
    int32_t Total = 0;
    // The mother row's Total (its own without a mother row), and its own Total when it has a
    // mother row (else -1): a class and its parts sort together by the class's total.
    int32_t TotalRessourceMere = 0;
    int32_t TotalRessourceFille = -1;
};

} // namespace orv
