/*
 * Builds and runs the page where a school sets the minimum gaps between courses, up to four daily
 * breaks and how courses are grouped. The values live in the half-board block that Monde returns,
 * and the page keeps no copy of them. A user's action is checked, written through the half-board
 * service, then read back to refresh lists and bars. A refused write goes through Refuse, which
 * reloads the page from the block. A break can be moved from its list or by dragging its bar over
 * the grid, and both ways end in the same service call.
 */
#include "screens/planning/preferences/FicheParametresListeIntercours.h"

#include "controls/grillesimple/SXCustomGrille.h"
#include "core/objet/IPtr.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/jourshoraires/PreparerGrilleJoursHoraires.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "screens/planning/parametres/EcrituresDemiPension.h"
#include "screens/planning/parametres/GlissementBarre.h"
#include "screens/planning/parametres/MondeParametresEtablissement.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "values/temps/Domaine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Yellow bars are the breaks, magenta markers the start of the half-board period and green ones
// its end.
const QColor CouleurBarrePause(0xFF, 0xFF, 0x00);
const QColor CouleurMarqueurDebut(0xFF, 0x00, 0xFF);
const QColor CouleurMarqueurFin(0x00, 0xFF, 0x00);

QString TexteIntercours(const IMondeParametresEtablissement& AMonde, QStringView ACle, const char* ADefaut)
{
    // The default texts hold accented letters, as in "diplômes", so they are read as UTF-8;
    // fromLatin1 would garble them.
    return TraduireOuDefaut(AMonde, ACle, QString::fromUtf8(ADefaut));
}

QFrame* CreerPanneauCouleur(QWidget* AParent, const QString& ANom, const QColor& ACouleur)
{
    auto* panneau = new QFrame(AParent);
    panneau->setObjectName(ANom);
    // A child widget does not paint its Window colour by itself, so without this the palette set
    // below would have no visible effect.
    panneau->setAutoFillBackground(true);
    QPalette palette = panneau->palette();
    palette.setColor(QPalette::Window, ACouleur);
    panneau->setPalette(palette);
    return panneau;
}

} // namespace

// Holds the page's widgets, its drag state and the short queries on the half-board block. The
// widgets are plain pointers because Qt parents own them.
struct TFicheParametresListeIntercours::TPrive
{
    // AContexte.Monde must be set before a page is built, since it is dereferenced here without a
    // test and the reference serves for the page's whole life.
    TPrive(const TContexteFicheIntercours& AContexte, const TDimensionsIntercours& ADimensions)
        : Contexte(AContexte), Monde(*AContexte.Monde), Dimensions(ADimensions)
    {
    }

    TContexteFicheIntercours Contexte;
    IMondeParametresEtablissement& Monde;
    TDimensionsIntercours Dimensions;

    QLabel* PanelTitreIntercours = nullptr;
    QLabel* PanelTitrePauses = nullptr;
    QLabel* PanelTitreRegroupement = nullptr;
    QLabel* LabelEspacementMinimum = nullptr;
    QLabel* LabelDiplomes = nullptr;
    QLabel* LabelEnseignants = nullptr;
    QComboBox* ComboBoxEspacementMinimumClasse = nullptr;
    QComboBox* ComboBoxEspacementMinimumProfesseur = nullptr;
    // Breaks are numbered from 1 and these arrays from 0, so break 3 sits at index 2. BtnPause,
    // ComboBoxPause and BarrePause do the conversion.
    std::array<QCheckBox*, NombrePauses> BtnPauses{};
    std::array<QComboBox*, NombrePauses> ComboBoxPauses{};
    std::array<QFrame*, NombrePauses> BarresPauses{};
    TSXCustomGrille* GrillePause = nullptr;
    QFrame* PanelDebutDemiPension1 = nullptr;
    QFrame* PanelDebutDemiPension2 = nullptr;
    QFrame* PanelFinDemiPension1 = nullptr;
    QFrame* PanelFinDemiPension2 = nullptr;
    QRadioButton* RadioButtonAutourDemiJournee = nullptr;
    QRadioButton* RadioButtonAuPlusTotJournee = nullptr;
    // The outline that follows the pointer while a bar is dragged.
    QFrame* Cadre = nullptr;

    bool Dragging = false;
    // Number of the break being dragged, or 0 when there is none.
    int PauseGlissee = 0;
    // Whole rows between the top of the bar and the point where it was grabbed, taken off the
    // pointer's row during the drag so that the bar does not jump.
    int DeltaPlace = 0;
    // Row where the outline stands now, which becomes the break's new place when the button is
    // released.
    uint32_t PlaceDrag = 0;
    // Set while the page reloads itself, so that nothing it sets is taken for the user's.
    bool Chargement = false;
    // Set while the page goes back on the base's values after a refusal: no place is written
    // then, so that a refusing service cannot be asked again and again.
    bool RetourApresRefus = false;

