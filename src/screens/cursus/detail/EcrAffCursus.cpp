#include "screens/cursus/detail/EcrAffCursus.h"

#include "controls/cases/SXSkinCheckBox.h"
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
#include "screens/cursus/detail/AffichageDetailCursus.h"
#include "screens/cursus/detail/ChoixColonnesDetail.h"
#include "screens/cursus/detail/InfoColonneOVAffCursus.h"
#include "screens/cursus/detail/IssueServiceCursus.h"
#include "screens/cursus/detail/ModificationsSelectionDetail.h"
#include "screens/cursus/detail/MondeDetailCursus.h"
#include "screens/cursus/detail/SelectionLignesDetail.h"
#include "timetable/base/BaseXiOV.h"

#include <QLabel>

#include <algorithm>
#include <array>

namespace orv {

namespace {

constexpr int32_t HauteurLigneDetailCursus = 14;
constexpr int32_t LargeurColonneDetailCursus = 120;
constexpr int32_t HauteurTitreDetailCursus = 24;
constexpr int32_t EcartTitreListeDetailCursus = 6;
constexpr int32_t HauteurMessageDetailCursus = 32;
constexpr int32_t LargeurCaseTypesUtilises = 260;
constexpr std::array<int32_t, 7> LargeursDetailCursus = {400, 540, 700, 850, 950, 1050, 1300};

struct TColonneFixeDetailCursus
{
    const char* Nom;
    int32_t Largeur;
    bool EditableHorsConsultation;
};
constexpr TColonneFixeDetailCursus ColonnesFixesDetailCursus[] = {
    {"Module", 150, false}, {"Matiere", 200, true}, {"Nature", 70, false}, {"ECTS", 75, true}};
constexpr int32_t LargeurColonneTypologie = 50;

} // namespace

TFicheAffichageCursus::TFicheAffichageCursus(QWidget* AProprietaire, IMondeDetailCursus& AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde),
      FTable(FairePossede<TAffichageDetailCursus>(AMonde.Cursus())),
      FChoixColonnes(FairePossede<TChoixColonnesDetail>())
{
    setObjectName(QString::fromLatin1(NomClasse));
    FLabelMessageAucuneSelection = new QLabel(Txt_(u"EcrAffCursusMessageAucuneSelection"), this);
    FLabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->hide();

    FPanelFenetreCursusMod = new QWidget(this);
    FPanelFenetreCursusMod->setObjectName(QStringLiteral("PanelFenetreCursusMod"));
    FTitreListeCursusMod = new QWidget(FPanelFenetreCursusMod);
    FTitreListeCursusMod->setObjectName(QStringLiteral("TitreListeCursusMod"));
    FTitre = new QLabel(FTitreListeCursusMod);
    FTitre->setObjectName(QStringLiteral("TitreCursusMod"));
    FCBUniquementTypesUtilises = FairePossede<TSXSkinCheckBox>(FTitreListeCursusMod).release(); // owned by its panel
    FCBUniquementTypesUtilises->setObjectName(QStringLiteral("CBUniquementTypesUtilises"));
    FCBUniquementTypesUtilises->SetCaption(Txt_(u"EcrAffCursusUniquementTypesUtilises"));
    FCBUniquementTypesUtilises->OnClick = [this](TSXCustomCBRB&) {
        if (!FSurRafraichissement)
            CBUniquementTypesUtilisesClick();
    };

    FListeCursusMod = FairePossede<TSXSkinListe>(FPanelFenetreCursusMod).release(); // owned by its panel
    FListeCursusMod->setObjectName(QStringLiteral("ListeCursusMod"));
    TOzMStringList* grille = FListeCursusMod->Liste();
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    FListeCursusMod->SetDefaultRowHeight(HauteurLigneDetailCursus);
    FListeCursusMod->SetDefaultColWidth(LargeurColonneDetailCursus);

    FListeCursusMod->SurSelection = [this](TSXSkinListe*) { ListeCursusModSurSelection(); };
    FListeCursusMod->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeCursusModSurRequeteModification(C.X, C.Y);
    };
    FListeCursusMod->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeCursusModSurRequeteCreation(); };
    // The list names the row by its rank.
    FListeCursusMod->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ARang, QString&, int32_t&) {
        return FTable->GetHint(ARang);
    };
    FListeCursusMod->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t) { ListeCursusModSurTailleColonneChangee(); };
    FListeCursusMod->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeCursusModColumnMoved(); };
    FListeCursusMod->SetAvecBouton(TBoutonListe::Cle, true);
    FListeCursusMod->OnBoutonCleClick = [this](TSXSkinListe*) { ListeCursusModBoutonCleClick(); };
    FListeCursusMod->SurTerminerEdition = [this](TOzMStringList*) {
        FMonde.MettreAJourLignesCursus(FTable->CursusSelectionnes());
    };
    FListeCursusMod->PopupContextuel()->OnInitBeforePopup = [this](TSXPopupMenu* AMenu) {
        RemplirMenuDetail(*AMenu, EntreesMenu());
    };
    FCBUniquementTypesUtilises->InitialiserChecked(FMonde.AfficherUniquementTypesUtilises());
}

