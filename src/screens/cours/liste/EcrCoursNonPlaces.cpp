/*
 * Pairs a list widget with a row table and keeps them in step: the table holds the courses, the
 * sort keys, the selection and the folding, and the widget shows its visible rows by rank. The
 * constructor only creates the controls and connects the events; the table, the columns and the
 * width are made at the first show, and each non-spontaneous show reloads the family combo and the
 * rows. Handlers are therefore connected before the table exists, and those that need it test it
 * first. After a sort, a fold or a reload the selection is copied back from the table to the
 * widget.
 */
#include "screens/cours/liste/EcrCoursNonPlaces.h"

#include "controls/boutons/PanelBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "display/cadres/BoutonCumul.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/liste/FamillesPourCumul.h"
#include "screens/cours/liste/InfoColonneOVListeCours.h"
#include "screens/cours/liste/MondeCoursNonPlaces.h"
#include "screens/cours/liste/MondeListeCours.h"
#include "screens/cours/liste/PartiesListeCours.h"
#include "timetable/base/BaseXiOV.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace orv {

using KC = TypeColonneCours;

namespace {

constexpr TypeEnumereListe KListeNonPlaces = TypeEnumereListe::ListeAffichageCoursNonPlaces;
constexpr int32_t KHauteurLigne = 19;
constexpr int32_t KLargeurColonneMinimale = 5;
// Bits of the mask that ListeDetailSurTrierColonnes receives, each being 1 shifted by the sort
// number: 2 for sort 1, 4 for sort 2, so 6 means that both keys changed.
constexpr uint8_t KRetriPremiereCle = 2;
constexpr uint8_t KRetriSecondeCle = 4;

// The name is the key shared by the catalogue search and the list's sort markers, so both must get
// it from here. The enumerator's value is the index into the name table.
QString NomColonne(TypeColonneCours AColonne)
{
    return QString::fromLatin1(TColonnesCours::Noms[size_t(AColonne)]);
}

} // namespace