    // Asked of Monde at each use, so a value read after a write comes from the current block. The
    // result may be null, and the queries below allow for it.
    const TParametresDemiPension* Bloc() const { return Monde.DemiPension(); }
    // True only when a block exists as well, which is why handlers that have tested Edition use
    // the block without a null test of their own.
    bool Edition() const { return Monde.EditionAutorisee() && Bloc(); }
    bool PauseActive(int APause) const { return Bloc() && Bloc()->GetPauseActive(APause); }
    // Gives AucunePlace when there is no block, so callers must compare with it before treating
    // the result as a row.
    uint32_t PlacePause(int APause) const { return Bloc() ? Bloc()->GetPausePlace(APause) : AucunePlace; }
};

// Creates the controls first, then fills the spacing lists, then prepares the grid, and loads the
// values last. ChargerEtat needs the earlier steps: it compares spacings with the number of list
// entries and moves bars that PreparerGrillePauses creates.
TFicheParametresListeIntercours::TFicheParametresListeIntercours(QWidget* AProprietaire,
                                                                 const TContexteFicheIntercours& AContexte,
                                                                 const TDimensionsIntercours& ADimensions)
    : TImplFrameAffichageParametre(AProprietaire), F(FairePossede<TPrive>(AContexte, ADimensions))
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(760, 540);
    IMondeParametresEtablissement& monde = F->Monde;

    // Texts.
    const QString intercours = TexteIntercours(monde, u"EcrParametresListeIntercoursTitreIntercours", "Intercours");
    auto* disposition = new QVBoxLayout(this);
    F->PanelTitreIntercours = new QLabel(QLatin1Char(' ') + intercours, this);
    F->PanelTitreIntercours->setObjectName(QStringLiteral("PanelTitreIntercours"));
    F->PanelTitreIntercours->setProperty("AideIdentifiant", QStringLiteral("MFicheIntercours"));
    disposition->addWidget(F->PanelTitreIntercours);

    auto* espacement = new QGridLayout();
    F->LabelEspacementMinimum = new QLabel(
        intercours + QLatin1Char(' ') + TexteIntercours(monde, u"ecrCriCaInterCours", "minimum entre deux cours"), this);
    F->LabelEspacementMinimum->setObjectName(QStringLiteral("LabelEspacementMinimum"));
    F->LabelDiplomes =
        new QLabel(TexteIntercours(monde, u"EcrParametrePreferencePlacementDiplomes", "Pour les diplômes :"), this);
    F->LabelDiplomes->setObjectName(QStringLiteral("LabelDiplomes"));
    F->LabelEnseignants =
        new QLabel(TexteIntercours(monde, u"EcrParametrePreferencePlacementEnseignants", "Pour les enseignants :"), this);
    F->LabelEnseignants->setObjectName(QStringLiteral("LabelEnseignants"));
    F->ComboBoxEspacementMinimumClasse = new QComboBox(this);
    F->ComboBoxEspacementMinimumClasse->setObjectName(QStringLiteral("ComboBoxEspacementMinimumClasse"));
    F->ComboBoxEspacementMinimumProfesseur = new QComboBox(this);
    F->ComboBoxEspacementMinimumProfesseur->setObjectName(QStringLiteral("ComboBoxEspacementMinimumProfesseur"));
    espacement->addWidget(F->LabelEspacementMinimum, 0, 0, 1, 2);
    espacement->addWidget(F->LabelDiplomes, 1, 0);
    espacement->addWidget(F->ComboBoxEspacementMinimumClasse, 1, 1);
    espacement->addWidget(F->LabelEnseignants, 2, 0);
    espacement->addWidget(F->ComboBoxEspacementMinimumProfesseur, 2, 1);
    espacement->setColumnStretch(2, 1);
    disposition->addLayout(espacement);

    F->PanelTitrePauses = new QLabel(
        QLatin1Char(' ') + TexteIntercours(monde, u"EcrParametresListeIntercoursTitrePauses", "Pauses"), this);
    F->PanelTitrePauses->setObjectName(QStringLiteral("PanelTitrePauses"));
    F->PanelTitrePauses->setProperty("AideIdentifiant", QStringLiteral("MFichePauses"));
    disposition->addWidget(F->PanelTitrePauses);

    auto* pauses = new QHBoxLayout();
    auto* choix = new QGridLayout();
    // These tables and NomsBarres further down must grow together with NombrePauses. An entry left
    // out would be a null pointer, not a compile error.
    static const char16_t* const ClesPauses[NombrePauses] = {
        u"EcrParametresListeIntercours1erePause", u"EcrParametresListeIntercours2emePause",
        u"EcrParametresListeIntercours3emePause", u"EcrParametresListeIntercours4emePause"};
    static const char* const TextesPauses[NombrePauses] = {"1ere pause", "2eme pause", "3eme pause", "4eme pause"};
    static const char* const NomsPauses[NombrePauses] = {"1ere", "2eme", "3eme", "4eme"};
    for (int i = 0; i < NombrePauses; ++i) {
        const int n = i + 1;
        auto* bouton = new QCheckBox(TexteIntercours(monde, ClesPauses[i], TextesPauses[i]), this);
        bouton->setObjectName(QStringLiteral("Btn%1Pause").arg(QLatin1String(NomsPauses[i])));
        bouton->setProperty("tag", n);
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboBox%1Pause").arg(QLatin1String(NomsPauses[i])));
        combo->setProperty("tag", n);
        combo->hide();
        F->BtnPauses[size_t(i)] = bouton;
        F->ComboBoxPauses[size_t(i)] = combo;
        choix->addWidget(bouton, i, 0);
        choix->addWidget(combo, i, 1);
        // clicked and activated fire on user action, not on setChecked or setCurrentIndex, so
        // refreshing the page does not call these handlers. n is captured by value because the
        // loop variable is gone by the time a click comes.
        connect(bouton, &QCheckBox::clicked, this, [this, n] { BtnPauseClick(n); });
        connect(combo, &QComboBox::activated, this, [this, n] { ComboBoxPauseChange(n); });
    }
    // The empty row under the breaks takes the spare height, which keeps the boxes packed at the
    // top beside the tall grid.
    choix->setRowStretch(NombrePauses, 1);
    pauses->addLayout(choix);

    // The day's places, one row a place.
    F->GrillePause = FairePossede<TSXCustomGrille>(this).release(); // the page owns it
    F->GrillePause->setObjectName(QStringLiteral("GrillePause"));
    pauses->addWidget(F->GrillePause, 1);
    disposition->addLayout(pauses, 1);

    F->PanelTitreRegroupement = new QLabel(
        TexteIntercours(monde, u"EcrParametrePreferencePlacementRegrouperCours", "Regroupement"), this);
    F->PanelTitreRegroupement->setObjectName(QStringLiteral("PanelTitreRegroupement"));
    F->PanelTitreRegroupement->setProperty("AideIdentifiant", QStringLiteral("MFicheRegrouperCours"));
    disposition->addWidget(F->PanelTitreRegroupement);
    F->RadioButtonAutourDemiJournee = new QRadioButton(
        TexteIntercours(monde, u"EcrParametrePreferencePlacementAutourDP", "... autour de la demi-journée."), this);
    F->RadioButtonAutourDemiJournee->setObjectName(QStringLiteral("RadioButtonAutourDemiJournee"));
    F->RadioButtonAuPlusTotJournee = new QRadioButton(
        TexteIntercours(monde, u"EcrParametrePreferencePlacementAuPlusTot", "... au plus tôt dans la journée."), this);
    F->RadioButtonAuPlusTotJournee->setObjectName(QStringLiteral("RadioButtonAuPlusTotJournee"));
    disposition->addWidget(F->RadioButtonAutourDemiJournee);
    disposition->addWidget(F->RadioButtonAuPlusTotJournee);
    connect(F->RadioButtonAutourDemiJournee, &QRadioButton::clicked, this, [this] { RadioButtonAutourDemiJourneeClick(); });
    connect(F->RadioButtonAuPlusTotJournee, &QRadioButton::clicked, this, [this] { RadioButtonAutourDemiJourneeClick(); });
    connect(F->ComboBoxEspacementMinimumClasse, &QComboBox::activated, this,
            [this] { ComboBoxEspacementMinimumClasseClick(); });
    connect(F->ComboBoxEspacementMinimumProfesseur, &QComboBox::activated, this,
            [this] { ComboBoxEspacementMinimumProfesseurClick(); });

    // The spacing lists: no spacing up to an hour.
    const uint32_t parHeure = monde.PlacesParHeure();
    // The index of an entry is its spacing in places, and loading and saving both rely on that.
    // With 4 places an hour the lists have 5 entries, and index 2 means half an hour. Sorting the
    // lists or adding a heading entry would shift the stored values.
    for (QComboBox* combo : {F->ComboBoxEspacementMinimumClasse, F->ComboBoxEspacementMinimumProfesseur})
        for (uint32_t i = 0; i <= parHeure; ++i)
            combo->addItem(monde.DureeEnChaine(i));

    // Must come before ChargerEtat, which would otherwise move markers and bars that are still
    // null.
    PreparerGrillePauses();
    ChargerEtat();
}

