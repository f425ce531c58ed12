#include "screens/impression/ficheliste/FicheImpressionSansColonnes.h"

#include "core/proprietes/Proprietes.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/cibles/DialoguesCibleImposes.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "screens/impression/ficheliste/MondeImpressionRapport.h"
#include "screens/impression/ficheliste/ImpressionPdfImposee.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QShowEvent>

#include <utility>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int32_t KTailleFontMax = 20;

} // namespace

TFicheImpressionSansColonnes::TFicheImpressionSansColonnes(IMondeImpressionRapport& AMonde,
                                                           TDescriptionFicheSansColonnes ADescription,
                                                           QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde), FDescription(std::move(ADescription)),
      FDialogues(FairePossede<TDialoguesCibleImposes>(AMonde.Dialogues()))
{
    setObjectName(FDescription.Nom);
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(Client()).release(); // owned by the client zone
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    QRVCLImprimante1->SetBoutonsVisible(Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                        Bouton(TypeBouton::BoutonImprimer) | Bouton(TypeBouton::BoutonFormatImpression));
    QRVCLImprimante1->SetTailleFontMin(FDescription.TailleFontMin);
    QRVCLImprimante1->SetTailleFontMax(KTailleFontMax);
}

TFicheImpressionSansColonnes::~TFicheImpressionSansColonnes()
{
    FRapportListe.reset();
}

void TFicheImpressionSansColonnes::TerminerPanneau()
{
    QRVCLImprimante1->FinChargement();
    QRVCLImprimante1->OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        QRVCLImprimante1ClickButton(ABouton);
    };
    QRVCLImprimante1->FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) {
        ButtonFormatImpClick();
    };
}

void TFicheImpressionSansColonnes::SignalerAucuneDonnee()
{
    SetStrAucuneDonnee(TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

void TFicheImpressionSansColonnes::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpressionSansColonnes::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpressionSansColonnes::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpressionSansColonnes::Preparer()
{
    FPrepare = true;
    SetSize(FDescription.Hauteur, Largeur);
    AvantPreparation();
    FDroits = FMonde.Droits();
    CreerRapport();
    LireReglages();
    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    if (AvecDecompte()) {
        QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TD::impSelection).Total(), true);
        QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TD::impExtraction).Total(), true);
        QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TD::impTout).Total(), true);
    }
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
    return FDescription.LignesFixes > 0 ? static_cast<TRapportOldListeOV*>(FRapportListe.get()) : nullptr;
}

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
    ReglagesLus();
}

void TFicheImpressionSansColonnes::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    EcrireOptionsFiche(*reglages);
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpressionSansColonnes::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    if (!FRapportListe || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    // Stopped, and the printable's lines forgotten, whatever happens.
    struct TArret
    {
        TFicheImpressionSansColonnes& Fiche;
        ~TArret()
        {
            Fiche.FRapportListe->ArreterProgression();
            Fiche.ApresImpression();
        }
    } arret{*this};
    TRapportOldListeOV* ancien = RapportOldListe();
    if (ancien) {
        ancien->GetOptionsOldImprimable().NombreLignesFixes = FDescription.LignesFixes;
        ancien->RecupereInfosBande();
    }
    if (!PreparerLignes()) {
        FRapportListe->ArreterProgression();
        RienAImprimer();
        return;
    }
    const bool apercu = ANumeroBouton == 1;
    if (ancien ? ancien->LancementImpression(apercu, NombreLignes()) : FRapportListe->LancementImpression(apercu)) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpressionSansColonnes::ButtonFormatImpClick()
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

bool TFicheImpressionSansColonnes::ImprimerVersPdf(const QString& AChemin)
{
    if (!FPrepare)
        Preparer();
    return ImprimerVersPdfImpose(*QRVCLImprimante1, *FDialogues, AChemin,
                                 [this] {
                                     SetDeroulementOK(false);
                                     QRVCLImprimante1ClickButton(2);
                                 }) &&
           DeroulementOK() && QFileInfo::exists(AChemin);
}

Possede<TCibleRapportMailImprimante> TFicheImpressionSansColonnes::CreerCibleEmail(TRapportListeOV& /*ARapport*/)
{
    return {};
}

} // namespace orv
