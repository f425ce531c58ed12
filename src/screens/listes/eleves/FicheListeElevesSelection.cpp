/*
 * Shows, in a page that folds and unfolds, the students of the classes or groups selected in the
 * current list. InitialiserListe makes the table, rows and columns, then AppliquerDeploiement
 * either activates the list or puts it away. While active, the list is registered in the shared
 * GL_Eleve entry, which also keeps the picked students: ActiverListe and ReconstruireLignes read
 * them back from there and MemoriserSelection writes them. Each stored selection refreshes the
 * display's current frame, which may release this one, so methods that go on working afterwards
 * hold a reference to it.
 */
#include "screens/listes/eleves/FicheListeElevesSelection.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXbsSkinPageControlPopup.h"
#include "controls/mobilier/SXbsSkinTabSheet.h"
#include "data/lignes/SelectionSansEntetes.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/eleves/ColonnesElevesLectureSeule.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/MondeElevesDePromotions.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/MondeListesEtudiants.h"
#include "users/parametres/InfosListes.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace orv {

using CE = TypeColonneEleve;

namespace {

TEMPLATE_ENSEMBLE<uint32_t> EnsembleElevesSelection(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

} // namespace

// Builds the controls only. The table comes with InitialiserListe, so handlers that can run before
// it test FTableAffichage.
TFicheListeElevesSelection::TFicheListeElevesSelection(QWidget* AProprietaire, IMondeElevesDePromotions& AMonde)
    : TFicheElevesLectureSeule(AProprietaire, AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelListeEleve = new QWidget(this);
    FPanelListeEleve->setObjectName(QStringLiteral("PanelListeEleve"));
    FPages = FairePossede<TSXbsSkinPageControlPopup>(FPanelListeEleve).release(); // owned by its panel
    FPages->setObjectName(QStringLiteral("PageCoursNonPlaces"));
    FPages->SetSXRayonCourbure(7);
    FTabEleve = FairePossede<TSXbsSkinTabSheet>().release(); // the page control takes it
    FTabEleve->setObjectName(QStringLiteral("TabEleve"));
    FPages->addTab(FTabEleve, Txt_(u"SupConstListeEtudiants"));
    FTabEleve->SetBorderWidth(Disposition.BordPage);
    FPages->NotifyParentChangement = [this](TSXbsSkinPageControlPopup&) { PageCoursNonPlacesChange(); };

    // The part that moves between the page (active) and the frame itself (inactive).
    FPanelElevesSelection = new QWidget(this);
    FPanelElevesSelection->setObjectName(QStringLiteral("PanelElevesSelection"));
    FPanelElevesSelection->hide();
    FPanelChoixRubrique = new QWidget(FPanelElevesSelection);
    FPanelChoixRubrique->setObjectName(QStringLiteral("PanelChoixRubrique"));
    FPanelChoixRubrique->hide();
    FLabelOrdonnesPar = new QLabel(Txt_(u"EcrLstSelectionElevesOrdonnesPar"), FPanelChoixRubrique);
    FLabelOrdonnesPar->setObjectName(QStringLiteral("LabelOrdonnesPar"));

    // Read-only: no creation row, so one fixed title row.
    CreerListe(FPanelChoixRubrique, FPanelElevesSelection, QStringLiteral("ListeElevesSelection"), AvecMultiSelec,
               Disposition.HauteurLigne);
    // The count is set before the title row is fixed, so that one row remains below it.
    FListe->SetRowCount(2);
    FListe->SetFixedRows(1);
    // The caption is written by AfficherInfosListeElevesSelection instead.
    FListe->LibelleExtraction().Automatique = false;
    FListe->SurTrierColonnes = [this](TSXSkinListe*, uint8_t ATris) { ListeSurTrierColonnes(ATris); };
    FListe->SurInverserTri = [this](TSXSkinListe*, uint8_t ATris) { ListeSurInverserTri(ATris); };
    // The family button lies over the list and would stay in place while the titles scroll beneath
    // it.
    FListe->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord&, const TListCoord&) {
        FPanelBtnFamille->hide();
    };
    FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t) {
        const std::vector<uint32_t> eleves = EntreeEleves().Selection.CopierVersTableau();
        // The name is that of the first student of the entry; front() on an empty vector is
        // undefined, hence the test.
        return eleves.empty() ? QString() : FMonde.Lignes().NomEtudiant(eleves.front());
    };
    FListe->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfosListeElevesSelection(); };
    FPages->Loaded();
}