// Defined here, after TPrive, because destroying F needs the complete type.
TFicheParametresListeIntercours::~TFicheParametresListeIntercours() = default;

void TFicheParametresListeIntercours::Enregistrer(TRegistreClassesCadres& ARegistre,
                                                  const TContexteFicheIntercours& AContexte)
{
    // The factory captures the context by copy, so it can still build pages after the caller's
    // AContexte has gone out of scope.
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [AContexte](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheParametresListeIntercours>(AProprietaire, AContexte);
    });
}

QComboBox* TFicheParametresListeIntercours::ComboBoxEspacementMinimumClasse() const
{
    return F->ComboBoxEspacementMinimumClasse;
}
QComboBox* TFicheParametresListeIntercours::ComboBoxEspacementMinimumProfesseur() const
{
    return F->ComboBoxEspacementMinimumProfesseur;
}
// Takes a break number from 1 to NombrePauses and returns null outside it, as ComboBoxPause and
// BarrePause do. The loops in this class stay within the range and therefore use the result
// directly.
QCheckBox* TFicheParametresListeIntercours::BtnPause(int APause) const
{
    return APause >= 1 && APause <= NombrePauses ? F->BtnPauses[size_t(APause - 1)] : nullptr;
}
QComboBox* TFicheParametresListeIntercours::ComboBoxPause(int APause) const
{
    return APause >= 1 && APause <= NombrePauses ? F->ComboBoxPauses[size_t(APause - 1)] : nullptr;
}
QFrame* TFicheParametresListeIntercours::BarrePause(int APause) const
{
    return APause >= 1 && APause <= NombrePauses ? F->BarresPauses[size_t(APause - 1)] : nullptr;
}
QRadioButton* TFicheParametresListeIntercours::RadioButtonAutourDemiJournee() const
{
    return F->RadioButtonAutourDemiJournee;
}
QRadioButton* TFicheParametresListeIntercours::RadioButtonAuPlusTotJournee() const
{
    return F->RadioButtonAuPlusTotJournee;
}
TSXCustomGrille* TFicheParametresListeIntercours::GrillePause() const { return F->GrillePause; }

