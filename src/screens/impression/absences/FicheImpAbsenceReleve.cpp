#include "screens/impression/absences/FicheImpAbsenceReleve.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cadres/FrameImpEnTeteEmail.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/cibles/DialoguesCibleImposes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/absences/CibleMailImprimanteReleveAbsence.h"
#include "screens/impression/absences/ContenuRelevesAbsences.h"
#include "screens/impression/absences/ImprimableAbsenceReleve.h"
#include "screens/impression/absences/MessagesReleveAbsence.h"
#include "screens/impression/absences/MondeImpAbsenceReleve.h"
#include "screens/impression/absences/OptionsAbsenceReleve.h"
#include "screens/impression/absences/TextesEmailReleveAbsence.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QShowEvent>

#include <utility>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int KLargeurFicheReleve = 555;
constexpr int KHauteurFicheReleve = 535;

TSXSkinCheckBox* CaseReleve(QWidget* AParent, const char* ANom, const QString& ATexte, const QRect& AGeometrie)
{
    auto* c = FairePossede<TSXSkinCheckBox>(AParent).release(); // owned by its parent
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(AGeometrie);
    c->SetCaption(ATexte);
    return c;
}

} // namespace

TFicheImpAbsenceReleve::TFicheImpAbsenceReleve(IMondeImpAbsenceReleve& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde), FDroits(AMonde.Droits()),
      FDialogues(FairePossede<TDialoguesCibleImposes>(AMonde.Dialogues()))
{
    setObjectName(QStringLiteral("FicheImpAbsenceReleve"));
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    FDecompte = FMonde.Decompte();
    if (FDecompte.GetDecompteChoix(TD::impTout).Total() == 0)
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
    SetCaption(LoadResString(EcrImpAbsenceReleve_RS_TitreFenetre));
    Construire();
}

TFicheImpAbsenceReleve::~TFicheImpAbsenceReleve()
{
    FImprimable = nullptr;
    FCibleEmail = nullptr;
    FRapportListe.reset();
}

TOptionsAbsenceReleve& TFicheImpAbsenceReleve::OptionsReleve() const
{
    return FImprimable->GetOptionsRecap();
}

