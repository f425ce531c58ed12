#include "screens/impression/listes/FicheImpDiplomeListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "core/proprietes/Proprietes.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/impression/listes/GestionnaireColonnesDiplomeListe.h"
#include "screens/impression/listes/ImprimablePromotionListe.h"
#include "screens/impression/listes/MondeImpressionPromotions.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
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

using ColCls = TypeColonneClasse;
using TDPro = TypeChoixDonneesImp;
constexpr TypeEnumereListe KListePromotions = TypeEnumereListe::ListeImpressionClasse;

constexpr int KHauteurFichePromotion = 635;
constexpr int KLargeurFichePromotion = 555;
constexpr int KHauteurColonnesPromotion = 190;

// The promotions, TD and options the list shows with and without the not extracted ones.
TypeDecompteImp CompterPromotions(const TContexteListesRessources& AContexte, bool AAvecNonExtraits)
{
    TEnsembleColonnesLignes visibles;
    visibles.Inclure(int32_t(ColCls::ColClasseNom));
    TAffichageListePromotion table(ColCls::ColClasseNom, visibles, AContexte);
    table.Initialiser(0, 0, false, false, AAvecNonExtraits, 0);
    TypeDecompteImp d;
    if (AAvecNonExtraits)
        d.Affecter(0, table.NombreClassesExtraitesEtNonExtraites(), table.NombreTDsExtraitsEtNonExtraits(),
                   table.NombreOptionsExtraitesEtNonExtraites());
    else
        d.Affecter(0, table.NombreClassesExtraites(), table.NombreTDsExtraits(), table.NombreOptionsExtraites());
    return d;
}

} // namespace

TFicheImpDiplomeListe::TFicheImpDiplomeListe(IMondeImpressionPromotions& AMonde, QWidget* AProprietaire)
    : TSXSkinFormImpression(AProprietaire), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheImpDiplomeListe"));
    SetAide(false);
    SetConfiguration(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    SetCaption(TxtOuDefaut(u"EcrImpDiplomeListeTitreFenetre", QStringLiteral("Impression de la liste des promotions")));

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
    // The promotion list's own order: the panel chooses no sort.
    SXSkinListeParametrable->SetNombreTris(1);
    SXSkinListeParametrable->SetHauteurLigneListe(24);
    // Its height on every tab it follows; its width is the tab's.
    SXSkinListeParametrable->resize(KLargeurFichePromotion - 40, KHauteurColonnesPromotion);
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
    FDecompte.GetDecompteChoix(TDPro::impSelection).Initialiser(uint32_t(FMonde.PromotionsSelectionnees().size()));
    FDecompte.GetDecompteChoix(TDPro::impExtraction) = CompterPromotions(FMonde.ContexteTable(), false);
    FDecompte.GetDecompteChoix(TDPro::impTout) = CompterPromotions(FMonde.ContexteTable(), true);
    if (FDecompte.GetDecompteChoix(TDPro::impTout).EstEgal(TypeDecompteImp{}))
        SetStrAucuneDonnee(
            TxtOuDefaut(u"SupImpressionAucuneDonneeAImprimer", QStringLiteral("Il n'y a aucune donnée à imprimer.")));
}

TFicheImpDiplomeListe::~TFicheImpDiplomeListe()
{
    // The panel forgets the manager before it goes, then the report with its printable.
    QRVCLImprimante1->SetGestionnaireColonnes({});
    FGestionnaire = nullptr;
    FRapportListe.reset();
}

void TFicheImpDiplomeListe::showEvent(QShowEvent* AEvenement)
{
    TSXSkinFormImpression::showEvent(AEvenement);
    if (!FPrepare)
        Preparer();
}

void TFicheImpDiplomeListe::hideEvent(QHideEvent* AEvenement)
{
    TSXSkinFormImpression::hideEvent(AEvenement);
    if (!AEvenement->spontaneous() && FPrepare)
        EcrireReglages();
}

void TFicheImpDiplomeListe::DisposerClient()
{
    if (QRVCLImprimante1)
        QRVCLImprimante1->setGeometry(Client()->rect());
}