TFicheCoursNonPlaces::TFicheCoursNonPlaces(IMondeCoursNonPlaces& AMonde, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, QStringLiteral("Détails des cours de la rubrique")), FMonde(AMonde)
{
    setObjectName(QStringLiteral("FicheCoursNonPlaces"));
    SetFermer(true);
    SetResizeable(true);
    OnBoutonFermerTitreClick = [this] { Terminer(false); };
    IMondeListeCours& liste = FMonde.Liste();

    // The layouts and child widgets are created with a Qt parent, which deletes them; release()
    // gives up the owning pointer so that they do not have two owners.
    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    colonne->setContentsMargins(0, 0, 0, 0);

    // The family combo, shown only with totals by family.
    FPanelChoixRubrique = FairePossede<QWidget>(Client()).release();
    FPanelChoixRubrique->setObjectName(QStringLiteral("PanelChoixRubrique"));
    auto* ligneRubrique = FairePossede<QHBoxLayout>(FPanelChoixRubrique).release();
    ligneRubrique->setContentsMargins(4, 2, 4, 2);
    FLabelOrdonnesPar = FairePossede<QLabel>(Txt_(u"EcrLstSelectionElevesOrdonnesPar"), FPanelChoixRubrique).release();
    FCBOrdonnerRubriques = FairePossede<QComboBox>(FPanelChoixRubrique).release();
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    ligneRubrique->addWidget(FLabelOrdonnesPar);
    ligneRubrique->addWidget(FCBOrdonnerRubriques);
    ligneRubrique->addStretch();
    // currentIndexChanged also fires when code changes the index, with -1 when the combo is
    // emptied, so the handler must cope with calls that no user click caused.
    QObject::connect(FCBOrdonnerRubriques, &QComboBox::currentIndexChanged, this,
                     [this](int AIndex) { CBOrdonnerRubriquesChange(AIndex); });
    FPanelChoixRubrique->hide();
    colonne->addWidget(FPanelChoixRubrique);

    FListeDetail = FairePossede<TSXSkinListe>(Client()).release();
    FListeDetail->setObjectName(QStringLiteral("ListeDetail"));
    TOzMStringList* grille = FListeDetail->Liste();
    grille->SetOzMOptions(AvecModification);
    grille->SetFixedCols(0);
    FListeDetail->SetDefaultRowHeight(KHauteurLigne);
    grille->SetDefaultMinColWidth(KLargeurColonneMinimale);
    // The key button on the right bar opens the column customisation.
    FListeDetail->SetAvecBouton(TBoutonListe::Cle, true);
    FListeDetail->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));
    colonne->addWidget(FListeDetail, 1);

    FPanelBtnFamille = CreerPanelBoutonImage(FListeDetail, QStringLiteral("PanelBtnFamille"),
                                             DonnerImageDepuisCache(QStringLiteral("choixFamille")),
                                             [this] { BtnFamilleClick(); });
    FPanelBtnFamille->hide();

    FPanelBoutons = FairePossede<QWidget>(Client()).release();
    FPanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
    auto* ligneBoutons = FairePossede<QHBoxLayout>(FPanelBoutons).release();
    FBtnFermer = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
    FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    FBtnFermer->SetCaption(Txt_(u"SupConstFermer1"));
    FBtnFermer->SetCancel(true);
    FBtnFermer->OnClick = [this] { Terminer(false); };
    FBtnOk = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
    FBtnOk->setObjectName(QStringLiteral("BtnOk"));
    FBtnOk->SetCaption(Txt_(u"SupConstValider1"));
    FBtnOk->SetDefault(true);
    FBtnOk->OnClick = [this] { Terminer(true); };
    // Nothing is selected yet. ListeDetailSurSelection and RemarquerSelection later enable the
    // button as soon as one row is selected.
    FBtnOk->setEnabled(false);
    // The skinned buttons have no size hint: without a size of their own the row squeezes them
    // to nothing and the window cannot be closed or validated with them.
    for (TSXbsSkinButton* bouton : {FBtnFermer, FBtnOk})
        bouton->setFixedSize(KLargeurBoutonCoursNonPlaces, KHauteurBoutonCoursNonPlaces);
    ligneBoutons->addStretch();
    ligneBoutons->addWidget(FBtnFermer);
    ligneBoutons->addWidget(FBtnOk);
    colonne->addWidget(FPanelBoutons);

    // The totals toggle on the list's vertical bar, as on the course list.
    FSurAffichageCumulRubriques = liste.AffichageParCumul();
    FBtnCumul = AjouterBoutonCumulListeCours(*FListeDetail, [this] { BoutonCumulClick(); });
    EvaluerBoutonCumul();

    // The list's events.
    FListeDetail->SurSelection = [this](TSXSkinListe*) { ListeDetailSurSelection(); };
    // Only the row of the cell is passed on, so a line is accepted or refused as a whole, for
    // selection and for editing alike.
    FListeDetail->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeDetailSurRequeteSelection(C.Y);
    };
    FListeDetail->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeDetailSurRequeteSelection(C.Y);
    };
    FListeDetail->SurTerminerEdition = [this](TOzMStringList*) { ListeDetailSurTerminerEdition(); };
    FListeDetail->SurTrierColonnes = [this](TSXSkinListe*, uint8_t ATris) { ListeDetailSurTrierColonnes(ATris); };
    // The event gives pixels, which MouseCoord turns into a grid row. The double click is not
    // passed as an argument here but through FDoubleClicEnCours.
    FListeDetail->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                     int32_t AY) {
        if (ABouton == Qt::LeftButton)
            ListeDetailMouseUp(FListeDetail->Liste()->MouseCoord(AX, AY).Y, false);
    };
    FListeDetail->OnDblClick = [this](TSXSkinListe*) { FDoubleClicEnCours = true; };
    FListeDetail->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) { ListeDetailColumnMoved(); };
    FListeDetail->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        ListeDetailSurTailleColonneChangee(ANumero);
    };
    FListeDetail->OnBoutonCleClick = [this](TSXSkinListe*) { SButtonEditerColonnesCoursClick(); };
    // The table is fetched through a function at each use because it is still null here and is
    // only made at the first show.
    BrancherBullesListeCours(*FListeDetail, [this] { return FTableAffichage.get(); });
    FListeDetail->OnTopLeftChanged = [this](TSXSkinListe*) { FPanelBtnFamille->hide(); };
    resize(600, 400);
}