void TFicheImpAbsenceReleve::Construire()
{
    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(Client()).release(); // owned by the client zone
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    QRVCLImprimante1->SetBoutonsVisible(Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                        Bouton(TypeBouton::BoutonImprimer) | Bouton(TypeBouton::BoutonFormatImpression));
    QRVCLImprimante1->SetTailleFontMin(5);
    QRVCLImprimante1->SetTailleFontMax(20);
    QRVCLImprimante1->SetUnPDFParRessource(true);

    // The e-mail texts only for a user allowed to send mail.
    if (FDroits.ActivationEnvoiMails) {
        FFrameEnTeteEmail = FairePossede<TFrameImpEnTeteEmail>(Client()).release(); // owned by the form until placed
        FFrameEnTeteEmail->setObjectName(QStringLiteral("FrameEnTeteEmail"));
        FFrameEnTeteEmail->resize(KLargeurFicheReleve - 40, 300);
        FFrameEnTeteEmail->hide();
    }
    QRVCLImprimante1->SetAvecTabParametresEmail(FFrameEnTeteEmail != nullptr);

    GBContenu = FairePossede<TSXSkinGroupBox>(this).release(); // owned by the dialog
    GBContenu->setObjectName(QStringLiteral("GBContenu"));
    GBContenu->setGeometry(QRect(0, 0, KLargeurFicheReleve - 30, 108));
    GBContenu->SetCaption(QLatin1Char(' ') + TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu")) +
                          QLatin1Char(' '));
    CBAbsencesJustifiees = CaseReleve(
        GBContenu, "CBAbsencesJustifiees",
        TxtOuDefaut(u"EcrImpAbsenceReleve_AbsencesJustifiees", QStringLiteral("Imprimer les absences justifiées")),
        QRect(10, 18, 300, 18));
    CBAbsencesNonJustifiees = CaseReleve(
        GBContenu, "CBAbsencesNonJustifiees",
        TxtOuDefaut(u"EcrImpAbsenceReleve_AbsencesInjustifiees", QStringLiteral("Imprimer les absences non justifiées")),
        QRect(10, 40, 300, 18));
    CBIgnorerVide = CaseReleve(GBContenu, "CBIgnorerVide", QStringLiteral("Ne pas imprimer les relevés vides"),
                               QRect(10, 62, 300, 18));
    CBAvecDetailMatiere = CaseReleve(GBContenu, "CBAvecDetailMatiere", QStringLiteral("Imprimer le détail des matières"),
                                     QRect(10, 84, 300, 18));
    const auto lier = [this](TSXSkinCheckBox* ACase, void (TFicheImpAbsenceReleve::*AGestionnaire)()) {
        ACase->OnClick = [this, AGestionnaire](TSXCustomCBRB&) {
            if (!FAffichage)
                (this->*AGestionnaire)();
        };
    };
    lier(CBAbsencesJustifiees, &TFicheImpAbsenceReleve::CBAbsencesJustifieesClick);
    lier(CBAbsencesNonJustifiees, &TFicheImpAbsenceReleve::CBAbsencesNonJustifieesClick);
    lier(CBIgnorerVide, &TFicheImpAbsenceReleve::CBIgnorerVideClick);
    lier(CBAvecDetailMatiere, &TFicheImpAbsenceReleve::CBAvecDetailMatiereClick);

    QRVCLImprimante1->FinChargement();
    QRVCLImprimante1->AffectationOptions(GBContenu, TAlign::alTop);
    QRVCLImprimante1->OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        QRVCLImprimante1ClickButton(ABouton);
    };
    QRVCLImprimante1->FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) {
        ButtonFormatImpClick();
    };
}

void TFicheImpAbsenceReleve::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpAbsenceReleve::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpAbsenceReleve::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpAbsenceReleve::Preparer()
{
    FPrepare = true;
    SetSize(KHauteurFicheReleve, KLargeurFicheReleve);
    FRapportListe = FairePossede<TRapportListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), *FDialogues, FMonde.OptionsCommunes(), FDroits, this});
    FImprimable = &FRapportListe->CreerImprimable<TImprimableAbsenceReleve>(FMonde.Contenu());
    Possede<TCibleMailImprimanteReleveAbsence> mail =
        FDroits.ActivationEnvoiMails ? FMonde.CreerCibleEmail(*FRapportListe) : Possede<TCibleMailImprimanteReleveAbsence>();
    FCibleEmail = mail.get();
    if (mail) {
        // The default texts, which the saved ones replace.
        AppliquerTextesEmailReleveAbsence(mail->OptionsEmailOV());
        FRapportListe->InitInterface(*QRVCLImprimante1, std::move(mail));
    } else {
        FRapportListe->InitInterface(*QRVCLImprimante1);
    }
    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = LoadResString(EcrImpAbsenceReleve_RS_TitrePage);
    LireReglages();
    if (FFrameEnTeteEmail) {
        if (FCibleEmail) {
            QRVCLImprimante1->AffectationParametreEmail(FFrameEnTeteEmail, TAlign::alClient);
            FFrameEnTeteEmail->show();
        } else {
            FFrameEnTeteEmail->hide();
        }
    }
    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TD::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TD::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TD::impTout).Total(), true);
}

void TFicheImpAbsenceReleve::LireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (reglages) {
        (void)FRapportListe->LireOptions(*reglages);
        if (FFrameEnTeteEmail && FCibleEmail)
            FFrameEnTeteEmail->LireOptions(*reglages);
    }
    // The heading writes into the options of this report's target.
    if (FFrameEnTeteEmail && FCibleEmail) {
        FFrameEnTeteEmail->Init(FCibleEmail->OptionsEmailOV(), TypeGenreRessourceGrilleImp::EleveImp);
        FFrameEnTeteEmail->ActualiserAffichageAvecOptions();
    }
    AfficherOptions();
}

