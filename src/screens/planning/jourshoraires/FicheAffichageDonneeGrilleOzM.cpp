/*
 * Shows the constraints of the selected resources or courses as a grid and lets the user paint
 * them with the mouse. TImpl holds the widgets and drag state and exchanges data through the
 * IMondeGrilleDisponibilites pointer, which may be null. Relayer copies times and weeks and lays
 * out the grid for its mode; Actualiser then loads the contents. A press keeps a copy of the
 * contents, each change of the rectangle recomputes the display from that copy, and the release
 * turns the rectangle into writes. Painting asks Mot for the state of each cell.
 */
#include "screens/planning/jourshoraires/FicheAffichageDonneeGrilleOzM.h"

#include "screens/planning/jourshoraires/CustomGrilleZoom.h"
#include "screens/planning/jourshoraires/MondeGrilleDisponibilites.h"
#include "screens/planning/jourshoraires/RectangleGlisse.h"
#include "screens/planning/jourshoraires/RequeteSeparateurGrille.h"
#include "screens/planning/jourshoraires/TitresGrilleZoom.h"

#include "controls/anciens/CadreLibelles.h"
#include "controls/boutons/ImageSkin.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/MessageOzm.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace orv {

namespace {

QString TxtGrilleOzM(const char16_t* ACle, const char* ADefaut)
{
    return TxtOuDefaut(QStringView(ACle), QString::fromUtf8(ADefaut));
}

// What the frame asks to select when nothing is, by the current list.
QString TexteAucuneSelection(TypeGenreListe AGenre)
{
    // The default branch serves teachers and the list kinds that have no sentence of their own.
    switch (AGenre) {
    case TypeGenreListe::GL_Cours:
        return TxtGrilleOzM(u"EcrAffDonneeGrilleOzMAucuneSelectionCours",
                            "Sélectionnez un ou plusieurs cours pour saisir leurs contraintes.");
    case TypeGenreListe::GL_Classe:
        return TxtGrilleOzM(u"EcrAffDonneeGrilleOzMAucuneSelectionClasse",
                            "Sélectionnez une ou plusieurs classes pour saisir leurs contraintes.");
    case TypeGenreListe::GL_Groupe:
        return TxtGrilleOzM(u"EcrAffDonneeGrilleOzMAucuneSelectionGroupe",
                            "Sélectionnez un ou plusieurs regroupements pour saisir leurs contraintes.");
    case TypeGenreListe::GL_Salle:
        return TxtGrilleOzM(u"EcrAffDonneeGrilleOzMAucuneSelectionSalle",
                            "Sélectionnez une ou plusieurs salles pour saisir leurs contraintes.");
    default:
        return TxtGrilleOzM(u"EcrAffDonneeGrilleOzMAucuneSelectionProf",
                            "Sélectionnez un ou plusieurs enseignants pour saisir leurs contraintes.");
    }
}

// The colours of the availabilities, the frame's sizes and its hatching.
struct TApparenceGrilleDispo
{
    QColor Indisponibilite{212, 121, 121};
    QColor Voeu{132, 201, 132};
    QColor RessourcesIndisponibles{153, 153, 153};
    // Distance in pixels between two hatches of one colour; OnPreResize and DessinerHachures must
    // use the same value for the hatches to meet across cells.
    int EcartHachures = 12;
    int LargeurMinimaleColonnePlanning = 50;
    int HauteurMinimaleLignePlanning = 25;
    int EcartSousTitre = 6;
    int HauteurTitre = 24;
    // Widths by width class 1 to 7.
    int LargeursGrille[7] = {400, 540, 540, 540, 540, 540, 540};
    // Read instead of LargeursGrille when the planning is displayed.
    int LargeursPlanning[7] = {540, 540, 700, 850, 950, 1050, 1300};
};

const TApparenceGrilleDispo Apparence;

// The week grid that holds the selection in grid mode.
constexpr uint32_t SemaineModeGrille = 1;

} // namespace

// State and behaviour behind the frame. The widgets are owned by their Qt parents, so the pointers
// here are plain; Monde is not owned either and must outlive the frame, whose destructor still
// calls it.
struct TFicheAffichageDonneeGrilleOzM::TImpl
{
    TImpl(TFicheAffichageDonneeGrilleOzM& AFiche, IMondeGrilleDisponibilites* AMonde)
        : Fiche(AFiche), Monde(AMonde)
    {
    }

    TFicheAffichageDonneeGrilleOzM& Fiche;
    IMondeGrilleDisponibilites* Monde;
    QLabel* Titre = nullptr;
    QWidget* Panel = nullptr;
    QComboBox* Choix = nullptr;
    TSXbsSkinButton* BtnIndisp = nullptr;
    TSXbsSkinButton* BtnVoeux = nullptr;
    TSXbsSkinButton* BtnConfiguration = nullptr;
    QLabel* LabelIndisp = nullptr;
    QLabel* LabelVoeux = nullptr;
    QLabel* AucuneSelection = nullptr;
    TCustomGrilleZoom* Grille = nullptr;

    // A copy of the world's times, renewed by Relayer together with the grid's own copy. Both must
    // agree, as cells are converted to places with this one and the lines are drawn with the
    // other.
    TTempsJoursHoraires Temps;
    // Whether the user may modify. The mouse handlers stay connected and test it themselves.
    bool FActive = false;
    // True from an accepted press to its release, or until the frame is disabled.
    bool Dragging = false;
    // Chosen once, at the press, from the state of the pressed cell: the whole drag then adds or
    // removes, whatever the other cells held.
    bool Ajout = true;
    bool Planning = false;
    bool JoursVerticaux = true;
    bool OngletCours = false;
    // Exactly one resource is selected and it is a room with at least two rooms. Its occupied
    // cells then show a number instead of the course sheet.
    bool FUnGroupeDeSalle = false;
    TypeGenreDisponibilite FGenreAffectationDispo = TypeGenreDisponibilite::GRDisponibilite;
    // The weeks the grid is laid out for. Actualiser compares them with the world's to learn
    // whether the layout is out of date.
    TypeDomaine FDomaineActif;
    // First grid day shown by the planning. It shifts the places of the cells, and grid mode
    // ignores it.
    uint32_t PremierJourGrille = 0;
    TRectangleGlisse Rectangle;
    std::vector<TRessourceGrilleDispo> Selection;
    // What the cells display, including the drag in progress.
    TypePtrGrilleOzMSurLAnnee PtrGrilleSelectionSurLAnnee;
    // The contents as they were at the press. It exists only during a drag on resources, and its
    // absence makes moves and writes on resources do nothing.
    TypePtrGrilleOzMSurLAnnee PtrGrilleOrigineRessourceSurAnnee;
    // Limits what the brush may change for rooms and their groups; null when ChoisirMasque asks
    // for no mask.
    TypePtrGrilleOzMSurLAnnee PtrGrilleMasqueRessourceSurLAnnee;
    bool MasqueSurSuppression = false;
    // The places at the press, kept apart from PlacesCours, which follows the drag.
    std::vector<bool> FGrilleOrigineCours;
    std::vector<bool> PlacesCours;
    // Courses tab with one placed course: the places it covers.
    std::vector<bool> PlacesOccupeesCours;
    // The course sheet and its small form, magenta made transparent.
    QImage ImageFiche;
    QImage ImageFichePetite;
    // Phase shift of the hatches from one column to the next, and below it from one row to the
    // next; computed at each resize of the grid.
    int DecalageEnX = 0;
    int DecalageEnY = 0;
    int Curseur = 15;
    // The cell whose date the hint shows.
    TCoordonneeGrille CelluleBulle{-1, -1};

