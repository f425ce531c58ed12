#include "screens/impression/ficheliste/FicheImpressionListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/cibles/DialoguesCibleImposes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "screens/impression/ficheliste/MondeImpressionListe.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/GestionnaireColonnes.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using TD = TypeChoixDonneesImp;

constexpr int KLargeurFicheListe = 555;
constexpr int KHauteurColonnesListe = 190;

} // namespace

TFicheImpressionListe::TFicheImpressionListe(IMondeImpressionListe& AMonde, TDescriptionFicheListe ADescription,
                                             QWidget* AProprietaire)
    : TFicheImpressionPanneau(ADescription.Nom, AMonde.Dialogues(), 6, AProprietaire), FMonde(AMonde),
      FDescription(std::move(ADescription))
{
    SetCaption(FDescription.TitreFenetre);
    QRVCLImprimante1->SetContenu_Affichage(true);
    SXSkinListeParametrable = FairePossede<TSXSkinListeParametrable>(QRVCLImprimante1).release(); // owned by the panel
    SXSkinListeParametrable->setObjectName(QStringLiteral("SXSkinListeParametrable"));
    SXSkinListeParametrable->SetRapportPositionHorsZone(0.8);
    SXSkinListeParametrable->SetNombreLignesTitre(1);
    SXSkinListeParametrable->SetNombreTris(FDescription.NombreTris);
    SXSkinListeParametrable->SetHauteurLigneListe(24);
    // Its height on every tab it follows; its width is the tab's.
    SXSkinListeParametrable->resize(KLargeurFicheListe - 40, KHauteurColonnesListe);
    SXSkinListeParametrable->FinChargement();
    QRVCLImprimante1->SetListeParametrable(SXSkinListeParametrable);
    TerminerPanneau();
    Informer = [](const QString& ATitre, const QString& AMessage) { TExceptionImpression::AfficherMessage(AMessage, ATitre); };
}

TFicheImpressionListe::~TFicheImpressionListe()
{
    // The panel forgets the manager before it goes, then the report with its printable.
    QRVCLImprimante1->SetGestionnaireColonnes({});
    FGestionnaire = nullptr;
    FRapportListe.reset();
}

void TFicheImpressionListe::Decompter(uint32_t ASelection, const TypeDecompteImp& AExtraction, const TypeDecompteImp& ATout)
{
    FDecompte.Vider();
    FDecompte.GetDecompteChoix(TD::impSelection).Initialiser(ASelection);
    FDecompte.GetDecompteChoix(TD::impExtraction) = AExtraction;
    FDecompte.GetDecompteChoix(TD::impTout) = ATout;
    if (ATout.EstEgal(TypeDecompteImp{}))
        SignalerAucuneDonnee();
}

void TFicheImpressionListe::Decompter(uint32_t ASelection, uint32_t AExtraction, uint32_t ATout)
{
    TypeDecompteImp extraction;
    extraction.Initialiser(AExtraction);
    TypeDecompteImp tout;
    tout.Initialiser(ATout);
    Decompter(ASelection, extraction, tout);
}

bool TFicheImpressionListe::ColonneImprimee(const QString& ANomColonne) const
{
    TypeInfosColonne infos;
    return TInfosColonneImp::GetByNom(FMonde.Colonnes(), FDescription.Liste, ANomColonne, infos) &&
           infos.Attributs.Contient(TypeAttributColonne::ColVisible);
}

void TFicheImpressionListe::AvantEcritureAuMasquage()
{
    if (FGestionnaire)
        FGestionnaire->RetablirColonnesCacheesParLaListe();
}

void TFicheImpressionListe::Preparer()
{
    FPrepare = true;
    SetSize(FDescription.Hauteur, KLargeurFicheListe);
    SetCaption(FDescription.TitreFenetre);

    FDroits = FMonde.Droits();
    MonterRapport();

    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    AfficherDecomptes();
    FGestionnaire = CreerGestionnaire();
    // A dialog that fixes its columns itself shows no columns tab.
    if (!FGestionnaire) {
        SXSkinListeParametrable->hide();
        ReglagesLus();
        return;
    }
    QRVCLImprimante1->AffectationOngletVisible(SXSkinListeParametrable);
    FGestionnaire->SurInformation = [this](const QString& ATitre, const QString& AMessage) {
        if (Informer)
            Informer(ATitre, AMessage);
    };
    FGestionnaire->Initialiser();
    // The columns follow the list on screen the print is opened from, as it stands now.
    if (const std::optional<TColonnesListeEcran> ecran = FMonde.ColonnesListeEcran())
        FGestionnaire->SuivreListeEcran(*ecran);
    DefinirTitresColonnes();
    QRVCLImprimante1->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(FGestionnaire.get()));
    ReglagesLus();
}

