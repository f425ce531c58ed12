#include "screens/cursus/detail/EcrAffModule.h"

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/detail/MondeDetailModule.h"
#include "screens/cursus/textes/RecherchesCursus.h"

namespace orv {

namespace {

constexpr TColonneFixeDetail ColonnesFixesModule[] = {{"Matiere", 200, true}, {"Nature", 70, false}, {"ECTS", 50, true}};

} // namespace

template <>
const TFaitsFicheAffDetail& TGenreFicheAffModule::Faits()
{
    // PanelFenetreModule, TitreListeModule, TitreModule, PanelListeModule, ListeModule.
    static const TFaitsFicheAffDetail faits{
        .NomClasse = TFicheAffichageModule::NomClasse,
        .SuffixeObjets = "Module",
        .AvecPanelListe = true,
        .CleMessageAucuneSelection = u"EcrAffModuleMessageAucuneSelection",
        .CleInvitation = u"EcrAffModuleAjouterUneMatiere",
        .CleTitre = u"EcrAffModuleTitreListeModule",
        .CleEnlever = u"EcrAffModuleEnleverLesMatieres",
        .HauteurLigne = 19,
        // The list's own default column width.
        .LargeurColonneParDefaut = 0,
        // The list's font, the same in every size class; the message kept off the frame's right edge.
        .TaillePolice = 9,
        .MargeMessage = 4,
        .ColonnesFixes = ColonnesFixesModule,
        .LargeurTypologie = 75,
        // No menu while no line is selected.
        .MenuSansSelection = false,
        // After a removal the selection is dropped and the detail read again.
        .RelireApresEnlevement = true,
    };
    return faits;
}

void TFicheAffichageModule::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageModule>(ARegistre, NomClasse, AMonde);
}

template <>
std::vector<uint32_t> TGenreFicheAffModule::Selectionnes(TMonde& AMonde)
{
    return AMonde.ModulesSelectionnes();
}

template <>
const std::vector<uint32_t>& TGenreFicheAffModule::Affiches(const TTable& ATable)
{
    return ATable.ModulesAffiches();
}

template <>
QString TGenreFicheAffModule::NomElement(TMonde& AMonde, uint32_t ANumero)
{
    return NomModuleSelonParametres(AMonde.Cursus(), ANumero, TypeGenreAffichage::GA_Liste);
}

template <>
QString TGenreFicheAffModule::TexteNombre(TMonde& AMonde, int32_t ANombre)
{
    return AMonde.TexteNombreModules(ANombre);
}

template <>
void TGenreFicheAffModule::MettreAJourLignes(TMonde& AMonde, const std::vector<uint32_t>& AModules)
{
    AMonde.MettreAJourLignesModules(AModules);
}

template <>
QString TGenreFicheAffModule::TexteFantome(const TLigne& ALigne)
{
    return ALigne.NomEtCouleurMatiere.Nom;
}

// A label is renamed from the first of its adjacent label lines.
template <>
bool TGenreFicheAffModule::RenommableEnPlace(const TTable& ATable, int32_t ARang)
{
    const TLigne* L = ATable.GetElementDeLigne(ARang);
    const TLigne* precedente = ATable.GetElementDeLigne(ARang - 1);
    return L && L->EstLigneLibelleAuChoix && !(precedente && precedente->EstLigneLibelleAuChoix);
}

// Every line the menu reaches is the module's own.
template <>
bool TGenreFicheAffModule::ModifiableParMenu(const TLigne&)
{
    return true;
}

template <>
std::vector<uint32_t> TGenreFicheAffModule::EntreesModifiables(const TTable& ATable)
{
    return ATable.GetMatiereCursusSelectionnes();
}

template <>
std::vector<uint32_t> TGenreFicheAffModule::LibellesModifiables(const TTable& ATable)
{
    return ATable.GetLibellesMatiereCursusSelectionnes();
}

// The selected subject entries and labels removed after the user's confirmation; whether it
// was confirmed.
template <>
bool TGenreFicheAffModule::Enlever(TMonde& AMonde, const TTable& ATable)
{
    return AMonde.SupprimerApportsMatieres(ATable.GetMatiereCursusSelectionnes(), ATable.GetLibellesMatiereCursusSelectionnes());
}

} // namespace orv