TFicheCoursNonPlaces::~TFicheCoursNonPlaces()
{
    // The columns reach the row table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListeDetail, nullptr));
    liste.reset();
}

// The numbers are copied, so the caller's vector need not outlive the call. Nothing is redrawn
// here: the new courses appear at the next ChargerLignes, which showing the window runs.
void TFicheCoursNonPlaces::Preparer(uint32_t ANumeroRessource, const std::vector<uint32_t>& ACours)
{
    FNumeroRessource = ANumeroRessource;
    FNumeroCoursNonPlace = ACours;
}

bool TFicheCoursNonPlaces::Executer()
{
    // Reset first, so that a window reused after an OK returns false unless Terminer(true) runs
    // again.
    FValide = false;
    Afficher();
    return FValide;
}

// The answer is stored before hide(), because Executer reads it once the window is gone. Hiding
// keeps the table and the selection, so NumeroCoursSelectionne still answers after the loop.
void TFicheCoursNonPlaces::Terminer(bool AValide)
{
    FValide = AValide;
    hide();
}

// Callers take true to mean that an edit was open and has just been ended: Escape then leaves the
// window open, and the column and totals buttons drop their click.
bool TFicheCoursNonPlaces::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

// Ranks in the table start at 1 on the first row below the fixed ones: with one fixed row, grid
// row 1 gives 1 and row 3 gives 3. A title row gives 0 or less, which callers raise to 0 before
// converting to unsigned.
int32_t TFicheCoursNonPlaces::RangDeLigne(int32_t ARow) const
{
    return ARow - FListeDetail->Liste()->FixedRows() + 1;
}

bool TFicheCoursNonPlaces::ExisteFamilleCours() const
{
    return !FMonde.Liste().Base().XiFamille()->NumerosArticlesDuGenre(TypeGenreFamilles::GF_Cours).empty();
}

// Run again by ChargerLignes, so that the button follows the course families present in the base
// at each load.
void TFicheCoursNonPlaces::EvaluerBoutonCumul()
{
    PoserBoutonCumul(*FBtnCumul, ExisteFamilleCours(), FSurAffichageCumulRubriques, FMonde.Liste());
}

// ---- showing and sizing

void TFicheCoursNonPlaces::showEvent(QShowEvent* AEvent)
{
    TSXSkinFormArrondie::showEvent(AEvent);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; the rows are not reloaded then.
    if (!AEvent->spontaneous())
        SXSkinFormArrondieShow();
}

void TFicheCoursNonPlaces::SXSkinFormArrondieShow()
{
    FPanelBtnFamille->hide();
    SetCaption(Txt_(u"EcrCoursNonPlacesDe") + QLatin1Char(' ')
               + FMonde.Liste().Operations().Parametres.NomRessource(FNumeroRessource));
    FPanelChoixRubrique->setVisible(FSurAffichageCumulRubriques);
    // The first show builds in order of need: the context, the table made from it, the columns
    // that refer to the table, then the width summed from the columns. Later shows reuse all of
    // it, so the sort keys are read here once and afterwards change through
    // ListeDetailSurTrierColonnes.
    const bool premiere = !FTableAffichage;
    if (premiere) {
        IMondeListeCours& liste = FMonde.Liste();
        FContexteTable = FairePossede<TContexteAffichageListeCours>(liste.Base(), liste.ParametresClient(),
                                                                    liste.RubriquesDeployees());
        // Set only when a test is provided; otherwise the context keeps its own default rather
        // than receiving an empty function.
        if (std::function<bool(uint32_t)> protege = liste.CoursProtege())
            FContexteTable->CoursProtege = std::move(protege);
        FTableAffichage = FairePossede<TAffichageListeCours>(*FContexteTable, FMonde.ColonneTri(1),
                                                             FMonde.ColonneTri(2), TEnsembleColonnesLignes());
        DonnerColonnesVisibles();
        InitialiserColonnes();
        AjusterLargeur(true);
        // Centred on its screen once its width is known.
        if (const QScreen* ecran = screen()) {
            QRect cadre = frameGeometry();
            cadre.moveCenter(ecran->availableGeometry().center());
            move(cadre.topLeft());
        }
    }
    // Done at every show, since Preparer may have changed the courses since the last one.
    RemplirComboRubriques();
    ChargerLignes();
}