// Gives the top of a row in viewport coordinates, negative once it has scrolled off the top. With
// rows 12 pixels high and a scroll value of 20, row 5 is at 5 * 12 + 1 - 20 = 41. ALigne may equal
// the number of rows, which gives the bottom edge of the last one, where a break at the end of the
// day stands.
int TFicheParametresListeIntercours::YDeLigne(uint32_t ALigne) const
{
    // Rows start one pixel into the grid's zone, which the view shows from its scroll position.
    return int(ALigne) * F->GrillePause->RowHeight() + 1 - F->GrillePause->verticalScrollBar()->value();
}

// Reverse of the placing done in PlacerBarresPauses, rounded to the nearest row. The 2 gives back
// the pixels by which bars are raised above their row line. With 12-pixel rows and no scroll, a
// bar at y = 59 gives (59 + 2 - 1 + 6) / 12 = 5. A null bar, or one above the first row, gives 0.
uint32_t TFicheParametresListeIntercours::LigneDeBarre(const QWidget* ABarre) const
{
    // Guards the division below against a row height of zero.
    const int h = std::max(1, F->GrillePause->RowHeight());
    return ABarre ? uint32_t(std::max(0, (ABarre->y() + 2 - YDeLigne(0) + h / 2) / h)) : 0;
}

QString TFicheParametresListeIntercours::LibellePlace(uint32_t APlace) const
{
    // The end of the day is labelled by the end of its last place.
    const uint32_t parJour = F->Monde.PlacesParJour();
    // Places run from 0 to parJour included, one more than there are rows. With 20 places a day,
    // place 20 has no row of its own and takes the end time of place 19. The test on parJour keeps
    // APlace - 1 from wrapping round when the day has no places.
    if (APlace == parJour && parJour > 0) {
        const TTempsJoursHoraires temps = F->Monde.TempsJoursHoraires();
        if (temps.LibelleHeure)
            return temps.LibelleHeure(TypePositionPlage::H_Fin, APlace - 1);
    }
    return F->Monde.LibellePlace(APlace);
}

// Reads the place from the entry's data, not from its index: places taken by other breaks are left
// out of the list, so the two drift apart. If place 3 is taken, index 3 holds place 4. Gives -1
// for a missing list, an index out of range or an entry without a number.
int32_t TFicheParametresListeIntercours::PlaceDuLibelle(const QComboBox* ACombo, int AEntree)
{
    if (!ACombo || AEntree < 0 || AEntree >= ACombo->count())
        return -1;
    bool ok = false;
    const int32_t place = ACombo->itemData(AEntree).toInt(&ok);
    return ok ? place : -1;
}

int TFicheParametresListeIntercours::EntreeDeLaPlace(const QComboBox* ACombo, uint32_t APlace)
{
    // The place is searched as an int because RemplirCombosPauses stores it as one. The -1 for a
    // place not listed leaves the list blank when passed to setCurrentIndex.
    return ACombo ? ACombo->findData(int(APlace)) : -1;
}