TFicheAffichageCursus::~TFicheAffichageCursus()
{
    // The columns reach the table: the list goes first.
    Possede<TSXSkinListe> liste(std::exchange(FListeCursusMod, nullptr));
    liste.reset();
}

void TFicheAffichageCursus::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageCursus>(ARegistre, NomClasse, AMonde);
}

bool TFicheAffichageCursus::Consultation() const
{
    return FMonde.Acces() == TypeAcces::Consultation;
}

bool TFicheAffichageCursus::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

int32_t TFicheAffichageCursus::RangDeRangee(int32_t ARow) const
{
    return ARow - FListeCursusMod->FixedRows() + 1;
}

// ---- set-up

void TFicheAffichageCursus::InitialiserLaListeCursus()
{
    const bool consultation = Consultation();
    TOzMStringList* grille = FListeCursusMod->Liste();
    TOzMOptions options = AvecMultiSelec | AvecModification;
    if (!consultation)
        options |= AvecCreation | AvecSuppression;
    grille->SetOzMOptions(options);
    if (FListeCursusMod->RowCount() <= 2)
        FListeCursusMod->SetRowCount(3);
    FListeCursusMod->SetFixedRows(consultation ? 1 : 2);
    if (consultation) {
        FListeCursusMod->SurSuppression = nullptr;
        FListeCursusMod->SurAccederInfoFantome = nullptr;
        grille->LibelleCreationCourt.clear();
        grille->LibelleCreationLong.clear();
    } else {
        FListeCursusMod->SurSuppression = [this](TSXSkinListe*) { EnleverDuCursus(); };
        FListeCursusMod->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            const TypeAffichageDetailCursus* L = FTable->GetElementDeLigne(RangDeRangee(ARow));
            return !L ? QString() : !L->Module.isEmpty() ? L->Module : L->NomEtCouleurMatiere.Nom;
        };
        const QString invitation = FMonde.DroitModificationCursus() ? Txt_(u"EcrAffCursusAjouterUneMatiereMod") : QString();
        grille->LibelleCreationCourt = invitation;
        grille->LibelleCreationLong = invitation;
    }
    MettreAJourColonnes();
}

void TFicheAffichageCursus::MettreAJourColonnes()
{
    const bool consultation = Consultation();
    IPtr<IRestaurationVisibilite> masque = FListeCursusMod->SupprimerColonnes(true);
    const auto apres = [this](bool AValideeParTouche) { return ApresEdition(AValideeParTouche); };
    for (const TColonneFixeDetailCursus& c : ColonnesFixesDetailCursus)
        FListeCursusMod->AjouterColonne(FairePossede<TInfoColonneOVAffCursus>(
            TParametresColonneAffCursus{*FTable, FMonde, QString::fromLatin1(c.Nom), 0, c.Largeur,
                                        c.EditableHorsConsultation && !consultation, apres}));
    FNomsColonnesCachees = AjouterColonnesTypologiesDetail(
        *FListeCursusMod,
        TParametresColonneAffCursus{*FTable, FMonde, QString(), 0, LargeurColonneTypologie, !consultation, apres},
        FMonde.AfficherUniquementTypesUtilises());
    TBaseXiOV& base = FMonde.Cursus().Base;
    // The settings from the list, then the user's saved choice over them.
    FChoixColonnes->Construire(*FListeCursusMod->Liste(), base, FNomsColonnesCachees, FMonde.ReglagesColonnes());
}

int32_t TFicheAffichageCursus::LargeurParDefautColonne(const QString& ANom) const
{
    for (const TColonneFixeDetailCursus& c : ColonnesFixesDetailCursus)
        if (ANom == QLatin1String(c.Nom))
            return c.Largeur;
    return LargeurColonneTypologie;
}

void TFicheAffichageCursus::ListeCursusModSurTailleColonneChangee()
{
    FChoixColonnes->ReporterLargeurs(*FListeCursusMod->Liste(), FMonde.ReglagesColonnes());
    Disposer();
}

void TFicheAffichageCursus::ListeCursusModColumnMoved()
{
    FChoixColonnes->ReporterRangs(*FListeCursusMod->Liste(), FMonde.ReglagesColonnes());
}

