/*
 * Supplies the information sheets with their content and with the teachers or students to print,
 * drawn from the open base and the timetable print world. That print world comes through the
 * function given at construction, and its lists feed both the selection and the counts, so
 * Disponible is to be asked first.
 */
#include "app/mondes/identite/MondeImpressionFichesRenseignementProgramme.h"

#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "domain/enums/Enumerations.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "screens/impression/listes/ImprimableFicheRenseignement.h"

#include <utility>

namespace orv {

TMondeImpressionFichesRenseignementProgramme::TMondeImpressionFichesRenseignementProgramme(
    TBaseXiOV& ABase, const TFabriqueAppartenancesEleve& AFabrique, std::function<TMondeImpressionEmploiProgramme*()> AEmploi)
    : TMondeImpressionSurEmploiProgramme(std::move(AEmploi)),
      FBase(ABase), FContenu(ABase, AFabrique)
{
}

TMondeImpressionFichesRenseignementProgramme::~TMondeImpressionFichesRenseignementProgramme() = default;

bool TMondeImpressionFichesRenseignementProgramme::Disponible() const
{
    // Tested from left to right: the function may be empty, it may answer null between bases, and
    // the world may have no lists yet.
    return FEmploi && FEmploi() && FEmploi()->Listes();
}

IContenuFichesRenseignement& TMondeImpressionFichesRenseignementProgramme::Contenu()
{
    return FContenu;
}

std::vector<uint32_t> TMondeImpressionFichesRenseignementProgramme::Ressources(TypeRessourceFicheImp AGenre,
                                                                             TypeChoixDonneesImp AChoix)
{
    // Emploi() is used without a test, so Disponible must have answered yes; lists missing all the
    // same give an empty selection.
    IListesImpression* listes = Emploi().Listes();
    if (!listes)
        return {};
    TListeImp liste(*listes);
    if (AGenre == TypeRessourceFicheImp::rfiEnseignant)
        return liste.ConstruireListeDeProfesseur(AChoix, TypeTriPourListeImpression::trimpAffichage, false, false);
    // A kind other than rfiEnseignant is taken as students, here and in Decompte, so a new kind
    // needs its own case in both.
    return liste.ConstruireListeDEleve(AChoix, TypeTriPourListeImpression::trimpAffichage, false);
}

TypeDecompteDonneesImp TMondeImpressionFichesRenseignementProgramme::Decompte(TypeRessourceFicheImp AGenre)
{
    IListesImpression* listes = Emploi().Listes();
    // Without lists the result is a value-initialised count, with no access to the base.
    if (!listes)
        return {};
    const TDecompteImp decompte(FBase, *listes);
    return AGenre == TypeRessourceFicheImp::rfiEnseignant ? decompte.CompterRessources(TypeGenreListe::GL_Professeur)
                                                          : decompte.CompterRessources(TypeGenreListe::GL_Eleve);
}

} // namespace orv