void TFicheCoursNonPlaces::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFormArrondie::resizeEvent(AEvent);
    SXSkinFormArrondieResize();
}

void TFicheCoursNonPlaces::keyPressEvent(QKeyEvent* AEvent)
{
    // The short circuit means that other keys never end an edit here. With an edit open, a first
    // Escape ends it and goes on to the base class; the next one, with no edit left, cancels the
    // window.
    if (AEvent->key() == Qt::Key_Escape && !TerminerSaisie()) {
        Terminer(false);
        return;
    }
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

// The smallest client area: never under KClientMinimalCoursNonPlaces, and never so small that
// the close and validate buttons (or the family combo) leave the window; the list has no
// smallest size of its own and scrolls inside whatever is left.
QSize TFicheCoursNonPlaces::ClientMinimal() const
{
    QSize minimal(KClientMinimalCoursNonPlaces, KClientMinimalCoursNonPlaces);
    // Qt leaves hidden widgets out of a layout's minimum, so the combo panel counts only while the
    // totals show it.
    if (QLayout* disposition = Client()->layout())
        minimal = minimal.expandedTo(disposition->minimumSize());
    return minimal;
}

// The client area never goes below its smallest size.
void TFicheCoursNonPlaces::SXSkinFormArrondieResize()
{
    const QSize client = Client()->size();
    const QSize minimal = ClientMinimal();
    // Only the missing part is added, which keeps the frame's share of the size: a client 30 wide
    // with a minimum of 120 widens the window by 90. The resize comes back here through
    // resizeEvent and stops once nothing is missing.
    const int32_t manqueLargeur = std::max(0, minimal.width() - client.width());
    const int32_t manqueHauteur = std::max(0, minimal.height() - client.height());
    if (manqueLargeur > 0 || manqueHauteur > 0)
        resize(width() + manqueLargeur, height() + manqueHauteur);
}

// The window is as wide as its columns, never wider than the main window (less a margin at the
// first build).
void TFicheCoursNonPlaces::AjusterLargeur(bool ALimiteFenetrePrincipale)
{
    int32_t total = 0;
    TOzMStringList* grille = FListeDetail->Liste();
    for (int32_t c = 0; c < grille->ColCount(); ++c)
        total += grille->ColWidths(c);
    total += FListeDetail->LargeurHabillage();
    const int32_t principale = FMonde.LargeurClientFenetrePrincipale();
    // -1 means that the width is left alone. With a main window of 1000, columns totalling 700
    // give 700; columns totalling 1200 give 960 at the first build and no change after a
    // customisation. A main width of 0 or less sets no limit.
    int32_t largeur = -1;
    if (principale <= 0 || total < principale)
        largeur = total;
    else if (ALimiteFenetrePrincipale)
        largeur = principale - KMargeLargeurCoursNonPlaces;
    if (largeur < 0)
        return;
    largeur = std::max(largeur, ClientMinimal().width());
    // largeur is a client width, so the frame's share is added back: a window of 610 with a client
    // of 600 becomes 710 for a wanted 700.
    resize(width() + largeur - Client()->width(), height());
}

// ---- columns

void TFicheCoursNonPlaces::AjouterColonne(TypeColonneCours AGenre, int32_t ALargeur, const QString& AHint,
                                          bool AEditable)
{
    // These values serve when there is no catalogue or it does not know the column: the column's
    // name then stands for both captions. Courant() is read straight after a successful search,
    // because it returns the entry the search stopped on.
    TypeInfosColonne infos;
    infos.Liste = KListeNonPlaces;
    infos.NomColonne = NomColonne(AGenre);
    infos.LibelleCourt = infos.NomColonne;
    infos.LibelleLong = infos.NomColonne;
    if (TCatalogueColonnes* catalogue = FMonde.Liste().Catalogue();
        catalogue && catalogue->ChercherInfosColonneParNom(KListeNonPlaces, infos.NomColonne))
        infos = catalogue->Courant();
    // Only the family column carries the family button in its title.
    QWidget* panel = AGenre == KC::ColCoursFamille ? FPanelBtnFamille : nullptr;
    // The column receives a reference to the table, so this must not run before the first show has
    // made it.
    auto colonne = FairePossede<TInfoColonneOVListeCours>(TParametresColonneListeCours{
        *FTableAffichage, *FListeDetail, FMonde.Liste(), panel, AGenre, infos, ALargeur, AHint, true, AEditable});
    FListeDetail->AjouterColonne(std::move(colonne));
}

void TFicheCoursNonPlaces::InitialiserColonnes()
{
    FListeDetail->hide();
    {
        // masque lives until the closing brace, so its release comes after the last column has
        // been added.
        IPtr<IRestaurationVisibilite> masque = FListeDetail->SupprimerColonnes(true);
        for (const TColonneListeCoursDefinie& c : ColonnesDefiniesListeCours(FMonde.Liste(), true))
            AjouterColonne(c.Genre, c.Largeur, c.Hint, c.Editable);
    }
    FListeDetail->SetNombreTris(2);
    FListeDetail->DefinirLibelleTri(1, Txt_(u"EcrCoursTri1"));
    FListeDetail->DefinirLibelleTri(2, Txt_(u"EcrCoursTri2"));
    AppliquerCatalogue();
    // Read again because AppliquerCatalogue may have changed which columns are visible since the
    // call made before the columns were built.
    DonnerColonnesVisibles();
    FListeDetail->Liste()->SetOzMOptions(AvecModification);
    FListeDetail->show();
}

// The catalogue of the window's kind gives the columns their widths, ranks and visibility and
// repairs the user's sort columns; the sort markers show the two keys.
void TFicheCoursNonPlaces::AppliquerCatalogue()
{
    FMonde.Liste().AppliquerColonnes(*FListeDetail, KListeNonPlaces, false);
    // The keys are read after AppliquerColonnes, which may have replaced them; read earlier, the
    // markers could name a column that is no longer the key.
    FListeDetail->DefinirColonneTri(1, NomColonne(FMonde.ColonneTri(1)));
    FListeDetail->DefinirColonneTri(2, NomColonne(FMonde.ColonneTri(2)));
    FPanelBtnFamille->hide();
}

void TFicheCoursNonPlaces::DonnerColonnesVisibles()
{
    // The table takes columns as plain numbers, so the typed set is copied value by value; both
    // sides must keep the same numbering.
    TEnsembleColonnesLignes visibles;
    const TypeEnsembleColonnesCours colonnes = FMonde.Liste().ColonnesVisibles(KListeNonPlaces);
    for (int32_t c = 0; c < TColonnesCours::Nombre; ++c)
        if (colonnes.Contient(TypeColonneCours(c)))
            visibles.Inclure(c);
    FTableAffichage->SetColonnesVisibles(visibles);
}

// ---- rows and selection

void TFicheCoursNonPlaces::ChargerLignes()
{
    if (!FTableAffichage)
        return;
    EvaluerBoutonCumul();
    IMondeListeCours& liste = FMonde.Liste();
    FTableAffichage->Initialiser(FNumeroCoursNonPlace, liste.IdentFamillePourCumul(), liste.RangFamilleCourante(),
                                 FSurAffichageCumulRubriques, true);
    // Only visible rows are counted: those under a folded heading take no line. The selection is
    // put back afterwards, once the widget has its new lines.
    FListeDetail->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    RemarquerSelection();
}

void TFicheCoursNonPlaces::RemarquerSelection()
{
    // Copies the selection from table to widget, the reverse of ListeDetailSurSelection. The old
    // lines are cleared first because a sort or a fold changes the ranks, and AjouterSelection
    // only adds.
    FListeDetail->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListeDetail->AjouterSelection(rang);
    FListeDetail->Liste()->update();
    FNumeroRessourceSelec = FTableAffichage->NumeroPremierCoursSelectionne();
    FBtnOk->setEnabled(FListeDetail->NombreLignesSelectionnees() > 0);
}

void TFicheCoursNonPlaces::ListeDetailSurSelection()
{
    if (!FTableAffichage)
        return;
    std::vector<uint32_t> lignes;
    // Selected lines are numbered from 1, hence the inclusive upper bound.
    for (int32_t i = 1; i <= FListeDetail->NombreLignesSelectionnees(); ++i)
        lignes.push_back(FListeDetail->LigneSelectionnee(i));
    FTableAffichage->SetSelection(lignes);
    FNumeroRessourceSelec = FTableAffichage->NumeroPremierCoursSelectionne();
    FBtnOk->setEnabled(!lignes.empty());
}

// Family-total rows are neither selected nor edited.
bool TFicheCoursNonPlaces::ListeDetailSurRequeteSelection(int32_t ARow)
{
    TypeAffichageListeCours L;
    // A line without an element is accepted, as is any line before the table exists. Without the
    // clamp, a rank of -1 would turn into 4294967295 once unsigned.
    if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
        return true;
    return L.FNiveauCumul != NiveauEnteteRubrique;
}

// The end of a cell edit validates the window, as OK does.
void TFicheCoursNonPlaces::ListeDetailSurTerminerEdition()
{
    Terminer(true);
}

void TFicheCoursNonPlaces::ListeDetailSurTrierColonnes(uint8_t ATrisChanges)
{
    (void)TerminerSaisie();
    if (!FTableAffichage)
        return;
    if ((ATrisChanges & KRetriPremiereCle) != 0) {
        const KC colonne = TColonneCoursHelper::ChercherTypeColonne(FListeDetail->NomColonneTri(1));
        FMonde.DefinirColonneTri(1, colonne);
        FTableAffichage->SetColTri1(colonne);
        // The key is read back because the table may settle on another column than the one asked
        // for; what is stored must be what the rows are really sorted on.
        FMonde.DefinirColonneTri(1, FTableAffichage->ColTri1());
    }
    if ((ATrisChanges & KRetriSecondeCle) != 0) {
        const KC colonne = TColonneCoursHelper::ChercherTypeColonne(FListeDetail->NomColonneTri(2));
        FMonde.DefinirColonneTri(2, colonne);
        FTableAffichage->SetColTri2(colonne);
        FMonde.DefinirColonneTri(2, FTableAffichage->ColTri2());
    }
    // A sort moves rows without changing their number, so the highlight is placed again but the
    // line count is not reset.
    RemarquerSelection();
}

// A click on a family-total row folds or unfolds it, the top row staying where it was.
void TFicheCoursNonPlaces::ListeDetailMouseUp(int32_t ARow, bool ADoubleClic)
{
    // Qt sends press, release, double click, release. The first release has already folded or
    // unfolded the heading, so the one after the double click is ignored; otherwise it would undo
    // the first. The flag is cleared at once so that the next single click counts.
    const bool doubleClic = ADoubleClic || FDoubleClicEnCours;
    FDoubleClicEnCours = false;
    TypeAffichageListeCours L;
    if (doubleClic || !FTableAffichage
        || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        || L.FNiveauCumul != NiveauEnteteRubrique)
        return;
    const int32_t haut = FListeDetail->Liste()->TopRow();
    // L was filled before the change, so the opposite of its flag is the state wanted. The line
    // count must be reset next, since folding hides rows and unfolding adds them.
    FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
    FListeDetail->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2, haut);
    RemarquerSelection();
}

