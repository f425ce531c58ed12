#include "screens/cursus/listes/EcrListeCursus.h"

#include "business/familles/SelectionFamille.h"
#include "controls/socle/CacheImages.h"
#include "core/objet/IPtr.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/composition/CompositionListe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/cursus/listes/AffichageListeCursus.h"
#include "screens/cursus/listes/InfoColonneOVListeCursus.h"
#include "screens/cursus/listes/MondeListeCursus.h"
#include "screens/planning/traitements/SuppressionsConfirmees.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneCursus;

constexpr int32_t HauteurLigneListeCursus = 19;
constexpr int32_t HauteurTitreListeCursus = 24;
constexpr int32_t EcartTitreListeCursus = 6;
constexpr int32_t LargeurColonneCursusInitiale = 50;
constexpr int32_t TailleBoutonFamilleCursus = 18;

TypeInfosListe& EntreeCursus()
{
    return InfosListes()[size_t(TypeGenreListe::GL_Cursus)];
}

TEMPLATE_ENSEMBLE<uint32_t> EnsembleCursus(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

Col ColonneCursusDeNom(const QString& ANom)
{
    for (int32_t c = int32_t(Col::ColCursusCode); c <= int32_t(Col::ColCursusVisible); ++c)
        if (ANom == QLatin1String(NomColonneCursus(Col(c))))
            return Col(c);
    return Col::ColCursusBidon;
}

} // namespace

void SupprimerCursusSelectionnes(const std::function<void()>& AActualiser)
{
    const std::vector<uint32_t> cursus = EntreeCursus().Selection.CopierVersTableau();
    if (!cursus.empty())
        (void)SupprimerCursusAvecConfirmation(DonnerDialoguesApplication(), cursus, AActualiser);
    if (AActualiser)
        AActualiser();
}

TFicheListeCursus::TFicheListeCursus(QWidget* AProprietaire, IMondeListeCursus& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Cursus);

    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreCursus"));
    FTitre = new QLabel(Txt_(u"SupConstCursus1"), FPanelTitre);
    FTitre->setObjectName(QStringLiteral("TitreCursus"));
    FCBOrdonnerRubriques = FairePossede<TSXbsSkinComboBox>(FPanelTitre).release();
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->OnChange = [this] { CBOrdonnerRubriquesChange(); };
    FCBOrdonnerRubriques->hide();

    FListeCursus = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListeCursus->setObjectName(QStringLiteral("ListeCursus"));
    TOzMStringList* grille = FListeCursus->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecModification | AvecCreation | AvecSuppression);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(u"EcrListeCursusCliquez");
    FListeCursus->SetDefaultRowHeight(HauteurLigneListeCursus);
    FListeCursus->SetNombreTris(1);
    FListeCursus->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    FPanelBtnFamille = new QWidget(FListeCursus);
    FPanelBtnFamille->setObjectName(QStringLiteral("PanelBtnFamille"));
    FPanelBtnFamille->resize(TailleBoutonFamilleCursus, TailleBoutonFamilleCursus);
    FBtnFamille = FairePossede<TSXFlatBoutonImage>(FPanelBtnFamille).release(); // owned by its panel
    FBtnFamille->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("choixFamille"))));
    FBtnFamille->setObjectName(QStringLiteral("BtnFamille"));
    FBtnFamille->resize(TailleBoutonFamilleCursus, TailleBoutonFamilleCursus);
    FBtnFamille->OnClick = [this] { BtnFamilleClick(); };
    FPanelBtnFamille->hide();

    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    FBtnCumul = FListeCursus->AjouterUnBouton(Qt::Vertical, 0);
    FBtnCumul->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
    FBtnCumul->setObjectName(QStringLiteral("BtnCumul"));
    FBtnCumul->SetGroupIndex(1);
    FBtnCumul->SetAllowAllUp(true);
    FBtnCumul->OnClick = [this] { BoutonCumulClick(); };

    FListeCursus->SurSelection = [this](TSXSkinListe*) { ListeCursusSurSelection(); };
    FListeCursus->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeCursusSurRequeteSelection(C.Y);
    };
    FListeCursus->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeCursusSurRequeteModification(C.X, C.Y);
    };
    FListeCursus->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeCursusSurRequeteCreation(); };
    FListeCursus->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        TypeAffichageListeCursus L;
        return FTableAffichage && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(C.Y))), false, L)
               && L.FNiveauCumul != NiveauEnteteRubrique;
    };
    FListeCursus->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) { ListeCursusSurTrierColonnes(); };
    FListeCursus->SurTerminerEdition = [this](TOzMStringList*) {
        // An input that went on line after line ends here: the frozen order goes.
        if (FTableAffichage)
            FTableAffichage->SetModeEdition(false);
        MettreAJourSelection(true);
    };
    FListeCursus->SurTerminerCreation = [this](TOzMStringList*) {
        MettreAJourSelection(true);
        return true;
    };
    FListeCursus->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                     int32_t AY) {
        if (ABouton == Qt::LeftButton) {
            const TListCoord cellule = FListeCursus->Liste()->MouseCoord(AX, AY);
            ListeCursusMouseUp(cellule.X, cellule.Y, false);
        }
    };
    FListeCursus->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        bool toujours = false;
        return FTableAffichage ? FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, ALigne)), toujours)
                               : QString();
    };
    FListeCursus->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListeCursus->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    FListeCursus->OnBoutonCleClick = [this](TSXSkinListe*) {
        if (TerminerSaisie())
            return;
        FMonde.PersonnaliserColonnes(*FListeCursus);
        MettreAJourColonnes();
    };
    FListeCursus->OnTopLeftChanged = [this](TSXSkinListe*) { FPanelBtnFamille->hide(); };
    FListeCursus->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) {
        FPanelBtnFamille->hide();
        FMonde.ColonnesDeplacees(*FListeCursus);
    };
    FListeCursus->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        FMonde.LargeurColonneChangee(*FListeCursus, ANumero);
    };
}

