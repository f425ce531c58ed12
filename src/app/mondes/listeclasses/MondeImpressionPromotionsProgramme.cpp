/*
 * Answers the promotion print dialog by forwarding each question to the promotion list's world,
 * fetched anew through FListe at each call. Nothing is cached here, so a setting changed in the
 * list shows in the next answer. FListe is dereferenced directly, so these methods need an open
 * base.
 */
#include "app/mondes/listeclasses/MondeImpressionPromotionsProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listeclasses/MondeListeClasseProgramme.h"
#include "business/familles/SelectionFamille.h"
#include "domain/enums/Enumerations.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

template class TMondeImpressionRessourcesProgramme<IMondeImpressionPromotions, TMondeListeClasseProgramme>;

TMondeImpressionPromotionsProgramme::TMondeImpressionPromotionsProgramme(std::function<TMondeListeClasseProgramme*()> AListe,
                                                                         IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionRessourcesProgramme(std::move(AListe), std::move(ACatalogue), {TypeGenreListe::GL_Classe, TypeEnumereListe::ListeAffichageClasse})
{
}

TReglagesListePromotions TMondeImpressionPromotionsProgramme::Reglages()
{
    // One reference serves the whole copy, so all the settings come from the same world. The
    // result is a value and does not follow later changes.
    TMondeListeClasseProgramme& l = *FListe();
    TReglagesListePromotions r;
    r.IdentFamillePourCumul = l.IdentFamillePourCumul();
    r.RangFamilleCourante = l.RangFamilleCourante();
    r.AfficherParCumul = l.AffichageParCumul();
    r.AfficherPartitionDansListe = l.AfficherPartitionDansListe();
    r.AvecComposantes = l.AvecComposantes();
    r.ColonneTri = l.ColonneTri();
    return r;
}

std::vector<uint32_t> TMondeImpressionPromotionsProgramme::PromotionsSelectionnees() const
{
    return SelectionEcranCourante();
}

bool TMondeImpressionPromotionsProgramme::GestionParEleves()
{
    return FListe()->GestionParEleves();
}

bool TMondeImpressionPromotionsProgramme::ModeCFA()
{
    // A base without configuration counts as not being in this mode.
    const TParametresConfiguration* c = FListe()->Base().ParametresConfiguration();
    return c && c->FActivationCFA;
}

} // namespace orv
