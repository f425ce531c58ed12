/*
 * Answers the unplaced-courses window mostly by forwarding: courses and their families go through
 * the base of the course list's world, so the window and the list work on the same base. Sort
 * columns live in the user's settings, under fields separate from the main list's. Collaborators
 * that may be absent are tested at each call, and their absence turns the call into a no-op, a
 * zero width or an unskinned window.
 */
#include "app/mondes/listecours/MondeCoursNonPlacesProgramme.h"

#include "app/mondes/listecours/MondeListeCoursProgramme.h"
#include "business/relations/RelationParenteCoursRegles.h"
#include "controls/skin/IGestionSkin.h"
#include "display/principal/FicheGlobales.h"
#include "editing/placement/PermutationGrille.h"
#include "rules/tri/TriCours.h"
#include "runtime/application/ApplicationSarvex.h"
#include "screens/cours/liste/EcrCoursNonPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QWidget>

#include <utility>

namespace orv {

TMondeCoursNonPlacesProgramme::TMondeCoursNonPlacesProgramme(
    TMondeListeCoursProgramme& AListe, TParametresUtilisateur& AParametres,
    std::function<void(const TypeDomaine&)> ADefinirSemainesTraitement)
    : FListe(AListe), FParametres(AParametres), FDefinirSemainesTraitement(std::move(ADefinirSemainesTraitement))
{
}

IMondeListeCours& TMondeCoursNonPlacesProgramme::Liste()
{
    return FListe;
}

TypeColonneCours TMondeCoursNonPlacesProgramme::ColonneTri(int32_t ANumero)
{
    // A number other than 1 means the second key: 1 reads ChampsListeCoursNonPlace1, while 2, but
    // also 0 or 3, reads ChampsListeCoursNonPlace2.
    return ANumero == 1
               ? ColonneCoursDeRang(FParametres.TriAffichage.ChampsListeCoursNonPlace1, TypeColonneCours::ColCoursJourHeure)
               : ColonneCoursDeRang(FParametres.TriAffichage.ChampsListeCoursNonPlace2, TypeColonneCours::ColCoursProf);
}

// Chooses the field by the same test as ColonneTri, so a column set under a number is read back
// under that number. The column is stored in one byte, so its rank must stay below 256.
void TMondeCoursNonPlacesProgramme::DefinirColonneTri(int32_t ANumero, TypeColonneCours AColonne)
{
    (ANumero == 1 ? FParametres.TriAffichage.ChampsListeCoursNonPlace1
                  : FParametres.TriAffichage.ChampsListeCoursNonPlace2) = uint8_t(AColonne);
}

std::vector<uint32_t> TMondeCoursNonPlacesProgramme::CoursPlacablesALaPlace(const std::vector<uint32_t>& ARessources,
                                                                            uint32_t APlace,
                                                                            const TypeEnsembleEtatCours& AEtats,
                                                                            const TypeDomaine& ADomaine)
{
    // The search is built for this call from the settings as they stand, so a changed setting
    // counts from the next search on.
    TPermutationGrille permutation(FListe.Base(), TPermutationGrille::ReglagesDepuis(FParametres));
    return permutation.ChercherPermutablesCours(ARessources, 0, APlace, AEtats, ADomaine);
}

void TMondeCoursNonPlacesProgramme::ExtraireFamilleCours(uint32_t ACours)
{
    TRelationParenteCours::ModifierEstExtraitFamilleCours(FListe.Base(), ACours, true, true);
}

void TMondeCoursNonPlacesProgramme::DefinirSemainesTraitement(const TypeDomaine& ASemaines)
{
    // Calling an empty std::function would throw, hence the test.
    if (FDefinirSemainesTraitement)
        FDefinirSemainesTraitement(ASemaines);
}

void TMondeCoursNonPlacesProgramme::ChoisirFamilleDansPopUp(const QPoint& APoint)
{
    if (TFicheGlobales* globales = FicheGlobales())
        globales->ChoisirDansPopUpFamille(TypeGenreFamilles::GF_Cours, false, 1, APoint);
}

int32_t TMondeCoursNonPlacesProgramme::LargeurClientFenetrePrincipale()
{
    // A width of 0 means that there is no application or no main form yet, not a narrow window.
    TApplicationSarvex* application = DonnerApplicationSarvex();
    QWidget* principale = application ? application->FichePrincipale() : nullptr;
    return principale ? principale->width() : 0;
}

// The window takes the skin's data and runs its modal loop.
bool TMondeCoursNonPlacesProgramme::Executer(TFicheCoursNonPlaces& AFiche)
{
    // The skin goes on first, since the modal loop below returns only when the window closes.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        gestion->AppliquerSkinData(&AFiche, 0);
    return AFiche.Executer();
}

} // namespace orv
