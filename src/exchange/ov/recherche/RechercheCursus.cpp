/*
 * Resolves the cursus-side names and numbers of an import line into article numbers, creating what
 * is missing through the services. The creating functions share one path: refuse missing input
 * with an empty answer, search the tables, and only then hand recherche::CreerParService a report
 * key, the creating call and a look-up. Numbers chain from one call to the next: cursus and module
 * numbers feed their relation, and a contribution's number feeds its quota. A 0 stands for no
 * article throughout, so a level without a number stops those that need it.
 */
#include "exchange/ov/recherche/RechercheCursus.h"

#include "core/serialisation/StatutResultat.h"
#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "exchange/ov/base/ClesRapportOV.h"
#include "exchange/ov/recherche/internal/AppelsRecherche.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"

#include <cmath>
#include <vector>

namespace orv {

namespace {

// The element of that label and code; without code when AUniqueParLibelle, the only one of that
// label.
template <class T, class Table>
uint32_t ChercherElementCursus(Table* ATable, const QString& ALibelle, const QString& ACode, bool AUniqueParLibelle)
{
    // An empty code is searched as such when uniqueness is not asked for: the pair (label, "") is
    // then looked up, not the label alone.
    if (!ACode.isEmpty() || !AUniqueParLibelle)
        return ATable->NumeroArticleDeLibelleEtCode(ALibelle, ACode);
    T masque;
    masque.Libelle = ALibelle;
    const std::vector<uint32_t> deCeLibelle = ATable->FIndexParLibelleEtCode->TrouverNumeros(masque, 1);
    // Two articles labelled "Licence 1" with codes "L1" and "L1B" make the size 2 and the answer
    // 0: an ambiguous label is treated like an unknown one rather than resolved to the first.
    return deCeLibelle.size() == 1 ? deCeLibelle.front() : 0;
}

// Credits are floating-point, so equality is taken within a tolerance: 0.1 + 0.2 matches 0.3,
// whereas 3 and 3.5 differ. An exact comparison could trigger a needless change of credits.
bool MemesCredits(double A, double B)
{
    return std::abs(A - B) < 1e-9;
}

} // namespace

uint32_t TrouverCursus(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode, bool AUniqueParLibelle)
{
    const QString libelle = ALibelle.trimmed();
    if (libelle.isEmpty())
        return 0;
    // The code is trimmed before the choice of search, so a code made of blanks counts as no code.
    return ChercherElementCursus<TypeCursus>(ABase.XiCursus(), libelle, ACode.trimmed(), AUniqueParLibelle);
}

TypeReponseRecherche TrouverOuCreerCursus(const TContexteRechercheImport& AContexte, const QString& ALibelle,
                                          const QString& ACode)
{
    const QString libelle = ALibelle.trimmed();
    const QString code = ACode.trimmed();
    if (libelle.isEmpty())
        return {};
    if (const uint32_t n = TrouverCursus(AContexte.Base, libelle, code, true); n != 0)
        return recherche::Trouve(n);
    // The look-up given here asks for the exact pair, unlike the search above. If two cursus
    // already share the label and no code is given, the search by label alone answers 0 and would
    // still do so with a third one, whereas (label, "") can designate the new article.
    TypeReponseRecherche reponse = recherche::CreerParService(
        cles_rapport::Cursus,
        [&](uint32_t& ANumero) { DonnerServiceCursus(AContexte.Base.ListeProxies())->Creer(libelle, code, ANumero); },
        [&] { return TrouverCursus(AContexte.Base, libelle, code, false); });
    // Cursus that were merely found are left out of the extraction, and a context may carry no
    // extraction at all.
    if (reponse.Cree && AContexte.Extraction != nullptr)
        AContexte.Extraction->MarquerCursusExtrait(reponse.Numero);
    return reponse;
}

TypeReponseRecherche TrouverOuCreerModule(const TContexteRechercheImport& AContexte, const QString& ALibelle,
                                          const QString& ACode)
{
    const QString libelle = ALibelle.trimmed();
    const QString code = ACode.trimmed();
    if (libelle.isEmpty())
        return {};
    TXiModule* modules = AContexte.Base.XiModule();
    if (const uint32_t n = ChercherElementCursus<TypeModule>(modules, libelle, code, true); n != 0)
        return recherche::Trouve(n);
    // As for a cursus, the look-up goes by label and code even without code, since the label alone
    // may be shared by several modules.
    TypeReponseRecherche reponse = recherche::CreerParService(
        cles_rapport::Module,
        [&](uint32_t& ANumero) {
            DonnerServiceModule(AContexte.Base.ListeProxies())->CreerAvecCode(libelle, code, ANumero);
        },
        [&] { return modules->NumeroArticleDeLibelleEtCode(libelle, code); });
    if (reponse.Cree && AContexte.Extraction != nullptr)
        AContexte.Extraction->MarquerModuleExtrait(reponse.Numero);
    return reponse;
}

TypeReponseRecherche TrouverOuCreerRelationCursusModule(const TContexteRechercheImport& AContexte, uint32_t ACursus,
                                                        uint32_t AModule)
{
    // The number of a failed cursus or module search can be passed on unchecked: 0 ends here
    // without calling the service.
    if (ACursus == 0 || AModule == 0)
        return {};
    TXiRelationCursusModule* relations = AContexte.Base.XiRelationCursusModule();
    const auto chercher = [&] { return relations->NumeroArticleDeCursusEtModule(ACursus, AModule); };
    if (const uint32_t n = chercher(); n != 0)
        return recherche::Trouve(n);
    return recherche::CreerParService(
        QString(),
        [&](uint32_t& ANumero) {
            DonnerServiceCursus(AContexte.Base.ListeProxies())->AjouterModule(ACursus, AModule, ANumero);
        },
        chercher);
}

TypeReponseLibelleCursus TrouverOuCreerLibelleMatiereCursus(const TContexteRechercheImport& AContexte,
                                                            const QString& ALibelle, TypeGenreApport AGenre,
                                                            uint32_t AElement, double AECTS)
{
    TypeReponseLibelleCursus reponse;
    const QString libelle = ALibelle.trimmed();
    if (libelle.isEmpty())
        return reponse;
    TBaseXiOV& base = AContexte.Base;
    TListeProxiesServicesInvocables* services = base.ListeProxies();
    TRequetesCursus* requetes = base.RequetesCursus();
    for (uint32_t n : base.XiLibelleMatiereCursus()->NumerosArticlesDeLibelle(libelle)) {
        // Both tests are needed: cursus 12 and module 12 are different elements with the same
        // number, told apart by the genre alone.
        if (requetes->NumeroElementDeLibelleMatiereCursus(n) != AElement ||
            requetes->GenreApportDeLibelleMatiereCursus(n) != AGenre)
            continue;
        if (!MemesCredits(base.XiLibelleMatiereCursus()->Get(n).ECTS, AECTS)) {
            reponse.Statut = StatutDeAppel(MsgEchecSansRaison(), [&] {
                const IPtr<IResultat> resultat = DonnerServiceMatiereCursus(services)->ModifierECTSPourTableauLibelles(
                    {n}, AECTS, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
                return StatutDeResultat(resultat.get(), MsgEchecSansRaison());
            });
            // A refused change returns before Numero and Modifie are set, so the caller gets the
            // reason and not the label with its former credits.
            if (!reponse.Statut)
                return reponse;
            reponse.Modifie = true;
        }
        // The first label of the element ends the search; further labels of the same text are not
        // examined.
        reponse.Numero = n;
        return reponse;
    }
    // Only the base part is assigned, which leaves Modifie false. CreerLibelle receives no
    // element, so a new label could not be recognised by the element test above; the look-up
    // therefore answers 0 instead of risking another element's label of the same text.
    static_cast<TypeReponseRecherche&>(reponse) = recherche::CreerParService(
        QString(),
        [&](uint32_t& ANumero) { DonnerServiceMatiereCursus(services)->CreerLibelle(libelle, AECTS, ANumero); },
        [] { return uint32_t(0); });
    return reponse;
}

TypeReponseRecherche TrouverOuCreerMatiereCursus(const TContexteRechercheImport& AContexte, uint32_t AMatiere,
                                                 TypeGenreApport AGenre, uint32_t AElement, uint32_t ALibelle,
                                                 double AECTS)
{
    if (AMatiere == 0 || AElement == 0)
        return {};
    TBaseXiOV& base = AContexte.Base;
    TXiMatiereCursus* apports = base.XiMatiereCursus();
    const auto chercher = [&] { return apports->NumeroArticleDeGenreElementEtMatiere(AGenre, AElement, AMatiere); };
    // An existing contribution is returned as it stands: ALibelle and AECTS only serve a creation.
    // This search must precede the check on the cursus below, which would otherwise turn an
    // already present contribution into an empty answer.
    if (const uint32_t n = chercher(); n != 0)
        return recherche::Trouve(n);
    // A module may be held by several cursus: if module 7 is in cursus 3 and 5, the subject is
    // checked against both.
    const std::vector<uint32_t> cursus = AGenre == TypeGenreApport::ApportCursus
                                             ? std::vector<uint32_t>{AElement}
                                             : base.XiRelationCursusModule()->NumerosCursusDeModuleNumero(AElement);
    if (base.RequetesCursus()->VerificationMatiereExisteDansLesCursus(AMatiere, cursus))
        return {};
    const TypeNatureApport nature = ALibelle != 0 ? TypeNatureApport::NA_AuChoix : TypeNatureApport::NA_Obligatoire;
    return recherche::CreerParService(
        QString(),
        [&](uint32_t& ANumero) {
            DonnerServiceMatiereCursus(base.ListeProxies())
                ->CreerPourLElementDuGenre(AMatiere, AGenre, AElement, nature, AECTS, ALibelle, ANumero);
        },
        chercher);
}

TStatut ModifierQuotiteMatiereCursus(const TContexteRechercheImport& AContexte, uint32_t AMatiereCursus,
                                     uint32_t ATypologie, int32_t ADuree)
{
    // Starting from 0 lets the last line tell a call that succeeded without giving a number from
    // one that gave a quota.
    uint32_t quotite = 0;
    const TStatut appel = recherche::Appeler([&] {
        DonnerServiceMatiereCursus(AContexte.Base.ListeProxies())
            ->ModifierQuotite(AMatiereCursus, ATypologie, ADuree, quotite);
    });
    // The refusal is returned first so that the service's own reason is not replaced by the
    // general message below.
    if (!appel)
        return appel;
    return quotite != 0 ? TStatut::Succes() : TStatut::Echec(recherche::MsgAucunArticleCree());
}

} // namespace orv