TFicheListeCursus::~TFicheListeCursus()
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeCursus, nullptr));
    liste.reset();
}

void TFicheListeCursus::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeCursus>(ARegistre, NomClasse, AMonde);
}

// The screen stays while one of its handlers runs (a box processes pending events, in which the
// display may drop its last reference to it).
IPtr<IAffichageListeOV> TFicheListeCursus::GardeVie()
{
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

bool TFicheListeCursus::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

int32_t TFicheListeCursus::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeCursus->Liste()->FixedRows() + 1;
}

// ---- building

void TFicheListeCursus::InitialiserListe()
{
    FSurRafraichissement = true;
    if (!FTableAffichage) {
        FContexteTable = FairePossede<TContexteAffichageListeCursus>(FMonde.Cursus());
        FMonde.RenseignerContexteTable(*FContexteTable);
        CompleterContexteAffichageListeCursus(*FContexteTable);
        FTableAffichage =
            FairePossede<TAffichageListeCursus>(FMonde.ColonneTri(), FMonde.ColonnesVisibles(), *FContexteTable);
    }
    EvaluerBoutonCumul();
    InitialiserColonnes();
    FListeCursus->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FSurRafraichissement = false;
}

void TFicheListeCursus::AjouterColonne(TypeColonneCursus AGenre, const QString& AHint, bool AEditable)
{
    TypeInfosColonne infos;
    infos.Liste = TypeEnumereListe::ListeAffichageCursus;
    infos.NomColonne = QString::fromLatin1(NomColonneCursus(AGenre));
    // The catalogue's titles of the column, in the current language.
    (void)TitresColonneParNom(infos.NomColonne, infos);
    FListeCursus->AjouterColonne(FairePossede<TInfoColonneOVListeCursus>(TParametresColonneListeCursus{
        *FTableAffichage, *FListeCursus, FMonde, FPanelBtnFamille, AGenre, infos, LargeurColonneCursusInitiale, AHint,
        AEditable, [this](const std::vector<uint32_t>& ACursus) { MontrerCursus(ACursus); }}));
}

