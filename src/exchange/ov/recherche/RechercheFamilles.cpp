/*
 * Finds or creates a family, a sub-family within it, and the link that places an element in that
 * sub-family. The three functions are called in that order, each taking the numbers the earlier
 * ones answered. A number 0 passed on gives an empty answer in the next function, so a failed step
 * stops the chain without calling a service.
 */
#include "exchange/ov/recherche/RechercheFamilles.h"

#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/internal/AppelsRecherche.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

namespace orv {

TypeReponseRecherche TrouverOuCreerFamille(const TContexteRechercheImport& AContexte, const QString& ANom,
                                           TypeGenreFamilles AGenre)
{
    const QString nom = ANom.trimmed();
    if (nom.isEmpty())
        return {};
    TXiFamille* familles = AContexte.Base.XiFamille();
    TListeProxiesServicesInvocables* services = AContexte.Base.ListeProxies();
    // The search is by name alone, whatever the genre: a family of that name serving other genres
    // is extended, not doubled by a second one.
    if (const uint32_t n = familles->NumeroArticleDeNom(nom); n != 0) {
        if (familles->EstUneFamilleDuGenre(n, AGenre))
            return recherche::Trouve(n);
        TypeReponseRecherche reponse;
        reponse.Statut = recherche::Appeler([&] { DonnerServiceFamille(services)->AjouterGenre(n, AGenre); });
        // The number is given only once the genre is accepted. Otherwise the caller would go on
        // with a family that does not serve its genre, which TrouverOuCreerSousFamille turns down.
        if (reponse.Statut)
            reponse.Numero = n;
        return reponse;
    }
    return recherche::CreerParService(
        cles_rapport::Famille,
        [&](uint32_t& ANumero) { DonnerServiceFamille(services)->Creer(TypeGenresFamilles{AGenre}, nom, ANumero); },
        [&] { return familles->NumeroArticleDeNom(nom); });
}

TypeReponseRecherche TrouverOuCreerSousFamille(const TContexteRechercheImport& AContexte, const QString& ANom,
                                               uint32_t AFamille, TypeGenreFamilles AGenre)
{
    const QString nom = ANom.trimmed();
    // The test for 0 comes before the table is asked about the family's genre.
    if (nom.isEmpty() || AFamille == 0 || !AContexte.Base.XiFamille()->EstUneFamilleDuGenre(AFamille, AGenre))
        return {};
    TXiSousFamille* sousFamilles = AContexte.Base.XiSousFamille();
    // The key is the pair of family and name, so a sub-family of the same name under another
    // family does not answer.
    if (const uint32_t n = sousFamilles->NumeroArticleDeFamilleEtNom(AFamille, nom); n != 0)
        return recherche::Trouve(n);
    return recherche::CreerParService(
        cles_rapport::SousFamille,
        [&](uint32_t& ANumero) {
            DonnerServiceSousFamille(AContexte.Base.ListeProxies())->Creer(nom, AFamille, ANumero);
        },
        [&] { return sousFamilles->NumeroArticleDeFamilleEtNom(AFamille, nom); });
}

TypeReponseRecherche TrouverOuCreerRelationFamille(const TContexteRechercheImport& AContexte, uint32_t AFamille,
                                                   uint32_t ASousFamille, uint32_t AElement, TypeGenreFamilles AGenre)
{
    if (AFamille == 0 || ASousFamille == 0 || AElement == 0)
        return {};
    TXiRelationFamille* relations = AContexte.Base.XiRelationFamille();
    // One search serves twice: before the creation, and as the helper's means of finding the
    // link's number afterwards. The genre is part of it, so an element number linked under another
    // genre is not taken for this one.
    const auto chercher = [&] {
        return relations->NumeroArticleDeSousFamilleEtDElementNumeroEtGenre(AFamille, ASousFamille, AElement, AGenre);
    };
    if (const uint32_t n = chercher(); n != 0)
        return recherche::Trouve(n);
    return recherche::CreerParService(
        QString(),
        [&](uint32_t& ANumero) {
            DonnerServiceFamille(AContexte.Base.ListeProxies())
                ->AjouterSousFamilleAElement(ASousFamille, AGenre, AElement, ANumero);
        },
        chercher);
}

} // namespace orv
