/*
 * Adapts the generic curriculum list screen to modules by specialising the members of
 * TGenreListeModules: texts, columns, menu groups, naming, creation, edits and counters. The
 * generic screen is then instantiated over them, and its edits go through the module service
 * shortcuts. Counting and deletion of the shared selection are added beside it, the counters
 * sharing one helper with the public count.
 */
#include "screens/cursus/modules/EcrListeModule.h"

#include "data/acces/FonctionsModules.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "runtime/application/Dialogues.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/modules/AffichageListeModule.h"
#include "screens/cursus/modules/InfoColonneOVListeModule.h"
#include "screens/cursus/modules/ModulesSelonExtraction.h"
#include "screens/cursus/modules/RaccourcisServiceModule.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/modules/MondeListeModules.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "timetable/base/BaseXiOV.h"

// After the kind's headers: the screen's members, instantiated below for the modules.
#include "screens/cursus/listes/FicheListeCursusModulesCorps.h"

namespace orv {

namespace {

// The modules by extraction (NumerosModulesSelonExtraction's kinds), over the table's filter
// once the list is set up.
uint32_t NombreModules(IMondeListeModules& AMonde, const TContexteAffichageListeModule* AContexte, int32_t AGenre)
{
    // Without a table context an empty filter is passed, which accepts every module, so counts can
    // be asked for before the list is set up.
    const auto selon = [&](int32_t AGenreExtraction) {
        return uint32_t(NumerosModulesSelonExtraction(AMonde.Cursus(),
                                                      AContexte ? AContexte->ModuleVisibleSelonFiltrage
                                                                : std::function<bool(uint32_t)>{},
                                                      AGenreExtraction)
                            .size());
    };
    // The numbering here differs from that of NumerosModulesSelonExtraction: 1 (visible) becomes
    // its 2 (all), and 2 (extracted) becomes its 0. Passing AGenre straight through would count
    // the wrong modules.
    switch (AGenre) {
    case 0:
        // The whole table, with no visibility filter applied.
        return uint32_t(AMonde.Cursus().Base.XiModule()->NumerosArticles().size());
    case 1:
        return selon(2);
    case 2:
        return selon(0);
    default:
        return 0;
    }
}

} // namespace

template <>
const TFaitsListeCursusModules& TGenreListeModules::Faits()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const TFaitsListeCursusModules faits{
        .SuffixeObjets = "Modules",
        .CleTitre = u"SupConstModules",
        .CleTitreParCumul = u"EcrListeModuleTitreOrdonnesPar",
        .CleCreation = u"EcrListeModuleCliquez",
        .DureeCentree = true,
    };
    return faits;
}

template <>
const std::vector<TColonneCursusModules<TypeColonneModule>>& TGenreListeModules::Colonnes()
{
    using E = TEditionColonneCursusModules;
    // The third field says when a cell can be edited. Duration and cursus never open an editor,
    // code, name, family and owner do so outside consultation, and the eye switches even in
    // consultation. ColModuleBidon has no entry, as it stands for no real column.
    static const std::vector<TColonneCursusModules<TCol>> colonnes = {
        {TCol::ColModuleCode, nullptr, E::HorsConsultation},
        {TCol::ColModuleLibelle, nullptr, E::HorsConsultation},
        {TCol::ColModuleFamille, u"EcrListeModule_RS_HintColFamilleModule", E::HorsConsultation},
        {TCol::ColModuleDuree, nullptr, E::Jamais},
        {TCol::ColModuleCursus, nullptr, E::Jamais},
        {TCol::ColModuleProprietaire, u"EcrListeModule_RS_HintColProprioModule", E::HorsConsultation},
        {TCol::ColModuleProfil, u"EcrListeModule_RS_HintColProfilModule", E::Jamais},
        {TCol::ColModuleVisible, u"EcrListeModule_RS_HintColOeilModule", E::Toujours},
    };
    return colonnes;
}

template <>
QList<uint32_t> TGenreListeModules::GroupesMenuGeneral()
{
    return {1, 3, 9, 34, 40};
}

template <>
QString TGenreListeModules::NomSelonParametres(TMonde& AMonde, uint32_t ANumero)
{
    return NomModuleSelonParametres(AMonde.Cursus(), ANumero, TypeGenreAffichage::GA_Liste);
}

template <>
TStatutOu<uint32_t> TGenreListeModules::Creer(TBaseXiOV& ABase, const QString& ALibelle)
{
    return CreerModule(ABase, ALibelle);
}

template <>
bool TGenreListeModules::ModifierCode(TBaseXiOV& ABase, uint32_t ANumero, const QString& ACode)
{
    // The conversion keeps only success or failure; the reason carried by the status is dropped
    // here, and likewise for the name below.
    return bool(ModifierCodeModule(ABase, ANumero, ACode));
}

template <>
bool TGenreListeModules::ModifierLibelle(TBaseXiOV& ABase, uint32_t ANumero, const QString& ALibelle)
{
    return bool(ModifierLibelleModule(ABase, ANumero, ALibelle));
}

template <>
QString TGenreListeModules::TexteExtraction(TMonde& AMonde, const TContexte* AContexte)
{
    // Extracted visible modules over all visible ones: with two visible modules, one of them
    // extracted, this gives "1 / 2". Each call walks the module table twice.
    return QString::number(NombreModules(AMonde, AContexte, 2)) + QStringLiteral(" / ")
           + QString::number(NombreModules(AMonde, AContexte, 1));
}

// Must stay below the specialisations above: specialising a member after it has been implicitly
// instantiated is ill-formed. It matches the extern template declaration in the header, which
// keeps other units from instantiating the screen themselves.
template class TFicheListeCursusModules<TGenreListeModules>;

uint32_t TFicheListeModules::NombreModulesSelonExtraction(int32_t AGenre)
{
    // Uses the table's current context, so kinds 1 and 2 follow the same filter as the counter
    // text.
    return NombreModules(Monde(), ContexteTable(), AGenre);
}

bool SupprimerModulesSelectionnes(TBaseXiOV& ABase, const std::function<void()>& AActualiser)
{
    // Works on a copy of the shared selection, so the list handed to the deletion does not change
    // if the selection does meanwhile.
    const std::vector<uint32_t> modules = InfosListes()[size_t(TypeGenreListe::GL_Module)].Selection.CopierVersTableau();
    // With an empty selection the short circuit skips SupprimerModules altogether, and the result
    // is false.
    const bool confirme = !modules.empty() && SupprimerModules(ABase, DonnerDialoguesApplication(), modules);
    // The refresh runs even when nothing was confirmed. The test is needed because calling an
    // empty std::function throws.
    if (AActualiser)
        AActualiser();
    return confirme;
}

void TFicheListeModules::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeModules>(ARegistre, NomClasse, AMonde);
}

} // namespace orv