// Sets up the grid and creates the markers, bars and drag outline as children of its viewport, so
// that their positions share the coordinates given by YDeLigne. It runs once, from the
// constructor; a second run would create a second set of widgets.
void TFicheParametresListeIntercours::PreparerGrillePauses()
{
    IMondeParametresEtablissement& monde = F->Monde;
    const TTempsJoursHoraires temps = monde.TempsJoursHoraires();
    // One column: the first working day stands for every day of the grid.
    TypeEnsembleJoursOV jour;
    for (uint32_t j = JourLundi; j <= JourDimanche; ++j)
        if (temps.JoursOuvres.Valeur().Contient(j)) {
            jour.Inclure(j);
            break;
        }
    // With no working day at all the grid would have no column, so Monday is used.
    if (jour.Octet == 0)
        jour.Inclure(JourLundi);
    PreparerGrilleJoursHoraires(*F->GrillePause, temps,
                                TypeDomaine(TypeDomaine::BitsIntervalle(1, TypeDomaine::NombreSemainesAnnee)),
                                temps.PlacesParJour, jour);
    F->GrillePause->SetRowHeight(F->Dimensions.HauteurLigne);
    QWidget* zone = F->GrillePause->viewport();
    // Lets eventFilter see the viewport being resized, since bar widths and the right-hand markers
    // depend on its width.
    zone->installEventFilter(this);
    const int l = F->Dimensions.LargeurMarqueur;
    F->PanelDebutDemiPension1 = CreerPanneauCouleur(zone, QStringLiteral("PanelDebutDemiPension1"), CouleurMarqueurDebut);
    F->PanelDebutDemiPension2 = CreerPanneauCouleur(zone, QStringLiteral("PanelDebutDemiPension2"), CouleurMarqueurDebut);
    F->PanelFinDemiPension1 = CreerPanneauCouleur(zone, QStringLiteral("PanelFinDemiPension1"), CouleurMarqueurFin);
    F->PanelFinDemiPension2 = CreerPanneauCouleur(zone, QStringLiteral("PanelFinDemiPension2"), CouleurMarqueurFin);
    for (QFrame* m : {F->PanelDebutDemiPension1, F->PanelDebutDemiPension2, F->PanelFinDemiPension1,
                      F->PanelFinDemiPension2})
        m->resize(l, F->Dimensions.HauteurBarre);
    static const char* const NomsBarres[NombrePauses] = {"Barre1erePause", "Barre2emePause", "Barre3emePause",
                                                          "Barre4emePause"};
    for (int i = 0; i < NombrePauses; ++i) {
        QFrame* barre = CreerPanneauCouleur(zone, QString::fromLatin1(NomsBarres[i]), CouleurBarrePause);
        barre->setCursor(Qt::SizeVerCursor);
        // eventFilter reads this number to know which break a mouse event concerns, so it must
        // match the bar's position in BarresPauses plus one.
        barre->setProperty("tag", i + 1);
        barre->installEventFilter(this);
        barre->hide();
        F->BarresPauses[size_t(i)] = barre;
    }
    F->Cadre = new QFrame(zone);
    F->Cadre->setObjectName(QStringLiteral("CadreDeplacement"));
    F->Cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
    F->Cadre->setStyleSheet(QStringLiteral("border: 1px solid #00FF00; background: transparent;"));
    F->Cadre->hide();
    // The bars and markers follow the rows when the grid scrolls, and when it lays its rows out
    // again: the grid shares its height between its rows, so the first layout on show may make
    // them taller than at the page's building, and bars placed then would stand above their rows,
    // the more so the later the break.
    const auto replacer = [this] {
        // Skipped during a drag, because Glisser may scroll the grid itself and moves the outline
        // on its own. TerminerGlisser puts the bars back in place afterwards.
        if (!F->Dragging) {
            PlacerMarqueursDemiPension();
            PlacerBarresPauses();
        }
    };
    connect(F->GrillePause->verticalScrollBar(), &QScrollBar::valueChanged, this, replacer);
    F->GrillePause->OnPostResize = [replacer](TCustomGrille&) { replacer(); };
}

// Brings the whole page back in line with the block, both at building and after a refusal. Without
// a block the lists go blank, the breaks show as off and the controls are disabled.
void TFicheParametresListeIntercours::ChargerEtat()
{
    const TParametresDemiPension* bloc = F->Bloc();
    const bool edition = F->Edition();
    F->Chargement = true;
    {
        const QSignalBlocker b1(F->RadioButtonAutourDemiJournee), b2(F->RadioButtonAuPlusTotJournee),
            b3(F->ComboBoxEspacementMinimumClasse), b4(F->ComboBoxEspacementMinimumProfesseur);
        const bool autour = bloc && bloc->RegroupementAutourDP();
        // Qt ignores unchecking the checked button of an exclusive pair. When autour is false this
        // line may therefore do nothing, and it is checking the other button that clears this one.
        F->RadioButtonAutourDemiJournee->setChecked(autour);
        F->RadioButtonAuPlusTotJournee->setChecked(!autour);
        // A stored spacing beyond the list shows as blank instead of as a wrong entry. With 5
        // entries, a value of 6 gives -1.
        const auto entree = [](const QComboBox* ACombo, uint32_t AValeur) {
            return AValeur < uint32_t(ACombo->count()) ? int(AValeur) : -1;
        };
        F->ComboBoxEspacementMinimumClasse->setCurrentIndex(
            bloc ? entree(F->ComboBoxEspacementMinimumClasse, bloc->EspacementMinimumClasse()) : -1);
        F->ComboBoxEspacementMinimumProfesseur->setCurrentIndex(
            bloc ? entree(F->ComboBoxEspacementMinimumProfesseur, bloc->EspacementMinimumProfesseur()) : -1);
    }
    for (QWidget* w : {static_cast<QWidget*>(F->RadioButtonAutourDemiJournee),
                       static_cast<QWidget*>(F->RadioButtonAuPlusTotJournee),
                       static_cast<QWidget*>(F->ComboBoxEspacementMinimumClasse),
                       static_cast<QWidget*>(F->ComboBoxEspacementMinimumProfesseur),
                       static_cast<QWidget*>(F->LabelEspacementMinimum), static_cast<QWidget*>(F->LabelDiplomes),
                       static_cast<QWidget*>(F->LabelEnseignants), static_cast<QWidget*>(F->GrillePause)})
        w->setEnabled(edition);
    for (int n = 1; n <= NombrePauses; ++n) {
        QCheckBox* bouton = BtnPause(n);
        const QSignalBlocker b(bouton);
        bouton->setChecked(F->PauseActive(n));
        // A break is switched on only after the one before it.
        bouton->setEnabled(edition && (n == 1 || F->PauseActive(n - 1)));
        ComboBoxPause(n)->setEnabled(edition);
        BarrePause(n)->setEnabled(edition);
    }
    F->Chargement = false;
    PlacerMarqueursDemiPension();
    // False means that a write was refused inside and that Refuse has already reloaded the page
    // and placed the bars, so nothing is left to do here.
    if (RemplirCombosPauses())
        PlacerBarresPauses();
}