    // Size of one week in the yearly grids. A negative count of working days is taken as zero
    // before it becomes unsigned.
    uint32_t PlacesParSemaine() const { return Temps.PlacesParJour * uint32_t(std::max(Temps.JoursOuvres.Count(), 0)); }
    void Creer();
    void Disposer(const QRect& AZone);
    void InitialiserGrilleEnGrille();
    void InitialiserGrilleEnPlanning();
    void Relayer();
    void RemplirGrilleSurLAnnee();
    TypePtrGrilleOzMSurLAnnee Reunion(const std::vector<uint32_t>& ARessources, const TypeDomaine& ASemaines) const;
    void Actualiser();
    void MettreAJourCurseurGrille();
    void ChoisirPinceau(TypeGenreDisponibilite AGenre);
    void Configurer();
    void MontrerBulleDate(const TCoordonneeGrille& ACellule);
    void MontrerBulleSemaine(int ARang, bool ABandeDesColonnes);

    uint32_t PlaceDeCellule(int AColonne, int ALigne) const;
    uint32_t SemaineDeCellule(int AColonne, int ALigne) const;
    uint32_t Mot(int AColonne, int ALigne) const;

    void DessinerCellule(QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect);
    void DessinerHachures(QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect, const QColor& A1,
                          const QColor& A2);
    void DessinerFicheCours(QPainter& APeintre, const QRect& ARect, bool APetitFormatPermis);
    void MouseDown(const TCoordonneeGrille& ACellule);
    void MouseMove(const TCoordonneeGrille& ACellule);
    void MouseUp();
    void AffecterDisponibilitesAuxRessourcesSelectionnees();
    void AffecterDisponibilitesAuxCoursSelectionnes();
    TCoordonneeGrille Borner(const TCoordonneeGrille& ACellule) const
    {
        return {std::clamp(ACellule.Colonne, 0, std::max(Grille->ColCount() - 1, 0)),
                std::clamp(ACellule.Ligne, 0, std::max(Grille->RowCount() - 1, 0))};
    }
};

// Creates the widgets and connects their handlers, then takes the tab, brush and mode from the
// world. It must run before the other methods, which use the widgets without testing them.
void TFicheAffichageDonneeGrilleOzM::TImpl::Creer()
{
    Titre = new QLabel(&Fiche);
    Titre->setObjectName(QStringLiteral("TitreGrilleOzM"));
    BtnConfiguration = FairePossede<TSXbsSkinButton>(&Fiche).release(); // owned by its parent
    BtnConfiguration->setObjectName(QStringLiteral("BtnConfigurationGrilleOzM"));
    BtnConfiguration->setFixedSize(Apparence.HauteurTitre, Apparence.HauteurTitre);
    BtnConfiguration->SetCaption(QStringLiteral("..."));
    BtnConfiguration->setToolTip(TxtGrilleOzM(u"SupConstConfigurer", "Configurer"));
    BtnConfiguration->OnClick = [this] { Configurer(); };
    Panel = new QWidget(&Fiche);
    Panel->setObjectName(QStringLiteral("PanelAffichageDonneeGrilleOzM"));
    Choix = new QComboBox(Panel);
    Choix->setObjectName(QStringLiteral("SXbsSkinComboBoxChoixAffichage"));
    Choix->addItem(TxtGrilleOzM(u"EcrAffDonneeGrilleOzMSurLaGrille", "Sur la grille"));
    Choix->addItem(TxtGrilleOzM(u"EcrAffDonneeGrilleOzMSurLePlanning", "Sur le planning"));
    BtnIndisp = FairePossede<TSXbsSkinButton>(Panel).release(); // owned by its parent
    BtnIndisp->setObjectName(QStringLiteral("BtnIndisponibilites"));
    BtnVoeux = FairePossede<TSXbsSkinButton>(Panel).release();
    BtnVoeux->setObjectName(QStringLiteral("BtnVoeux"));
    for (TSXbsSkinButton* b : {BtnIndisp, BtnVoeux}) {
        b->SetGroupIndex(1);
        b->setFixedSize(24, 24);
    }
    LabelIndisp = new QLabel(TxtGrilleOzM(u"SupConstIndisponibilités2", "Indisponibilités"), Panel);
    LabelVoeux = new QLabel(TxtGrilleOzM(u"SupConstVoeux1", "Voeux"), Panel);
    BtnIndisp->OnClick = [this] { ChoisirPinceau(TypeGenreDisponibilite::GRDisponibilite); };
    BtnVoeux->OnClick = [this] { ChoisirPinceau(TypeGenreDisponibilite::GRVoeu); };
    AucuneSelection = new QLabel(&Fiche);
    AucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    AucuneSelection->setAlignment(Qt::AlignCenter);

    Grille = FairePossede<TCustomGrilleZoom>(Panel).release();
    Grille->setObjectName(QStringLiteral("GrilleOzMRessource"));
    Grille->OnDrawCell = [this](TCustomGrille&, QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect) {
        DessinerCellule(APeintre, AColonne, ALigne, ARect);
    };
    Grille->SurGrilleMouseDown = [this](TCustomGrille&, Qt::MouseButton ABouton, Qt::KeyboardModifiers, const QPoint&,
                                        const TCoordonneeGrille& ACellule) {
        // Only the left button starts a drag; the other buttons are ignored here.
        if (ABouton == Qt::LeftButton)
            MouseDown(ACellule);
    };
    Grille->SurGrilleMouseUp = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&,
                                      const TCoordonneeGrille&) { MouseUp(); };
    Grille->SurGrilleMouseMove = [this](TCustomGrille&, Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&,
                                        const TCoordonneeGrille& ACellule) { MouseMove(ACellule); };
    Grille->SurTitreColonneMouseMove = [this](TCustomGrille&, const TCoordonneeGrille& ACellule) {
        MontrerBulleSemaine(ACellule.Colonne, true);
    };
    Grille->SurTitreLigneMouseMove = [this](TCustomGrille&, const TCoordonneeGrille& ACellule) {
        MontrerBulleSemaine(ACellule.Ligne, false);
    };
    // Day separators are needed only in the planning, where the days follow each other along one
    // axis. In grid mode each day has its own column and the default lines are enough.
    Grille->SurRequeteSeparateurGrille = [this](TCustomGrille& AGrille, TDirectionStyle ADirection,
                                                const TCoordonneeGrille& ACellule) {
        return Planning ? TRequeteSeparateurGrille::Style(AGrille, Temps.PlacesParJour, ADirection, ACellule)
                        : TSeparateurGrille::ssDefaut;
    };
    // Keeps the diagonals continuous from cell to cell. A column 50 pixels wide shifts the next
    // one by 12 - 50 % 12 = 10, because 50 + 10 = 60 is a multiple of the spacing.
    Grille->OnPreResize = [this](TCustomGrille& AGrille) {
        const auto decalage = [](int ATaille) {
            const int e = Apparence.EcartHachures;
            return ATaille > 0 && ATaille <= e ? e % ATaille : e - ATaille % e;
        };
        DecalageEnX = decalage(AGrille.ColWidth());
        DecalageEnY = decalage(AGrille.RowHeight());
    };

    // Without a world the frame shows only its message. The return also keeps the code below from
    // using the null pointer.
    if (!Monde) {
        Titre->hide();
        BtnConfiguration->hide();
        Panel->hide();
        AucuneSelection->show();
        return;
    }
    OngletCours = Monde->OngletCours();
    FGenreAffectationDispo = Monde->Pinceau();
    (FGenreAffectationDispo == TypeGenreDisponibilite::GRDisponibilite ? BtnIndisp : BtnVoeux)->SetDown(true);
    // The courses tab has no planning: the stored mode is ignored there and the chooser hidden.
    Planning = !OngletCours && Monde->ModePlanning();
    Choix->setVisible(!OngletCours);
    Choix->setCurrentIndex(Planning ? 1 : 0);
    // Connected after the index is set, so that showing the stored mode neither stores it again
    // nor lays the grid out before the construction is ready for it.
    QObject::connect(Choix, &QComboBox::currentIndexChanged, [this](int AIndex) {
        Planning = AIndex == 1;
        if (Monde)
            Monde->DefinirModePlanning(Planning);
        Relayer();
        Actualiser();
    });
}