void TFicheListeCursus::InitialiserColonnes()
{
    // The session access decides, at each set-up, the creation row and the deletion.
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    TOzMStringList* grille = FListeCursus->Liste();
    TOzMOptions options = grille->OzMOptions() & ~(AvecCreation | AvecSuppression);
    if (!consultation) {
        options |= AvecCreation;
        if (FMonde.DroitSuppressionCursus())
            options |= AvecSuppression;
    }
    grille->SetOzMOptions(options);
    FListeCursus->SetFixedRows(consultation ? 1 : 2);
    if (!consultation && FMonde.DroitSuppressionCursus())
        FListeCursus->SurSuppression = [this](TSXSkinListe*) { ListeCursusSurSuppression(); };
    else
        FListeCursus->SurSuppression = nullptr;
    if (consultation)
        FListeCursus->SurAccederInfoFantome = nullptr;
    else
        FListeCursus->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            TypeAffichageListeCursus L;
            if (!FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L) || L.Numero == 0)
                return {};
            const QString nom = TStrCursus(FMonde.Cursus()).StrNomCursusSelonConfig(L.Numero, TypeGenreAffichage::GA_Liste);
            return nom.isEmpty() ? L.Cursus.Libelle : nom;
        };

    IPtr<IRestaurationVisibilite> masque = FListeCursus->SupprimerColonnes(true);
    const bool edite = !consultation;
    AjouterColonne(Col::ColCursusCode, QString(), edite);
    AjouterColonne(Col::ColCursusLibelle, QString(), edite);
    AjouterColonne(Col::ColCursusFamille, Txt_(u"EcrListeCursus_RS_HintColFamilleCursus"), edite);
    AjouterColonne(Col::ColCursusDuree, QString(), false);
    AjouterColonne(Col::ColCursusPromotions, QString(), false);
    AjouterColonne(Col::ColCursusProprietaire, Txt_(u"EcrListeCursus_RS_HintColProprioCursus"), edite);
    AjouterColonne(Col::ColCursusProfil, Txt_(u"EcrListeCursus_RS_HintColProfilCursus"), false);
    AjouterColonne(Col::ColCursusVisible, Txt_(u"EcrListeCursus_RS_HintColOeilCursus"), true);
    FListeCursus->DefinirColonneTri(1, QString::fromLatin1(NomColonneCursus(FMonde.ColonneTri())));
    MettreAJourColonnes();
}

void TFicheListeCursus::MettreAJourColonnes()
{
    FMonde.AppliquerColonnes(*FListeCursus);
    if (FTableAffichage)
        FTableAffichage->SetColCursusVisibles(FMonde.ColonnesVisibles());
    FPanelBtnFamille->hide();
}

void TFicheListeCursus::EvaluerBoutonCumul()
{
    const bool actif = !FMonde.FamillesCursus().empty();
    FBtnCumul->setEnabled(actif);
    if (!actif && FSurAffichageCumulRubriques) {
        FSurAffichageCumulRubriques = false;
        FMonde.DefinirAffichageParCumul(false);
    }
    FBtnCumul->SetDown(actif && FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FBtnCumul->Down() ? u"EcrListeAffichageParListeSimple"
                                                  : u"EcrListeAffichageParCumulRubrique"));
}

void TFicheListeCursus::RemplirComboRubriques()
{
    const std::vector<TFamilleCursusListe> familles = FMonde.FamillesCursus();
    FTabFamilles.clear();
    FCBOrdonnerRubriques->blockSignals(true);
    FCBOrdonnerRubriques->clear();
    const uint32_t ident = FMonde.IdentFamillePourCumul();
    int32_t choisi = -1;
    for (const TFamilleCursusListe& f : familles) {
        if (f.Ident == ident)
            choisi = int32_t(FTabFamilles.size());
        FTabFamilles.push_back(f.Numero);
        FCBOrdonnerRubriques->addItem(f.Nom);
    }
    if (choisi < 0 && !familles.empty()) {
        choisi = 0;
        FMonde.DefinirIdentFamillePourCumul(familles.front().Ident);
    }
    FCBOrdonnerRubriques->setCurrentIndex(choisi);
    FCBOrdonnerRubriques->blockSignals(false);
}

void TFicheListeCursus::ActualiserListeCursus(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FSurRafraichissement = true;
    EvaluerBoutonCumul();
    RemplirComboRubriques();
    FTableAffichage->Initialiser(FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                 FSurAffichageCumulRubriques, false);
    FListeCursus->DeselectionnerLignes();
    TypeInfosListe& entree = EntreeCursus();
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                      entree.Selection.CopierVersTableau(), true);
    FListeCursus->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FSurRafraichissement = false;
    MettreAJourSelection(AGererSelection);
}

void TFicheListeCursus::MettreAJourLignes()
{
    MettreAJourLignesDe(EntreeCursus().Selection.CopierVersTableau(), true);
}

void TFicheListeCursus::MettreAJourLignesDe(const std::vector<uint32_t>& ACursus, bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(ACursus);
    FListeCursus->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(AActualiserSelection);
}

void TFicheListeCursus::MontrerCursus(const std::vector<uint32_t>& ACursus)
{
    FTableAffichage->MettreAJourLignes(ACursus);
    FTableAffichage->SetSelectionSelonCursus(ACursus);
    FListeCursus->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(true);
}