void TFicheImpAbsenceReleve::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    if (FFrameEnTeteEmail && FCibleEmail)
        FFrameEnTeteEmail->EcrireOptions(*reglages);
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpAbsenceReleve::AfficherOptions()
{
    const TOptionsAbsenceReleve& o = OptionsReleve();
    FAffichage = true;
    CBAbsencesJustifiees->InitialiserChecked(o.FImprimerAbsencesJustifiees);
    CBAbsencesNonJustifiees->InitialiserChecked(o.FImprimerAbsencesNonJustifiees);
    CBIgnorerVide->InitialiserChecked(o.FIgnorerReleveVide);
    CBAvecDetailMatiere->InitialiserChecked(o.FAvecDetailMatiere);
    FAffichage = false;
}

void TFicheImpAbsenceReleve::CBAbsencesJustifieesClick()
{
    if (!FImprimable)
        return;
    OptionsReleve().ChoisirAbsencesJustifiees(CBAbsencesJustifiees->Checked());
    AfficherOptions();
}

void TFicheImpAbsenceReleve::CBAbsencesNonJustifieesClick()
{
    if (!FImprimable)
        return;
    OptionsReleve().ChoisirAbsencesNonJustifiees(CBAbsencesNonJustifiees->Checked());
    AfficherOptions();
}

void TFicheImpAbsenceReleve::CBIgnorerVideClick()
{
    if (FImprimable)
        OptionsReleve().FIgnorerReleveVide = CBIgnorerVide->Checked();
}

void TFicheImpAbsenceReleve::CBAvecDetailMatiereClick()
{
    if (FImprimable)
        OptionsReleve().FAvecDetailMatiere = CBAvecDetailMatiere->Checked();
}

void TFicheImpAbsenceReleve::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    if (!FRapportListe || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    const std::optional<TPeriodeReleveAbsences> periode = FMonde.Periode();
    if (!periode) {
        (void)TExceptionImpression::Traiter(EExceptionImpressionAucuneDonnee());
        return;
    }
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    struct TArret
    {
        TRapportListeOV& Rapport;
        ~TArret() { Rapport.ArreterProgression(); }
    } arret{*FRapportListe};
    // "Imprimer/Mailer" before a mailing; nothing asked for the other targets.
    if (FCibleEmail && QRVCLImprimante1->CibleImpression() == TypeCibleRapport::impCibleMail)
        FRapportListe->SetDialogueImpression([this] { return FMonde.DialogueEmail(FCibleEmail->OptionsEmailOV()); });
    else
        FRapportListe->SetDialogueImpression({});
    FImprimable->Init(FMonde.Eleves(QRVCLImprimante1->ChoixDonnees()), periode->PlaceDebut, periode->Domaine,
                      periode->PlaceFin);
    if (FRapportListe->LancementImpression(ANumeroBouton == 1)) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpAbsenceReleve::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    EcrireReglages();
    TFicheFormatImpression fiche(FMonde.ContexteFormatImpression(), this);
    fiche.SetCleProprietes(CleProprietes());
    fiche.Afficher();
    if (!fiche.EstParametresRecharges() || !fiche.GetOptionFiche())
        return;
    SetOptionsFiche(fiche.GetOptionFiche());
    LireReglages();
}

bool TFicheImpAbsenceReleve::ImprimerVersPdf(const QString& AChemin)
{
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
    SetDeroulementOK(false);
    try {
        QRVCLImprimante1ClickButton(2);
    } catch (const EExceptionImpression&) {
        return false;
    }
    return DeroulementOK() && QFileInfo::exists(AChemin);
}

} // namespace orv