// Gives the place counted from the start of the week. In grid mode, with 10 places per day, column
// 2 and row 3 give 3 + 2 × 10 = 23. In the planning, row 3 with a first day of 1 gives 10 + 3 =
// 13, and the other axis plays no part.
uint32_t TFicheAffichageDonneeGrilleOzM::TImpl::PlaceDeCellule(int AColonne, int ALigne) const
{
    if (!Planning)
        return uint32_t(ALigne) + uint32_t(AColonne) * Temps.PlacesParJour;
    const int dansLesJours = Grille->Direction() == TDirectionStyle::dsVertical ? ALigne : AColonne;
    return PremierJourGrille * Temps.PlacesParJour + uint32_t(dansLesJours);
}

uint32_t TFicheAffichageDonneeGrilleOzM::TImpl::SemaineDeCellule(int AColonne, int ALigne) const
{
    if (!Planning)
        return SemaineModeGrille;
    // The weeks lie on the axis the places do not use. NiemeSemaine counts from 1, hence the added
    // one; displayed weeks need not be consecutive.
    const int n = Grille->Direction() == TDirectionStyle::dsVertical ? AColonne : ALigne;
    return FDomaineActif.NiemeSemaine(uint32_t(n + 1));
}

// Returns the state of a cell: a plain 0 or 1 on the courses tab, otherwise a word of flags with
// an occupation number. A cell outside the data, or a grid not loaded yet, gives 0, so painting
// needs no test of its own.
uint32_t TFicheAffichageDonneeGrilleOzM::TImpl::Mot(int AColonne, int ALigne) const
{
    if (OngletCours) {
        const uint32_t p = PlaceDeCellule(AColonne, ALigne);
        return p < PlacesCours.size() && PlacesCours[p] ? 1 : 0;
    }
    if (!PtrGrilleSelectionSurLAnnee)
        return 0;
    const uint32_t s = SemaineDeCellule(AColonne, ALigne);
    const uint32_t p = PlaceDeCellule(AColonne, ALigne);
    if (s >= PtrGrilleSelectionSurLAnnee->OzM.size() || p >= PtrGrilleSelectionSurLAnnee->OzM[s].size())
        return 0;
    return PtrGrilleSelectionSurLAnnee->OzM[s][p];
}

// Lays out one column per working day and one row per place. The changes are made between
// DebutChargement and FinChargement, and the grid must already have its times, from which the
// minimum sizes and labels are taken.
void TFicheAffichageDonneeGrilleOzM::TImpl::InitialiserGrilleEnGrille()
{
    Grille->SetFonctionnementGrille(TypeFonctionnementGrille::fg_Ozm);
    Grille->DebutChargement();
    Grille->SetCadrePrioritaire(TDirectionStyle::dsVertical);
    Grille->SetCellulesParColonne(1);
    // Rows are grouped by hour; at least one row per group is kept when the places per hour are
    // zero.
    Grille->SetCellulesParLigne(int(std::max(Temps.PlacesParHeure, 1u)));
    Grille->SetDirection(TDirectionStyle::dsVertical);
    Grille->SetVertCadreAdjust(TCadreAdjust::caBarre);
    Grille->SetHorzCadreAdjust(TCadreAdjust::caCenter);
    Grille->SetSeparateurTitreColonne(TypeSeparateur::sp_Aucun);
    Grille->SetSeparateurTitreLigne(TypeSeparateur::sp_Aucun);
    Grille->SetEpaisseurTitreColonnes(26);
    Grille->SetEpaisseurTitreLignes(46);
    Grille->SetGrilleBevelWidth(1);
    Grille->SetLinesColorCadre(Qt::black);
    Grille->PanelLignes().Transparent = true;
    Grille->PanelColonnes().Transparent = false;
    Grille->PanelLignes().Orientation = 0;
    Grille->InitMinimaCellule(TypeMinimaGrille::mg_TailleAffichage);
    const TypeEnsembleJoursOV jours = Temps.JoursOuvres.Valeur();
    Grille->InitGrilleOZM(Temps.PlacesParJour, jours);
    Grille->InitialiserLibelle(FDomaineActif, Temps.PlacesParJour, jours);
    Grille->FinChargement();
    // The planning may have hidden the grid for lack of weeks, so it is shown again here.
    Grille->show();
}

