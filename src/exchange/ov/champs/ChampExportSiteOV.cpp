/*
 * Writes the name of a site, given directly or worked out for a course from its own site and then
 * from its rooms over the given weeks. The course's own site ends the search at once, so the rooms
 * are looked at only when it has none.
 */
#include "exchange/ov/champs/ChampExportSiteOV.h"

#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/visu/RequetesVisuSalle.h"

#include <set>
#include <vector>

namespace orv {

TChampExportSiteOV::~TChampExportSiteOV() = default;

void TChampExportSiteOV::SetValeur(const TBaseXiOV& ABase, uint32_t ASite)
{
    FVal = ASite == 0 ? QString() : ABase.XiSite()->GetNom(ASite);
}

void TChampExportSiteOV::SetValeur(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines)
{
    FVal.clear();
    TypeCours cours;
    if (ACours == 0 || !ABase.XiCours()->TryGet(ACours, cours))
        return;
    if (cours.NumeroSite != 0) {
        FVal = ABase.XiSite()->GetNom(cours.NumeroSite);
        return;
    }
    // The weeks matter only from here on: the same course may give another site over another set
    // of weeks.
    const std::vector<uint32_t> salles = ABase.RequetesCours()->ListeRessourcesDeCoursNumero(
        ACours, ASemaines, TypeListeGenreRessource{TypeGenreRessource::Salle});
    const uint32_t parDefaut = ABase.XiSite()->GetNumeroSiteParDefaut(TypeGenreSiteDe::SiteDeSalle);
    // The set counts distinct sites, not rooms: with default site 3, rooms on sites 0 and 3 give
    // {3}, hence one site name.
    std::set<uint32_t> sites;
    for (const uint32_t s : salles) {
        TypeRessource salle;
        if (ABase.XiRessource()->TryGet(s, salle))
            sites.insert(salle.NumeroSite != 0 ? salle.NumeroSite : parDefaut);
    }
    // 0 remains when a room has no site and there is no default site either; left in, it would
    // count as a site of its own.
    sites.erase(0);
    if (sites.empty()) {
        FVal = Txt_(u"EcrCoursAffSiteAucunAvecIncohérence");
        return;
    }
    if (sites.size() == 1) {
        FVal = ABase.XiSite()->GetNom(*sites.begin());
        return;
    }
    QStringList noms;
    // The list names the rooms, not the sites, in the order of the request: rooms A and B on two
    // sites give "<<A, B>>".
    for (const uint32_t s : salles)
        noms << ABase.RequetesVisuSalle()->GetNomSalleSelonParametres(s, {TypeParametreAffichage::PAI_Nom},
                                                                      QStringLiteral(" - "));
    FVal = QStringLiteral("<<") + noms.join(QStringLiteral(", ")) + QStringLiteral(">>");
}

} // namespace orv
