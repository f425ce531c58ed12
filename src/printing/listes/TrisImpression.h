#pragma once
// TTrisImpression: the print sort columns. For each list that prints sorted, the number of the
// column its printed rows are sorted by (its number in the kind's column-name table, whose 0 is
// the dummy column), and for the student and the two course lists a second one; -1 for none.
// The list builders of the print dialogs read them, the column manager changes them when the
// user moves a sort cursor, and the saved column settings of a dialog carry them
// ("impListeColonne"."colonneTri1", "colonneTri2", TInfosColonneImp). The print catalogue keeps
// the program's one (IDefinitionImpressionOV::TrisImpression).
//
//   tris.Reinitialiser(TypeEnumereListe::ListeImpressionProf);   // sorted by ColProfNom (3)
//   const int32_t colonne = tris[TypeEnumereListe::ListeImpressionProf].Tri1;
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"

#include <array>
#include <cstdint>

namespace orv {

struct TTriColonnesImpression
{
    int32_t Tri1 = -1;
    int32_t Tri2 = -1;
    // Set by the column manager when the user changed the sort, read by the list builders: true
    // (1) for the subject, teacher, group, promotion, room and booking-request lists; for the
    // courses one marker held by ListeImpressionCours for both course lists, 2 for the first
    // cursor plus 4 for the second.
    uint8_t TriChange = 0;
};

class TTrisImpression
{
public:
    // Every kind at its default.
    TTrisImpression();

    TTriColonnesImpression& operator[](TypeEnumereListe AListe) { return FTris[size_t(AListe)]; }
    const TTriColonnesImpression& operator[](TypeEnumereListe AListe) const { return FTris[size_t(AListe)]; }

    // The kind's defaults; the booking follow-up keeps what it has (it is never saved).
    void Reinitialiser(TypeEnumereListe AListe);
    // Whether the kind's first (second) sort column is read from and written to saved settings.
    static bool AvecTri1(TypeEnumereListe AListe);
    static bool AvecTri2(TypeEnumereListe AListe);

private:
    std::array<TTriColonnesImpression, NombreEnumereListe> FTris;
};

} // namespace orv
