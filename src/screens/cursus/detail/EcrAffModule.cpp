#include "screens/cursus/detail/EcrAffModule.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXSkinPopupMenu.h"
#include "data/acces/ServicesCursus.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/matieres/TypologieCours.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/detail/AffichageDetailModule.h"
#include "screens/cursus/detail/ChoixColonnesDetail.h"
#include "screens/cursus/detail/InfoColonneOVAffModule.h"
#include "screens/cursus/detail/IssueServiceCursus.h"
#include "screens/cursus/detail/ModificationsSelectionDetail.h"
#include "screens/cursus/detail/MondeDetailModule.h"
#include "screens/cursus/detail/SelectionLignesDetail.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/cursus/textes/RecherchesCursus.h"
#include "timetable/base/BaseXiOV.h"

#include <QFont>
#include <QLabel>

#include <algorithm>
#include <array>

namespace orv {

namespace {

// The list's font and row height, the same in every size class.
constexpr int32_t TaillePoliceDetailModule = 9;
constexpr int32_t HauteurLigneDetailModule = 19;
constexpr int32_t HauteurTitreDetailModule = 24;
constexpr int32_t EcartTitreListeDetailModule = 6;
constexpr int32_t HauteurMessageDetailModule = 32;
constexpr int32_t LargeurCaseTypesUtilisesModule = 260;
constexpr std::array<int32_t, 7> LargeursDetailModule = {400, 540, 700, 850, 950, 1050, 1300};

} // namespace

TFicheAffichageModule::TFicheAffichageModule(QWidget* AProprietaire, IMondeDetailModule& AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde),
      FTable(FairePossede<TAffichageDetailModule>(AMonde.Cursus())), FChoixColonnes(FairePossede<TChoixColonnesDetail>())
{
    setObjectName(QString::fromLatin1(NomClasse));
    FLabelMessageAucuneSelection = new QLabel(this);
    FLabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->hide();

    FPanelFenetreModule = new QWidget(this);
    FPanelFenetreModule->setObjectName(QStringLiteral("PanelFenetreModule"));
    FTitreListeModule = new QWidget(FPanelFenetreModule);
    FTitreListeModule->setObjectName(QStringLiteral("TitreListeModule"));
    FTitre = new QLabel(FTitreListeModule);
    FTitre->setObjectName(QStringLiteral("TitreModule"));
    FCBUniquementTypesUtilises = FairePossede<TSXSkinCheckBox>(FTitreListeModule).release(); // owned by its panel
    FCBUniquementTypesUtilises->setObjectName(QStringLiteral("CBUniquementTypesUtilises"));
    FCBUniquementTypesUtilises->SetCaption(Txt_(u"EcrAffCursusUniquementTypesUtilises"));
    FCBUniquementTypesUtilises->OnClick = [this](TSXCustomCBRB&) {
        if (!FSurRafraichissement)
            CBUniquementTypesUtilisesClick();
    };

    FPanelListeModule = new QWidget(FPanelFenetreModule);
    FPanelListeModule->setObjectName(QStringLiteral("PanelListeModule"));
    FListeModule = FairePossede<TSXSkinListe>(FPanelListeModule).release(); // owned by its panel
    FListeModule->setObjectName(QStringLiteral("ListeModule"));
    TOzMStringList* grille = FListeModule->Liste();
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    FListeModule->SetDefaultRowHeight(HauteurLigneDetailModule);

    FListeModule->SurSelection = [this](TSXSkinListe*) { ListeModuleSurSelection(); };
    FListeModule->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeModuleSurRequeteModification(C.X, C.Y);
    };
    FListeModule->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeModuleSurRequeteCreation(); };
    // The list names the row by its rank.
    FListeModule->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ARang, QString&, int32_t&) {
        return FTable->GetHint(ARang);
    };
    FListeModule->SurTerminerEdition = [this](TOzMStringList*) { FMonde.MettreAJourLignesModules(FTable->ModulesAffiches()); };
    FListeModule->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t) { ListeModuleSurTailleColonneChangee(); };
    FListeModule->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeModuleColumnMoved(); };
    FListeModule->SetAvecBouton(TBoutonListe::Cle, true);
    FListeModule->OnBoutonCleClick = [this](TSXSkinListe*) { ListeModuleBoutonCleClick(); };
    FListeModule->PopupContextuel()->OnInitBeforePopup = [this](TSXPopupMenu* AMenu) {
        RemplirMenuDetail(*AMenu, EntreesMenu());
    };
    FCBUniquementTypesUtilises->InitialiserChecked(FMonde.AfficherUniquementTypesUtilises());
}