// Places the start markers at Debut when half-board is active and at the middle of the day
// otherwise. The end markers are shown only when it is active, and none are shown without a block.
void TFicheParametresListeIntercours::PlacerMarqueursDemiPension()
{
    const TParametresDemiPension* bloc = F->Bloc();
    const bool activation = bloc && bloc->Activation();
    // Leaves one pixel free at the right edge, as x = 1 does at the left. A viewport 300 wide with
    // markers of 8 gives 291.
    const int droite = F->GrillePause->viewport()->width() - F->Dimensions.LargeurMarqueur - 1;
    const uint32_t debut = bloc ? (activation ? bloc->Debut() : bloc->PlaceDemiJournee()) : 0;
    // Markers and bars are raised 2 pixels to lie across the line that starts their row.
    // LigneDeBarre adds the same 2 back, so both must change together.
    const int yDebut = YDeLigne(debut) - 2;
    F->PanelDebutDemiPension1->move(1, yDebut);
    F->PanelDebutDemiPension2->move(droite, yDebut);
    F->PanelDebutDemiPension1->setEnabled(F->Monde.AdministrateurProfil());
    F->PanelDebutDemiPension2->setEnabled(F->Monde.AdministrateurProfil());
    F->PanelDebutDemiPension1->setVisible(bloc != nullptr);
    F->PanelDebutDemiPension2->setVisible(bloc != nullptr);
    const int yFin = YDeLigne(bloc ? bloc->Fin() : 0) - 2;
    F->PanelFinDemiPension1->move(1, yFin);
    F->PanelFinDemiPension2->move(droite, yFin);
    F->PanelFinDemiPension1->setVisible(activation);
    F->PanelFinDemiPension2->setVisible(activation);
}

// Fills each break's list with the places that no other active break holds, and moves an active
// break that has no usable place of its own. Returns false once a move has been refused; the page
// is then already reloaded and the caller must stop.
bool TFicheParametresListeIntercours::RemplirCombosPauses()
{
    IMondeParametresEtablissement& monde = F->Monde;
    const uint32_t parJour = monde.PlacesParJour();
    for (int n = 1; n <= NombrePauses; ++n) {
        // Built again for every break from current values, so a move written for an earlier break
        // counts for the later ones. If breaks 1 and 2 both stand at place 4, break 1 is moved to
        // place 0; break 2 then finds 4 free and stays.
        std::set<uint32_t> prises;
        for (int autre = 1; autre <= NombrePauses; ++autre)
            if (autre != n && F->PauseActive(autre) && F->PlacePause(autre) != AucunePlace)
                prises.insert(F->PlacePause(autre));
        QComboBox* combo = ComboBoxPause(n);
        const QSignalBlocker bloqueur(combo);
        combo->clear();
        // The upper bound is included so that a break can stand at the end of the day. A day of 20
        // places offers 21 entries, less those taken.
        for (uint32_t p = 0; p <= parJour; ++p)
            if (!prises.count(p))
                combo->addItem(LibellePlace(p), int(p));
        const uint32_t place = F->PlacePause(n);
        const bool sansPlace = place == AucunePlace || place > parJour;
        if (prises.count(place) || (sansPlace && F->PauseActive(n))) {
            // An active break on a place taken (or on none) goes to the first free place; a
            // user who may not change the breaks only sees where it stands.
            combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
            // Nothing is written for an inactive break, for a user without the right to edit, or
            // during the reload that follows a refusal. In that last case a write could be refused
            // again and lead back into Refuse without end.
            if (combo->count() > 0 && F->PauseActive(n) && F->Edition() && !F->RetourApresRefus) {
                const TStatut ecrit =
                    ModifierDemiPensionPausePlace(monde.ServiceDemiPension().get(), n, uint32_t(PlaceDuLibelle(combo, 0)));
                if (!ecrit) {
                    Refuse(ecrit.Message());
                    return false;
                }
            }
        } else
            combo->setCurrentIndex(EntreeDeLaPlace(combo, place));
    }
    return true;
}

// Shows a list and a bar for each active break and hides those of the others. It writes nothing to
// the block, so scrolling and resizing can call it freely.
void TFicheParametresListeIntercours::PlacerBarresPauses()
{
    // The margin is taken off both sides, and the width stays at least 1 in a very narrow
    // viewport.
    const int largeur = std::max(1, F->GrillePause->viewport()->width() - 2 * F->Dimensions.MargeBarre);
    for (int n = 1; n <= NombrePauses; ++n) {
        QCheckBox* bouton = BtnPause(n);
        QComboBox* combo = ComboBoxPause(n);
        QFrame* barre = BarrePause(n);
        combo->setVisible(true);
        const QSignalBlocker b(bouton);
        if (F->PauseActive(n)) {
            bouton->setChecked(true);
            combo->setCurrentIndex(EntreeDeLaPlace(combo, F->PlacePause(n)));
            barre->setGeometry(F->Dimensions.MargeBarre, YDeLigne(F->PlacePause(n)) - 2, largeur,
                               F->Dimensions.HauteurBarre);
            barre->show();
            barre->raise();
        } else {
            bouton->setChecked(false);
            combo->hide();
            barre->hide();
        }
    }
    F->GrillePause->update();
}

