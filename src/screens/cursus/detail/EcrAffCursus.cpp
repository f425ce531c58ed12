#include "screens/cursus/detail/EcrAffCursus.h"

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/detail/MondeDetailCursus.h"

namespace orv {

namespace {

constexpr TColonneFixeDetail ColonnesFixesCursus[] = {{"Module", 150, false}, {"Matiere", 200, true}, {"Nature", 70, false}, {"ECTS", 75, true}};

} // namespace

template <>
const TFaitsFicheAffDetail& TGenreFicheAffCursus::Faits()
{
    // PanelFenetreCursusMod, TitreListeCursusMod, TitreCursusMod, ListeCursusMod.
    static const TFaitsFicheAffDetail faits{
        .NomClasse = TFicheAffichageCursus::NomClasse,
        .SuffixeObjets = "CursusMod",
        .AvecPanelListe = false,
        .CleMessageAucuneSelection = u"EcrAffCursusMessageAucuneSelection",
        .CleInvitation = u"EcrAffCursusAjouterUneMatiereMod",
        .CleTitre = u"EcrAffCursusTitreListeCursusMod",
        .CleEnlever = u"EcrAffCursusEnleverDuCursus",
        .HauteurLigne = 14,
        .LargeurColonneParDefaut = 120,
        // The list keeps the frame's font; the message spans the whole frame.
        .TaillePolice = 0,
        .MargeMessage = 0,
        .ColonnesFixes = ColonnesFixesCursus,
        .LargeurTypologie = 50,
        // The menu offers the whole selection and the removal even with no line selected.
        .MenuSansSelection = true,
        // After a removal the selected lines are read again, the others' selection kept.
        .RelireApresEnlevement = false,
    };
    return faits;
}

void TFicheAffichageCursus::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageCursus>(ARegistre, NomClasse, AMonde);
}

template <>
std::vector<uint32_t> TGenreFicheAffCursus::Selectionnes(TMonde& AMonde)
{
    return AMonde.CursusSelectionnes();
}

template <>
const std::vector<uint32_t>& TGenreFicheAffCursus::Affiches(const TTable& ATable)
{
    return ATable.CursusSelectionnes();
}

template <>
QString TGenreFicheAffCursus::NomElement(TMonde& AMonde, uint32_t ANumero)
{
    return TStrCursus(AMonde.Cursus()).StrNomCursusSelonConfig(ANumero, TypeGenreAffichage::GA_Liste);
}

template <>
QString TGenreFicheAffCursus::TexteNombre(TMonde& AMonde, int32_t ANombre)
{
    return AMonde.TexteNombreCursus(ANombre);
}

template <>
void TGenreFicheAffCursus::MettreAJourLignes(TMonde& AMonde, const std::vector<uint32_t>& ACursus)
{
    AMonde.MettreAJourLignesCursus(ACursus);
}

template <>
QString TGenreFicheAffCursus::TexteFantome(const TLigne& ALigne)
{
    return !ALigne.Module.isEmpty() ? ALigne.Module : ALigne.NomEtCouleurMatiere.Nom;
}

// Only the first line of a label of the cursus itself is renamed in place.
template <>
bool TGenreFicheAffCursus::RenommableEnPlace(const TTable& ATable, int32_t ARang)
{
    const TLigne* L = ATable.GetElementDeLigne(ARang);
    return L && L->EstLigneLibelleAuChoix && L->EstApportHorsModule && !ATable.LaLignePrecedenteALaMemeMatiere(ARang);
}

// The menu changes the subjects and labels of the cursus itself, not a module's.
template <>
bool TGenreFicheAffCursus::ModifiableParMenu(const TLigne& ALigne)
{
    return ALigne.EstApportHorsModule;
}

template <>
std::vector<uint32_t> TGenreFicheAffCursus::EntreesModifiables(const TTable& ATable)
{
    return ATable.GetMatiereCursusHMSelectionnes();
}

template <>
std::vector<uint32_t> TGenreFicheAffCursus::LibellesModifiables(const TTable& ATable)
{
    return ATable.GetLibellesHMSelectionnes();
}

// The selected lines' modules, subjects and labels taken from their cursus after the user's
// confirmation; whether it was asked for.
template <>
bool TGenreFicheAffCursus::Enlever(TMonde& AMonde, const TTable& ATable)
{
    return AMonde.EnleverDuCursus(ATable.GetCursusSelectionnes(), ATable.GetModulesSelectionnes(),
                                  ATable.GetMatiereCursusHMSelectionnes(), ATable.GetLibellesHMSelectionnes());
}

} // namespace orv
