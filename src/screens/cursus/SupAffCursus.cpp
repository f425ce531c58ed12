/*
 * Turns cursus numbers into the texts, lists and lookups that screens show, reading the open base
 * and the user's settings through a TContexteCursus. The texts about related modules, promotions
 * or owners first check that the starting article exists, then collect the linked numbers and hand
 * them to the base's display queries with the label and sort settings of their category. The
 * cursus list applies the visibility test before the extraction state. Duplication goes from the
 * screen's selection to the cursus service, then marks what was created as extracted and calls the
 * screen back.
 */
#include "screens/cursus/SupAffCursus.h"

#include "data/acces/ServicesCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/matieres/TypologieCours.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuCursus.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"
#include "users/parametres/ChampsTri.h"
#include "values/conteneurs/ResultatOperationTableau.h"

#include <set>

namespace orv {

namespace {

// The resources that follow the cursus, each once, in number order.
std::vector<uint32_t> RessourcesDuCursus(TBaseXiOV& ABase, uint32_t ACursus)
{
    // Should several links tie one resource to the cursus, the set folds them: links of resources
    // 7, 3, 7 give 3, 7.
    std::set<uint32_t> ressources;
    for (const uint32_t n : ABase.XiRessourceCursus()->NumerosRessourcesDeCursusNumero(ACursus))
        ressources.insert(n);
    return {ressources.begin(), ressources.end()};
}

const QString& SeparateurCursus()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the callers.
    static const QString s = QStringLiteral(" - ");
    return s;
}

TypeParametresAffichage LibellesCursus(const TContexteCursus& C, TypeCategorieRessource ACategorie,
                                       TypeGenreAffichage AGenre)
{
    return LireChampsLibelleAffichage(C.Parametres.LibellesAffichage(), ACategorie, AGenre);
}

} // namespace

bool CursusEstVisibleSelonFiltrage(const TContexteCursus& AContexte, uint32_t ANumeroCursus)
{
    // The order of the tests matters: calling an empty std::function raises bad_function_call, so
    // its presence is tested before it is asked.
    return !AContexte.Parametres.FiltrageDonneesActif() || !AContexte.CursusPasseLeFiltre ||
           AContexte.CursusPasseLeFiltre(ANumeroCursus);
}

QString TStrCursus::StrNomCursusSelonConfig(uint32_t ANumeroCursus, TypeGenreAffichage AGenreAffichage) const
{
    return C.Base.RequetesVisuCursus()->GetNomCursusSelonParametres(
        ANumeroCursus, LibellesCursus(C, TypeCategorieRessource::CR_Cursus, AGenreAffichage), SeparateurCursus());
}

QString TStrCursus::StrNomTableauCursusSelonConfig(const std::vector<uint32_t>& ANumerosCursus,
                                                   TypeGenreAffichage AGenreAffichage) const
{
    // The query receives the labels and the sort fields of the same category and genre; the order
    // of ANumerosCursus is not meant to show in the text.
    return C.Base.RequetesVisuCursus()->StrNomCursusSelonParametres(
        ANumerosCursus, LibellesCursus(C, TypeCategorieRessource::CR_Cursus, AGenreAffichage),
        DonnerChampsTri(C.Parametres.ChampsTri(), TypeCategorieRessource::CR_Cursus, AGenreAffichage),
        SeparateurCursus());
}

QString TStrCursus::StrCursusUtilisantLeModule(uint32_t ANumeroModule) const
{
    if (!C.Base.XiModule()->Existe(ANumeroModule))
        return {};
    // A module linked twice to a cursus names it once.
    std::set<uint32_t> cursus;
    for (const uint32_t n : C.Base.XiRelationCursusModule()->NumerosCursusDeModuleNumero(ANumeroModule))
        cursus.insert(n);
    return StrNomTableauCursusSelonConfig({cursus.begin(), cursus.end()}, TypeGenreAffichage::GA_Liste);
}

QString TStrCursus::StrPromotionsUtilisantLeCursus(uint32_t ANumeroCursus) const
{
    if (!C.Base.XiCursus()->Existe(ANumeroCursus))
        return {};
    const std::vector<uint32_t> ressources = RessourcesDuCursus(C.Base, ANumeroCursus);
    constexpr TypeGenreAffichage liste = TypeGenreAffichage::GA_Liste;
    // Resources, labels, sort fields and separator are the same as in
    // ListePromotionsUtilisantLeCursus. Change them in both methods, or the joined text and the
    // list will no longer agree in names or order.
    return C.Base.RequetesVisuClasse()->StrPromotionsTDOptsSelonParams(
        ressources, LibellesCursus(C, TypeCategorieRessource::CR_Diplomes, liste),
        DonnerChampsTri(C.Parametres.ChampsTri(), TypeCategorieRessource::CR_Diplomes, liste), liste,
        SeparateurCursus());
}

QStringList TStrCursus::ListePromotionsUtilisantLeCursus(uint32_t ANumeroCursus) const
{
    if (!C.Base.XiCursus()->Existe(ANumeroCursus))
        return {};
    const std::vector<uint32_t> ressources = RessourcesDuCursus(C.Base, ANumeroCursus);
    constexpr TypeGenreAffichage liste = TypeGenreAffichage::GA_Liste;
    const TRequetesVisuClasse& requetes = *C.Base.RequetesVisuClasse();
    const TypeParametresAffichage libelles = LibellesCursus(C, TypeCategorieRessource::CR_Diplomes, liste);
    QStringList textes;
    // The numbers are sorted first and named afterwards, because the sort works on the user's
    // fields and not on the finished texts.
    for (const uint32_t n : requetes.GetTableauPromotionsTrieesSelonParams(
             ressources, DonnerChampsTri(C.Parametres.ChampsTri(), TypeCategorieRessource::CR_Diplomes, liste)))
        textes.append(requetes.GetNomDiplomeTdOptSelonParams(n, libelles, SeparateurCursus()));
    return textes;
}