// Common end of every refused write: tells the user why, then puts the stored values back in the
// controls, which until then still show the refused choice.
void TFicheParametresListeIntercours::Refuse(const QString& ARaison)
{
    F->Monde.Alerter(ARaison.isEmpty() ? QStringLiteral("La modification a été refusée.") : ARaison);
    // Must cover the whole of ChargerEtat, whose call to RemplirCombosPauses might otherwise
    // write, and be cleared afterwards so that later moves are saved again.
    F->RetourApresRefus = true;
    ChargerEtat();
    F->RetourApresRefus = false;
}

// Switches a break on or off while keeping the active ones in an unbroken run from the first. Qt
// has already toggled the box when this runs, so a change that is not allowed has to be undone by
// hand.
void TFicheParametresListeIntercours::BtnPauseClick(int APause)
{
    if (F->Chargement || !F->Edition())
        return;
    QCheckBox* bouton = BtnPause(APause);
    const bool coche = bouton->isChecked();
    if (APause < NombrePauses) {
        QCheckBox* suivant = BtnPause(APause + 1);
        // This list holds the places left by the other active breaks. With a single entry, this
        // break takes the last one and the next would have nowhere to go.
        if (coche)
            suivant->setEnabled(ComboBoxPause(APause)->count() > 1);
        else if (F->PauseActive(APause + 1)) {
            // Breaks are switched off from the last one.
            const QSignalBlocker b(bouton);
            bouton->setChecked(true);
            return;
        } else
            suivant->setEnabled(false);
    }
    // The next box may already have been enabled or disabled above. If the write is refused,
    // ChargerEtat sets it again from the block.
    const TStatut ecrit = ModifierDemiPensionPauseActive(F->Monde.ServiceDemiPension().get(), APause, coche);
    if (!ecrit) {
        Refuse(ecrit.Message());
        return;
    }
    ComboBoxPause(APause)->setVisible(coche);
    // Comes after the write because a break just switched on may have no place, or one that
    // another break holds, and is given a free one here before its bar is drawn.
    if (!RemplirCombosPauses())
        return;
    PlacerBarresPauses();
    // Only the first break matters to this optional callback: breaks go on in order, so when it is
    // off there are none. The state passed is read back from the block.
    if (APause == 1 && F->Contexte.ColonneRespecterPause)
        F->Contexte.ColonneRespecterPause(F->PauseActive(1));
}

void TFicheParametresListeIntercours::ComboBoxPauseChange(int APause)
{
    if (F->Chargement || !F->Edition())
        return;
    QComboBox* combo = ComboBoxPause(APause);
    const int32_t place = PlaceDuLibelle(combo, combo->currentIndex());
    // Picking the entry already in force writes nothing.
    if (place < 0 || uint32_t(place) == F->PlacePause(APause))
        return;
    const TStatut ecrit = ModifierDemiPensionPausePlace(F->Monde.ServiceDemiPension().get(), APause, uint32_t(place));
    if (!ecrit) {
        Refuse(ecrit.Message());
        return;
    }
    // The place just chosen has to leave the other breaks' lists, and the old one to come back
    // into them, so the lists are filled again as well. The result can be ignored because nothing
    // follows.
    PlacerBarresPauses();
    (void)RemplirCombosPauses();
}

void TFicheParametresListeIntercours::ComboBoxEspacementMinimumClasseClick()
{
    const int entree = F->ComboBoxEspacementMinimumClasse->currentIndex();
    const TParametresDemiPension* bloc = F->Bloc();
    // The order of the tests matters: bloc may be null, and Edition rules that out before it is
    // read. The index is compared with the stored value directly since both count places.
    if (F->Chargement || !F->Edition() || entree < 0 || uint32_t(entree) == bloc->EspacementMinimumClasse())
        return;
    const TStatut ecrit =
        ModifierDemiPensionEspacementMinimumClasse(F->Monde.ServiceDemiPension().get(), uint32_t(entree));
    if (!ecrit)
        Refuse(ecrit.Message());
}

void TFicheParametresListeIntercours::ComboBoxEspacementMinimumProfesseurClick()
{
    const int entree = F->ComboBoxEspacementMinimumProfesseur->currentIndex();
    const TParametresDemiPension* bloc = F->Bloc();
    if (F->Chargement || !F->Edition() || entree < 0 || uint32_t(entree) == bloc->EspacementMinimumProfesseur())
        return;
    const TStatut ecrit =
        ModifierDemiPensionEspacementMinimumProfesseur(F->Monde.ServiceDemiPension().get(), uint32_t(entree));
    if (!ecrit)
        Refuse(ecrit.Message());
}