TFicheAffichageModule::~TFicheAffichageModule()
{
    // The columns reach the table: the list goes first.
    Possede<TSXSkinListe> liste(std::exchange(FListeModule, nullptr));
    liste.reset();
}

void TFicheAffichageModule::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageModule>(ARegistre, NomClasse, AMonde);
}

bool TFicheAffichageModule::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

bool TFicheAffichageModule::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

int32_t TFicheAffichageModule::RangDeRangee(int32_t ARow) const
{
    return ARow - FListeModule->FixedRows() + 1;
}

// ---- set-up

void TFicheAffichageModule::InitialiserAffichage()
{
    FLabelMessageAucuneSelection->setText(Txt_(u"EcrAffModuleMessageAucuneSelection"));
    const bool consultation = Consultation();
    TOzMStringList* grille = FListeModule->Liste();
    TOzMOptions options = AvecMultiSelec | AvecModification;
    if (!consultation)
        options |= AvecCreation | AvecSuppression;
    grille->SetOzMOptions(options);
    if (FListeModule->RowCount() <= 2)
        FListeModule->SetRowCount(3);
    FListeModule->SetFixedRows(consultation ? 1 : 2);
    if (consultation) {
        FListeModule->SurSuppression = nullptr;
        FListeModule->SurAccederInfoFantome = nullptr;
        grille->LibelleCreationCourt.clear();
        grille->LibelleCreationLong.clear();
    } else {
        FListeModule->SurSuppression = [this](TSXSkinListe*) { ListeModuleSurSuppression(); };
        FListeModule->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const TypeAffichageDetailModule* L = FTable->GetElementDeLigne(RangDeRangee(ARow));
            return L ? L->NomEtCouleurMatiere.Nom : QString();
        };
        const QString invitation = FMonde.DroitModificationCursus() ? Txt_(u"EcrAffModuleAjouterUneMatiere") : QString();
        grille->LibelleCreationCourt = invitation;
        grille->LibelleCreationLong = invitation;
    }
    ReconstruireColonnes();
}

void TFicheAffichageModule::ReconstruireColonnes()
{
    const bool consultation = Consultation();
    IPtr<IRestaurationVisibilite> masque = FListeModule->SupprimerColonnes(true);
    const auto apres = [this](bool AValideeParTouche) { return ApresEdition(AValideeParTouche); };
    const auto ajouter = [&](const QString& ANom, uint32_t ATypologie, bool AEditable) {
        FListeModule->AjouterColonne(FairePossede<TInfoColonneOVAffModule>(TParametresColonneAffModule{
            *FTable, FMonde, ANom, ATypologie, LargeurParDefautColonne(ANom), AEditable && !consultation, apres}));
    };
    ajouter(QStringLiteral("Matiere"), 0, true);
    ajouter(QStringLiteral("Nature"), 0, false);
    ajouter(QStringLiteral("ECTS"), 0, true);
    FNomsColonnesCachees = AjouterColonnesTypologiesDetail(
        *FListeModule,
        TParametresColonneAffModule{*FTable, FMonde, QString(), 0, FLargeurs.Typologie, !consultation, apres},
        FMonde.AfficherUniquementTypesUtilises());
    TBaseXiOV& base = FMonde.Cursus().Base;
    // The settings from the list, then the user's saved choice over them.
    FChoixColonnes->Construire(*FListeModule->Liste(), base, FNomsColonnesCachees, FMonde.ReglagesColonnes());
}

int32_t TFicheAffichageModule::LargeurParDefautColonne(const QString& ANom) const
{
    if (ANom == QLatin1String("Matiere"))
        return FLargeurs.Matiere;
    if (ANom == QLatin1String("Nature"))
        return FLargeurs.Nature;
    if (ANom == QLatin1String("ECTS"))
        return FLargeurs.ECTS;
    return FLargeurs.Typologie;
}

// ---- display frame

void TFicheAffichageModule::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe)
{
    const size_t classe = std::clamp<size_t>(AInfo.IndiceLargeur, 1, LargeursDetailModule.size());
    ATaille.setX(LargeursDetailModule[classe - 1]);
    AAffichageFixe = false;
}

void TFicheAffichageModule::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    const bool visible = !FListeModule->isHidden();
    FListeModule->hide();
    QFont police = FListeModule->font();
    police.setPointSize(TaillePoliceDetailModule);
    FListeModule->setFont(police);
    FListeModule->SetDefaultRowHeight(HauteurLigneDetailModule);
    FListeModule->setVisible(visible);
    Disposer();
}

void TFicheAffichageModule::resizeEvent(QResizeEvent* AEvent)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvent);
    Disposer();
}

