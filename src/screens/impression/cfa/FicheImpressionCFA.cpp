/*
 * Runs a teacher print dialog from its counts to its output. The constructor counts the teachers
 * and builds the panel; the report waits for Preparer, called by the first showing or by a PDF
 * print without one. Each run then fills a row table through the derived dialog, hands its line
 * count to the report and frees the table. Settings are read after the printable exists and
 * written back when the dialog is hidden or the format dialog opens.
 */
#include "screens/impression/cfa/FicheImpressionCFA.h"

#include "core/proprietes/Proprietes.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/cibles/DialoguesCibleImposes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/formats/FicheFormatImpression.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/cfa/MondeImpressionCFA.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QShowEvent>

#include <utility>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int KLargeurFicheCFA = 555;

} // namespace

TFicheImpressionCFA::TFicheImpressionCFA(IMondeImpressionCFA& AMonde, TDescriptionFicheCFA ADescription,
                                         QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde), FDescription(std::move(ADescription)),
      FDialogues(FairePossede<TDialoguesCibleImposes>(AMonde.Dialogues()))
{
    // The wrapper around the world's dialogues lets ImprimerVersPdf impose a path for one run; the
    // report receives this same object in Preparer.
    setObjectName(FDescription.Nom);
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    for (TD choix : {TD::impSelection, TD::impExtraction, TD::impTout})
        FDecompte.GetDecompteChoix(choix).Initialiser(FMonde.NombreProfesseurs(choix));
    // Only a base without any teacher has nothing to print.
    if (FMonde.NombreProfesseursDeLaBase() == 0)
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
    SetCaption(FDescription.TitreFenetre);
    Construire();
}

TFicheImpressionCFA::~TFicheImpressionCFA()
{
    // The report goes first, while the dialogues it refers to and the panel given to InitInterface
    // still exist.
    FRapportListe.reset();
}

void TFicheImpressionCFA::Construire()
{
    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(Client()).release(); // owned by the client zone
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    QRVCLImprimante1->SetBoutonsVisible(Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                        Bouton(TypeBouton::BoutonImprimer) | Bouton(TypeBouton::BoutonFormatImpression));
    QRVCLImprimante1->FinChargement();
    QRVCLImprimante1->OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        QRVCLImprimante1ClickButton(ABouton);
    };
    QRVCLImprimante1->FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) {
        ButtonFormatImpClick();
    };
}

void TFicheImpressionCFA::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpressionCFA::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    // A spontaneous hide comes from the window system, for instance when minimising, and saves
    // nothing. Without Preparer there is no report to save from.
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpressionCFA::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpressionCFA::Preparer()
{
    FPrepare = true;
    // The height is passed first, then the width.
    SetSize(FDescription.Hauteur, KLargeurFicheCFA);
    FDroits = FMonde.Droits();
    FRapportListe = FairePossede<TRapportOldListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), *FDialogues, FMonde.OptionsCommunes(), FDroits, this});
    // The printable must exist before the title is set and the options are read, since both act on
    // it.
    CreerImprimable(*FRapportListe);
    FRapportListe->InitInterface(*QRVCLImprimante1);
    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = TitrePage();
    LireReglages();
    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    // The maxima are the totals counted in the constructor, so a selection changed since then does
    // not alter them.
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TD::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TD::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TD::impTout).Total(), true);
}

void TFicheImpressionCFA::LireReglages()
{
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);
    // Called even without settings, so a derived dialog can still bring its own controls into
    // line.
    ReglagesLus();
}

void TFicheImpressionCFA::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    // Emptied first so that no key from an earlier save survives. The derived dialog writes last,
    // after the report's own options.
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
    EcrireOptionsFiche(*reglages);
}

void TFicheImpressionCFA::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    // Any button other than preview (1) or print (2) is ignored, as is a click before Preparer.
    if (!FRapportListe || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    // The waiting box stopped and the rows freed whatever happens.
    struct TFin
    {
        TFicheImpressionCFA& Fiche;
        ~TFin()
        {
            // This runs on a normal return and on an exception alike, after LancementImpression
            // has finished with the rows.
            Fiche.FRapportListe->ArreterProgression();
            Fiche.LibererLignes();
        }
    } fin{*this};
    FRapportListe->GetOptionsOldImprimable().NombreLignesFixes = FDescription.LignesFixes;
    FRapportListe->RecupereInfosBande();
    const int32_t lignes = RemplirLignes(QRVCLImprimante1->ChoixDonnees());
    // Button 1 passes true for a preview, button 2 false. When the result is false the dialog
    // stays open and DeroulementOK is left untouched.
    if (FRapportListe->LancementImpression(ANumeroBouton == 1, lignes)) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpressionCFA::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    // The choices on screen are saved before the format dialog opens. If it reloads the
    // parameters, its settings replace this dialog's and are read back into the report; otherwise
    // nothing changes here.
    EcrireReglages();
    TFicheFormatImpression fiche(FMonde.ContexteFormatImpression(), this);
    fiche.SetCleProprietes(CleProprietes());
    fiche.Afficher();
    if (!fiche.EstParametresRecharges() || !fiche.GetOptionFiche())
        return;
    SetOptionsFiche(fiche.GetOptionFiche());
    LireReglages();
}

bool TFicheImpressionCFA::ImprimerVersPdf(const QString& AChemin)
{
    // Allows a PDF print from a dialog that was never shown.
    if (!FPrepare)
        Preparer();
    TCibleRapportPDF* pdf = QRVCLImprimante1->GetCiblePDF();
    if (!pdf || AChemin.isEmpty())
        return false;
    // The file of this run, no question and no folder opened; put back afterwards whatever
    // happens.
    TOptionsCiblePDF& options = pdf->OptionsPDF();
    struct TRetour
    {
        TOptionsCiblePDF& Options;
        TDialoguesCibleImposes& Dialogues;
        bool Confirmation, Ouverture, UnDocument;
        ~TRetour()
        {
            Options.ConfirmationRepertoire = Confirmation;
            Options.OuvertureDossier = Ouverture;
            Options.UnDocumentParRessource = UnDocument;
            Dialogues.Impose.clear();
        }
    } retour{options, *FDialogues, options.ConfirmationRepertoire, options.OuvertureDossier, options.UnDocumentParRessource};
    QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCiblePDF);
    options.ConfirmationRepertoire = true;
    options.OuvertureDossier = false;
    options.UnDocumentParRessource = false;
    FDialogues->Impose = AChemin;
    // Cleared so that an earlier successful run cannot count for this one; the click handler sets
    // it again only after an output that went through.
    SetDeroulementOK(false);
    try {
        QRVCLImprimante1ClickButton(2);
    } catch (const EExceptionImpression&) {
        // Only a printing exception becomes false. Others reach the caller, with the options and
        // the imposed path still put back by the guard.
        return false;
    }
    // Both tests count: a file left at that path by an earlier run is not enough if this run did
    // not complete.
    return DeroulementOK() && QFileInfo::exists(AChemin);
}

} // namespace orv
