/*
 * Answers the groups print dialog from the group list's world, fetched through FListe at each
 * call, and from the list on screen, read by the ...EcranCourant helpers. Only the counts need the
 * FListes factory, which makes new lists for each request. AvecComposantes and DecompteGroupes
 * cope with a missing world, but ContexteTable dereferences it and needs Disponible to hold.
 */
#include "app/mondes/listegroupes/MondeImpressionGroupesProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listegroupes/MondeListeGroupeProgramme.h"
#include "domain/enums/Enumerations.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

namespace {

std::vector<uint32_t> RelationsGroupesEcranCourant()
{
    return RelationsSelectionneesEcranCourant(TypeGenreListe::GL_Groupe);
}

} // namespace

// The base class takes its accessors from AListe and a copy of ACatalogue before the members are
// initialised; only then may both be moved into FListe and FCatalogue.
TMondeImpressionGroupesProgramme::TMondeImpressionGroupesProgramme(std::function<TMondeListeGroupeProgramme*()> AListe,
                                                                   IPtr<IDefinitionImpressionOV> ACatalogue,
                                                                   TFabriqueListesGroupes AListes)
    : TMondeImpressionListeProgramme(BaseDuMonde(AListe), CatalogueDuMonde(AListe), ACatalogue),
      SelectionEcran(&RelationsGroupesEcranCourant), FListe(std::move(AListe)), FCatalogue(std::move(ACatalogue)),
      FListes(std::move(AListes))
{
}

// Disponible() holds while a dialog lives.
const TContexteListesPersonnes& TMondeImpressionGroupesProgramme::ContexteTable()
{
    return FListe()->ContexteTable();
}

std::vector<uint32_t> TMondeImpressionGroupesProgramme::RelationsSelectionnees() const
{
    return SelectionEcran ? SelectionEcran() : std::vector<uint32_t>{};
}

bool TMondeImpressionGroupesProgramme::AvecComposantes() const
{
    TMondeListeGroupeProgramme* l = FListe ? FListe() : nullptr;
    return l && l->AvecComposantes();
}

TDecompteGroupesImp TMondeImpressionGroupesProgramme::DecompteGroupes()
{
    TDecompteGroupesImp r;
    TMondeListeGroupeProgramme* l = FListe ? FListe() : nullptr;
    Possede<IListesImpression> listes =
        l && FListes ? FListes(l->Base(), l->Parametres(), FCatalogue ? &FCatalogue->TrisImpression() : nullptr)
                     : Possede<IListesImpression>{};
    // Also covers a null world, since listes is then empty; l can be dereferenced below only
    // because of this return. All the counts then keep their initial values.
    if (!listes)
        return r;
    const TypeDecompteDonneesImp d = TDecompteImp(l->Base(), *listes).CompterRessources(TypeGenreRessource::Groupe);
    // Only the selection is summed into one total; the other two choices keep their breakdown.
    r.Selection = d.GetDecompteChoix(TypeChoixDonneesImp::impSelection).Total();
    r.Extraction = d.GetDecompteChoix(TypeChoixDonneesImp::impExtraction);
    r.Tout = d.GetDecompteChoix(TypeChoixDonneesImp::impTout);
    return r;
}

std::optional<TColonnesListeEcran> TMondeImpressionGroupesProgramme::ColonnesListeEcran()
{
    return ColonnesListeEcranCourant(TypeGenreListe::GL_Groupe, TypeEnumereListe::ListeAffichageGroupe);
}

const TSXSkinListe* TMondeImpressionGroupesProgramme::ListeEcran()
{
    return ListeSkinneeEcranCourant(TypeGenreListe::GL_Groupe);
}

} // namespace orv
