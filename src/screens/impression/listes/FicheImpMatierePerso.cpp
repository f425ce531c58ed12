#include "screens/impression/listes/FicheImpMatierePerso.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/cibles/DialoguesCibleImposes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ImprimableMatierePerso.h"
#include "screens/impression/listes/MondeImpressionMatierePerso.h"
#include "screens/impression/listes/OptionsMatierePerso.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QShowEvent>

#include <vector>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int KLargeurFicheMatierePerso = 555;
constexpr int KHauteurFicheMatierePerso = 525;

TSXSkinCheckBox* CaseMatierePerso(QWidget* AParent, const char* ANom, const QString& ATexte, const QRect& AGeometrie)
{
    auto* c = FairePossede<TSXSkinCheckBox>(AParent).release(); // owned by its parent
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(AGeometrie);
    c->SetCaption(ATexte);
    return c;
}

} // namespace

TFicheImpMatierePerso::TFicheImpMatierePerso(IMondeImpressionMatierePerso& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde), FDialogues(FairePossede<TDialoguesCibleImposes>(AMonde.Dialogues()))
{
    setObjectName(QStringLiteral("FicheImpMatierePerso"));
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    FDecompte = FMonde.DecomptePromotions();
    if (FDecompte.GetDecompteChoix(TD::impTout).Total() == 0)
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
    SetCaption(TxtOuDefaut(u"EcrImpMatierePersoTitreFenetre",
                           QStringLiteral("Impression des matières personnalisées par promotion")));
    Construire();
}

TFicheImpMatierePerso::~TFicheImpMatierePerso()
{
    FImprimable = nullptr;
    FRapportListe.reset();
}

TOptionsMatierePerso& TFicheImpMatierePerso::OptionsMatierePerso() const
{
    return FImprimable->OptionsMatierePerso();
}

void TFicheImpMatierePerso::Construire()
{
    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(Client()).release(); // owned by the client zone
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    QRVCLImprimante1->SetBoutonsVisible(Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                        Bouton(TypeBouton::BoutonImprimer) | Bouton(TypeBouton::BoutonFormatImpression));
    QRVCLImprimante1->SetTailleFontMin(5);
    QRVCLImprimante1->SetTailleFontMax(20);
    QRVCLImprimante1->SetUnPDFParRessource(true);
    // The options tab holds the dialog's own boxes.
    QRVCLImprimante1->SetOptions_Affichage(true);

    GBContenu = FairePossede<TSXSkinGroupBox>(this).release(); // owned by the dialog
    GBContenu->setObjectName(QStringLiteral("GBContenu"));
    GBContenu->setGeometry(QRect(0, 0, KLargeurFicheMatierePerso - 30, 86));
    GBContenu->SetCaption(QLatin1Char(' ') + TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu")) +
                          QLatin1Char(' '));
    CBListeParDiplome = CaseMatierePerso(GBContenu, "CBListeParDiplome",
                                   TxtOuDefaut(u"EcrImpMatierePersoListeParDiplome", QStringLiteral("Une liste par promotion")),
                                   QRect(10, 18, 300, 18));
    CBListeParDiplome->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CBListeParDiplomeClick();
    };
    CBParPage = CaseMatierePerso(GBContenu, "CBParPage",
                                 TxtOuDefaut(u"EcrImpMatierePersoParPage", QStringLiteral("Une liste par page")),
                                 QRect(30, 40, 300, 18));
    CBParPage->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CBParPageClick();
    };
    CBMatPerso = CaseMatierePerso(GBContenu, "CBMatPerso",
                                  TxtOuDefaut(u"EcrImpMatierePersoUniquementPerso",
                                              QStringLiteral("Uniquement les matières personnalisées")),
                                  QRect(10, 62, 300, 18));
    CBMatPerso->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CBMatPersoClick();
    };

    QRVCLImprimante1->FinChargement();
    QRVCLImprimante1->AffectationOptions(GBContenu, TAlign::alTop);
    QRVCLImprimante1->OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        QRVCLImprimante1ClickButton(ABouton);
    };
    QRVCLImprimante1->FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) {
        ButtonFormatImpClick();
    };
}

void TFicheImpMatierePerso::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpMatierePerso::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpMatierePerso::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpMatierePerso::Preparer()
{
    FPrepare = true;
    SetSize(KHauteurFicheMatierePerso, KLargeurFicheMatierePerso);
    FDroits = FMonde.Droits();
    FRapportListe = FairePossede<TRapportListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), *FDialogues, FMonde.OptionsCommunes(), FDroits, this});
    FImprimable = &FRapportListe->CreerImprimable<TImprimableMatierePerso>(FMonde.ContexteMatieresPerso());
    OptionsMatierePerso().FUniquementMatieresDesDiplomes = FMonde.UniquementMatieresDesDiplomes();
    FRapportListe->InitInterface(*QRVCLImprimante1);
    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = TxtOuDefaut(u"EcrImpMatierePersoTitrePage", QStringLiteral("Matières personnalisées par promotion"));
    LireReglages();
    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TD::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TD::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TD::impTout).Total(), true);
}

void TFicheImpMatierePerso::LireReglages()
{
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);
    AfficherOptions();
}

void TFicheImpMatierePerso::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpMatierePerso::AfficherOptions()
{
    const TOptionsMatierePerso& o = OptionsMatierePerso();
    FAffichage = true;
    CBListeParDiplome->InitialiserChecked(o.FUneListeParDiplome);
    CBParPage->InitialiserChecked(o.AutoriserSautPageAnticipe);
    CBParPage->setEnabled(o.FUneListeParDiplome);
    CBMatPerso->InitialiserChecked(o.FUniquementMatieresPerso);
    FAffichage = false;
}

void TFicheImpMatierePerso::CBListeParDiplomeClick()
{
    if (!FImprimable)
        return;
    OptionsMatierePerso().FUneListeParDiplome = CBListeParDiplome->Checked();
    CBParPage->setEnabled(CBListeParDiplome->Checked());
}

void TFicheImpMatierePerso::CBParPageClick()
{
    if (FImprimable)
        OptionsMatierePerso().AutoriserSautPageAnticipe = CBParPage->Checked();
}

void TFicheImpMatierePerso::CBMatPersoClick()
{
    if (FImprimable)
        OptionsMatierePerso().FUniquementMatieresPerso = CBMatPerso->Checked();
}

void TFicheImpMatierePerso::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    if (!FRapportListe || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    struct TArret
    {
        TRapportListeOV& Rapport;
        ~TArret() { Rapport.ArreterProgression(); }
    } arret{*FRapportListe};
    FImprimable->Init(FMonde.PromotionsDuChoix(QRVCLImprimante1->ChoixDonnees()));
    if (FRapportListe->LancementImpression(ANumeroBouton == 1)) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpMatierePerso::ButtonFormatImpClick()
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

bool TFicheImpMatierePerso::ImprimerVersPdf(const QString& AChemin)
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