void TFicheImpDiplomeListe::Preparer()
{
    FPrepare = true;
    SetSize(KHauteurFichePromotion, KLargeurFichePromotion);
    SetCaption(TxtOuDefaut(u"EcrImpDiplomeListeTitreFenetre", QStringLiteral("Impression de la liste des promotions")));

    FDroits = FMonde.Droits();
    FRapportListe = FairePossede<TRapportOldListeOV>(
        FMonde.IdentiteRapport(),
        TServicesRapportListe{FMonde.Imprimante(), FMonde.Dialogues(), FMonde.OptionsCommunes(), FDroits, this});
    FImprimable = &FRapportListe->CreerImprimable<TImprimablePromotionListe>(FMonde.Colonnes(), *SXSkinListeParametrable);
    FRapportListe->InitInterface(*QRVCLImprimante1);

    // A saved title replaces the default one.
    FRapportListe->GetOptionsImprimable().Titre = TxtOuDefaut(u"SupConstListe_des_diplômes4", QStringLiteral("Liste des promotions"));
    if (TProprietes* reglages = OptionsFiche())
        (void)FRapportListe->LireOptions(*reglages);

    DisposerClient();
    QRVCLImprimante1->SetAccesFormatImpression(AccesFormatImpression());
    QRVCLImprimante1->SetNombreMaxSelection(FDecompte.GetDecompteChoix(TDPro::impSelection).Total(), true);
    QRVCLImprimante1->SetNombreMaxExtraction(FDecompte.GetDecompteChoix(TDPro::impExtraction).Total(), true);
    QRVCLImprimante1->SetNombreMaxTout(FDecompte.GetDecompteChoix(TDPro::impTout).Total(), true);
    QRVCLImprimante1->AffectationOngletVisible(SXSkinListeParametrable);

    FGestionnaire = CreerPartage<TGestionnaireColonnesDiplomeListe>(FMonde.Colonnes(), FMonde.Tris(),
                                                                    QRVCLImprimante1->OzmSelection, SXSkinListeParametrable,
                                                                    FMonde.GestionParEleves(), FMonde.ModeCFA());
    FGestionnaire->SurInformation = [this](const QString& ATitre, const QString& AMessage) {
        if (Informer)
            Informer(ATitre, AMessage);
    };
    FGestionnaire->Initialiser();
    DefinirTitresColonnes();
    QRVCLImprimante1->SetGestionnaireColonnes(IPtr<IGestionnaireColonnes>(FGestionnaire.get()));
}

void TFicheImpDiplomeListe::DefinirTitresColonnes()
{
    FGestionnaire->DefinirContenuColonnes(
        [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState) {
            DessinerTitreColonnePromotion(AListe, ACol, ARow, ARect);
        });
}

void TFicheImpDiplomeListe::DessinerTitreColonnePromotion(TOzMStringList* AListe, int32_t ACol, int32_t ARow,
                                                          QRect& ARect) const
{
    if (ARow != 0 || !AListe || !AListe->Canevas())
        return;
    TCanevas& canevas = *AListe->Canevas();
    canevas.Police.setBold(true);
    TypeInfosColonne infos;
    QString libelle;
    if (TInfosColonneImp::GetByNom(FMonde.Colonnes(), KListePromotions, AListe->NomColonneAffichee(ACol + 1), infos)) {
        libelle = infos.LibelleLong;
        if (QFontMetrics(canevas.Metriques()).horizontalAdvance(libelle) > ARect.width() - 8)
            libelle = infos.LibelleCourt;
    }
    canevas.RemplirRectangle(ARect);
    canevas.DessinerTexte(QRect(ARect.left() + 1, ARect.top() + 4, ARect.width() - 2, ARect.height() - 4), DT_CENTER, libelle);
}

void TFicheImpDiplomeListe::QRVCLImprimante1ClickButton(uint32_t ANumeroBouton)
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
        Possede<TTableImpressionPromotion>& Table;
        ~TLiberation() { Table.reset(); }
    } liberation{FTable};
    FTable = FairePossede<TTableImpressionPromotion>();
    FRapportListe->RecupereInfosBande();
    // The columns the dialog prints are computed in the rows.
    TEnsembleColonnesLignes visibles;
    const TCatalogueColonnes& catalogue = FMonde.Colonnes();
    for (int32_t c = 1; c < int32_t(TColonnesListe<TypeColonneClasse>::Nombre); ++c) {
        TypeInfosColonne infos;
        if (TInfosColonneImp::GetByNom(catalogue, KListePromotions, NomColonnePromotion(ColCls(c)), infos) &&
            infos.Attributs.Contient(TypeAttributColonne::ColVisible))
            visibles.Inclure(c);
    }
    const TReglagesListePromotions reglages = FMonde.Reglages();
    RemplirTableImpressionPromotion(*FTable, FMonde.ContexteTable(), reglages, FMonde.PromotionsSelectionnees(),
                                    QRVCLImprimante1->ChoixDonnees(), FMonde.GestionParEleves(), FMonde.ModeCFA(), visibles);
    FImprimable->Init(*FTable, reglages.AfficherPartitionDansListe, FMonde.NomFamilleCourante());
    if (FRapportListe->LancementImpression(ANumeroBouton == 1, FTable->Nombre())) {
        SetDeroulementOK(true);
        close();
    }
}

void TFicheImpDiplomeListe::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    if (!reglages || !FRapportListe)
        return;
    reglages->Vider();
    (void)FRapportListe->EcrireOptions(*reglages);
}

void TFicheImpDiplomeListe::ButtonFormatImpClick()
{
    if (!FRapportListe)
        return;
    EcrireReglages();
    TFicheFormatImpression fiche(FMonde.ContexteFormatImpression(), this);
    fiche.SetCleProprietes(CleProprietes());
    fiche.SetColEnumereListe(KListePromotions);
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
