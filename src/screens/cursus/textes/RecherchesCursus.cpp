/*
 * Answers questions about cursus-module links and modules by querying the tables of the open base,
 * and builds module names through the base's display requests. The look-ups need only the base.
 * The naming functions take a whole context, because they combine its base with the user's label
 * and sort settings, read again at each call.
 */
#include "screens/cursus/textes/RecherchesCursus.h"

#include "domain/cursus/Cursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/SupAffCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "timetable/visu/RequetesVisuCursus.h"
#include "users/parametres/ChampsTri.h"

namespace orv {

namespace {

const QString& SeparateurNomsModule()
{
    // Built once and kept for the whole run, so the reference returned stays valid.
    static const QString s = QStringLiteral(" - ");
    return s;
}

} // namespace

bool TrouverRelationCursusModule(TBaseXiOV& ABase, uint32_t ANumeroCursus, uint32_t ANumeroModule,
                                 uint32_t& ARelation)
{
    // Reset before the search, so a number left by an earlier call can't pass for a result when
    // nothing is found.
    ARelation = 0;
    TXiRelationCursusModule* relations = ABase.XiRelationCursusModule();
    // Searched by module then cursus; the article found must be that very pair.
    for (const uint32_t n : relations->NumerosArticlesDeCursusNumero(ANumeroCursus)) {
        TypeRelationCursusModule r;
        // An article that can't be read is skipped and the search goes on; r is compared only
        // after a successful read.
        if (relations->TryGet(n, r) && r.NumeroCursus == ANumeroCursus && r.NumeroModule == ANumeroModule) {
            ARelation = n;
            return true;
        }
    }
    return false;
}

uint32_t NombreModulesDuCursus(TBaseXiOV& ABase, uint32_t ANumeroCursus)
{
    // Counts links without reading them: two links to one module would count as 2.
    return uint32_t(ABase.XiRelationCursusModule()->NumerosArticlesDeCursusNumero(ANumeroCursus).size());
}

bool ModuleEstDansUnCursus(TBaseXiOV& ABase, uint32_t ANumeroModule)
{
    return !ABase.XiRelationCursusModule()->NumerosCursusDeModuleNumero(ANumeroModule).empty();
}

uint32_t TrouverModuleParLibelleEtCode(TBaseXiOV& ABase, const QString& ALibelle, const QString& ACode)
{
    return ABase.XiModule()->NumeroArticleDeLibelleEtCode(ALibelle, ACode);
}

QString NomModuleSelonParametres(const TContexteCursus& AContexte, uint32_t ANumeroModule,
                                 TypeGenreAffichage AGenreAffichage)
{
    return AContexte.Base.RequetesVisuCursus()->GetNomModuleSelonParametres(
        ANumeroModule,
        LireChampsLibelleAffichage(AContexte.Parametres.LibellesAffichage(), TypeCategorieRessource::CR_Modules,
                                   AGenreAffichage),
        SeparateurNomsModule());
}

QString NomsModulesSelonParametres(const TContexteCursus& AContexte, const std::vector<uint32_t>& AModules,
                                   TypeGenreAffichage AGenreAffichage)
{
    // Unlike the single name, a list also needs the sort fields, taken for the same display form
    // as the labels.
    return AContexte.Base.RequetesVisuCursus()->StrNomModuleSelonParametres(
        AModules,
        LireChampsLibelleAffichage(AContexte.Parametres.LibellesAffichage(), TypeCategorieRessource::CR_Modules,
                                   AGenreAffichage),
        DonnerChampsTri(AContexte.Parametres.ChampsTri(), TypeCategorieRessource::CR_Modules, AGenreAffichage),
        SeparateurNomsModule());
}

} // namespace orv
