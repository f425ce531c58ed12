/*
 * Finds a calendar by its trimmed label and, when the base has none, has the calendar service
 * create it. A created calendar then goes through a second service call that empties periods 2 to
 * 5. The two steps can therefore succeed or fail separately.
 */
#include "exchange/ov/recherche/RechercheCalendriers.h"

#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/ServiceCalendrier.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/internal/AppelsRecherche.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

uint32_t TrouverCalendrier(TBaseXiOV& ABase, const QString& ALibelle)
{
    const QString libelle = ALibelle.trimmed();
    return libelle.isEmpty() ? 0 : ABase.XiCalendrier()->NumeroArticleDeLibelle(libelle);
}

TypeReponseRecherche TrouverOuCreerCalendrier(const TContexteRechercheImport& AContexte, const QString& ALibelle)
{
    const QString libelle = ALibelle.trimmed();
    if (libelle.isEmpty())
        return {};
    if (const uint32_t n = TrouverCalendrier(AContexte.Base, libelle); n != 0)
        return recherche::Trouve(n);
    TypeReponseRecherche reponse = recherche::CreerParService(
        cles_rapport::Calendrier,
        [&](uint32_t& ANumero) {
            DonnerServiceCalendrier(AContexte.Base.ListeProxies())->Creer(libelle, 0, false, ANumero);
        },
        [&] { return TrouverCalendrier(AContexte.Base, libelle); });
    // A calendar that was found keeps its weeks. The emptying's status replaces the creation's,
    // while Numero and Cree stay as they were.
    if (reponse.Cree)
        reponse.Statut = ViderPeriodesCalendrier(AContexte, reponse.Numero);
    return reponse;
}

TStatut ViderPeriodesCalendrier(const TContexteRechercheImport& AContexte, uint32_t ACalendrier)
{
    return recherche::Appeler([&] {
        // The periods are changed in a local copy, which reaches the base in a single Modifier
        // call.
        TypeCalendrier calendrier = AContexte.Base.XiCalendrier()->Get(ACalendrier);
        for (TypeGenreCalendrier periode :
             {TypeGenreCalendrier::P2, TypeGenreCalendrier::P3, TypeGenreCalendrier::P4, TypeGenreCalendrier::P5})
            calendrier.Periode(periode) = TypeDomaine();
        DonnerServiceCalendrier(AContexte.Base.ListeProxies())->Modifier(ACalendrier, calendrier);
    });
}

} // namespace orv