void TFicheImpressionListe::MonterRapport()
{
    FRapportListe = CreerRapport(TServicesRapportListe{FMonde.Imprimante(), *FDialogues, FMonde.OptionsCommunes(), FDroits, this,
                                                         AfficherApercuRapport});
    FRapportListe->InitInterface(*QRVCLImprimante1);
    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = TitrePage();
    if (TProprietes* reglages = ReglagesRapport())
        (void)FRapportListe->LireOptions(*reglages);
}

TProprietes* TFicheImpressionListe::ReglagesRapport() const
{
    return OptionsFiche();
}

void TFicheImpressionListe::RecreerRapport()
{
    if (!FPrepare)
        return;
    EcrireReglages();
    // The panel lets go of the former report and its targets before it goes.
    QRVCLImprimante1->SetRapport(nullptr);
    QRVCLImprimante1->ViderCibles();
    FRapportListe.reset();
    MonterRapport();
    ReglagesLus();
}

void TFicheImpressionListe::DefinirTitresColonnes()
{
    if (!FGestionnaire)
        return;
    FGestionnaire->DefinirContenuColonnes(
        [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            DessinerTitreColonne(AListe, ACol, ARow, ARect);
        });
}

QString TFicheImpressionListe::LibelleTitreColonne(const TCanevas& ACanevas, const QString& ANomColonne,
                                                   int32_t ALargeur) const
{
    TypeInfosColonne infos;
    if (!TInfosColonneImp::GetByNom(FMonde.Colonnes(), FDescription.Liste, ANomColonne, infos))
        return {};
    if (QFontMetrics(ACanevas.Metriques()).horizontalAdvance(infos.LibelleLong) > ALargeur - 8)
        return infos.LibelleCourt;
    return infos.LibelleLong;
}

void TFicheImpressionListe::DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    const QString libelle = LibelleTitreColonne(canevas, AListe->NomColonneAffichee(ACol + 1), ARect.width());
    canevas.RemplirRectangle(ARect);
    if (FDescription.TitresAGauche)
        canevas.DessinerTexte(QRect(ARect.left() + 4, ARect.top(), ARect.width() - 8, ARect.height()), DT_LEFT | DT_VCENTER,
                              libelle);
    else
        canevas.DessinerTexte(QRect(ARect.left() + 1, ARect.top() + 4, ARect.width() - 2, ARect.height() - 4), DT_CENTER,
                              libelle);
}

void TFicheImpressionListe::DessinerTitreOeil(TCanevas& ACanevas, const QRect& ARect, double AProportion)
{
    ACanevas.RemplirRectangle(ARect);
    const QImage& oeil = DonnerImageDepuisCache(QStringLiteral("Oeil"));
    if (oeil.isNull())
        return;
    const int cote = int(std::min(ARect.width(), ARect.height()) * AProportion);
    ACanevas.Peintre().drawImage(
        QRect(ARect.left() + (ARect.width() - cote) / 2, ARect.top() + (ARect.height() - cote) / 2, cote, cote), oeil);
}

void TFicheImpressionListe::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    TProprietes* rapport = ReglagesRapport();
    if (rapport && rapport != reglages) {
        rapport->Vider();
        (void)FRapportListe->EcrireOptions(*rapport);
    } else {
        (void)FRapportListe->EcrireOptions(*reglages);
    }
    EcrireOptionsFiche(*reglages);
}

void TFicheImpressionListe::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    EcrireReglages();
    // A print format holds the report's settings with the dialog's own, wherever the report
    // keeps them between two showings.
    if (TProprietes* reglages = OptionsFiche(); reglages && ReglagesRapport() != reglages)
        (void)FRapportListe->EcrireOptions(*reglages);
    TFicheFormatImpression fiche(FMonde.ContexteFormatImpression(), this);
    fiche.SetCleProprietes(CleProprietes());
    fiche.SetColEnumereListe(FDescription.Liste);
    fiche.Afficher();
    if (!fiche.EstParametresRecharges() || !fiche.GetOptionFiche())
        return;
    SetOptionsFiche(fiche.GetOptionFiche());
    // The columns shown again first: reading the settings refreshes the columns panel, which
    // reports its order and widths to the catalogue and would put the former ones back over the
    // template's. With one sort level its cursor is put back on the template's sort column
    // first; with more, refilling the columns puts the cursors on the template's sort levels
    // once the template's columns are there (a cursor set before, on a column the list does
    // not show yet, would land elsewhere and be taken for the user's choice).
    if (FDescription.NombreTris == 1 && FGestionnaire)
        FGestionnaire->InitialiserTriListe();
    DefinirTitresColonnes();
    (void)FRapportListe->LireOptions(*OptionsFiche());
    ReglagesLus();
}

} // namespace orv