// Lays out consecutive days along one axis and the displayed weeks along the other. The two
// branches are mirror images, so a setting changed in one usually has its counterpart in the
// other.
void TFicheAffichageDonneeGrilleOzM::TImpl::InitialiserGrilleEnPlanning()
{
    Grille->SetFonctionnementGrille(TypeFonctionnementGrille::fg_PlanningHebdomadaire);
    Grille->DebutChargement();
    const int n = int(Temps.PlacesParJour);
    // The days before the first one displayed are left out: 5 working days from grid day 1 leave
    // 4, which with 10 places per day make 40 rows or columns. A first day past the end leaves
    // none.
    const int jours = std::max(Temps.JoursOuvres.Count() - int(PremierJourGrille), 0);
    const int semaines = int(FDomaineActif.NombreSemaines());
    QStringList titresSemaines;
    for (uint32_t s : FDomaineActif.EnTableau())
        titresSemaines.append(QString::number(s));
    QStringList titresPlaces;
    // One title per place. A row or column of places stands for the same day in several weeks, so
    // no week is given to date it; the first grid day is converted to a day of the week first.
    RemplirTitresPlaces(Temps, uint32_t(jours * n), TypeDomaine(), QStringLiteral("ddd dd mmmm"), titresPlaces,
                        Temps.JoursOuvres.IJourDansLaGrilleEnIJourOV(int32_t(PremierJourGrille)));
    Grille->SetGrilleBevelWidth(0);
    Grille->SetEpaisseurTitreColonnes(26);
    Grille->SetEpaisseurTitreLignes(26);
    Grille->SetVertCadreAdjust(TCadreAdjust::caCenter);
    Grille->SetHorzCadreAdjust(TCadreAdjust::caCenter);
    if (JoursVerticaux) {
        Grille->SetRowCount(jours * n);
        Grille->SetColCount(semaines);
        Grille->SetCadrePrioritaire(TDirectionStyle::dsVertical);
        Grille->SetCellulesParColonne(1);
        Grille->SetCellulesParLigne(int(std::max(Temps.PlacesParHeure, 1u)));
        Grille->SetDirection(TDirectionStyle::dsVertical);
        Grille->SetSeparateurTitreLigne(TypeSeparateur::sp_Aplat);
        Grille->PrioriteAffichage = TPrioriteAffichage::paColonnes;
        Grille->SetVisibleRow(jours * n);
        // Up to 5 weeks, room for 6 columns is kept. Beyond that, as many are visible as fit at 50
        // pixels each: 20 weeks in a width of 540 show 10, and at least one stays visible in a
        // very narrow grid.
        Grille->SetVisibleCol(semaines <= 5 ? 6 : std::min(semaines, std::max(Grille->width() / Apparence.LargeurMinimaleColonnePlanning, 1)));
        Grille->PanelLignes().Transparent = true;
        Grille->PanelColonnes().Transparent = false;
        Grille->PanelLignes().Orientation = 90;
        Grille->SetTitreColonnes(titresSemaines);
        Grille->SetTitreLignes(titresPlaces);
    } else {
        Grille->SetColCount(jours * n);
        Grille->SetRowCount(semaines);
        Grille->SetCadrePrioritaire(TDirectionStyle::dsHorizontal);
        Grille->SetCellulesParLigne(1);
        Grille->SetCellulesParColonne(int(std::max(Temps.PlacesParHeure, 1u)));
        Grille->SetDirection(TDirectionStyle::dsHorizontal);
        Grille->SetSeparateurTitreColonne(TypeSeparateur::sp_Aplat);
        Grille->PrioriteAffichage = TPrioriteAffichage::paLignes;
        Grille->SetVisibleCol(jours * n);
        // The same rule for rows: room for 12 up to 11 weeks, then one per 25 pixels, so 30 weeks
        // in a height of 500 show 20.
        Grille->SetVisibleRow(semaines <= 11 ? 12 : std::min(semaines, std::max(Grille->height() / Apparence.HauteurMinimaleLignePlanning, 1)));
        Grille->PanelLignes().Transparent = false;
        Grille->PanelColonnes().Transparent = true;
        Grille->PanelLignes().Orientation = 0;
        Grille->SetTitreLignes(titresSemaines);
        Grille->SetTitreColonnes(titresPlaces);
    }
    Grille->InitMinimaCellule(TypeMinimaGrille::mg_TailleAffichage);
    Grille->FinChargement();
    // Without weeks the planning would have no cells across, so the grid is hidden.
    Grille->setVisible(!titresSemaines.isEmpty());
}

// Takes the times, weeks and orientation from the world again, then rebuilds the layout for the
// current mode. It does not load the contents: the caller refreshes or repaints afterwards.
void TFicheAffichageDonneeGrilleOzM::TImpl::Relayer()
{
    if (!Monde)
        return;
    Temps = Monde->Temps();
    // Done before the layout, which reads the places per hour and per day from the grid's copy.
    Grille->SetTemps(Temps);
    FDomaineActif = Monde->SemainesAffichage();
    PremierJourGrille = Monde->PremierJourPlanning();
    JoursVerticaux = Monde->JoursVerticauxPlanning();
    if (Planning)
        InitialiserGrilleEnPlanning();
    else
        InitialiserGrilleEnGrille();
}

// Rebuilds the displayed grid from the stored data of the selected resources over the processing
// weeks. It replaces what a drag had painted, and it needs a world.
void TFicheAffichageDonneeGrilleOzM::TImpl::RemplirGrilleSurLAnnee()
{
    const TypeDomaine semaines = Monde->SemainesTraitement();
    std::vector<uint32_t> numeros;
    for (const TRessourceGrilleDispo& r : Selection)
        numeros.push_back(r.Numero);
    PtrGrilleSelectionSurLAnnee = Reunion(numeros, semaines);
}

// Merges the yearly grids of several resources into a new one. A resource without a grid is
// skipped, and with no grid at all the result stays as created.
TypePtrGrilleOzMSurLAnnee TFicheAffichageDonneeGrilleOzM::TImpl::Reunion(const std::vector<uint32_t>& ARessources,
                                                                        const TypeDomaine& ASemaines) const
{
    // The first grid is taken whole: a merge into an empty grid would lose its "every week"
    // flags and its courses.
    TypePtrGrilleOzMSurLAnnee reunion = CreerGrilleAnnuelle(ASemaines, PlacesParSemaine());
    // Tells whether a grid has been copied yet, not whether the first number is being handled: if
    // the first resource has no grid, the second is the one copied whole.
    bool premiere = true;
    for (uint32_t r : ARessources)
        if (TypePtrGrilleOzMSurLAnnee g = Monde->GrilleRessource(r, ASemaines)) {
            if (premiere)
                CopierGrilleAnnuelle(*g, *reunion);
            else
                FusionnerGrillesAnnuelles(*g, *reunion, false);
            premiere = false;
        }
    return reunion;
}