void TFicheCoursNonPlaces::ListeDetailColumnMoved()
{
    // Without a catalogue the new order stays on screen but is recorded nowhere by this method.
    if (TCatalogueColonnes* catalogue = FMonde.Liste().Catalogue()) {
        TListeSkinneeCatalogue controle(*FListeDetail);
        catalogue->ReporterOrdreColonnes(controle, KListeNonPlaces);
    }
    FPanelBtnFamille->hide();
}

void TFicheCoursNonPlaces::ListeDetailSurTailleColonneChangee(int32_t ANumero)
{
    IMondeListeCours& liste = FMonde.Liste();
    TCatalogueColonnes* catalogue = liste.Catalogue();
    if (!catalogue || !FTableAffichage)
        return;
    // A negative resolution class is raised to 0 before the cast to the enumeration.
    ReporterLargeurColonne(*catalogue, *FListeDetail, KListeNonPlaces, ANumero,
                           TypeGenreResolution(std::max<int32_t>(0, int32_t(liste.ClasseResolution()))));
}

// ---- buttons and families

void TFicheCoursNonPlaces::SButtonEditerColonnesCoursClick()
{
    // A click that ends an open edit does nothing more; a second click is needed to open the
    // customisation.
    if (TerminerSaisie())
        return;
    FMonde.Liste().PersonnaliserColonnes(*FListeDetail, KListeNonPlaces);
    AppliquerCatalogue();
    if (FTableAffichage)
        DonnerColonnesVisibles();
    // Comes last because it sums the widths the catalogue has just applied. With false, a total
    // too wide for the main window leaves the current width as it is.
    AjusterLargeur(false);
    FPanelBtnFamille->hide();
}

