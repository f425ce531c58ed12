#include "screens/impression/listes/FicheImpParentListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/formats/FicheFormatImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/rapportsliste/RapportListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/GestionnaireColonnesParent.h"
#include "screens/impression/listes/ImprimableListeParent.h"
#include "screens/impression/listes/MessagesImpressionListesRessources.h"
#include "screens/impression/listes/MondeImpressionParents.h"
#include "screens/listes/personnes/AffichageListeParents.h"

#include <QFontMetrics>
#include <QHideEvent>
#include <QRect>
#include <QShowEvent>

namespace orv {

namespace {

using TDPar = TypeChoixDonneesImp;
constexpr TypeEnumereListe KListeParents = TypeEnumereListe::ListeImpressionParents;

constexpr int KHauteurFicheParent = 635;
constexpr int KLargeurFicheParent = 555;
constexpr int KHauteurColonnesParent = 190;

// The parents the list shows with and without the not extracted ones.
uint32_t NombreParentsListe(const TContexteListesPersonnes& AContexte, bool AAvecNonExtraits)
{
    TEnsembleColonnesLignes visibles;
    visibles.Inclure(int32_t(TypeColonneParents::ColParentsNom));
    TAffichageListeParents table(AContexte, TypeColonneParents::ColParentsNom, TypeColonneParents::ColParentsPrenom,
                                 visibles);
    table.Initialiser(AAvecNonExtraits);
    return table.NombreArticlesVisibles();
}

} // namespace

TFicheImpParentListe::TFicheImpParentListe(IMondeImpressionParents& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheImpParentListe"));
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    SetCaption(LoadResString(FicheImpParentListe_RS_Titre));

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
    // The parents list's own order: the panel chooses no sort.
    SXSkinListeParametrable->SetNombreTris(1);
    SXSkinListeParametrable->SetHauteurLigneListe(24);
    SXSkinListeParametrable->resize(KLargeurFicheParent - 40, KHauteurColonnesParent);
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
    const TContexteListesPersonnes& contexte = FMonde.ContexteParents();
    FDecompte.GetDecompteChoix(TDPar::impSelection).Initialiser(uint32_t(FMonde.ParentsSelectionnes().size()));
    FDecompte.GetDecompteChoix(TDPar::impExtraction).Initialiser(NombreParentsListe(contexte, false));
    FDecompte.GetDecompteChoix(TDPar::impTout).Initialiser(NombreParentsListe(contexte, true));
    if (FDecompte.GetDecompteChoix(TDPar::impTout).EstEgal(TypeDecompteImp{}))
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

TFicheImpParentListe::~TFicheImpParentListe()
{
    // The panel forgets the manager before it goes, then the report with its printable.
    QRVCLImprimante1->SetGestionnaireColonnes({});
    FGestionnaire = nullptr;
    FRapportListe.reset();
}

void TFicheImpParentListe::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpParentListe::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpParentListe::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpParentListe::Preparer()
{
    FPrepare = true;
    SetSize(KHauteurFicheParent, KLargeurFicheParent);
    SetCaption(LoadResString(FicheImpParentListe_RS_Titre));

    FDroits = FMonde.Droits();
    FRapportListe = FairePossede<TRapportListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), FMonde.Dialogues(), FMonde.OptionsCommunes(), FDroits, this});
    FImprimable = &FRapportListe->CreerImprimable<TImprimableListeParent>(FMonde.ContexteParents(), FMonde.Colonnes(),
                                                                          *SXSkinListeParametrable);
    FRapportListe->InitInterface(*QRVCLImprimante1);

    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = LoadResString(FicheImpParentListe_RS_TitrePage);
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);

    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TDPar::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TDPar::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TDPar::impTout).Total(), true);
    QRVCLImprimante1->AffectationOngletVisible(SXSkinListeParametrable);

    FGestionnaire = CreerPartage<TGestionnaireColonnesParent>(FMonde.Colonnes(), FMonde.Tris(), QRVCLImprimante1->OzmSelection,
                                                              SXSkinListeParametrable);
    FGestionnaire->SurInformation = [this](const QString& ATitre, const QString& AMessage) {
        if (Informer)
            Informer(ATitre, AMessage);
    };
    FGestionnaire->Initialiser();
    DefinirTitresColonnes();
    QRVCLImprimante1->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(FGestionnaire.get()));
}

void TFicheImpParentListe::DefinirTitresColonnes()
{
    FGestionnaire->DefinirContenuColonnes(
        [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            DessinerTitreColonneParent(AListe, ACol, ARow, ARect);
        });
}

void TFicheImpParentListe::DessinerTitreColonneParent(TOzMStringList* AListe, int32_t ACol, int32_t ARow,
                                                      QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    TypeInfosColonne infos;
    QString libelle;
    if (TInfosColonneImp::GetByNom(FMonde.Colonnes(), KListeParents, AListe->NomColonneAffichee(ACol + 1), infos)) {
        libelle = infos.LibelleLong;
        if (QFontMetrics(canevas.Metriques()).horizontalAdvance(libelle) > ARect.width() - 8)
            libelle = infos.LibelleCourt;
    }
    canevas.RemplirRectangle(ARect);
    canevas.DessinerTexte(QRect(ARect.left() + 4, ARect.top(), ARect.width() - 8, ARect.height()), DT_LEFT | DT_VCENTER,
                          libelle);
}

void TFicheImpParentListe::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
{
    if (!FRapportListe || (ANumeroBouton != 1 && ANumeroBouton != 2))
        return;
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption | SXPOInfinie));
    // Stopped before an error reaches the panel.
    struct TArretParent
    {
        TRapportListeOV& Rapport;
        ~TArretParent() { Rapport.ArreterProgression(); }
    } arret{*FRapportListe};
    FImprimable->Init(ParentsAImprimer(FMonde.ContexteParents(), FMonde.ColonneTri1(), FMonde.ColonneTri2(),
                                       FMonde.ParentsSelectionnes(), QRVCLImprimante1->ChoixDonnees()));
    if (FRapportListe->LancementImpression(ANumeroBouton == 1)) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpParentListe::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpParentListe::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    EcrireReglages();
    TFicheFormatImpression fiche(FMonde.ContexteFormatImpression(), this);
    fiche.SetCleProprietes(CleProprietes());
    fiche.SetColEnumereListe(KListeParents);
    fiche.Afficher();
    if (!fiche.EstParametresRecharges() || !fiche.GetOptionFiche())
        return;
    SetOptionsFiche(fiche.GetOptionFiche());
    // The columns shown again before the settings are read (they would put the former ones back).
    FGestionnaire->InitialiserTriListe();
    DefinirTitresColonnes();
    (void)FRapportListe->LireOptions(*OptionsFiche());
}

} // namespace orv
