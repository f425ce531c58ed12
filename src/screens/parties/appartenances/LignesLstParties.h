#pragma once
// The lines of the selected students' parts at a date: the promotions, TDs and options each
// student belongs to at that date, one line per resource with how many of the students have it,
// grouped by promotion (the promotion first, then its TDs by partition, then its options), and
// at the end, under a heading line (Numero 0), the TDs and options whose promotion none of the
// students belongs to at the date.
//
//   const auto lignes = ConstruireLignesLstParties(base, noms, eleves, date);
//
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;
class TNomsRessources;

struct TypeLigneLstParties
{
    // The two sort texts of the line's promotion; 38 "z" for the items outside the promotions.
    QString ValeurTriPromo1, ValeurTriPromo2;
    // A TD: its partition's name; an option: 38 "z" (options after the TDs).
    QString ValeurTriPartition;
    QString ValeurTriTDOpt1, ValeurTriTDOpt2;
    // How many of the students have the item.
    uint32_t NbPartielle = 0;
    // The promotion, TD or option; 0 for the heading.
    uint32_t Numero = 0;
    bool EstUneOption = false;
    // A promotion or the heading.
    bool EstClasse = false;
    // The promotion of a TD or an option.
    uint32_t NumeroMere = 0;

    bool EstEntete() const { return Numero == 0; }
};

// The lines in display order; empty without students.
std::vector<TypeLigneLstParties> ConstruireLignesLstParties(TBaseXiOV& ABase, const TNomsRessources& ANoms,
                                                            const std::vector<uint32_t>& AEleves, TDateTime ADate);

} // namespace orv