// Reloads everything shown from the world: title, contents, permission and visibility. Also used
// after a change of layout, which by itself loads nothing.
void TFicheAffichageDonneeGrilleOzM::TImpl::Actualiser()
{
    if (!Monde)
        return;
    bool avecSelection = false;
    if (OngletCours) {
        const uint32_t n = Monde->NombreCoursSelectionnes();
        avecSelection = n > 0;
        Titre->setText(n == 0   ? TxtGrilleOzM(u"SupConstContraintes", "Contraintes")
                       : n > 1 ? TxtGrilleOzM(u"EcrAffDonneeGrilleOzMContraintesCoursSelectionnes",
                                              "Contraintes des cours sélectionnés ( ")
                                     + QString::number(n) + QStringLiteral(" )")
                               : TxtGrilleOzM(u"EcrAffDonneesGrilleOZMDisponibilitesDuCours", "Disponibilités du cours"));
        PlacesCours = Monde->PlacesCours(FGenreAffectationDispo);
        // The course sheet marks where a course lies, which has a clear meaning for one course
        // only. For several the list is emptied and no sheet is drawn.
        PlacesOccupeesCours = n == 1 ? Monde->PlacesOccupeesCours() : std::vector<bool>();
    } else {
        Selection = Monde->Selection();
        avecSelection = !Selection.empty();
        FUnGroupeDeSalle = Selection.size() == 1 && Selection[0].EstSalle && Selection[0].NombreSalles >= 2;
        RemplirGrilleSurLAnnee();
        Titre->setText(avecSelection ? Monde->TitreSelection() + QStringLiteral(" - ")
                                           + TxtGrilleOzM(u"EcrAffDonneeGrilleOzMContraintesDe", "contraintes")
                                     : QString());
    }
    // Modifying needs both the permission and at least one week to process. A refresh that
    // disables the frame also ends a drag in progress.
    Fiche.ActiverDesactiver(Monde->AutoriseModification() && !Monde->SemainesTraitement().EstVide());
    Panel->setVisible(avecSelection);
    Titre->setVisible(avecSelection);
    BtnConfiguration->setVisible(avecSelection);
    AucuneSelection->setVisible(!avecSelection);
    // Other weeks mean other columns or rows in the planning, so the layout is redone before the
    // repaint. With equal weeks it is left as it is.
    if (!TypeDomaine::Egal(FDomaineActif, Monde->SemainesAffichage()))
        Relayer();
    Grille->InvalidateGrille();
}

void TFicheAffichageDonneeGrilleOzM::TImpl::MettreAJourCurseurGrille()
{
    // The number is kept for NumeroCurseur and tells the two brushes apart; the cursor really set
    // is a cross for both, or the forbidden sign.
    Curseur = !FActive ? 15 : FGenreAffectationDispo == TypeGenreDisponibilite::GRDisponibilite ? 22 : 23;
    Grille->SetGrilleCursor(QCursor(FActive ? Qt::CrossCursor : Qt::ForbiddenCursor));
}

// Selects the brush, stores it in the world and updates the cursor. On the courses tab the grid
// shows one kind of constraint at a time, so the places are read again; the words of the resources
// hold both kinds and need no reload.
void TFicheAffichageDonneeGrilleOzM::TImpl::ChoisirPinceau(TypeGenreDisponibilite AGenre)
{
    FGenreAffectationDispo = AGenre;
    BtnIndisp->SetDown(AGenre == TypeGenreDisponibilite::GRDisponibilite);
    BtnVoeux->SetDown(AGenre == TypeGenreDisponibilite::GRVoeu);
    MettreAJourCurseurGrille();
    if (Monde) {
        Monde->DefinirPinceau(AGenre);
        if (OngletCours) {
            PlacesCours = Monde->PlacesCours(AGenre);
            Grille->InvalidateGrille();
        }
    }
}

// Refused during a drag, because a new layout would change which week and place each cell of the
// current rectangle stands for.
void TFicheAffichageDonneeGrilleOzM::TImpl::Configurer()
{
    // The dialog stores every choice at once: the grid is laid out again unless it says not to.
    if (!Monde || Dragging || !Monde->ConfigurerAffichage(Planning))
        return;
    Relayer();
    Actualiser();
}

// Hatches a cell in up to two colours. A colour equal to the grid's background means no hatching,
// which is how DessinerCellule leaves one or both out.
void TFicheAffichageDonneeGrilleOzM::TImpl::DessinerHachures(QPainter& APeintre, int AColonne, int ALigne,
                                                             const QRect& ARect, const QColor& A1, const QColor& A2)
{
    const QColor fond = Grille->GrilleColor();
    const int e = Apparence.EcartHachures;
    // The phase at this cell, from its distance in columns and rows to the first cell, so that the
    // diagonals run on across the grid.
    const int base = AColonne * DecalageEnX + ALigne * DecalageEnY;
    APeintre.save();
    // The diagonals start up to a cell's height to the left of the cell, so that its left part is
    // covered too; the clip removes what lies outside.
    APeintre.setClipRect(ARect);
    const auto hachurer = [&](const QColor& ACouleur, int ADebut) {
        if (ACouleur == fond)
            return;
        APeintre.setPen(QPen(ACouleur, 1));
        // Two adjacent diagonals every e pixels, from bottom-left to top-right.
        for (int x = ARect.left() - ARect.height() + (ADebut % e); x <= ARect.right(); x += e)
            for (int d = 0; d < 2; ++d)
                APeintre.drawLine(x + d, ARect.bottom(), x + d + ARect.height(), ARect.top());
    };
    // The starting points 3 and 7 keep the colours apart: the lines are two pixels wide and take
    // positions 3 and 4, then 7 and 8, of each 12.
    hachurer(A1, (base + 3) % e);
    hachurer(A2, (base + 7) % e);
    APeintre.restore();
}

// Paints a cell in layers: background, hatches, break lines, then the course sheet or count. The
// order matters, as each layer covers the ones before it.
void TFicheAffichageDonneeGrilleOzM::TImpl::DessinerCellule(QPainter& APeintre, int AColonne, int ALigne,
                                                            const QRect& ARect)
{
    const QColor fond = Grille->GrilleColor();
    QColor remplissage = fond;
    QColor hachure1 = fond;
    QColor hachure2 = fond;
    const uint32_t mot = Mot(AColonne, ALigne);
    if (OngletCours) {
        if (mot)
            remplissage = FGenreAffectationDispo == TypeGenreDisponibilite::GRDisponibilite ? Apparence.Indisponibilite
                                                                                           : Apparence.Voeu;
    } else {
        // A solid colour means that the constraint holds in every week and stands alone. If it
        // holds in some weeks only, or the cell also has a wish, it becomes a hatch: a cell with
        // both kinds shows two hatches, even when each holds in every week.
        if (mot & BitIndispo) {
            if ((mot & BitIndispoToutesSemaines) && !(mot & BitVoeu))
                remplissage = Apparence.Indisponibilite;
            else
                hachure1 = Apparence.Indisponibilite;
        }
        if (mot & BitVoeu) {
            if ((mot & BitVoeuToutesSemaines) && !(mot & BitIndispo))
                remplissage = Apparence.Voeu;
            else
                hachure2 = Apparence.Voeu;
        }
    }
    APeintre.fillRect(ARect, remplissage);
    DessinerHachures(APeintre, AColonne, ALigne, ARect, hachure1, hachure2);
    const uint32_t place = PlaceDeCellule(AColonne, ALigne);
    if (Temps.Pauses[0].Active)
        Grille->DessinTraitPauses(APeintre, place, ARect);
    // Only one of the two lines is drawn: with the lunch break active, the half-day line is left
    // out.
    if (Temps.DemiPensionActive)
        Grille->DessinTraitDemiPension(APeintre, place, ARect);
    else
        Grille->DessinTraitDemiJournee(APeintre, place, ARect);
    // Where the course lies, or where a resource has a course: the course sheet (its small form
    // in a cell narrower than the sheet); a room group writes the count of its courses instead.
    const uint32_t cours = mot & MasqueNumeroOccupation;
    // On this tab the word is only the 0 or 1 of the constraint, so its low bits must not be read
    // as an occupation; the places of the course come from their own list.
    if (OngletCours) {
        if (place < PlacesOccupeesCours.size() && PlacesOccupeesCours[place]) {
            APeintre.save();
            APeintre.setPen(QPen(Qt::black, 2));
            DessinerFicheCours(APeintre, ARect, false);
            APeintre.restore();
        }
    } else if (cours != 0) {
        APeintre.save();
        if (FUnGroupeDeSalle) {
            QFont police = APeintre.font();
            police.setPointSize(6);
            APeintre.setFont(police);
            APeintre.setPen(Qt::black);
            APeintre.drawText(ARect, Qt::AlignCenter, QString::number(cours));
        } else {
            DessinerFicheCours(APeintre, ARect, true);
        }
        APeintre.restore();
    }
}

