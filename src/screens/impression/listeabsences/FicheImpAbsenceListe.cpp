/*
 * Prints the absence list from a display table that the world builds for a given sort and set of
 * columns. The constructor makes a first table to give the row counts; PreparerLignes replaces it
 * with one in the current sort and hands the printable the ranks to print. The dialog owns the
 * table, and the printable is initialised on a reference to it.
 */
#include "screens/impression/listeabsences/FicheImpAbsenceListe.h"

#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "screens/impression/listeabsences/GestionnaireColonnesAbsence.h"
#include "screens/impression/listeabsences/ImprimableAbsenceEleve.h"
#include "screens/impression/listeabsences/Messages.h"
#include "screens/impression/listeabsences/MondeImpressionAbsences.h"
#include "printing/listes/TrisImpression.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"

#include <vector>

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;
using TD = TypeChoixDonneesImp;
// Identifies the list to the base class and also picks its entry among the world's sorts in
// PreparerLignes.
constexpr TypeEnumereListe KListe = TypeEnumereListe::ListeImpressionAbsenceEleve;

} // namespace

TFicheImpAbsenceListe::TFicheImpAbsenceListe(IMondeImpressionAbsences& AMonde, QWidget* AProprietaire)
    : TFicheImpressionListeImprimable(AMonde,
                            {QStringLiteral("FicheImpAbsenceListe"), LoadResString(FicheImpAbsenceListe_RS_Titre), KListe, 1},
                            AProprietaire),
      FMonde(AMonde)
{
    // Counted on a table sorted by student.
    ConstruireTable(int32_t(CA::ColAbsenceEleveEtudiant));
    // Without a table both counts are zero.
    const uint32_t lignes = FTableAffichage ? FTableAffichage->NombreLignes() : 0;
    Decompter(FTableAffichage ? uint32_t(FTableAffichage->RangsSelectionnes().size()) : 0, lignes, lignes);
}

TFicheImpAbsenceListe::~TFicheImpAbsenceListe() = default;

void TFicheImpAbsenceListe::ConstruireTable(int32_t AColonneTri)
{
    std::vector<CA> visibles;
    // The number serves as index in Noms and as enumerator value, so the two must keep the same
    // order.
    for (int32_t c = 0; c < TColonnesAbsenceEleve::Nombre; ++c)
        if (ColonneImprimee(QString::fromLatin1(TColonnesAbsenceEleve::Noms[size_t(c)])))
            visibles.push_back(CA(c));
    // Zero, a negative number or one past the last column falls back to the student column.
    const CA tri = AColonneTri > 0 && AColonneTri < TColonnesAbsenceEleve::Nombre ? CA(AColonneTri)
                                                                                  : CA::ColAbsenceEleveEtudiant;
    // The old table goes first, so none is left over if the world returns no new one.
    FTableAffichage.reset();
    FTableAffichage = FMonde.CreerTable(tri, visibles);
}

TImprimableAbsenceEleve& TFicheImpAbsenceListe::FaireImprimable(TRapportListeOV& ARapport)
{
    return ARapport.CreerImprimable<TImprimableAbsenceEleve>(FMonde.Colonnes());
}

IPtr<TGestionnaireColonnes> TFicheImpAbsenceListe::CreerGestionnaire()
{
    return GestionnaireListe();
}

QString TFicheImpAbsenceListe::TitrePage() const
{
    return LoadResString(FicheImpAbsenceListe_RS_TitrePage);
}

bool TFicheImpAbsenceListe::PreparerLignes()
{
    ConstruireTable(FMonde.Tris()[KListe].Tri1);
    if (!FTableAffichage)
        return false;
    std::vector<uint32_t> rangs;
    // The selection is read from the table just built, as ranks depend on its sort. An empty
    // selection gives an empty list and still returns true.
    if (QRVCLImprimante1->ChoixDonnees() == TD::impSelection) {
        rangs = FTableAffichage->RangsSelectionnes();
    } else {
        const uint32_t nombre = FTableAffichage->NombreLignes();
        rangs.reserve(nombre);
        // Ranks start at 1: three rows give 1, 2, 3.
        for (uint32_t r = 1; r <= nombre; ++r)
            rangs.push_back(r);
    }
    Imprimable()->Init(rangs, *FTableAffichage);
    return true;
}

} // namespace orv
