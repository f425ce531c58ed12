#include "screens/impression/listes/FicheImpSalleListe.h"

#include "business/parcours/Parcours.h"
#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/impression/listes/GestionnaireColonnesSalleListe.h"
#include "screens/impression/listes/ImprimableSalleListe.h"
#include "screens/impression/listes/MondeImpressionSalles.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/formats/FicheFormatImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QFontMetrics>
#include <QHideEvent>
#include <QRect>
#include <QShowEvent>

#include <utility>

namespace orv {

namespace {

using ColSls = TypeColonneSalle;
using TDSal = TypeChoixDonneesImp;
constexpr TypeEnumereListe KListeSalles = TypeEnumereListe::ListeImpressionSalle;

constexpr int KHauteurFicheSalle = 635;
constexpr int KLargeurFicheSalle = 555;
constexpr int KHauteurColonnesSalle = 190;

} // namespace

TFicheImpSalleListe::TFicheImpSalleListe(IMondeImpressionSalles& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheImpSalleListe"));
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    SetCaption(TxtOuDefaut(u"EcrImpSalleListeTitreFenetre", QStringLiteral("Impression de la liste des salles")));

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
    // The room list's own order: the panel chooses no sort.
    SXSkinListeParametrable->SetNombreTris(1);
    SXSkinListeParametrable->SetHauteurLigneListe(24);
    // Its height on every tab it follows; its width is the tab's.
    SXSkinListeParametrable->resize(KLargeurFicheSalle - 40, KHauteurColonnesSalle);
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

    FDecompte.Vider();
    FDecompte.GetDecompteChoix(TDSal::impSelection).Initialiser(uint32_t(FMonde.SallesSelectionnees().size()));
    // The listed rooms, extracted (mode 2) and all (mode 1).
    FDecompte.GetDecompteChoix(TDSal::impExtraction).Initialiser(NombreRessourcesDeGenre(TypeGenreRessource::Salle, 2));
    FDecompte.GetDecompteChoix(TDSal::impTout).Initialiser(NombreRessourcesDeGenre(TypeGenreRessource::Salle, 1));
    // Only a base without any room has nothing to print; rooms not listed yet still open the dialog.
    if (NombreRessourcesDeGenre(TypeGenreRessource::Salle, 0) == 0)
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

TFicheImpSalleListe::~TFicheImpSalleListe()
{
    // The panel forgets the manager before it goes, then the report with its printable.
    QRVCLImprimante1->SetGestionnaireColonnes({});
    FGestionnaire = nullptr;
    FRapportListe.reset();
}

void TFicheImpSalleListe::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpSalleListe::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpSalleListe::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpSalleListe::Preparer()
{
    FPrepare = true;
    SetSize(KHauteurFicheSalle, KLargeurFicheSalle);
    SetCaption(TxtOuDefaut(u"EcrImpSalleListeTitreFenetre", QStringLiteral("Impression de la liste des salles")));

    FDroits = FMonde.Droits();
    FRapportListe = FairePossede<TRapportOldListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), FMonde.Dialogues(), FMonde.OptionsCommunes(), FDroits, this});
    FImprimable = &FRapportListe->CreerImprimable<TImprimableSalleListe>(FMonde.Colonnes(), *SXSkinListeParametrable);
    FRapportListe->InitInterface(*QRVCLImprimante1);

    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = TxtOuDefaut(u"SupConstListe_des_salles3", QStringLiteral("Liste des salles"));
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);

    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TDSal::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TDSal::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TDSal::impTout).Total(), true);
    QRVCLImprimante1->AffectationOngletVisible(SXSkinListeParametrable);

    FGestionnaire = CreerPartage<TGestionnaireColonnesSalleListe>(FMonde.Colonnes(), FMonde.Tris(),
                                                                    QRVCLImprimante1->OzmSelection, SXSkinListeParametrable,
                                                                    FMonde.SitesAffiches());
    FGestionnaire->SurInformation = [this](const QString& ATitre, const QString& AMessage) {
        if (Informer)
            Informer(ATitre, AMessage);
    };
    FGestionnaire->Initialiser();
    DefinirTitresColonnes();
    QRVCLImprimante1->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(FGestionnaire.get()));
}

void TFicheImpSalleListe::DefinirTitresColonnes()
{
    FGestionnaire->DefinirContenuColonnes(
        [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            DessinerTitreColonneSalle(AListe, ACol, ARow, ARect);
        });
}

void TFicheImpSalleListe::DessinerTitreColonneSalle(TOzMStringList* AListe, int32_t ACol, int32_t ARow,
                                                          QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    TypeInfosColonne infos;
    QString libelle;
    if (TInfosColonneImp::GetByNom(FMonde.Colonnes(), KListeSalles, AListe->NomColonneAffichee(ACol + 1), infos)) {
        libelle = infos.LibelleLong;
        if (QFontMetrics(canevas.Metriques()).horizontalAdvance(libelle) > ARect.width() - 8)
            libelle = infos.LibelleCourt;
    }
    canevas.RemplirRectangle(ARect);
    canevas.DessinerTexte(QRect(ARect.left() + 1, ARect.top() + 4, ARect.width() - 2, ARect.height() - 4), DT_CENTER, libelle);
}

void TFicheImpSalleListe::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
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
        Possede<TTableImpressionSalle>& Table;
        ~TLiberation() { Table.reset(); }
    } liberation{FTable};
    FTable = FairePossede<TTableImpressionSalle>();
    FRapportListe->RecupereInfosBande();
    // The columns the dialog prints are computed in the rows.
    TEnsembleColonnesLignes visibles;
    const TCatalogueColonnes& catalogue = FMonde.Colonnes();
    for (int32_t c = 1; c < int32_t(TColonnesListe<TypeColonneSalle>::Nombre); ++c) {
        TypeInfosColonne infos;
        if (TInfosColonneImp::GetByNom(catalogue, KListeSalles, NomColonneSalle(ColSls(c)), infos) &&
            infos.Attributs.Contient(TypeAttributColonne::ColVisible))
            visibles.Inclure(c);
    }
    RemplirTableImpressionSalle(*FTable, FMonde.ContexteTable(), FMonde.Reglages(), FMonde.SallesSelectionnees(),
                                QRVCLImprimante1->ChoixDonnees(), visibles);
    FImprimable->Init(*FTable, FMonde.NomFamilleCourante());
    if (FRapportListe->LancementImpression(ANumeroBouton == 1, FTable->Nombre())) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpSalleListe::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpSalleListe::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    EcrireReglages();
    TFicheFormatImpression fiche(FMonde.ContexteFormatImpression(), this);
    fiche.SetCleProprietes(CleProprietes());
    fiche.SetColEnumereListe(KListeSalles);
    fiche.Afficher();
    if (!fiche.EstParametresRecharges() || !fiche.GetOptionFiche())
        return;
    SetOptionsFiche(fiche.GetOptionFiche());
    // The columns shown again first: reading the settings refreshes the columns panel, which
    // reports its order and widths to the catalogue and would put the former ones back over the
    // template's.
    FGestionnaire->InitialiserTriListe();
    DefinirTitresColonnes();
    (void)FRapportListe->LireOptions(*OptionsFiche());
}

} // namespace orv