void TFicheAffichageDonneeGrilleOzM::TImpl::DessinerFicheCours(QPainter& APeintre, const QRect& ARect,
                                                               bool APetitFormatPermis)
{
    // The pictures are loaded at the first drawing that needs them and kept for the following
    // ones.
    if (ImageFiche.isNull()) {
        ImageFiche = AvecMagentaTransparent(DonnerImageDepuisCache(QStringLiteral("FicheCours")));
        ImageFichePetite = AvecMagentaTransparent(DonnerImageDepuisCache(QStringLiteral("FicheCoursPetitFormat")));
    }
    // The small form is used only where the caller permits it and the cell is narrower than the
    // full sheet.
    const QImage& image = APetitFormatPermis && ARect.width() < ImageFiche.width() ? ImageFichePetite : ImageFiche;
    if (image.isNull()) {
        // Without the pictures (a build without the controls' resources) a plain square marks it.
        APeintre.setPen(QPen(Qt::black, 1));
        // The side leaves 2 pixels free all round and is at most 10: a cell of 20 × 12 gives 8. A
        // side of 2 or less would be unreadable and is not drawn.
        const int c = std::min({ARect.width() - 4, ARect.height() - 4, 10});
        if (c > 2)
            APeintre.drawRect(QRect(ARect.center() - QPoint(c / 2, c / 2), QSize(c, c)));
        return;
    }
    APeintre.drawImage(ARect.center() - QPoint(image.width() / 2, image.height() / 2), image);
}

// Starts a drag: remembers the cell, reads the current state again, chooses between adding and
// removing, and keeps the copy from which each move starts. Negative coordinates, which are no
// cell, are refused.
void TFicheAffichageDonneeGrilleOzM::TImpl::MouseDown(const TCoordonneeGrille& ACellule)
{
    if (!FActive || Dragging || !Monde || ACellule.Colonne < 0 || ACellule.Ligne < 0)
        return;
    const uint32_t p = PlaceDeCellule(ACellule.Colonne, ACellule.Ligne);
    Rectangle.Commencer(ACellule);
    if (OngletCours) {
        FGrilleOrigineCours = Monde->PlacesCours(FGenreAffectationDispo);
        // Pressing a place that is already set removes, pressing a free one adds. A place past the
        // end of the list counts as free.
        Ajout = !(p < FGrilleOrigineCours.size() && FGrilleOrigineCours[p]);
    } else {
        // Read again so that the drag starts from the stored state, not from what the last refresh
        // had displayed.
        Selection = Monde->Selection();
        RemplirGrilleSurLAnnee();
        const TChoixMasque masque = ChoisirMasque(Selection);
        // Without this the mask of the previous drag would still apply when the new selection
        // needs none.
        PtrGrilleMasqueRessourceSurLAnnee.reset();
        const TypeDomaine semaines = Monde->SemainesTraitement();
        // The mask is either the group's own grid or the union of the grids of the group's rooms.
        // The flag that goes with it tells the brush which of the two directions the mask
        // concerns.
        if (masque.Type == TypeMasqueSalles::GrilleDuGroupe) {
            PtrGrilleMasqueRessourceSurLAnnee = Monde->GrilleRessource(masque.Groupe, semaines);
            MasqueSurSuppression = false;
        } else if (masque.Type == TypeMasqueSalles::SallesDuGroupe) {
            PtrGrilleMasqueRessourceSurLAnnee = Reunion(Monde->SallesDuGroupe(masque.Groupe), semaines);
            MasqueSurSuppression = true;
        }
        const bool unNonProtege =
            std::any_of(Selection.begin(), Selection.end(), [](const TRessourceGrilleDispo& r) { return !r.Protegee; });
        // Nothing starts when every selected resource is protected or the selection is empty.
        // Dragging is still false, so the moves and the release that follow do nothing.
        if (!unNonProtege || !PtrGrilleSelectionSurLAnnee)
            return;
        // A separate copy is needed because the displayed grid is rewritten at each move.
        PtrGrilleOrigineRessourceSurAnnee = CreerGrilleAnnuelle(semaines, PlacesParSemaine());
        CopierGrilleAnnuelle(*PtrGrilleSelectionSurLAnnee, *PtrGrilleOrigineRessourceSurAnnee);
        // Mot reads the displayed grid, so this must come after it was filled again above.
        Ajout = TPinceauRessources::AjoutDepuis(FGenreAffectationDispo, Mot(ACellule.Colonne, ACellule.Ligne));
    }
    Grille->InvalidateGrille();
    // Set before the call below, because MouseMove leaves at once when no drag is running; the
    // pressed cell is thus handled by the same code as the following ones.
    Dragging = true;
    MouseMove(ACellule);
}

// Shows the date of the cell under the mouse, in the planning only, since a cell there stands for
// one day of one week. The cell is remembered, so moving within it does not show the hint again.
void TFicheAffichageDonneeGrilleOzM::TImpl::MontrerBulleDate(const TCoordonneeGrille& ACellule)
{
    if (!Planning || !Monde || ACellule.Colonne < 0 || ACellule.Ligne < 0 ||
        (ACellule.Colonne == CelluleBulle.Colonne && ACellule.Ligne == CelluleBulle.Ligne) || !Monde->BulleDatePlanning())
        return;
    CelluleBulle = ACellule;
    const uint32_t semaine = SemaineDeCellule(ACellule.Colonne, ACellule.Ligne);
    // Week 0 means that the cell matches no displayed week, and there is no date to compute.
    if (semaine == 0)
        return;
    // Places count from the grid's first day, which is grid day 0.
    const TypeJourOV jour = Temps.JourDePlace(PlaceDeCellule(ACellule.Colonne, ACellule.Ligne), 1);
    const TDateTime date = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(semaine), Temps.PremiereDate);
    QString texte = FormatDateTime(QStringLiteral("dddd dd mmmm"), date, FormatSettingsFrancais());
    if (Monde->EstJourFerie(date))
        texte += QStringLiteral(" (") + TxtGrilleOzM(u"SupGrilleFerie", "férié") + QStringLiteral(")");
    QWidget* vue = Grille->viewport();
    vue->setToolTip(texte);
    QToolTip::showText(QCursor::pos(), texte, vue);
}