void TFicheParametresListeIntercours::RadioButtonAutourDemiJourneeClick()
{
    const TParametresDemiPension* bloc = F->Bloc();
    if (F->Chargement || !F->Edition())
        return;
    // Both radio buttons call this handler. Reading one is enough because they exclude each other.
    const bool autour = F->RadioButtonAutourDemiJournee->isChecked();
    if (autour == bloc->RegroupementAutourDP())
        return;
    const TStatut ecrit = ModifierDemiPensionRegroupementAutourDP(F->Monde.ServiceDemiPension().get(), autour);
    if (!ecrit)
        Refuse(ecrit.Message());
}

bool TFicheParametresListeIntercours::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet == F->GrillePause->viewport() && AEvent->type() == QEvent::Resize && !F->Dragging) {
        PlacerMarqueursDemiPension();
        PlacerBarresPauses();
    }
    auto* barre = qobject_cast<QFrame*>(AObjet);
    const int pause = barre ? barre->property("tag").toInt() : 0;
    // The tag alone is not proof, so the object must also be the bar registered under that number.
    if (pause >= 1 && pause <= NombrePauses && barre == BarrePause(pause)) {
        const TGlissementBarre glissement{
            // The left button alone drags; the right one does nothing.
            [this](const QMouseEvent& AEvenement) { return !(AEvenement.buttons() & Qt::RightButton) && F->Edition(); },
            [this, pause](const QPoint& APointGrille) { CommencerGlisser(pause, APointGrille); },
            [this](const QPoint& APointGrille) { Glisser(APointGrille); }, [this] { TerminerGlisser(); }};
        // True means the mouse event was used for the drag and goes no further. Other events fall
        // through to the base class.
        if (FiltrerSourisBarre(*barre, *AEvent, F->Dragging, glissement))
            return true;
    }
    return TImplFrameAffichageParametre::eventFilter(AObjet, AEvent);
}

// Records where the drag starts and lays the outline over the bar. The bar itself stays put until
// release, so the old place remains visible.
void TFicheParametresListeIntercours::CommencerGlisser(int APause, const QPoint& APointGrille)
{
    QFrame* barre = BarrePause(APause);
    const int h = std::max(1, F->GrillePause->RowHeight());
    F->Dragging = true;
    F->PauseGlissee = APause;
    // Usually 0 for a bar thinner than a row. With a row height of 5, grabbing a bar 8 pixels high
    // at its seventh pixel gives 1.
    F->DeltaPlace = (APointGrille.y() - barre->y()) / h;
    F->PlaceDrag = LigneDeBarre(barre);
    F->Cadre->setGeometry(barre->geometry());
    F->Cadre->show();
    F->Cadre->raise();
}

void TFicheParametresListeIntercours::Glisser(const QPoint& APointGrille)
{
    const int h = std::max(1, F->GrillePause->RowHeight());
    // Half a row is added to round to the nearest line. With 12-pixel rows and no scroll, a
    // pointer at y = 65 gives (65 - 1 + 6) / 12 = 5, and at y = 67 it gives 6.
    const int y = std::clamp(APointGrille.y() - YDeLigne(0) + h / 2, 0, F->GrillePause->RowCount() * h + 3);
    // RowCount itself is allowed, as it stands for the end of the day.
    const int ligne = std::clamp(y / h - F->DeltaPlace, 0, F->GrillePause->RowCount());
    if (uint32_t(ligne) == F->PlaceDrag)
        return;
    const bool versLeBas = uint32_t(ligne) > F->PlaceDrag;
    F->PlaceDrag = uint32_t(ligne);
    // Going down, the row below is brought into view too, so that the user sees what comes next;
    // the last row is the limit. This may scroll the grid, so the outline is moved afterwards,
    // with the new scroll position.
    F->GrillePause->ClampInView({0, std::min(ligne + (versLeBas ? 1 : 0), F->GrillePause->RowCount() - 1)});
    F->Cadre->move(F->Cadre->x(), YDeLigne(uint32_t(ligne)) - 2);
}

// Ends the drag and saves the new place if it differs from the old one and no other active break
// holds it. Otherwise nothing is written and the bar stays at its stored place.
void TFicheParametresListeIntercours::TerminerGlisser()
{
    const int pause = F->PauseGlissee;
    // Cleared before anything else so that scrolling and resizing move the bars again, even if the
    // write below is refused.
    F->Dragging = false;
    F->PauseGlissee = 0;
    F->Cadre->hide();
    if (pause < 1)
        return;
    const uint32_t place = F->PlaceDrag;
    bool libre = place != F->PlacePause(pause);
    for (int autre = 1; autre <= NombrePauses && libre; ++autre)
        if (autre != pause && F->PauseActive(autre) && F->PlacePause(autre) == place)
            libre = false;
    if (libre) {
        const TStatut ecrit = ModifierDemiPensionPausePlace(F->Monde.ServiceDemiPension().get(), pause, place);
        if (!ecrit) {
            Refuse(ecrit.Message());
            return;
        }
    }
    // Also needed when nothing was written, because the bars did not follow the grid if it
    // scrolled during the drag.
    PlacerBarresPauses();
    (void)RemplirCombosPauses();
    F->GrillePause->update();
}

} // namespace orv
