/*
 * Copies default print sort columns from one constant table into the sort array, kind by kind. The
 * same table answers which kinds have a first sort column, while AvecTri2 names its kinds itself,
 * so a row given a second column needs an entry there as well. A kind with no row keeps whatever
 * it holds: -1 and -1 after construction.
 */
#include "printing/listes/TrisImpression.h"

namespace orv {

namespace {

using L = TypeEnumereListe;

struct TDefautTri
{
    L Liste;
    int32_t Tri1;
    int32_t Tri2;
};

// The columns by their number in each kind's name table: ColMatiereLibelle, ColProfNom,
// ColGroupeNom, ColClasseNom, ColSalleNom, ColEleveNom and ColElevePrenom, ColCoursJourHeure
// and ColCoursProf, ColEnseignantDR, ColAbsenceEleveEtudiant.
constexpr TDefautTri DefautsTris[] = {
    {L::ListeImpressionMatiere, 3, -1},
    {L::ListeImpressionProf, 3, -1},
    {L::ListeImpressionGroupe, 2, -1},
    {L::ListeImpressionClasse, 2, -1},
    {L::ListeImpressionSalle, 2, -1},
    {L::ListeImpressionEleve, 1, 2},
    {L::ListeImpressionCours, 7, 16},
    {L::ListeImpressionCoursPourAbsences, 7, 16},
    {L::ListeImpressionDemandeReservation, 2, -1},
    {L::ListeImpressionAbsenceEleve, 1, -1},
};

} // namespace

TTrisImpression::TTrisImpression()
{
    for (const TDefautTri& d : DefautsTris)
        Reinitialiser(d.Liste);
}

void TTrisImpression::Reinitialiser(TypeEnumereListe AListe)
{
    for (const TDefautTri& d : DefautsTris)
        if (d.Liste == AListe) {
            // The two column numbers go back to the table's values, 1 and 2 for
            // ListeImpressionEleve; TriChange is not touched.
            FTris[size_t(AListe)].Tri1 = d.Tri1;
            FTris[size_t(AListe)].Tri2 = d.Tri2;
        }
}

bool TTrisImpression::AvecTri1(TypeEnumereListe AListe)
{
    for (const TDefautTri& d : DefautsTris)
        if (d.Liste == AListe)
            return true;
    return false;
}

bool TTrisImpression::AvecTri2(TypeEnumereListe AListe)
{
    return AListe == L::ListeImpressionEleve || AListe == L::ListeImpressionCours
           || AListe == L::ListeImpressionCoursPourAbsences;
}

} // namespace orv