TFicheListeElevesSelection::~TFicheListeElevesSelection()
{
    // Freed by its owner while shown: the hold goes without another deletion.
    FGardeAffichage.reset();
    // The GL_Eleve entry must not keep a list that is gone.
    TypeInfosListe& entree = EntreeEleves();
    // One object has a different address for each of its interfaces, so both sides are converted
    // to IInterface before they are compared. A null entry or another screen's list does not match
    // and is left as it is.
    if (static_cast<IInterface*>(entree.FInfosListe.get())
        == static_cast<IInterface*>(static_cast<IAffichageListeOV*>(this)))
        DefinirAffichageListeDuGenre(entree, nullptr);
    // Left to Qt, the list would be deleted by the QWidget base, which is destroyed after the
    // members, when the table its columns refer to has already gone.
    LibererListe();
}

void TFicheListeElevesSelection::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheListeElevesSelection>(ARegistre, NomClasse, AMonde);
}

bool TFicheListeElevesSelection::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID == IFicheAffichageLstSelectionEtudiants::IID) {
        *AObjet = static_cast<IFicheAffichageLstSelectionEtudiants*>(this);
        // The caller receives a counted reference and has to release it.
        _AddRef();
        return true;
    }
    return TImplFrameAffichageListe::TrouverInterface(AIID, AObjet);
}

void TFicheListeElevesSelection::EntrerAffichage()
{
    // The frame holds a reference to itself for as long as it is displayed; SortirAffichage gives
    // it up.
    FGardeAffichage = IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
    TImplFrameAffichageListe::EntrerAffichage();
}

void TFicheListeElevesSelection::SortirAffichage()
{
    // Comes first because dropping the hold below may delete this frame: no member may be touched
    // after that.
    DesactiverListe();
    // Freed like the lists the display leaves, unless something still holds it.
    FGardeAffichage = nullptr;
}

// ---- building

void TFicheListeElevesSelection::InitialiserListe()
{
    // The table has to come first, as the calls below use it. The rows are filled before the
    // selection is taken up, since the students are looked up among them, and the deployment comes
    // last because it may activate the list with all this in place.
    PreparerTable(false);
    EvaluerBoutonCumul();
    RemplirTable();
    CreerColonnes();
    ReprendreSelectionEntree();
    AjusterNombreLignes();
    AppliquerDeploiement();
}

// The students of the resources selected in the list above, over the user's display weeks.
void TFicheListeElevesSelection::RemplirTable()
{
    std::vector<uint32_t> ressources;
    const TypeGenreListe genre = GenreListeCourant();
    // For any other genre ressources stays empty, and the table is filled from an empty list.
    if (genre == TypeGenreListe::GL_Classe || genre == TypeGenreListe::GL_Groupe)
        ressources = FMonde.RessourcesDesRelations(SelectionsDesListes()[size_t(genre)].Selection.CopierVersTableau());
    FTableAffichage->InitialiserPourEtudiantsDePromoDuDomaine(ressources, FMonde.DomaineAffichage(),
                                                              FMonde.IdentFamillePourCumul(),
                                                              FMonde.RangFamilleCourante(), FSurAffichageCumulRubriques);
}

bool TFicheListeElevesSelection::SelectionElevesPossible()
{
    return FMonde.IdentifiantAffichage(2) == QLatin1String("GRILLEOZMNG") && FMonde.GestionParEleves();
}

void TFicheListeElevesSelection::AppliquerDeploiement()
{
    const bool deployee = FMonde.ListeSelectionElevesDeployee();
    // The user's choice to unfold is not enough: the display must also allow a selection of
    // students, otherwise the list is put away.
    if (SelectionElevesPossible() && deployee) {
        FPages->SetHintBoutonDeploiement(Txt_(u"EcrListeClasseRefermerListe"));
        ActiverListe();
    } else {
        FPages->SetHintBoutonDeploiement(Txt_(u"EcrListeClasseDeployerListe"));
        DesactiverListe();
    }
    FPages->SetDeployee(deployee);
    // Asked for last, once the page has its new state, because the layout depends on it.
    FMonde.RetaillerAffichageCourant();
}

void TFicheListeElevesSelection::PageCoursNonPlacesChange()
{
    // Stored first, as AppliquerDeploiement reads the state back from the world and not from the
    // page.
    FMonde.DefinirListeSelectionElevesDeployee(FPages->Deployee());
    AppliquerDeploiement();
    // The timetable shows the picked student again, or the promotion once folded.
    FMonde.RafraichirCadreCourant();
}