void TFicheAffichageModule::Disposer()
{
    FLabelMessageAucuneSelection->setGeometry(0, (height() - HauteurMessageDetailModule) / 2, std::max(0, width() - 4),
                                              HauteurMessageDetailModule);
    FPanelFenetreModule->setGeometry(rect());
    FTitreListeModule->setGeometry(0, 0, width(), HauteurTitreDetailModule);
    const int32_t largeurCase = std::min(LargeurCaseTypesUtilisesModule, width() / 2);
    FTitre->setGeometry(4, 0, std::max(0, width() - largeurCase - 8), HauteurTitreDetailModule);
    FCBUniquementTypesUtilises->setGeometry(width() - largeurCase, 0, largeurCase, HauteurTitreDetailModule);
    const int32_t haut = HauteurTitreDetailModule + EcartTitreListeDetailModule;
    // As wide as its columns, or the frame when they are wider.
    const int32_t largeur = std::min(width(), FListeModule->LargeurTotale() > 0 ? FListeModule->LargeurTotale() : width());
    FPanelListeModule->setGeometry(0, haut, std::max(0, largeur), std::max(0, height() - haut));
    FListeModule->setGeometry(FPanelListeModule->rect());
}

void TFicheAffichageModule::Entrer()
{
    InitialiserAffichage();
    ActualiserDetail();
}

void TFicheAffichageModule::Sortir()
{
    // The columns hold the table: it is emptied, not freed.
    FTable->Initialiser({});
}

void TFicheAffichageModule::Reconstruire()
{
    const std::vector<uint32_t> entrees = FTable->GetMatiereCursusSelectionnes();
    const std::vector<uint32_t> libelles = FTable->GetLibellesMatiereCursusSelectionnes();
    FListeModule->DeselectionnerLignes();
    FTable->Initialiser(FMonde.ModulesSelectionnes());
    InitialiserAffichage();
    FListeModule->InitialiserNombreLignes(FTable->NombreLignes(), 0);
    FTable->SetSelectionSelonMatiereCursus(entrees, libelles);
    MontrerSelection();
}

void TFicheAffichageModule::ActualiserDetail()
{
    FSurRafraichissement = true;
    Reconstruire();
    FCBUniquementTypesUtilises->InitialiserChecked(FMonde.AfficherUniquementTypesUtilises());
    const std::vector<uint32_t>& modules = FTable->ModulesAffiches();
    const QString suite = QStringLiteral(" - ") + Txt_(u"EcrAffModuleTitreListeModule");
    FTitre->setText(modules.size() == 1
                        ? NomModuleSelonParametres(FMonde.Cursus(), modules.front(), TypeGenreAffichage::GA_Liste) + suite
                        : FMonde.TexteNombreModules(int32_t(modules.size())) + suite);
    FPanelFenetreModule->setVisible(!modules.empty());
    FLabelMessageAucuneSelection->setVisible(modules.empty());
    Disposer();
    FSurRafraichissement = false;
}

void TFicheAffichageModule::MontrerSelection()
{
    MontrerSelectionDetail(*FTable, *FListeModule);
}

void TFicheAffichageModule::RafraichirLignesSelectionnees()
{
    RafraichirLignesSelectionneesDetail(*FTable, *FListeModule, FSurRafraichissement);
}

bool TFicheAffichageModule::ApresEdition(bool AValideeParTouche)
{
    return ApresEditionDetail(*FTable, *FListeModule, FSurRafraichissement, AValideeParTouche);
}

// ---- handlers

void TFicheAffichageModule::ListeModuleSurSelection()
{
    LireSelectionDetail(*FTable, *FListeModule, FSurRafraichissement);
}

bool TFicheAffichageModule::ListeModuleSurRequeteModification(int32_t ACol, int32_t ARow)
{
    if (Consultation())
        return false;
    const int32_t numero = FListeModule->NumeroColonneParNom(QStringLiteral("Matiere"));
    if (numero < 1 || FListeModule->Liste()->PositionAfficheeColonne(numero) - 1 != ACol)
        return true;
    // A label is renamed from the first of its adjacent label lines.
    const int32_t rang = RangDeRangee(ARow);
    const TypeAffichageDetailModule* L = FTable->GetElementDeLigne(rang);
    const TypeAffichageDetailModule* precedente = FTable->GetElementDeLigne(rang - 1);
    return L && L->EstLigneLibelleAuChoix && !(precedente && precedente->EstLigneLibelleAuChoix);
}

bool TFicheAffichageModule::ListeModuleSurRequeteCreation()
{
    return !Consultation() && FMonde.DroitModificationCursus();
}