void TFicheAffichageCursus::ListeCursusModBoutonCleClick()
{
    if (TerminerSaisie())
        return;
    bool largeursParDefaut = true;
    if (!FMonde.ChoisirColonnes(FChoixColonnes->Colonnes(), largeursParDefaut))
        return;
    if (largeursParDefaut)
        FChoixColonnes->LargeursParDefaut([this](const QString& ANom) { return LargeurParDefautColonne(ANom); });
    FChoixColonnes->Appliquer(*FListeCursusMod->Liste());
    FChoixColonnes->Enregistrer(FMonde.ReglagesColonnes());
    ActualiserDetail();
}

// ---- display frame

void TFicheAffichageCursus::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe)
{
    const size_t classe = std::clamp<size_t>(AInfo.IndiceLargeur, 1, LargeursDetailCursus.size());
    ATaille.setX(LargeursDetailCursus[classe - 1]);
    AAffichageFixe = false;
}

void TFicheAffichageCursus::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    Disposer();
}

void TFicheAffichageCursus::resizeEvent(QResizeEvent* AEvent)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvent);
    Disposer();
}

void TFicheAffichageCursus::Disposer()
{
    FLabelMessageAucuneSelection->setGeometry(0, (height() - HauteurMessageDetailCursus) / 2, width(),
                                              HauteurMessageDetailCursus);
    FPanelFenetreCursusMod->setGeometry(rect());
    FTitreListeCursusMod->setGeometry(0, 0, width(), HauteurTitreDetailCursus);
    const int32_t largeurCase = std::min(LargeurCaseTypesUtilises, width() / 2);
    FTitre->setGeometry(4, 0, std::max(0, width() - largeurCase - 8), HauteurTitreDetailCursus);
    FCBUniquementTypesUtilises->setGeometry(width() - largeurCase, 0, largeurCase, HauteurTitreDetailCursus);
    const int32_t haut = HauteurTitreDetailCursus + EcartTitreListeDetailCursus;
    // As wide as its columns, or the frame when they are wider.
    const int32_t largeur = std::min(width(), FListeCursusMod->LargeurTotale() > 0 ? FListeCursusMod->LargeurTotale() : width());
    FListeCursusMod->setGeometry(0, haut, std::max(0, largeur), std::max(0, height() - haut));
}

void TFicheAffichageCursus::Entrer()
{
    ActualiserDetail();
}

void TFicheAffichageCursus::Sortir()
{
    // The columns hold the table: it is emptied, not freed.
    FTable->Initialiser({});
}

void TFicheAffichageCursus::ActualiserDetail()
{
    FSurRafraichissement = true;
    const std::vector<uint32_t> entrees = FTable->GetMatiereCursusSelectionnes();
    const std::vector<uint32_t> libelles = FTable->GetLibellesMatiereCursusSelectionnes();
    FListeCursusMod->DeselectionnerLignes();
    const std::vector<uint32_t> cursus = FMonde.CursusSelectionnes();
    FTable->Initialiser(cursus);
    InitialiserLaListeCursus();
    FListeCursusMod->InitialiserNombreLignes(FTable->NombreLignes(), 0);
    FTable->SetSelectionSelonMatiereCursus(entrees, libelles);
    MontrerSelection();
    FCBUniquementTypesUtilises->InitialiserChecked(FMonde.AfficherUniquementTypesUtilises());
    const QString suite = QStringLiteral(" - ") + Txt_(u"EcrAffCursusTitreListeCursusMod");
    FTitre->setText(cursus.size() == 1
                        ? TStrCursus(FMonde.Cursus()).StrNomCursusSelonConfig(cursus.front(), TypeGenreAffichage::GA_Liste) + suite
                        : FMonde.TexteNombreCursus(int32_t(cursus.size())) + suite);
    FPanelFenetreCursusMod->setVisible(!cursus.empty());
    FLabelMessageAucuneSelection->setVisible(cursus.empty());
    Disposer();
    FSurRafraichissement = false;
}

void TFicheAffichageCursus::MontrerSelection()
{
    MontrerSelectionDetail(*FTable, *FListeCursusMod);
}

void TFicheAffichageCursus::RafraichirLignesSelectionnees()
{
    RafraichirLignesSelectionneesDetail(*FTable, *FListeCursusMod, FSurRafraichissement);
}

bool TFicheAffichageCursus::ApresEdition(bool AValideeParTouche)
{
    return ApresEditionDetail(*FTable, *FListeCursusMod, FSurRafraichissement, AValideeParTouche);
}

// ---- handlers

void TFicheAffichageCursus::ListeCursusModSurSelection()
{
    LireSelectionDetail(*FTable, *FListeCursusMod, FSurRafraichissement);
}

