#pragma once
// TImprimableListeTitree: a printable list whose column headings stand under the current list's
// title in bold over the block's width, half a line below it: the weekly hours by subject, the
// occupancy rate, the subjects by course type, the cursus of a diploma, the programmes and the
// course starts share that heading.
//
// Threads: the user-interface thread only.

#include "printing/listesimprimables/ImprimableDeListes.h"

#include <QString>

#include <cstdint>

namespace orv {

class TImprimableListeTitree : public TImprimableListe
{
public:
    using TImprimableListe::TImprimableListe;

protected:
    // The height of the title (its words joined by ASeparateur), the half line under it and
    // ALignesEnTete lines of headings, in the block's default font.
    int32_t HauteurTitreEtEnTetes(TBlocImpression& ABloc, const QString& ATitre, int32_t ALignesEnTete,
                                  const QString& ASeparateur = QStringLiteral(" "));
    // Writes the title from the block's current line and moves half a line below it; the
    // canvas is left in the bold default font for the headings, and the line they start on is
    // returned.
    int32_t ImprimerTitre(TBlocImpression& ABloc, const QString& ATitre, const QString& ASeparateur = QStringLiteral(" "));
};

} // namespace orv