void TFicheAffichageModule::ListeModuleSurSuppression()
{
    if (TerminerSaisie() || Consultation() || !FMonde.DroitModificationCursus())
        return;
    if (FMonde.SupprimerApportsMatieres(FTable->GetMatiereCursusSelectionnes(),
                                        FTable->GetLibellesMatiereCursusSelectionnes())) {
        FListeModule->DeselectionnerLignes();
        FTable->SetSelection({});
        ActualiserDetail();
        FMonde.MettreAJourLignesModules(FTable->ModulesAffiches());
    }
}

void TFicheAffichageModule::CBUniquementTypesUtilisesClick()
{
    FMonde.DefinirAfficherUniquementTypesUtilises(FCBUniquementTypesUtilises->Checked());
    ActualiserDetail();
}

void TFicheAffichageModule::ListeModuleSurTailleColonneChangee()
{
    FChoixColonnes->ReporterLargeurs(*FListeModule->Liste(), FMonde.ReglagesColonnes());
    Disposer();
}

void TFicheAffichageModule::ListeModuleColumnMoved()
{
    FChoixColonnes->ReporterRangs(*FListeModule->Liste(), FMonde.ReglagesColonnes());
}

void TFicheAffichageModule::ListeModuleBoutonCleClick()
{
    if (TerminerSaisie())
        return;
    bool largeursParDefaut = true;
    if (!FMonde.ChoisirColonnes(FChoixColonnes->Colonnes(), largeursParDefaut))
        return;
    if (largeursParDefaut)
        FChoixColonnes->LargeursParDefaut([this](const QString& ANom) { return LargeurParDefautColonne(ANom); });
    FChoixColonnes->Appliquer(*FListeModule->Liste());
    FChoixColonnes->Enregistrer(FMonde.ReglagesColonnes());
    InitialiserAffichage();
    Disposer();
}

void TFicheAffichageModule::ToutSelectionner()
{
    std::vector<int32_t> lignes;
    for (int32_t l = 1; l <= FTable->NombreLignes(); ++l)
        lignes.push_back(l);
    FTable->SetSelection(lignes);
    MontrerSelection();
}

std::vector<TEntreeMenuDetailModule> TFicheAffichageModule::EntreesMenu()
{
    std::vector<TEntreeMenuDetailModule> entrees;
    const std::vector<int32_t> selection = FTable->GetSelection();
    if (TerminerSaisie() || selection.empty())
        return entrees;
    const bool actif = !Consultation();
    bool libellesSeuls = true;
    for (const int32_t rang : selection)
        if (const TypeAffichageDetailModule* L = FTable->GetElementDeLigne(rang))
            libellesSeuls = libellesSeuls && L->EstLigneLibelleAuChoix;
    entrees.push_back({u"SupConstToutSelectionner", actif, [this] { ToutSelectionner(); }});
    entrees.push_back({nullptr, false, {}});
    if (libellesSeuls && selection.size() == 1)
        entrees.push_back({u"SupConstModifierAffectationsMatieres", actif, [this] {
                               FMonde.ChoisirMatieresDesLibelles(FTable->ModulesAffiches(),
                                                                 FTable->GetLibellesMatiereCursusSelectionnes());
                           }});
    entrees.push_back({u"EcrAffModuleModifierECTS", actif, [this] { ModifierECTSSelection(); }});
    if (!libellesSeuls)
        entrees.push_back({u"EcrAffModuleModifierDuree", actif, [this] { ModifierDureeSelection(); }});
    entrees.push_back({u"EcrAffModuleEnleverLesMatieres", actif, [this] { ListeModuleSurSuppression(); }});
    return entrees;
}

void TFicheAffichageModule::ModifierECTSSelection()
{
    if (Consultation())
        return;
    const TypeIssueModificationSelection issue = ModifierECTSSelectionDetail(
        FMonde, FTable->GetMatiereCursusSelectionnes(), FTable->GetLibellesMatiereCursusSelectionnes());
    if (issue == TypeIssueModificationSelection::Abandonnee)
        return;
    RafraichirLignesSelectionnees();
    FMonde.MettreAJourLignesModules(FTable->ModulesAffiches());
    // The lines show what was stored; the user is told, once, that some kept their credits.
    if (issue == TypeIssueModificationSelection::Refusee)
        SignalerRefusSelectionDetail(FMonde);
}

void TFicheAffichageModule::ModifierDureeSelection()
{
    if (Consultation())
        return;
    const TypeIssueModificationSelection issue = ModifierDureeSelectionDetail(FMonde, FTable->GetMatiereCursusSelectionnes());
    if (issue == TypeIssueModificationSelection::Abandonnee)
        return;
    ActualiserDetail();
    // The modules' total durations in the list follow.
    FMonde.MettreAJourLignesModules(FTable->ModulesAffiches());
    if (issue == TypeIssueModificationSelection::Refusee)
        SignalerRefusSelectionDetail(FMonde);
}

} // namespace orv
