#include "screens/impression/listes/FicheImpEleveListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/impression/listes/GestionnaireColonnesEleveListe.h"
#include "screens/impression/listes/ImprimableEleveListe.h"
#include "screens/impression/listes/MondeImpressionEleves.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/cibles/DialoguesCibleImposes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/formats/FicheFormatImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QHideEvent>
#include <QRect>
#include <QShowEvent>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using ColE = TypeColonneEleve;
using TD = TypeChoixDonneesImp;
constexpr TypeEnumereListe KListe = TypeEnumereListe::ListeImpressionEleve;

constexpr int KHauteurFiche = 635;
constexpr int KLargeurFiche = 555;
constexpr int KHauteurColonnes = 190;

} // namespace

TFicheImpEleveListe::TFicheImpEleveListe(IMondeImpressionEleves& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde),
      FDialogues(FairePossede<TDialoguesCibleImposes>(AMonde.Dialogues()))
{
    setObjectName(QStringLiteral("FicheImpEleveListe"));
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    SetCaption(TxtOuDefaut(u"EcrImpEleveListeImpressionListeDesEtudiants", QStringLiteral("Impression de la liste des étudiants")));

    QRVCLImprimante1 = FairePossede<TSXSkinImprimanteListe>(Client()).release(); // owned by the client zone
    QRVCLImprimante1->setObjectName(QStringLiteral("QRVCLImprimante1"));
    QRVCLImprimante1->SetBoutonsVisible(Bouton(TypeBouton::BoutonFermer) | Bouton(TypeBouton::BoutonApercu) |
                                        Bouton(TypeBouton::BoutonImprimer) | Bouton(TypeBouton::BoutonFormatImpression));
    QRVCLImprimante1->SetContenu_Affichage(true);
    QRVCLImprimante1->SetTailleFontMin(6);
    QRVCLImprimante1->SetTailleFontMax(20);
    SXSkinListeParametrable = FairePossede<TSXSkinListeParametrable>(QRVCLImprimante1).release(); // owned by the panel
    SXSkinListeParametrable->setObjectName(QStringLiteral("SXSkinListeParametrable"));
    SXSkinListeParametrable->SetRapportPositionHorsZone(0.8);
    SXSkinListeParametrable->SetNombreLignesTitre(1);
    SXSkinListeParametrable->SetNombreTris(2);
    SXSkinListeParametrable->SetHauteurLigneListe(24);
    // Its height on every tab it follows; its width is the tab's.
    SXSkinListeParametrable->resize(KLargeurFiche - 40, KHauteurColonnes);
    SXSkinListeParametrable->FinChargement();
    QRVCLImprimante1->SetListeParametrable(SXSkinListeParametrable);
    QRVCLImprimante1->FinChargement();
    QRVCLImprimante1->OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ABouton) {
        QRVCLImprimante1ClickButton(ABouton);
    };
    QRVCLImprimante1->FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) {
        ButtonFormatImpClick();
    };
    Informer = [](const QString& ATitre, const QString& AMessage) { TExceptionImpression::AfficherMessage(AMessage, ATitre); };

    // Selection: the students selected in the list; extraction: the extracted ones; all: every
    // student the user may see.
    FDecompte.Vider();
    const uint32_t extraits = uint32_t(FMonde.Etudiants().ElevesSelonExtraction(true).size());
    FDecompte.GetDecompteChoix(TD::impSelection).Initialiser(uint32_t(FMonde.ElevesSelectionnes().size()));
    FDecompte.GetDecompteChoix(TD::impExtraction).Initialiser(extraits);
    FDecompte.GetDecompteChoix(TD::impTout).Initialiser(extraits +
                                                        uint32_t(FMonde.Etudiants().ElevesSelonExtraction(false).size()));
    if (FDecompte.GetDecompteChoix(TD::impTout).EstEgal(TypeDecompteImp{}))
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

TFicheImpEleveListe::~TFicheImpEleveListe()
{
    // The panel forgets the manager before it goes, then the report with its printable.
    QRVCLImprimante1->SetGestionnaireColonnes({});
    FGestionnaire = nullptr;
    FRapportListe.reset();
}

void TFicheImpEleveListe::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpEleveListe::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpEleveListe::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpEleveListe::Preparer()
{
    FPrepare = true;
    SetSize(KHauteurFiche, KLargeurFiche);
    SetCaption(TxtOuDefaut(u"EcrImpEleveListeImpressionListeDesEtudiants", QStringLiteral("Impression de la liste des étudiants")));

    FDroits = FMonde.Droits();
    FRapportListe = FairePossede<TRapportOldListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), *FDialogues, FMonde.OptionsCommunes(), FDroits, this});
    FImprimable = &FRapportListe->CreerImprimable<TImprimableEleveListe>(FMonde.Colonnes(), *SXSkinListeParametrable);
    FRapportListe->InitInterface(*QRVCLImprimante1);

    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = TxtOuDefaut(u"EcrImpEleveListeListeDesEtudiants", QStringLiteral("Liste des étudiants"));
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);

    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TD::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TD::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TD::impTout).Total(), true);
    QRVCLImprimante1->AffectationOngletVisible(SXSkinListeParametrable);

    FGestionnaire = CreerPartage<TGestionnaireColonnesEleveListe>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                              SXSkinListeParametrable);
    FGestionnaire->SurInformation = [this](const QString& ATitre, const QString& AMessage) {
        if (Informer)
            Informer(ATitre, AMessage);
    };
    FGestionnaire->Initialiser();
    FGestionnaire->DefinirContenuColonnes(
        [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            DessinerTitreColonne(AListe, ACol, ARow, ARect);
        });
    QRVCLImprimante1->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(FGestionnaire.get()));
}

