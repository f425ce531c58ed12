/*
 * Builds the report and carries options between it and the dialog's settings tree. Preparation
 * makes the report with its default title, then reads the saved settings over it; a rebuild or a
 * change of print format goes through the same reading. Each run gathers its rows through the
 * derived class before printing. LignesFixes picks the report's class, and the making, the cast
 * and the print all depend on that choice.
 */
#include "screens/impression/ficheliste/FicheImpressionSansColonnes.h"

#include "core/proprietes/Proprietes.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/cibles/DialoguesCibleImposes.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <utility>

namespace orv {

// The base takes the name and font size from ADescription before FDescription is moved from it,
// since bases are initialised before members.
TFicheImpressionSansColonnes::TFicheImpressionSansColonnes(IMondeImpressionRapport& AMonde,
                                                           TDescriptionFicheSansColonnes ADescription,
                                                           QWidget* AProprietaire)
    : TFicheImpressionPanneau(ADescription.Nom, AMonde.Dialogues(), ADescription.TailleFontMin, AProprietaire), FMonde(AMonde),
      FDescription(std::move(ADescription))
{
}

void TFicheImpressionSansColonnes::Preparer()
{
    FPrepare = true;
    // The height is read here, so DefinirHauteur no longer changes this size from AvantPreparation
    // onwards.
    SetSize(FDescription.Hauteur, Largeur);
    AvantPreparation();
    FDroits = FMonde.Droits();
    CreerRapport();
    LireReglages();
    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    if (AvecDecompte())
        AfficherDecomptes();
    ApresPreparation();
}

void TFicheImpressionSansColonnes::CreerRapport()
{
    FRapportListe.reset();
    TServicesRapportListe services{FMonde.Imprimante(), *FDialogues, FMonde.OptionsCommunes(), FDroits, this, AfficherApercuRapport};
    if (FDescription.LignesFixes > 0)
        FRapportListe = FairePossede<TRapportOldListeOV>(FMonde.IdentiteRapport(), services);
    else
        FRapportListe = FairePossede<TRapportListeOV>(FMonde.IdentiteRapport(), services);
    (void)CreerImprimable(*FRapportListe);
    if (Possede<TCibleRapportMailImprimante> mail = CreerCibleEmail(*FRapportListe))
        FRapportListe->InitInterface(*QRVCLImprimante1, std::move(mail));
    else
        FRapportListe->InitInterface(*QRVCLImprimante1);
    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = TitrePage();
}

TRapportOldListeOV* TFicheImpressionSansColonnes::RapportOldListe() const
{
    // The unchecked cast holds because CreerRapport picks the class by this same test: LignesFixes
    // 2 gives the older-style report, 0 gives null.
    return FDescription.LignesFixes > 0 ? static_cast<TRapportOldListeOV*>(FRapportListe.get()) : nullptr;
}

// Without a settings tree the options are not carried over to the new report. Pointers to the old
// report are stale afterwards, so a run in progress must not call this.
void TFicheImpressionSansColonnes::RefaireRapport()
{
    EcrireReglages();
    CreerRapport();
    LireReglages();
}

void TFicheImpressionSansColonnes::LireReglages()
{
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);
    // Called even when there is no settings tree.
    ReglagesLus();
}

void TFicheImpressionSansColonnes::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    // Tested before Vider, so that a missing report does not leave the saved settings emptied.
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    EcrireOptionsFiche(*reglages);
    (void)FRapportListe->EcrireOptions(*reglages);
}

bool TFicheImpressionSansColonnes::LancerImpression(bool AApercu)
{
    TRapportOldListeOV* ancien = RapportOldListe();
    if (ancien) {
        ancien->GetOptionsOldImprimable().NombreLignesFixes = FDescription.LignesFixes;
        ancien->RecupereInfosBande();
    }
    if (!PreparerLignes()) {
        // Stopped here so that RienAImprimer runs after the waiting box is closed; the click
        // handler stops it again on return.
        FRapportListe->ArreterProgression();
        RienAImprimer();
        return false;
    }
    return ancien ? ancien->LancementImpression(AApercu, NombreLignes()) : FRapportListe->LancementImpression(AApercu);
}

void TFicheImpressionSansColonnes::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    EcrireReglages();
    TProprietes* recharges = ChoisirFormatImpression(FMonde.ContexteFormatImpression(), CleProprietes(), this);
    if (!recharges)
        return;
    // Replaced before the reading, which goes through OptionsFiche.
    SetOptionsFiche(recharges);
    LireReglages();
}

Possede<TCibleRapportMailImprimante> TFicheImpressionSansColonnes::CreerCibleEmail(TRapportListeOV& /*ARapport*/)
{
    return {};
}

} // namespace orv