// Shows the text of a week over the title band that holds the weeks. The two bands share this
// method, and the one with the places is turned away by comparing the band with the grid's
// direction.
void TFicheAffichageDonneeGrilleOzM::TImpl::MontrerBulleSemaine(int ARang, bool ABandeDesColonnes)
{
    // The weeks run along the columns when the days run down the rows.
    const bool semainesEnColonnes = Grille->Direction() == TDirectionStyle::dsVertical;
    if (!Planning || !Monde || ARang < 0 || ABandeDesColonnes != semainesEnColonnes || !Monde->BulleDatePlanning())
        return;
    const uint32_t semaine = FDomaineActif.NiemeSemaine(uint32_t(ARang) + 1);
    if (semaine == 0)
        return;
    QWidget& bande = ABandeDesColonnes ? static_cast<QWidget&>(Grille->PanelColonnes())
                                       : static_cast<QWidget&>(Grille->PanelLignes());
    const QString texte = Monde->TexteSemaine(semaine);
    // The band's current hint serves as memory: the same text means the mouse is still on the same
    // week.
    if (bande.toolTip() == texte)
        return;
    bande.setToolTip(texte);
    QToolTip::showText(QCursor::pos(), texte, &bande);
}

// Updates the hint, then extends the rectangle of a running drag. The hint comes first because it
// also works without a drag and when modifying is not allowed.
void TFicheAffichageDonneeGrilleOzM::TImpl::MouseMove(const TCoordonneeGrille& ACellule)
{
    MontrerBulleDate(ACellule);
    if (!Dragging || !FActive)
        return;
    // Kept for the repaint below, since the cells the rectangle leaves must be redrawn too.
    const TRectangleGrille ancien = Rectangle.Rectangle();
    // A position outside the grid is brought back to the nearest edge cell, so the rectangle keeps
    // to existing cells. Nothing is recomputed while the rectangle stays the same.
    if (!Rectangle.Deplacer(Borner(ACellule)))
        return;
    const TRectangleGrille r = Rectangle.Rectangle();
    if (OngletCours) {
        // Starts again from the places at the press, not from the last move. Dragging from row 2
        // to row 6 and back to row 4 thus gives rows 5 and 6 their first state again.
        std::vector<bool> places = FGrilleOrigineCours;
        for (int c = r.HautGauche.Colonne; c <= r.BasDroite.Colonne; ++c)
            for (int l = r.HautGauche.Ligne; l <= r.BasDroite.Ligne; ++l) {
                const uint32_t p = PlaceDeCellule(c, l);
                if (p < places.size())
                    places[p] = Ajout;
            }
        PlacesCours = places;
        Monde->DefinirPlacesCours(FGenreAffectationDispo, places);
    } else if (PtrGrilleOrigineRessourceSurAnnee) {
        // The brush carries the kind, the direction and the mask. It is applied from the copy made
        // at the press to the displayed grid, so here too the cells that are left recover their
        // state.
        TPinceauRessources pinceau{FGenreAffectationDispo, Ajout, PtrGrilleMasqueRessourceSurLAnnee.get(),
                                   MasqueSurSuppression};
        AppliquerRectangle(*PtrGrilleOrigineRessourceSurAnnee, r,
                           [this](int AColonne, int ALigne) {
                               return TCelluleAnnee{SemaineDeCellule(AColonne, ALigne), PlaceDeCellule(AColonne, ALigne)};
                           },
                           pinceau, *PtrGrilleSelectionSurLAnnee);
    }
    Grille->InvalidateGrilleRect(TRectangleGlisse::Union(ancien, r));
}

// Ends the drag and writes it, through the path of the current tab. A release without a drag does
// nothing.
void TFicheAffichageDonneeGrilleOzM::TImpl::MouseUp()
{
    if (!Dragging || !FActive)
        return;
    // Cleared before the write, which refreshes the display and may show a message: a move
    // arriving meanwhile must not go on painting.
    Dragging = false;
    if (OngletCours)
        AffecterDisponibilitesAuxCoursSelectionnes();
    else
        AffecterDisponibilitesAuxRessourcesSelectionnees();
}