bool TFicheAffichageCursus::ListeCursusModSurRequeteModification(int32_t ACol, int32_t ARow)
{
    if (Consultation())
        return false;
    const int32_t numero = FListeCursusMod->NumeroColonneParNom(QStringLiteral("Matiere"));
    if (numero < 1 || FListeCursusMod->Liste()->PositionAfficheeColonne(numero) - 1 != ACol)
        return true;
    const int32_t rang = RangDeRangee(ARow);
    const TypeAffichageDetailCursus* L = FTable->GetElementDeLigne(rang);
    return L && L->EstLigneLibelleAuChoix && L->EstApportHorsModule && !FTable->LaLignePrecedenteALaMemeMatiere(rang);
}

bool TFicheAffichageCursus::ListeCursusModSurRequeteCreation()
{
    return !Consultation() && FMonde.DroitModificationCursus();
}

void TFicheAffichageCursus::EnleverDuCursus()
{
    if (Consultation() || !FMonde.DroitModificationCursus())
        return;
    const std::vector<uint32_t> cursus = FTable->GetCursusSelectionnes();
    if (FMonde.EnleverDuCursus(cursus, FTable->GetModulesSelectionnes(), FTable->GetMatiereCursusHMSelectionnes(),
                               FTable->GetLibellesHMSelectionnes())) {
        RafraichirLignesSelectionnees();
        FMonde.MettreAJourLignesCursus(FMonde.CursusSelectionnes());
    }
}

void TFicheAffichageCursus::CBUniquementTypesUtilisesClick()
{
    FMonde.DefinirAfficherUniquementTypesUtilises(FCBUniquementTypesUtilises->Checked());
    ActualiserDetail();
}

void TFicheAffichageCursus::ToutSelectionner()
{
    std::vector<int32_t> lignes;
    for (int32_t l = 1; l <= FTable->NombreLignes(); ++l)
        lignes.push_back(l);
    FTable->SetSelection(lignes);
    MontrerSelection();
}

std::vector<TEntreeMenuDetailCursus> TFicheAffichageCursus::EntreesMenu()
{
    std::vector<TEntreeMenuDetailCursus> entrees;
    if (TerminerSaisie())
        return entrees;
    const bool actif = !Consultation();
    entrees.push_back({u"SupConstToutSelectionner", actif, [this] { ToutSelectionner(); }});
    entrees.push_back({nullptr, false, {}});
    const std::vector<int32_t> selection = FTable->GetSelection();
    bool unHorsModule = false;
    bool tousLibellesHorsModule = !selection.empty();
    for (const int32_t rang : selection)
        if (const TypeAffichageDetailCursus* L = FTable->GetElementDeLigne(rang)) {
            unHorsModule = unHorsModule || L->EstApportHorsModule;
            tousLibellesHorsModule = tousLibellesHorsModule && L->EstLigneLibelleAuChoix && L->EstApportHorsModule;
        }
    if (unHorsModule) {
        if (tousLibellesHorsModule && selection.size() == 1)
            entrees.push_back({u"SupConstModifierAffectationsMatieres", actif, [this] {
                                   FMonde.ChoisirMatieresDesLibelles(FTable->CursusSelectionnes(),
                                                                     FTable->GetLibellesHMSelectionnes());
                               }});
        entrees.push_back({u"EcrAffModuleModifierECTS", actif, [this] { ModifierECTSSelection(); }});
        if (!tousLibellesHorsModule)
            entrees.push_back({u"EcrAffModuleModifierDuree", actif, [this] { ModifierDureeSelection(); }});
    }
    entrees.push_back({u"EcrAffCursusEnleverDuCursus", actif, [this] { EnleverDuCursus(); }});
    return entrees;
}

void TFicheAffichageCursus::ModifierECTSSelection()
{
    if (Consultation())
        return;
    const TypeIssueModificationSelection issue = ModifierECTSSelectionDetail(
        FMonde, FTable->GetMatiereCursusHMSelectionnes(), FTable->GetLibellesHMSelectionnes());
    if (issue == TypeIssueModificationSelection::Abandonnee)
        return;
    RafraichirLignesSelectionnees();
    // The lines show what was stored; the user is told, once, that some kept their credits.
    if (issue == TypeIssueModificationSelection::Refusee)
        SignalerRefusSelectionDetail(FMonde);
}

void TFicheAffichageCursus::ModifierDureeSelection()
{
    if (Consultation())
        return;
    const TypeIssueModificationSelection issue = ModifierDureeSelectionDetail(FMonde, FTable->GetMatiereCursusHMSelectionnes());
    if (issue == TypeIssueModificationSelection::Abandonnee)
        return;
    if (issue == TypeIssueModificationSelection::Refusee)
        SignalerRefusSelectionDetail(FMonde);
    ActualiserDetail();
}

} // namespace orv
