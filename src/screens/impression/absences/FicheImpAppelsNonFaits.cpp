#include "screens/impression/absences/FicheImpAppelsNonFaits.h"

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
#include "screens/impression/absences/ImprimableAppelsNonFaits.h"
#include "screens/impression/absences/Messages.h"
#include "screens/impression/absences/MondeImpAppelsNonFaits.h"
#include "screens/impression/absences/OptionsAppelsNonFaits.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QShowEvent>

#include <vector>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int KLargeurFicheAppels = 555;
constexpr int KHauteurFicheAppels = 525;

TSXSkinCheckBox* CaseAppels(QWidget* AParent, const char* ANom, const QString& ATexte, const QRect& AGeometrie)
{
    auto* c = FairePossede<TSXSkinCheckBox>(AParent).release(); // owned by its parent
    c->setObjectName(QString::fromLatin1(ANom));
    c->setGeometry(AGeometrie);
    c->SetCaption(ATexte);
    return c;
}

} // namespace

TFicheImpAppelsNonFaits::TFicheImpAppelsNonFaits(IMondeImpAppelsNonFaits& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde), FDialogues(FairePossede<TDialoguesCibleImposes>(AMonde.Dialogues()))
{
    setObjectName(QStringLiteral("FicheImpAppelsNonFaits"));
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    // The rows as the display shows them now.
    FTableAffichage = FMonde.CreerTable();
    const uint32_t lignes = FTableAffichage ? uint32_t(FTableAffichage->NombreArticlesVisibles()) : 0;
    FDecompte.GetDecompteChoix(TD::impSelection).Initialiser(0);
    FDecompte.GetDecompteChoix(TD::impExtraction).Initialiser(lignes);
    FDecompte.GetDecompteChoix(TD::impTout).Initialiser(lignes);
    if (lignes == 0)
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
    SetCaption(LoadResString(EcrImpAppelsNonFaits_RS_TitreFenetre) + TexteGroupement());
    Construire();
}

TFicheImpAppelsNonFaits::~TFicheImpAppelsNonFaits()
{
    FImprimable = nullptr;
    FRapportListe.reset();
}

TOptionsAppelsNonFaits& TFicheImpAppelsNonFaits::OptionsAppels() const
{
    return FImprimable->OptionsAppels();
}

QString TFicheImpAppelsNonFaits::TexteGroupement() const
{
    const bool parJour = FTableAffichage && FTableAffichage->ColonCumul() == TypeColonCumulAppelsNonFaits::ccJour;
    return QLatin1Char(' ') +
           LoadResString(parJour ? EcrImpAppelsNonFaits_RS_Jour : EcrImpAppelsNonFaits_RS_Enseignant);
}

void TFicheImpAppelsNonFaits::Construire()
{
    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(Client()).release(); // owned by the client zone
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    QRVCLImprimante1->SetBoutonsVisible(Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                        Bouton(TypeBouton::BoutonImprimer) | Bouton(TypeBouton::BoutonFormatImpression));
    QRVCLImprimante1->SetTailleFontMin(5);
    QRVCLImprimante1->SetTailleFontMax(20);
    QRVCLImprimante1->SetUnPDFParRessource(true);

    GBContenu = FairePossede<TSXSkinGroupBox>(this).release(); // owned by the dialog
    GBContenu->setObjectName(QStringLiteral("GBContenu"));
    GBContenu->setGeometry(QRect(0, 0, KLargeurFicheAppels - 30, 64));
    GBContenu->SetCaption(QLatin1Char(' ') + TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu")) +
                          QLatin1Char(' '));
    CBListeParDiplome = CaseAppels(GBContenu, "CBListeParDiplome",
                                   LoadResString(EcrImpAppelsNonFaits_RS_ListeParDiplome) + TexteGroupement(),
                                   QRect(10, 18, 300, 18));
    CBListeParDiplome->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CBListeParDiplomeClick();
    };
    CBParPage = CaseAppels(GBContenu, "CBParPage", QStringLiteral("Une liste par page"), QRect(30, 40, 300, 18));
    CBParPage->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CBParPageClick();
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

void TFicheImpAppelsNonFaits::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpAppelsNonFaits::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpAppelsNonFaits::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpAppelsNonFaits::Preparer()
{
    FPrepare = true;
    SetSize(KHauteurFicheAppels, KLargeurFicheAppels);
    FDroits = FMonde.Droits();
    FRapportListe = FairePossede<TRapportListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), *FDialogues, FMonde.OptionsCommunes(), FDroits, this});
    FImprimable = &FRapportListe->CreerImprimable<TImprimableAppelsNonFaits>();
    FRapportListe->InitInterface(*QRVCLImprimante1);
    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = LoadResString(EcrImpAppelsNonFaits_RS_TitrePage);
    LireReglages();
    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TD::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TD::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TD::impTout).Total(), true);
}

void TFicheImpAppelsNonFaits::LireReglages()
{
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);
    AfficherOptions();
}

void TFicheImpAppelsNonFaits::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpAppelsNonFaits::AfficherOptions()
{
    const TOptionsAppelsNonFaits& o = OptionsAppels();
    FAffichage = true;
    CBListeParDiplome->InitialiserChecked(o.FUneListeParRessource);
    CBParPage->InitialiserChecked(o.AutoriserSautPageAnticipe);
    CBParPage->setEnabled(o.FUneListeParRessource);
    FAffichage = false;
}

void TFicheImpAppelsNonFaits::CBListeParDiplomeClick()
{
    if (!FImprimable)
        return;
    OptionsAppels().FUneListeParRessource = CBListeParDiplome->Checked();
    CBParPage->setEnabled(CBListeParDiplome->Checked());
}

void TFicheImpAppelsNonFaits::CBParPageClick()
{
    if (FImprimable)
        OptionsAppels().AutoriserSautPageAnticipe = CBParPage->Checked();
}

void TFicheImpAppelsNonFaits::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    if (!FRapportListe || !FTableAffichage || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    struct TArret
    {
        TRapportListeOV& Rapport;
        ~TArret() { Rapport.ArreterProgression(); }
    } arret{*FRapportListe};
    // Every group line, in rank order; the panel's data choice changes nothing here.
    std::vector<int32_t> cumuls;
    for (int32_t rang = 1; rang <= FTableAffichage->NombreArticlesVisibles(); ++rang) {
        TypeAffichageAppelsNonFaits ligne;
        if (FTableAffichage->GetElementDeRang(rang, ligne) && ligne.EstLigneCumul)
            cumuls.push_back(rang);
    }
    FImprimable->Init(std::move(cumuls), *FTableAffichage);
    if (FRapportListe->LancementImpression(ANumeroBouton == 1)) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpAppelsNonFaits::ButtonFormatImpClick()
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

bool TFicheImpAppelsNonFaits::ImprimerVersPdf(const QString& AChemin)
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
