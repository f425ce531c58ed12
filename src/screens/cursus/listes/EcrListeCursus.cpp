/*
 * Adapts the shared curriculum list screen to cursus by specialising the members of
 * TGenreListeCursus, which the screen template calls for its texts, columns, edits and counters.
 * Edits go from the screen through these members to the cursus service functions, and come back as
 * a status or a plain success flag. The explicit instantiation then produces the screen's code, so
 * the specialisations have to stand before it. Deleting the shared selection and registering the
 * screen class are separate entry points.
 */
#include "screens/cursus/listes/EcrListeCursus.h"

#include "display/cadres/EnregistrementEcranMonde.h"
#include "runtime/application/Dialogues.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/listes/InfoColonneOVListeCursus.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "screens/cursus/listes/MondeListeCursus.h"
#include "screens/cursus/textes/RaccourcisServiceCursus.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"

// After the kind's headers: the screen's members, instantiated below for the cursus.
#include "screens/cursus/listes/FicheListeCursusModulesCorps.h"

namespace orv {

template <>
const TFaitsListeCursusModules& TGenreListeCursus::Faits()
{
    static const TFaitsListeCursusModules faits{
        .SuffixeObjets = "Cursus",
        .CleTitre = u"SupConstCursus1",
        .CleTitreParCumul = u"EcrListeCursusTitreOrdonnesPar",
        .CleCreation = u"EcrListeCursusCliquez",
        .DureeCentree = false,
    };
    return faits;
}

// The third value says when a column can be edited. The visibility column stays editable even in
// consultation, the code, name, family and owner columns do not, and duration, promotions and
// profile never are. A null key means the column gives no hint text here.
template <>
const std::vector<TColonneCursusModules<TypeColonneCursus>>& TGenreListeCursus::Colonnes()
{
    using E = TEditionColonneCursusModules;
    static const std::vector<TColonneCursusModules<TCol>> colonnes = {
        {TCol::ColCursusCode, nullptr, E::HorsConsultation},
        {TCol::ColCursusLibelle, nullptr, E::HorsConsultation},
        {TCol::ColCursusFamille, u"EcrListeCursus_RS_HintColFamilleCursus", E::HorsConsultation},
        {TCol::ColCursusDuree, nullptr, E::Jamais},
        {TCol::ColCursusPromotions, nullptr, E::Jamais},
        {TCol::ColCursusProprietaire, u"EcrListeCursus_RS_HintColProprioCursus", E::HorsConsultation},
        {TCol::ColCursusProfil, u"EcrListeCursus_RS_HintColProfilCursus", E::Jamais},
        {TCol::ColCursusVisible, u"EcrListeCursus_RS_HintColOeilCursus", E::Toujours},
    };
    return colonnes;
}

template <>
QList<uint32_t> TGenreListeCursus::GroupesMenuGeneral()
{
    return {4};
}

template <>
QString TGenreListeCursus::NomSelonParametres(TMonde& AMonde, uint32_t ANumero)
{
    return TStrCursus(AMonde.Cursus()).StrNomCursusSelonConfig(ANumero, TypeGenreAffichage::GA_Liste);
}

// The creation row supplies only a name, so the cursus starts with an empty code.
template <>
TStatutOu<uint32_t> TGenreListeCursus::Creer(TBaseXiOV& ABase, const QString& ALibelle)
{
    return CreerCursus(ABase, ALibelle, QString());
}

// Only success or failure is passed on; the status behind a refusal stops here.
template <>
bool TGenreListeCursus::ModifierCode(TBaseXiOV& ABase, uint32_t ANumero, const QString& ACode)
{
    return bool(ModifierCodeCursus(ABase, ANumero, ACode));
}

template <>
bool TGenreListeCursus::ModifierLibelle(TBaseXiOV& ABase, uint32_t ANumero, const QString& ALibelle)
{
    return bool(ModifierLibelleCursus(ABase, ANumero, ALibelle));
}

// Extracted cursus over usable ones: with two usable cursus, one of them outside the extraction,
// the text is "1 / 2".
template <>
QString TGenreListeCursus::TexteExtraction(TMonde& AMonde, const TContexte*)
{
    const TContexteCursus& cursus = AMonde.Cursus();
    return QString::number(ListerCursusSelonFiltre(cursus, 0).size()) + QStringLiteral(" / ")
           + QString::number(ListerCursusSelonFiltre(cursus, 2).size());
}

// Matches the extern template declaration in the header: other units rely on this one for the
// screen's members. A specialisation placed after this line would be ill-formed.
template class TFicheListeCursusModules<TGenreListeCursus>;

void SupprimerCursusSelectionnes(TBaseXiOV& ABase, const std::function<void()>& AActualiser)
{
    // Works on a copy of the selected numbers, taken before any deletion.
    const std::vector<uint32_t> cursus = InfosListes()[size_t(TypeGenreListe::GL_Cursus)].Selection.CopierVersTableau();
    if (!cursus.empty())
        (void)SupprimerCursusAvecConfirmation(ABase, DonnerDialoguesApplication(), cursus, AActualiser);
    // Reached with an empty selection and whatever the deletion returned, so the display is
    // refreshed in those cases too. The test is needed because calling an empty std::function
    // throws.
    if (AActualiser)
        AActualiser();
}

void TFicheListeCursus::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeCursus>(ARegistre, NomClasse, AMonde);
}

} // namespace orv