void TFicheCoursNonPlaces::BtnFamilleClick()
{
    (void)TerminerSaisie();
    // The point is the bottom left corner of the button in screen coordinates, so the popup opens
    // just below it. Unlike the column and totals buttons, this one goes on after ending an edit,
    // and the rows are reloaded whatever the user picked.
    FMonde.ChoisirFamilleDansPopUp(FPanelBtnFamille->mapToGlobal(QPoint(0, FPanelBtnFamille->height())));
    ChargerLignes();
}

void TFicheCoursNonPlaces::RemplirComboRubriques()
{
    // FTabFamilles is filled together with the combo, and CBOrdonnerRubriquesChange passes it
    // along with the chosen index, so the two must always be refilled together.
    RemplirComboFamillesPourCumul(FMonde.Liste(), *FCBOrdonnerRubriques, FTabFamilles);
}

void TFicheCoursNonPlaces::CBOrdonnerRubriquesChange(int32_t AIndex)
{
    if (ChoisirFamillePourCumul(FMonde.Liste(), FTabFamilles, AIndex))
        ChargerLignes();
}

void TFicheCoursNonPlaces::BoutonCumulClick()
{
    if (TerminerSaisie()) {
        // The totals stay as they were, so the button is set back to the current state in case the
        // click has already changed its look.
        FBtnCumul->SetDown(FSurAffichageCumulRubriques);
        return;
    }
    // Inverts what the table really shows rather than the member; with no table yet the result is
    // true.
    FSurAffichageCumulRubriques = !(FTableAffichage && FTableAffichage->AffichageParCumul());
    FMonde.Liste().DefinirAffichageParCumul(FSurAffichageCumulRubriques);
    MontrerBoutonCumul(*FBtnCumul, FSurAffichageCumulRubriques);
    FPanelChoixRubrique->setVisible(FSurAffichageCumulRubriques);
    ChargerLignes();
    // Grouping or ungrouping can push the selected course out of view, so the list scrolls to it
    // last, once the rows and the selection are in place.
    FListeDetail->Liste()->AfficherLigneSelectionnee();
}

} // namespace orv