void TFicheListeElevesSelection::ActiverListe()
{
    FEstActive = true;
    // Qt hides a widget when its parent changes, so the panel needs the show() at the end. Until
    // then the list is filled out of sight.
    FPanelElevesSelection->hide();
    FPanelElevesSelection->setParent(FTabEleve);
    DisposerPanneau();
    TypeInfosListe& entree = EntreeEleves();
    DefinirAffichageListeDuGenre(entree, IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this)));
    // The students picked last are selected again.
    SetSelection(entree.Selection);
    // The columns are removed and made again, so the selection is put on the list afterwards. It
    // comes from the entry itself, hence false: there is nothing new to store.
    CreerColonnes();
    MettreAJourSelection(false);
    FPanelElevesSelection->show();
}

void TFicheListeElevesSelection::DesactiverListe()
{
    FPanelElevesSelection->hide();
    // Takes the panel off the page while keeping it, its list and its rows for the next
    // activation.
    FPanelElevesSelection->setParent(this);
    // Another screen may show the students meanwhile: only this list's own entry is let go.
    TypeInfosListe& entree = EntreeEleves();
    if (static_cast<IInterface*>(entree.FInfosListe.get())
        == static_cast<IInterface*>(static_cast<IAffichageListeOV*>(this)))
        DefinirAffichageListeDuGenre(entree, nullptr);
    FEstActive = false;
}

void TFicheListeElevesSelection::CreerColonnes()
{
    if (!FTableAffichage)
        return;
    // Two separate guards: this one keeps a sort raised meanwhile from storing the selection, the
    // next keeps widths and order from being reported to the world. Both are restored on every way
    // out.
    const QScopedValueRollback<bool> initialisation(FInitialisationEnCours, true);
    const QScopedValueRollback<bool> pose(FPoseColonnes, true);
    // Held until the method ends. Being declared after the two guards it is destroyed before them,
    // so whatever its release triggers still finds both flags set.
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    static constexpr TColonneEleveLectureSeule Connexion[] = {
        {CE::ColEleveIdentifiantCAS, 140, u"SupConstHintListeIdentifiantCAS"},
        {CE::ColEleveIdentifiantConnexion, 140},
        {CE::ColEleveMotDePasse, 150, u"SupConstMot_de_passe3"}};
    // The calls add the columns in groups: identity, connection, assignment, then the rest.
    // MettreAJourColonnesEcran comes after them, when all the columns it arranges exist.
    AjouterColonnes(ColonnesIdentiteEleves());
    AjouterColonnes(Connexion);
    AjouterColonnes(ColonnesAffectationEleves());
    AjouterColonnes(ColonnesSuiteEleves());
    AjusterNombreLignes();
    MettreAJourColonnesEcran(false);
}

void TFicheListeElevesSelection::ReconstruireLignes()
{
    if (!FTableAffichage)
        return;
    // Needed because MettreAJourSelection(true) refreshes the display's current frame at the end.
    const IPtr<IInterface> garde = GardeVie();
    EvaluerBoutonCumul();
    // Set before DisposerPanneau, which tests this visibility to decide where the list starts.
    FPanelChoixRubrique->setVisible(FSurAffichageCumulRubriques);
    DisposerPanneau();
    RemplirComboFamilles();
    RemplirTable();
    // The ranks selected on the list belonged to the former rows. They are dropped, and the
    // students are found again from the entry, which has not changed yet.
    FListe->DeselectionnerLignes();
    ReprendreSelectionEntree();
    AjusterNombreLignes();
    // Stores what the table holds as selected now that its rows have been rebuilt.
    MettreAJourSelection(true);
}

void TFicheListeElevesSelection::DisposerPanneau()
{
    const int32_t largeur = FPanelElevesSelection->width();
    // isVisibleTo answers as if the panel were shown. isVisible would be false here while the
    // panel is still hidden, as in ActiverListe, and the list would cover the combo.
    const int32_t haut = FPanelChoixRubrique->isVisibleTo(FPanelElevesSelection) ? Disposition.HauteurChoixRubrique : 0;
    FPanelChoixRubrique->setGeometry(0, 0, largeur, Disposition.HauteurChoixRubrique);
    // The label takes its text's width plus 4 pixels and the combo follows directly: a text of 60
    // gives a label of 64 and a combo from 64 to 184.
    const int32_t largeurLabel = FLabelOrdonnesPar->fontMetrics().horizontalAdvance(FLabelOrdonnesPar->text()) + 4;
    FLabelOrdonnesPar->setGeometry(0, 3, largeurLabel, 17);
    FCBOrdonnerRubriques->setGeometry(largeurLabel, 3, 120, 17);
    // The height is held at 0 or more: with haut at 24, a panel 200 high leaves 176 for the list,
    // and one 10 high leaves 0 instead of -14.
    FListe->setGeometry(0, haut, largeur, std::max(0, FPanelElevesSelection->height() - haut));
}