void TFicheListeCursus::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    // While the cursus list is the current list, the composition's size class gives its font, row
    // height and the catalogue's widths, and the frame is no wider than its columns.
    if (AInfo && GenreListeCourante() == TypeGenreListe::GL_Cursus)
        AppliquerCompositionListe(
            *FListeCursus,
            [this](const QString& ANom, uint8_t AGenreTaille) { return FMonde.LargeurCatalogueColonne(ANom, AGenreTaille); },
            *AInfo, ARect);
    setGeometry(ARect);
    FPanelTitre->setGeometry(0, 0, ARect.width(), HauteurTitreListeCursus);
    FTitre->setGeometry(0, 0, ARect.width() / 2, HauteurTitreListeCursus);
    FCBOrdonnerRubriques->setGeometry(ARect.width() / 2, 0, ARect.width() / 2, HauteurTitreListeCursus);
    FListeCursus->setGeometry(0, HauteurTitreListeCursus + EcartTitreListeCursus, ARect.width(),
                              std::max(0, ARect.height() - HauteurTitreListeCursus - EcartTitreListeCursus));
}

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeCursus::GetSelection()
{
    if (!FTableAffichage)
        return {};
    FTableAffichage->MettreAJourLignes(FTableAffichage->GetCursusSelectionnes());
    return EnsembleCursus(FTableAffichage->GetCursusSelectionnes());
}

void TFicheListeCursus::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> cursus = ASelection.CopierVersTableau();
    FTableAffichage->MettreAJourLignes(cursus);
    FTableAffichage->SetSelectionSelonCursus(cursus);
    FListeCursus->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(false);
}

void TFicheListeCursus::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    for (uint32_t r = 1; r <= FTableAffichage->NombreArticlesVisibles(); ++r)
        FListeCursus->AjouterSelection(r);
    ListeCursusSurSelection();
}

void TFicheListeCursus::CreerDefautPopupListe()
{
    FListeCursus->AjouterMenuGeneral({4});
}

std::vector<uint32_t> TFicheListeCursus::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

// ---- selection

void TFicheListeCursus::MettreAJourSelection(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    FListeCursus->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeCursus->AjouterSelection(rang);
    FListeCursus->Liste()->update();
    if (AGererSelection)
        PublierSelection();
}

void TFicheListeCursus::PublierSelection()
{
    TypeInfosListe& entree = EntreeCursus();
    entree.Selection = EnsembleCursus(FTableAffichage->GetCursusSelectionnes());
    if (!entree.SelectionParFamille)
        entree.SelectionParFamille = CreerSelectionFamille();
    FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    entree.NoElementSelectionne = FTableAffichage->NumeroPremierCursusSelectionne();
    AfficherInfos();
    FMonde.RafraichirAffichageCourant(false);
}

void TFicheListeCursus::ListeCursusSurSelection()
{
    if (FSurRafraichissement || !FTableAffichage)
        return;
    std::vector<uint32_t> lignes;
    std::vector<uint32_t> rubriques;
    for (int32_t i = 1; i <= FListeCursus->NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = FListeCursus->LigneSelectionnee(i);
        TypeAffichageListeCursus L;
        if (FTableAffichage->GetElementDeRang(ligne, false, L) && L.FNiveauCumul == NiveauEnteteRubrique)
            rubriques.push_back(ligne);
        else
            lignes.push_back(ligne);
    }
    for (uint32_t l : rubriques)
        FListeCursus->EnleverSelection(l);
    FTableAffichage->SetSelection(lignes);
    PublierSelection();
}

