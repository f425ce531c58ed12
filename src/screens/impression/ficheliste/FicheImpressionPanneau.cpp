/*
 * Carries a click on the panel through to the closing of the dialog. The first showing, or a PDF
 * print asked before it, calls the derived Preparer, which makes the report. A click then runs the
 * derived LancerImpression between the start and stop of the waiting box; success sets the
 * DeroulementOK flag and closes the dialog. ImprimerVersPdf replays the print click with an
 * imposed file and reads that flag back.
 */
#include "screens/impression/ficheliste/FicheImpressionPanneau.h"

#include "printing/cibles/DialoguesCibleImposes.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/ficheliste/ImpressionPdfImposee.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QShowEvent>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int32_t KTailleFontMax = 20;

} // namespace

TFicheImpressionPanneau::TFicheImpressionPanneau(const QString& ANom, IDialoguesCible& ADialogues, int32_t ATailleFontMin,
                                                 QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FDialogues(FairePossede<TDialoguesCibleImposes>(ADialogues))
{
    setObjectName(ANom);
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(Client()).release(); // owned by the client zone
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    QRVCLImprimante1->SetBoutonsVisible(Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                        Bouton(TypeBouton::BoutonImprimer) | Bouton(TypeBouton::BoutonFormatImpression));
    QRVCLImprimante1->SetTailleFontMin(ATailleFontMin);
    QRVCLImprimante1->SetTailleFontMax(KTailleFontMax);
}

// The report goes first, while the panel and FDialogues, which its targets refer to, still exist.
TFicheImpressionPanneau::~TFicheImpressionPanneau()
{
    FRapportListe.reset();
}

void TFicheImpressionPanneau::TerminerPanneau()
{
    QRVCLImprimante1->FinChargement();
    QRVCLImprimante1->OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        QRVCLImprimante1ClickButton(ABouton);
    };
    QRVCLImprimante1->FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) {
        ButtonFormatImpClick();
    };
}

void TFicheImpressionPanneau::AfficherDecomptes()
{
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TD::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TD::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TD::impTout).Total(), true);
}

void TFicheImpressionPanneau::SignalerAucuneDonnee()
{
    SetStrAucuneDonnee(TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

void TFicheImpressionPanneau::SignalerAucuneDonnee(bool AAucune)
{
    if (AAucune)
        SignalerAucuneDonnee();
    else
        SetStrAucuneDonnee(QString());
}

void TFicheImpressionPanneau::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    // Preparer sets FPrepare itself; an override that left it false would be run again at the next
    // showing and its settings would not be written on hiding.
    if (!FPrepare)
        Preparer();
}

void TFicheImpressionPanneau::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    // A spontaneous hide comes from the window system, such as minimising, and writes nothing.
    if (!AEvenement->spontaneous() && FPrepare) {
        AvantEcritureAuMasquage();
        EcrireReglages();
    }
}

void TFicheImpressionPanneau::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpressionPanneau::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    // The report is tested before the guard below is made, because its destructor dereferences
    // FRapportListe; LancerImpression must not leave that pointer null either.
    if (!FRapportListe || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    // Stopped before an error reaches the panel, then the dialog told, whatever happens.
    struct TArret
    {
        TFicheImpressionPanneau& Fiche;
        ~TArret()
        {
            Fiche.FRapportListe->ArreterProgression();
            Fiche.ApresImpression();
        }
    } arret{*this};
    // close() runs while arret is still alive, so a visible dialog writes its settings before the
    // waiting box is stopped and ApresImpression is called. On false the dialog stays open.
    if (LancerImpression(ANumeroBouton == 1)) {
        SetDeroulementOK(true);
        close();
    }
}

bool TFicheImpressionPanneau::ImprimerVersPdf(const QString& AChemin)
{
    if (!FPrepare)
        Preparer();
    // The click returns nothing, so its success is read from the flag, cleared first because an
    // earlier run may have left it true. The file test alone would accept a file that was already
    // there.
    return ImprimerVersPdfImpose(*QRVCLImprimante1, *FDialogues, AChemin,
                                 [this] {
                                     SetDeroulementOK(false);
                                     QRVCLImprimante1ClickButton(2);
                                 }) &&
           DeroulementOK() && QFileInfo::exists(AChemin);
}

} // namespace orv