void TFicheImpEleveListe::DessinerTitreColonne(TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    TypeInfosColonne infos;
    QString libelle;
    const QString nom = AListe->NomColonneAffichee(ACol + 1);
    if (nom == NomColonneEleve(ColE::ColEleveVisible)) {
        // The visibility column is told by an eye, centred in its title cell.
        canevas.RemplirRectangle(ARect);
        const QImage& oeil = DonnerImageDepuisCache(QStringLiteral("Oeil"));
        if (!oeil.isNull()) {
            const int cote = std::min(ARect.width(), ARect.height());
            canevas.Peintre().drawImage(QRect(ARect.left() + (ARect.width() - cote) / 2,
                                              ARect.top() + (ARect.height() - cote) / 2, cote, cote),
                                        oeil);
        }
        return;
    }
    if (TInfosColonneImp::GetByNom(FMonde.Colonnes(), KListe, nom, infos)) {
        libelle = infos.LibelleLong;
        if (QFontMetrics(canevas.Metriques()).horizontalAdvance(libelle) > ARect.width() - 8)
            libelle = infos.LibelleCourt;
    }
    canevas.RemplirRectangle(ARect);
    canevas.DessinerTexte(QRect(ARect.left() + 1, ARect.top() + 4, ARect.width() - 2, ARect.height() - 4), DT_CENTER, libelle);
}

void TFicheImpEleveListe::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    if (!FRapportListe || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    // Stopped before an error reaches the panel.
    struct TArret
    {
        TRapportOldListeOV& Rapport;
        ~TArret() { Rapport.ArreterProgression(); }
    } arret{*FRapportListe};
    // The rows of this run only.
    struct TLiberation
    {
        Possede<TTableImpressionEleve>& Table;
        ~TLiberation() { Table.reset(); }
    } liberation{FTable};
    FTable = FairePossede<TTableImpressionEleve>();
    FRapportListe->RecupereInfosBande();
    TEnsembleColonnesLignes visibles;
    const TCatalogueColonnes& catalogue = FMonde.Colonnes();
    for (int32_t c = 0; c < NombreColonnesEleve; ++c) {
        TypeInfosColonne infos;
        if (TInfosColonneImp::GetByNom(catalogue, KListe, NomColonneEleve(ColE(c)), infos) &&
            infos.Attributs.Contient(TypeAttributColonne::ColVisible))
            visibles.Inclure(ColE(c));
    }
    const TTriColonnesImpression& tri = FMonde.Tris()[KListe];
    const auto colonne = [](int32_t AValeur, ColE ADefaut) {
        return AValeur > 0 && AValeur < NombreColonnesEleve ? ColE(AValeur) : ADefaut;
    };
    RemplirTableImpression(*FTable, FMonde.Etudiants(), FMonde.ReglagesFamille(), FMonde.ElevesSelectionnes(),
                           QRVCLImprimante1->ChoixDonnees(), colonne(tri.Tri1, ColE::ColEleveNom),
                           colonne(tri.Tri2, ColE::ColElevePrenom), visibles);
    FImprimable->Init(*FTable);
    if (FRapportListe->LancementImpression(ANumeroBouton == 1, FTable->Nombre())) {
        SetDeroulementOK(true);
        close();
    }
}

bool TFicheImpEleveListe::ImprimerVersPdf(const QString& AChemin)
{
    if (!FPrepare)
        Preparer();
    TCibleRapportPDF* pdf = QRVCLImprimante1->GetCiblePDF();
    if (!pdf || AChemin.isEmpty())
        return false;
    // The file of this run, no question and no folder opened; put back afterwards whatever
    // happens. The target chosen here is not written back: the dialog is never shown.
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
    } retour{options, *FDialogues, options.ConfirmationRepertoire, options.OuvertureDossier,
             options.UnDocumentParRessource};
    QRVCLImprimante1->SetCibleImpression(TypeCibleRapport::impCiblePDF);
    options.ConfirmationRepertoire = true;
    options.OuvertureDossier = false;
    options.UnDocumentParRessource = false;
    FDialogues->Impose = AChemin;
    SetDeroulementOK(false);
    try {
        QRVCLImprimante1ClickButton(2);
    } catch (const EExceptionImpression&) {
        // Nothing to print in the data choice, or no room on the page: no file.
        return false;
    }
    return DeroulementOK() && QFileInfo::exists(AChemin);
}

void TFicheImpEleveListe::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpEleveListe::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    EcrireReglages();
    TFicheFormatImpression fiche(FMonde.ContexteFormatImpression(), this);
    fiche.SetCleProprietes(CleProprietes());
    fiche.SetColEnumereListe(KListe);
    fiche.Afficher();
    if (!fiche.EstParametresRecharges() || !fiche.GetOptionFiche())
        return;
    SetOptionsFiche(fiche.GetOptionFiche());
    // The columns shown again first: reading the settings refreshes the columns panel, which
    // reports its order and widths to the catalogue and would put the former ones back over the
    // template's. Refilling them puts the sort cursors on the template's sort levels too, once
    // the template's columns are there: a cursor set before, on a column the list does not
    // show yet, would land elsewhere and be taken for the user's choice.
    FGestionnaire->DefinirContenuColonnes(
        [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            DessinerTitreColonne(AListe, ACol, ARow, ARect);
        });
    (void)FRapportListe->LireOptions(*OptionsFiche());
}

} // namespace orv
