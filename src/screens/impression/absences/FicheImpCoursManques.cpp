#include "screens/impression/absences/FicheImpCoursManques.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/cibles/DialoguesCibleImposes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/absences/ImprimableCoursManques.h"
#include "screens/impression/absences/MessagesReleveAbsence.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QShowEvent>

#include <utility>
#include <vector>

namespace orv {

namespace {

using C = TypeColonneCoursManques;

constexpr int KLargeurFicheCoursManques = 555;
constexpr int KHauteurFicheCoursManques = 450;

// The first level's word and the box's pattern.
struct TNiveauCoursManques
{
    QString Mot;
    QString Modele;
};

TNiveauCoursManques NiveauCoursManques(const TAffichageListeCoursManques* ATable)
{
    const C premier = ATable && !ATable->ColonnesCumul().empty() ? ATable->ColonnesCumul().front()
                                                                 : C::ColCoursManquesEtudiant;
    switch (premier) {
    case C::ColCoursManquesMatiere: return {QStringLiteral("matière"), QStringLiteral("Une %s par page")};
    case C::ColCoursManquesType: return {QStringLiteral("type"), QStringLiteral("Un %s par page")};
    case C::ColCoursManquesEnseignant: return {QStringLiteral("enseignant"), QStringLiteral("Un %s par page")};
    case C::ColCoursManquesPromotion: return {QStringLiteral("promotion"), QStringLiteral("Une %s par page")};
    default: return {QStringLiteral("étudiant"), QStringLiteral("Un %s par page")};
    }
}

} // namespace

TFicheImpCoursManques::TFicheImpCoursManques(IMondeImpCoursManques& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde), FTable(AMonde.CreerTable()), FDroits(AMonde.Droits()),
      FDialogues(FairePossede<TDialoguesCibleImposes>(AMonde.Dialogues()))
{
    setObjectName(QStringLiteral("FicheImpCoursManques"));
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    if (!FTable.Table || FTable.Table->NombreArticlesVisibles() == 0)
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
    SetCaption(LoadResString(EcrImpCoursManques_RS_TitreFenetre) + QLatin1Char(' ') + NiveauCoursManques(Table()).Mot);
    Construire();
}

TFicheImpCoursManques::~TFicheImpCoursManques()
{
    FImprimable = nullptr;
    FRapportListe.reset();
}

void TFicheImpCoursManques::Construire()
{
    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(Client()).release(); // owned by the client zone
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    QRVCLImprimante1->SetBoutonsVisible(Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                        Bouton(TypeBouton::BoutonImprimer) | Bouton(TypeBouton::BoutonFormatImpression));
    QRVCLImprimante1->SetTailleFontMin(5);
    QRVCLImprimante1->SetTailleFontMax(20);
    // The display's rows are printed whatever a data choice would say.
    QRVCLImprimante1->SetAvecChoixDonnees(false);

    GBContenu = FairePossede<TSXSkinGroupBox>(this).release(); // owned by the dialog
    GBContenu->setObjectName(QStringLiteral("GBContenu"));
    GBContenu->setGeometry(QRect(0, 0, KLargeurFicheCoursManques - 30, 44));
    GBContenu->SetCaption(QLatin1Char(' ') + TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu")) +
                          QLatin1Char(' '));
    const TNiveauCoursManques niveau = NiveauCoursManques(Table());
    CBListeParPage = FairePossede<TSXSkinCheckBox>(GBContenu).release(); // owned by the group
    CBListeParPage->setObjectName(QStringLiteral("CBListeParPage"));
    CBListeParPage->setGeometry(QRect(10, 18, 300, 18));
    CBListeParPage->SetCaption(QString(niveau.Modele).replace(QStringLiteral("%s"), niveau.Mot));
    CBListeParPage->OnClick = [this](TSXCustomCBRB&) {
        if (!FAffichage)
            CBListeParPageClick();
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

void TFicheImpCoursManques::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpCoursManques::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpCoursManques::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpCoursManques::Preparer()
{
    FPrepare = true;
    SetSize(KHauteurFicheCoursManques, KLargeurFicheCoursManques);
    FRapportListe = FairePossede<TRapportListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), *FDialogues, FMonde.OptionsCommunes(), FDroits, this});
    FImprimable = &FRapportListe->CreerImprimable<TImprimableCoursManques>();
    FRapportListe->InitInterface(*QRVCLImprimante1);
    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = LoadResString(EcrImpCoursManques_RS_TitrePage);
    LireReglages();
    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
}

void TFicheImpCoursManques::LireReglages()
{
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);
    FAffichage = true;
    CBListeParPage->InitialiserChecked(FRapportListe->GetOptionsImprimable().AutoriserSautPageAnticipe);
    FAffichage = false;
}

void TFicheImpCoursManques::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpCoursManques::CBListeParPageClick()
{
    if (FRapportListe)
        FRapportListe->GetOptionsImprimable().AutoriserSautPageAnticipe = CBListeParPage->Checked();
}

void TFicheImpCoursManques::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    if (!FRapportListe || !FTable.Table || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    struct TArret
    {
        TRapportListeOV& Rapport;
        ~TArret() { Rapport.ArreterProgression(); }
    } arret{*FRapportListe};
    // The rows of the first level, in rank order.
    TAffichageListeCoursManques& table = *FTable.Table;
    std::vector<uint32_t> premiers;
    if (!table.ColonnesCumul().empty()) {
        const C premier = table.ColonnesCumul().front();
        for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeCoursManques ligne;
            if (table.GetElementDeRang(rang, false, ligne) && ligne.NiveauCumul == premier)
                premiers.push_back(rang);
        }
    }
    FImprimable->Init(std::move(premiers), table, FTable.DateDebut, FTable.DateFin);
    if (FRapportListe->LancementImpression(ANumeroBouton == 1)) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpCoursManques::ButtonFormatImpClick()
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

bool TFicheImpCoursManques::ImprimerVersPdf(const QString& AChemin)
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