bool TFicheListeCursus::ListeCursusSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeCursus L;
    if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
        return true;
    if (L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    if (L.Numero != 0 && !FMonde.Cursus().Base.XiCursus()->Existe(L.Numero)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

bool TFicheListeCursus::ListeCursusSurRequeteModification(int32_t ACol, int32_t ARow)
{
    TOzMStringList* grille = FListeCursus->Liste();
    const auto* colonne =
        dynamic_cast<const TInfoColonneOVListeCursus*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
    const bool oeil = colonne && colonne->Genre() == Col::ColCursusVisible;
    TypeAffichageListeCursus L;
    const bool rubrique = FTableAffichage
                          && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
                          && L.FNiveauCumul == NiveauEnteteRubrique;
    if (rubrique || FMonde.Acces() == TypeAcces::Consultation || !FMonde.DroitModificationCursus())
        return oeil && !rubrique;
    return true;
}

bool TFicheListeCursus::ListeCursusSurRequeteCreation()
{
    return FMonde.Acces() != TypeAcces::Consultation && FMonde.DroitCreationCursus();
}

void TFicheListeCursus::ListeCursusSurSuppression()
{
    if (!FTableAffichage || FMonde.Acces() == TypeAcces::Consultation || !FMonde.DroitSuppressionCursus()
        || !FMonde.DetailCursusExiste())
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> cursus = FTableAffichage->GetCursusSelectionnes();
    if (cursus.empty())
        return;
    if (FMonde.SupprimerCursus(cursus))
        MettreAJourLignesDe(cursus, true);
    FMonde.RafraichirAffichageCourant(true);
}

void TFicheListeCursus::ListeCursusSurTrierColonnes()
{
    (void)TerminerSaisie();
    if (FSurRafraichissement || !FTableAffichage)
        return;
    const Col colonne = ColonneCursusDeNom(FListeCursus->NomColonneTri(1));
    FTableAffichage->SetColTri(colonne);
    FMonde.DefinirColonneTri(colonne);
    MettreAJourSelection(true);
}

// ---- mouse and buttons

void TFicheListeCursus::ListeCursusMouseUp(int32_t ACol, int32_t ARow, bool ADoubleClic)
{
    TBaseXiOV& base = FMonde.Cursus().Base;
    const std::vector<uint32_t> selection = EntreeCursus().Selection.CopierVersTableau();
    for (uint32_t c : selection)
        if (!base.XiCursus()->Existe(c)) {
            if (selection.size() == 1)
                FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            MettreAJourLignesDe(selection, false);
            return;
        }
    // The family column's title: the family pop-up under it, the cells' hints off meanwhile.
    TOzMStringList* grille = FListeCursus->Liste();
    const auto* colonne = ACol >= 0 ? dynamic_cast<const TInfoColonneOVListeCursus*>(
                                          grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)))
                                    : nullptr;
    if (ARow == 0 && colonne && colonne->Genre() == Col::ColCursusFamille) {
        const bool hints = grille->ShowOzMHint;
        grille->ShowOzMHint = false;
        const QRect titre = grille->CellRect(ACol, 0);
        FMonde.ChoisirFamilleDansPopUp(grille->mapToGlobal(titre.bottomLeft()), FMonde.Acces() == TypeAcces::Modification);
        grille->ShowOzMHint = hints;
        ActualiserListeCursus(true);
        return;
    }
    if (ADoubleClic || !FTableAffichage)
        return;
    TypeAffichageListeCursus L;
    if (FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        && L.FNiveauCumul == NiveauEnteteRubrique) {
        FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
        FListeCursus->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
        MettreAJourSelection(true);
    }
}

void TFicheListeCursus::BoutonCumulClick()
{
    if (TerminerSaisie()) {
        FBtnCumul->SetDown(FSurAffichageCumulRubriques);
        return;
    }
    FSurAffichageCumulRubriques = !FSurAffichageCumulRubriques;
    FMonde.DefinirAffichageParCumul(FSurAffichageCumulRubriques);
    FBtnCumul->SetDown(FSurAffichageCumulRubriques);
    FBtnCumul->setToolTip(Txt_(FSurAffichageCumulRubriques ? u"EcrListeAffichageParListeSimple"
                                                           : u"EcrListeAffichageParCumulRubrique"));
    ActualiserListeCursus(true);
    FListeCursus->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeCursus::CBOrdonnerRubriquesChange()
{
    const int32_t i = FCBOrdonnerRubriques->currentIndex();
    const std::vector<TFamilleCursusListe> familles = FMonde.FamillesCursus();
    if (i < 0 || size_t(i) >= familles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(familles[size_t(i)].Ident);
    ActualiserListeCursus(true);
}

void TFicheListeCursus::BtnFamilleClick()
{
    if (TerminerSaisie())
        return;
    FMonde.ChoisirFamilleDansPopUp(FBtnFamille->mapToGlobal(QPoint(0, FBtnFamille->height())),
                                   FMonde.Acces() == TypeAcces::Modification);
    ActualiserListeCursus(true);
}

void TFicheListeCursus::AfficherInfos()
{
    if (!FTableAffichage)
        return;
    FListeCursus->LibelleSelection().SetCaption(QString::number(FTableAffichage->NombreCursusSelectionnes()));
    // The extracted cursus over the usable ones.
    const TContexteCursus& cursus = FMonde.Cursus();
    FListeCursus->LibelleExtraction().SetCaption(QString::number(ListerCursusSelonFiltre(cursus, 0).size())
                                                 + QStringLiteral(" / ")
                                                 + QString::number(ListerCursusSelonFiltre(cursus, 2).size()));
    FTitre->setText(FSurAffichageCumulRubriques ? Txt_(u"EcrListeCursusTitreOrdonnesPar") : Txt_(u"SupConstCursus1"));
    FCBOrdonnerRubriques->setVisible(FSurAffichageCumulRubriques);
}

} // namespace orv
