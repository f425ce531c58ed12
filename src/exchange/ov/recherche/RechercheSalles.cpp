/*
 * Finds or creates rooms and room groups, and links a room to its group. A group is stored as a
 * room whose NombreSalles exceeds one, so the group functions build on the room functions and then
 * adjust that count. RattacherSalleAGroupeDeSalles chains the whole: group first, then link, then
 * count, with the group as the answer.
 */
#include "exchange/ov/recherche/RechercheSalles.h"

#include "business/services/ServicesRessources.h"
#include "domain/ressources/Ressource.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/RechercheDiplomes.h"
#include "exchange/ov/recherche/RessourcesParIdentifiant.h"
#include "exchange/ov/recherche/internal/AppelsRecherche.h"
#include "exchange/ov/recherche/internal/RechercheRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"

namespace orv {

using G = TypeGenreRessource;
using recherche::MemeTexte;

TypeReponseRecherche TrouverOuCreerSalle(const TContexteRechercheImport& AContexte, const QString& ANom,
                                         const QString& ACode)
{
    const QString nom = ANom.trimmed();
    const QString code = ACode.trimmed();
    if (nom.isEmpty())
        return {};
    TBaseXiOV& base = AContexte.Base;
    // The same search runs again after the creation, should the helper need to look up the new
    // room's number.
    if (const uint32_t n = recherche::ChercherRessource(base, G::Salle, nom, code); n != 0)
        return recherche::Trouve(n);
    TypeReponseRecherche reponse = recherche::CreerParService(
        cles_rapport::Salle,
        [&](uint32_t& ANumero) {
            DonnerServiceSalle(base.ListeProxies())
                ->Creer(code, nom, AContexte.Parametres.EffectifSallesParDefaut, ANumero);
        },
        [&] { return recherche::ChercherRessource(base, G::Salle, nom, code); });
    if (reponse.Cree)
        recherche::MarquerRessourceCreee(AContexte, reponse.Numero);
    return reponse;
}

TypeReponseRecherche TrouverOuCreerSalleParIdentifiant(const TContexteRechercheImport& AContexte, const QString& ANom,
                                                       const QString& ACode, const QString& AIdentifiant)
{
    const QString identifiant = AIdentifiant.trimmed();
    if (identifiant.isEmpty())
        return TrouverOuCreerSalle(AContexte, ANom, ACode);
    TypeRessource salle;
    if (const uint32_t n = TrouverSalleParIdentifiant(AContexte.Base, identifiant, &salle); n != 0) {
        // The room is turned away only if a name is given and both name and code differ. A renamed
        // room that kept its code is still found.
        const bool contradiction =
            !ANom.trimmed().isEmpty() && !MemeTexte(ANom, salle.Nom) && !MemeTexte(ACode, salle.Code);
        return contradiction ? TypeReponseRecherche{} : recherche::Trouve(n);
    }
    if (ANom.trimmed().isEmpty())
        return {};
    TypeReponseRecherche reponse = TrouverOuCreerSalle(AContexte, ANom, ACode);
    // A room found by name and code keeps its identifier as it is. For a new one, Statut takes the
    // result of this second call and the room stays created even if it is refused.
    if (reponse.Cree)
        reponse.Statut = recherche::Appeler([&] {
            DonnerServiceSalle(AContexte.Base.ListeProxies())->ModifierIdentifiant(reponse.Numero, identifiant);
        });
    return reponse;
}

TypeReponseRecherche TrouverOuCreerGroupeDeSalles(const TContexteRechercheImport& AContexte, const QString& ANom,
                                                  const QString& ACode)
{
    TypeReponseRecherche reponse = TrouverOuCreerSalle(AContexte, ANom, ACode);
    // This covers a blank name, a refused creation and a room found. The last is returned
    // untouched, with its count unchanged even if it is a single room.
    if (!reponse.Cree)
        return reponse;
    reponse.CleRapport = cles_rapport::GroupeSalle;
    // Modifier is given a whole record, so the stored one is read first and only the count changes
    // in it.
    TypeRessource groupe = AContexte.Base.XiRessource()->Get(reponse.Numero);
    // Two is the smallest count that makes a room a group; the real number is set as rooms are
    // linked.
    groupe.NombreSalles = 2;
    reponse.Statut = recherche::Appeler(
        [&] { DonnerServiceRessource(AContexte.Base.ListeProxies())->Modifier(reponse.Numero, groupe); });
    return reponse;
}

TypeReponseRecherche TrouverOuCreerRelationGroupeDeSalles(const TContexteRechercheImport& AContexte, uint32_t AGroupe,
                                                          uint32_t ASalle)
{
    TypeReponseRecherche reponse = TrouverOuCreerRelationRessources(AContexte, AGroupe, ASalle);
    if (reponse.Numero == 0)
        return reponse;
    TBaseXiOV& base = AContexte.Base;
    const uint32_t nombre = uint32_t(base.RequetesSalles()->ListeSallesDuGroupeDeSalles(AGroupe).Count());
    TypeRessource groupe;
    // The count is taken after the link, so it includes the room just added. For a new group
    // holding 2, the first room gives 1 and nothing is written, which keeps it a group; the second
    // gives 2, already stored; the third gives 3, which is written.
    if (nombre > 1 && base.XiRessource()->TryGet(AGroupe, groupe) && groupe.NombreSalles != nombre) {
        groupe.NombreSalles = nombre;
        reponse.Statut =
            recherche::Appeler([&] { DonnerServiceRessource(base.ListeProxies())->Modifier(AGroupe, groupe); });
    }
    return reponse;
}

TypeReponseRecherche RattacherSalleAGroupeDeSalles(const TContexteRechercheImport& AContexte, uint32_t ASalle,
                                                   const QString& ANomGroupe, const QString& ACodeGroupe)
{
    TypeReponseRecherche groupe = TrouverOuCreerGroupeDeSalles(AContexte, ANomGroupe, ACodeGroupe);
    // Without a room to link, the answer is still the group, found or created.
    if (groupe.Numero == 0 || ASalle == 0)
        return groupe;
    const TypeReponseRecherche lien = TrouverOuCreerRelationGroupeDeSalles(AContexte, groupe.Numero, ASalle);
    // Only a failure is copied. Copying a success would erase a refusal that the group's own
    // creation left in Statut.
    if (!lien.Statut)
        groupe.Statut = lien.Statut;
    return groupe;
}

} // namespace orv
