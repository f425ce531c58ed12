/*
 * Answers the students print dialog from two sources: the student list's world, fetched through
 * FListe at each call, and the list on screen, read through SelectionEcran. The base class gets
 * its own access to the base and column catalogue from the same AListe.
 */
#include "app/mondes/listeeleves/MondeImpressionElevesProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listeeleves/MondeFicheListeEtudiantsProgramme.h"
#include "domain/enums/Enumerations.h"
#include "printing/listes/DefinitionImpressionOV.h"

#include <utility>

namespace orv {

// The base class is initialised first and reads AListe twice, so the function may be moved only
// afterwards, into FListe.
TMondeImpressionElevesProgramme::TMondeImpressionElevesProgramme(std::function<TMondeFicheListeEtudiantsProgramme*()> AListe,
                                                                 IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionListeEcranProgramme(BaseDuMonde(AListe), CatalogueDuMonde(AListe), std::move(ACatalogue),
                                          {TypeGenreListe::GL_Eleve, TypeEnumereListe::ListeAffichageEleve}),
      SelectionEcran([] { return SelectionTrieeEcranCourant(TypeGenreListe::GL_Eleve); }), FListe(std::move(AListe))
{
}

IMondeListesEtudiants& TMondeImpressionElevesProgramme::Etudiants()
{
    // Disponible() holds while a dialog lives.
    return FListe()->Lignes();
}

TReglagesFamilleEleves TMondeImpressionElevesProgramme::ReglagesFamille() const
{
    TMondeFicheListeEtudiantsProgramme* liste = FListe ? FListe() : nullptr;
    if (!liste)
        return {};
    // The values are filled in by position and must follow the member order of
    // TReglagesFamilleEleves.
    return {liste->IdentFamillePourCumul(), liste->RangFamilleCourante(), liste->AffichageParCumul()};
}

std::vector<uint32_t> TMondeImpressionElevesProgramme::ElevesSelectionnes() const
{
    // Calling an empty std::function would throw, so an unset SelectionEcran counts as no
    // selection.
    return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{};
}

} // namespace orv
