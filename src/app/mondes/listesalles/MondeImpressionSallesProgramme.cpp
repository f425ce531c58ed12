/*
 * Answers the rooms print dialog by forwarding each question to the room list's world or to the
 * current screen's selection. Nothing is cached, so each answer reflects the list as it is at that
 * moment.
 */
#include "app/mondes/listesalles/MondeImpressionSallesProgramme.h"

#include "app/mondes/impressionlistes/ListeEcranCourant.h"
#include "app/mondes/listesalles/MondeListeSalleProgramme.h"
#include "business/familles/SelectionFamille.h"
#include "domain/enums/Enumerations.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

// Matches the extern template declaration in the header: the shared base's code is generated here.
template class TMondeImpressionRessourcesProgramme<IMondeImpressionSalles, TMondeListeSalleProgramme>;

TMondeImpressionSallesProgramme::TMondeImpressionSallesProgramme(std::function<TMondeListeSalleProgramme*()> AListe,
                                                                 IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionRessourcesProgramme(std::move(AListe), std::move(ACatalogue), {TypeGenreListe::GL_Salle, TypeEnumereListe::ListeAffichageSalle})
{
}

TReglagesListeSalles TMondeImpressionSallesProgramme::Reglages()
{
    // The world is used without a null test, so a base must be open when this is called;
    // SitesAffiches needs the same.
    TMondeListeSalleProgramme& l = *FListe();
    TReglagesListeSalles r;
    r.IdentFamillePourCumul = l.FamilleCumulListe(TypeGenreFamilles::GF_Salles);
    r.RangFamilleCourante = l.RangFamilleListe(TypeGenreFamilles::GF_Salles);
    r.AfficherParCumul = l.CumulListe(TypeGenreFamilles::GF_Salles);
    r.ColonneTri = l.ColonneTri();
    return r;
}

std::vector<uint32_t> TMondeImpressionSallesProgramme::SallesSelectionnees() const
{
    return SelectionEcranCourante();
}

bool TMondeImpressionSallesProgramme::SitesAffiches()
{
    return FListe()->SitesAffiches();
}

} // namespace orv