QString TStrCursus::StrProfilUtilisateurDeCursusNumero(uint32_t ANumero) const
{
    TypeCursus cursus;
    // Follows cursus, owner, then the owner's group. A 0 in Proprietaire or NoCopieGroupe means no
    // link, and each record is tested only once its TryGet has filled it.
    if (!C.Base.XiCursus()->TryGet(ANumero, cursus) || cursus.Proprietaire == 0)
        return {};
    TypeCopieUtilisateur proprietaire;
    if (!C.Base.XiCopieUtilisateur()->TryGet(cursus.Proprietaire, proprietaire) || proprietaire.NoCopieGroupe == 0)
        return {};
    TypeCopieGroupeUtilisateur groupe;
    return C.Base.XiCopieGroupeUtilisateur()->TryGet(proprietaire.NoCopieGroupe, groupe) ? groupe.Nom : QString();
}

bool CursusUtiliseParUneRessource(TBaseXiOV& ABase, uint32_t ANumeroCursus)
{
    // Counts link articles, not distinct resources; that is enough for a yes or no.
    return ABase.XiRessourceCursus()->NombreArticlesDeCursusNumero(ANumeroCursus) > 0;
}

uint32_t NumeroCursusDeLibelleEtCode(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode)
{
    return ABase.XiCursus()->NumeroArticleDeLibelleEtCode(ALibelle, ACode);
}

QString TitreColonneAffichageCursus(TBaseXiOV& ABase, const QString& ANomColonne)
{
    // The names are compared with their case: "matiere" matches none of the four and ends as an
    // empty title, since it is not a number either.
    if (ANomColonne == QLatin1String("Matiere"))
        return Txt_(u"SupConstMatière2");
    if (ANomColonne == QLatin1String("Module"))
        return Txt_(u"SupConstModule");
    if (ANomColonne == QLatin1String("Nature"))
        return Txt_(u"SupConstNature");
    if (ANomColonne == QLatin1String("ECTS"))
        return Txt_(u"SupConstECTS");
    // Any other column is named by the ident of a course typology.
    bool nombre = false;
    // Text such as "Coefficient" or "-1" leaves nombre false, and the title is empty.
    const uint32_t ident = ANomColonne.toUInt(&nombre);
    if (!nombre)
        return {};
    const uint32_t typologie = ABase.XiTypologieCours()->IdentEnNumero(ident);
    // The ident is not the article number, hence the conversion before; 0 says that no typology
    // has that ident.
    return typologie == 0 ? QString() : ABase.RequetesVisuTypologieCours()->StrTypologieNumero(typologie, true);
}

std::vector<uint32_t> ListerCursusSelonFiltre(const TContexteCursus& AContexte, int32_t AFiltre)
{
    std::set<uint32_t> cursus;
    for (const uint32_t n : AContexte.Base.XiCursus()->NumerosArticles()) {
        // Tested before AFiltre, so a masked cursus is left out even when all are asked for.
        if (!CursusEstVisibleSelonFiltrage(AContexte, n))
            continue;
        const bool extrait = AContexte.Parametres.EstExtrait(TypeEnsembleExtraits::Cursus, n);
        // A filter value other than 0, 1 or 2 keeps nothing: with 3 the list is empty.
        if (AFiltre == 2 || (AFiltre == 0 && extrait) || (AFiltre == 1 && !extrait))
            cursus.insert(n);
    }
    return {cursus.begin(), cursus.end()};
}

std::vector<uint32_t> DupliquerCursusSelectionnes(const TContexteCursus& AContexte,
                                                  const TEcransDuplicationCursus& AEcrans)
{
    // A screen without this callback counts as an empty selection, and the service is still called
    // with it.
    const std::vector<uint32_t> selection =
        AEcrans.CursusSelectionnes ? AEcrans.CursusSelectionnes() : std::vector<uint32_t>{};
    // Declared outside the try, so that the numbers written before an exception are still marked,
    // shown and returned.
    TTableauNumeros crees;
    bool echec = false;
    try {
        const IPtr<IServiceCursus> service = DonnerServiceCursus(AContexte.Base.ListeProxies());
        const IPtr<IResultat> resultat =
            service->DupliquerTableau(selection, crees, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // A result is a failure when it is an error or counts failed cursus: a service may answer
        // its successes, or an information, with a result too.
        if (resultat) {
            // No result at all is no failure. Supports gives null when the result does not offer
            // the table interface, so tableau is tested before its failures are counted.
            const IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat.get());
            echec = resultat->GetEstUneErreur() || (tableau && tableau->NombreEchecs() > 0);
        }
    } catch (...) {
        // Covers getting the service as well as calling it: either exception ends as the alert and
        // does not reach the caller.
        echec = true;
    }
    if (echec && AEcrans.Alerte)
        AEcrans.Alerte(Txt_(u"SupAffModuleErreurSurDuplication"));
    // Whatever failed, the cursus created are shown.
    for (const uint32_t n : crees)
        AContexte.Parametres.MarquerExtrait(TypeEnsembleExtraits::Cursus, n, true);
    // Marking comes first, so a screen that lists with filter 0 in this callback already finds the
    // new cursus among the extracted ones. With nothing created the callback is not called, and
    // the current selection stays.
    if (!crees.empty() && AEcrans.MontrerCursusCrees)
        AEcrans.MontrerCursusCrees({crees.begin(), crees.end()});
    return {crees.begin(), crees.end()};
}

} // namespace orv