// Writes the drag for the selected resources, reads the result back and reports what was refused.
// The displayed grid is not itself stored; only the rectangle, direction and kind are sent.
void TFicheAffichageDonneeGrilleOzM::TImpl::AffecterDisponibilitesAuxRessourcesSelectionnees()
{
    if (!PtrGrilleOrigineRessourceSurAnnee)
        return;
    std::vector<uint32_t> numeros;
    // Protected resources are sent as well; they come back in the counters, from which the message
    // is made.
    for (const TRessourceGrilleDispo& r : Selection)
        numeros.push_back(r.Numero);
    const TRectangleGrille r = Rectangle.Rectangle();
    // One write is enough in grid mode. The planning needs one per day touched, as its places run
    // on from day to day, and may yield none when the weeks are locked.
    std::vector<TEcritureDisponibilite> ecritures;
    if (Planning)
        ecritures = EcrituresEnPlanning(r, Grille->Direction() == TDirectionStyle::dsVertical, Temps.PlacesParJour,
                                        PremierJourGrille, FDomaineActif, Monde->SemainesVerrouillees());
    else
        ecritures.push_back(EcritureEnGrille(r, Monde->SemainesTraitement()));
    // The counters of the writes are added up, so that one drag gives at most one message.
    TCompteursDisponibilites total;
    for (const TEcritureDisponibilite& e : ecritures) {
        const TCompteursDisponibilites c = Monde->EcrireRessources(Ajout, FGenreAffectationDispo, numeros, e);
        total.Modifies += c.Modifies;
        total.Conflits += c.Conflits;
        total.Proteges += c.Proteges;
    }
    // The drag's copies are dropped before the refresh; without the copy of the contents, a
    // further call would return at once.
    PtrGrilleOrigineRessourceSurAnnee.reset();
    PtrGrilleMasqueRessourceSurLAnnee.reset();
    Monde->ActualiserAffichage();
    // What was stored is what the services kept: the grid is read again.
    RemplirGrilleSurLAnnee();
    Grille->InvalidateGrille();
    const QString message = MessageEcritureRessources(total, Selection.size() == 1, Ajout);
    if (!message.isEmpty())
        OzmMessage(true, message, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

void TFicheAffichageDonneeGrilleOzM::TImpl::AffecterDisponibilitesAuxCoursSelectionnes()
{
    // A course constraint is written over the whole year, whatever weeks are displayed. The plain
    // rectangle conversion fits because this tab is never in planning mode.
    const TypeDomaine annee(TypeDomaine::BitsIntervalle(1, TypeDomaine::NombreSemainesAnnee));
    const TCompteursDisponibilites c =
        Monde->EcrireCours(Ajout, FGenreAffectationDispo, EcritureEnGrille(Rectangle.Rectangle(), annee));
    FGrilleOrigineCours.clear();
    // Read back after the write, so that places the services did not accept lose the colour the
    // drag gave them.
    PlacesCours = Monde->PlacesCours(FGenreAffectationDispo);
    Grille->InvalidateGrille();
    const QString message = MessageEcritureCours(c.Proteges);
    if (!message.isEmpty())
        OzmMessage(true, message, QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
}

TFicheAffichageDonneeGrilleOzM::TFicheAffichageDonneeGrilleOzM(QWidget* AProprietaire,
                                                               IMondeGrilleDisponibilites* AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), F(FairePossede<TImpl>(*this, AMonde))
{
    setObjectName(QString::fromLatin1(NomClasse));
    // The order counts: Creer makes the widgets, Relayer sets the times and weeks, and Actualiser
    // needs both to size and fill the grids.
    F->Creer();
    // The sentence is chosen once, from the list open at construction; without a world it is the
    // one for teachers.
    F->AucuneSelection->setText(TexteAucuneSelection(F->Monde ? F->Monde->GenreListe() : TypeGenreListe::GL_Professeur));
    F->Relayer();
    resize(540, 400);
    F->Actualiser();
}

TFicheAffichageDonneeGrilleOzM::~TFicheAffichageDonneeGrilleOzM()
{
    // Hands the brush back so that the next frame can start with it.
    if (F->Monde)
        F->Monde->DefinirPinceau(F->FGenreAffectationDispo);
}

// Registers the frame under its class name. The factory is called for each frame built, and an
// empty factory gives a frame without a world, which shows only its message.
void TFicheAffichageDonneeGrilleOzM::Enregistrer(TRegistreClassesCadres& ARegistre, TFabriqueMonde AFabrique)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [AFabrique](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheAffichageDonneeGrilleOzM>(AProprietaire,
                                                                              AFabrique ? AFabrique() : nullptr);
    });
}

void TFicheAffichageDonneeGrilleOzM::ActiverDesactiver(bool AOnActive)
{
    // The press and release handlers stay bound and ask FActive: the refresh that follows a
    // write runs inside the release handler, which must not be replaced while it runs.
    F->FActive = AOnActive;
    // Disabling during a drag abandons it: the release that follows finds no drag and writes
    // nothing.
    if (!AOnActive)
        F->Dragging = false;
    F->MettreAJourCurseurGrille();
}

bool TFicheAffichageDonneeGrilleOzM::Active() const
{
    return F->FActive;
}

TypeGenreDisponibilite TFicheAffichageDonneeGrilleOzM::Pinceau() const
{
    return F->FGenreAffectationDispo;
}

int TFicheAffichageDonneeGrilleOzM::NumeroCurseur() const
{
    return F->Curseur;
}

TCustomGrilleZoom& TFicheAffichageDonneeGrilleOzM::Grille() const
{
    return *F->Grille;
}

TSXbsSkinButton& TFicheAffichageDonneeGrilleOzM::BtnIndisponibilites() const
{
    return *F->BtnIndisp;
}

TSXbsSkinButton& TFicheAffichageDonneeGrilleOzM::BtnVoeux() const
{
    return *F->BtnVoeux;
}

TSXbsSkinButton& TFicheAffichageDonneeGrilleOzM::BtnConfiguration() const
{
    return *F->BtnConfiguration;
}

QComboBox& TFicheAffichageDonneeGrilleOzM::ChoixAffichage() const
{
    return *F->Choix;
}

QLabel& TFicheAffichageDonneeGrilleOzM::LabelMessageAucuneSelection() const
{
    return *F->AucuneSelection;
}

QLabel& TFicheAffichageDonneeGrilleOzM::Titre() const
{
    return *F->Titre;
}

uint32_t TFicheAffichageDonneeGrilleOzM::MotAffiche(int AColonne, int ALigne) const
{
    return F->Mot(AColonne, ALigne);
}

void TFicheAffichageDonneeGrilleOzM::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille,
                                                         bool& AAffichageFixe)
{
    // The class runs from 1 to 7 and the tables from 0. A class outside the range takes the
    // nearest end: 0 counts as 1 and 9 as 7.
    const int i = std::clamp(int(AInfo.IndiceLargeur), 1, 7) - 1;
    // Only the width is set; the height stays as the caller gave it. Class 3 asks for 540 in grid
    // mode and 700 in the planning.
    ATaille.setX(F->Planning ? Apparence.LargeursPlanning[i] : Apparence.LargeursGrille[i]);
    AAffichageFixe = false;
}

void TFicheAffichageDonneeGrilleOzM::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Bas - ARect.Haut);
}

void TFicheAffichageDonneeGrilleOzM::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvenement);
    F->Disposer(rect());
}

// Places the widgets by hand for the given area: title and configuration button on top, the panel
// below, and in it a bar of controls above the grid. Sizes are kept at zero or more, so a very
// small frame gives no negative geometry.
void TFicheAffichageDonneeGrilleOzM::TImpl::Disposer(const QRect& AZone)
{
    Titre->setGeometry(0, 0, std::max(AZone.width() - Apparence.HauteurTitre, 0), Apparence.HauteurTitre);
    BtnConfiguration->move(std::max(AZone.width() - Apparence.HauteurTitre, 0), 0);
    const int haut = Apparence.HauteurTitre + Apparence.EcartSousTitre;
    Panel->setGeometry(0, haut, AZone.width(), std::max(AZone.height() - haut, 0));
    AucuneSelection->setGeometry(0, 0, AZone.width(), AZone.height());
    int x = 4;
    // Asks whether the chooser itself was hidden. A plain visibility test would also fail while
    // the panel or the frame is not shown, and its room would be lost.
    if (Choix->isVisibleTo(Panel)) {
        Choix->setGeometry(x, 2, 140, 24);
        x += 140 + 60;
    }
    // Each button is followed by its label, whose width depends on the translated text. The first
    // button starts at 204 after the chooser, or at 4 without it.
    for (auto [bouton, label] : {std::pair{BtnIndisp, LabelIndisp}, std::pair{BtnVoeux, LabelVoeux}}) {
        bouton->move(x, 2);
        const int largeurLabel = label->sizeHint().width();
        label->setGeometry(x + bouton->width() + 3, 2, largeurLabel, 24);
        x += bouton->width() + largeurLabel + 40;
    }
    Grille->setGeometry(0, 30, Panel->width(), std::max(Panel->height() - 30, 0));
}

void TFicheAffichageDonneeGrilleOzM::ActualiserCadre(bool)
{
    F->Actualiser();
}

} // namespace orv