void TFicheListeElevesSelection::RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect)
{
    setGeometry(ARect);
    FPanelListeEleve->setGeometry(0, 0, ARect.width(), ARect.height());
    FPages->HauteurDeployee = ARect.height();
    FPages->setGeometry(0, 0, ARect.width(), ARect.height());
    // Read after setGeometry, so that it reflects the new size.
    const QRect pages = FPages->RectanglePages();
    const int32_t bord = FTabEleve->BorderWidth();
    // The border is taken off on both sides: with a page 300 wide and a border of 2, the panel
    // starts at 2 and is 296 wide.
    FPanelElevesSelection->setGeometry(bord, bord, std::max(0, pages.width() - 2 * bord),
                                       std::max(0, pages.height() - 2 * bord));
    DisposerPanneau();
}

// ---- selection

TEMPLATE_ENSEMBLE<uint32_t> TFicheListeElevesSelection::GetSelection()
{
    return FTableAffichage ? EnsembleElevesSelection(FTableAffichage->GetEtudiantsSelectionnes())
                           : TEMPLATE_ENSEMBLE<uint32_t>();
}

void TFicheListeElevesSelection::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> eleves = ASelection.CopierVersTableau();
    // With an empty set this step is skipped, and the call below clears the table's selection.
    if (!eleves.empty())
        FTableAffichage->MettreAJourLignes(eleves, true);
    FTableAffichage->SetSelectionSelonEtudiants(eleves);
    FListe->DeselectionnerLignes();
    // The number of rows is brought up to date before ranks are added, so that each rank has its
    // row on the list.
    AjusterNombreLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListe->AjouterSelection(rang);
    FListe->Liste()->AfficherLigneSelectionnee();
}

void TFicheListeElevesSelection::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    // Selects every visible rank, rubric headings included; ListeSurSelection then passes the
    // selection to the table without them and stores it.
    SelectionnerRangs(*FListe, int32_t(FTableAffichage->NombreArticlesVisibles()));
    ListeSurSelection();
    FListe->Liste()->update();
}

void TFicheListeElevesSelection::MemoriserSelection()
{
    const IPtr<IInterface> garde = GardeVie();
    TypeInfosListe& entree = EntreeEleves();
    entree.Selection = GetSelection();
    // From here on the table is used without a test, so callers must make sure that it exists. The
    // selection by family is optional.
    if (entree.SelectionParFamille)
        FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    // Stays 0 unless the list has a selected row and the entry at least one student; selected rows
    // that yield no student therefore give 0.
    entree.NoElementSelectionne =
        FListe->NombreLignesSelectionnees() > 0 && entree.Selection.Count() > 0
            ? FTableAffichage->NumeroPremierEtudiantSelectionne()
            : 0;
    // The frame of the display follows the picked student; the lists stay as they are.
    FMonde.RafraichirCadreCourant();
}

// ---- counters

void TFicheListeElevesSelection::AfficherInfosListeElevesSelection()
{
    if (!FTableAffichage)
        return;
    // The total adds the students inside and outside the extraction: with 20 and 10 of them and 12
    // visible, the caption reads "12 / 30".
    const size_t tous =
        FMonde.Lignes().ElevesSelonExtraction(true).size() + FMonde.Lignes().ElevesSelonExtraction(false).size();
    FListe->LibelleExtraction().SetCaption(
        QStringLiteral("%1 / %2").arg(FTableAffichage->NombreEtudiantsVisibles()).arg(tous));
}

// ---- sorting, columns

void TFicheListeElevesSelection::ListeSurTrierColonnes(uint8_t ATrisChanges)
{
    // While the columns are being made the selection is not stored.
    if (ReporterTri(ATrisChanges))
        MettreAJourSelection(!FInitialisationEnCours);
}

void TFicheListeElevesSelection::ListeSurInverserTri(uint8_t ATrisChanges)
{
    // Unlike ListeSurTrierColonnes, this passes no table and does not put the selection on the
    // list again.
    ReporterTriEleves(*FListe, FMonde, ATrisChanges, nullptr);
}

int32_t TFicheListeElevesSelection::DecalageMenuFamilles() const
{
    // While the choice of rubric is on screen the list starts lower by that panel's height, and
    // the menu is raised by the same amount. Here isVisible is right, as the question is what the
    // user actually sees.
    return FPanelChoixRubrique->isVisible() ? FPanelChoixRubrique->height() : 0;
}

} // namespace orv
