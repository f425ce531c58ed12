/*
 * Builds the page's controls, then treats the stored block as the one source of what they show.
 * ChargerEtat reads it and lays out boxes, bars, break marks and durations. Mouse events on a bar
 * reach eventFilter, which hands them to CommencerGlisser, Glisser and TerminerGlisser in that
 * order; the drag moves an outline, and the last step writes. Boxes and duration list write from
 * their own handlers. A refused write is answered by showing the stored state again, so no method
 * here has to undo a value.
 */
#include "screens/planning/parametres/FicheParametreEtablissementPauseDejeuner.h"

#include "controls/anciens/CadreLibelles.h"
#include "controls/grillesimple/SXCustomGrille.h"
#include "data/acces/ServicesOV.h"
#include "platform/rtl/Possede.h"
#include "screens/planning/config/SaisieDirecteLibelleHoraire.h"
#include "screens/planning/jourshoraires/TitresGrilleZoom.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "screens/planning/jourshoraires/PreparerGrilleJoursHoraires.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "values/temps/Domaine.h"
#include "screens/planning/parametres/EcrituresDemiPension.h"
#include "screens/planning/parametres/GlissementBarre.h"
#include "screens/planning/parametres/MondeParametresEtablissement.h"
#include "services/referentiel/InterfacesParametres.h"
#include "timetable/parametres/ParametresDemiPension.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>
#include <memory>

namespace orv {

namespace {

// The outline's style sheet in the constructor spells the same green as text, so a change of
// colour has to be made in both places.
const QColor CouleurBarreDemiJournee(0x00, 0xFF, 0x00);
const QColor CouleurMarquePause(0xFF, 0xFF, 0x00);

} // namespace

// The page's working state. The widgets are plain pointers because their Qt parents own them; the
// environment is held by reference and has to outlive the page.
struct TFicheParametreEtablissementPauseDejeuner::TPrive
{
    TPrive(IMondeParametresEtablissement& AEnvironnement, const TDimensionsPauseDejeuner& ADimensions)
        : Environnement(AEnvironnement), Dimensions(ADimensions)
    {
    }

    IMondeParametresEtablissement& Environnement;
    // A copy, because the constructor's default argument is a temporary that is gone once the page
    // is built.
    TDimensionsPauseDejeuner Dimensions;
    QLabel* Titre = nullptr;
    QLabel* TitrePreserverPause = nullptr;
    QCheckBox* CheckBoxPauseEnseignants = nullptr;
    QCheckBox* CheckBoxDemiPensionDiplome = nullptr;
    QLabel* LabelDureeService = nullptr;
    QComboBox* ComboBoxDureeServiceDemiPension = nullptr;
    TSXCustomGrille* GrilleFermeture = nullptr;
    // What each row title labels, and the service that stores a typed label (kept alive here).
    std::vector<std::optional<TInfosLibelleHoraire>> InfosTitres;
    IPtr<IServiceLibelleHeure> ServiceLibelleHeure;
    QFrame* PanelBarreDebutDemiPension = nullptr;
    QFrame* PanelBarreFinDemiPension = nullptr;
    QFrame* Contour = nullptr;
    // Breaks 1 to 4, left and right marks.
    std::array<std::array<QFrame*, 2>, 4> MarquesPauses{};

    // True from CommencerGlisser to TerminerGlisser; meanwhile scrolling and resizing do not lay
    // the bars again.
    bool PDragging = false;
    // A QPointer, so that it turns null if the bar is destroyed during the drag; TerminerGlisser
    // tests for that.
    QPointer<QWidget> BarreGlissee;
    // Whole rows between the bar's top and the point where it was grabbed, which Glisser subtracts
    // so that the bar does not jump to the pointer. With a bar of 5 pixels and rows of 14, a grab
    // inside the bar gives 0.
    int DeltaPlace = 0;
    // The place the outline stands on, and the value TerminerGlisser writes.
    uint32_t PlaceDrag = 0;

    // Asked from the environment at each call instead of being kept, so a read after a write gets
    // the current block. It may be null, which Activation takes as no kept break.
    const TParametresDemiPension* Bloc() const { return Environnement.DemiPension(); }
    bool Activation() const { return Bloc() && Bloc()->Activation(); }
};

TFicheParametreEtablissementPauseDejeuner::TFicheParametreEtablissementPauseDejeuner(
    QWidget* AProprietaire, IMondeParametresEtablissement& AEnvironnement, const TDimensionsPauseDejeuner& ADimensions)
    : TImplFrameAffichageParametre(AProprietaire), F(FairePossede<TPrive>(AEnvironnement, ADimensions))
{
    setObjectName(QString::fromLatin1(NomClasse));
    resize(813, 556);
    IMondeParametresEtablissement& env = F->Environnement;

    auto* disposition = new QVBoxLayout(this);
    F->Titre = new QLabel(QLatin1Char(' ') + TraduireOuDefaut(env, u"EcrParametreEtablissementPauseDejeunerTitre",
                                                              QStringLiteral("Demi-journées de travail et pause déjeuner")),
                          this);
    F->Titre->setObjectName(QStringLiteral("PanelTitre"));
    disposition->addWidget(F->Titre);
    F->TitrePreserverPause = new QLabel(
        QLatin1Char(' ') + TraduireOuDefaut(env, u"EcrParametreEtablissementPauseDejeunerPreserverPause",
                                            QStringLiteral("Préserver une pause déjeuner")),
        this);
    F->TitrePreserverPause->setObjectName(QStringLiteral("PanelTitrePreserverPause"));
    disposition->addWidget(F->TitrePreserverPause);

    auto* ligneCases = new QHBoxLayout();
    F->CheckBoxPauseEnseignants = new QCheckBox(
        TraduireOuDefaut(env, u"EcrParametreEtablissementPauseDejeunerPensionEns", QStringLiteral("Pour les enseignants")), this);
    F->CheckBoxPauseEnseignants->setObjectName(QStringLiteral("CheckBoxPauseEnseignants"));
    F->CheckBoxDemiPensionDiplome = new QCheckBox(
        TraduireOuDefaut(env, u"EcrParametreEtablissementPauseDejeunerPensionDipl1", QStringLiteral("Pour les diplômes")), this);
    F->CheckBoxDemiPensionDiplome->setObjectName(QStringLiteral("CheckBoxDemiPensionDiplome"));
    F->LabelDureeService = new QLabel(
        TraduireOuDefaut(env, u"EcrParametreEtablissementPauseDejeunerDureeService", QStringLiteral("Durée de la pause")), this);
    F->ComboBoxDureeServiceDemiPension = new QComboBox(this);
    F->ComboBoxDureeServiceDemiPension->setObjectName(QStringLiteral("ComboBoxDureeServiceDemiPension"));
    ligneCases->addWidget(F->CheckBoxPauseEnseignants);
    ligneCases->addWidget(F->CheckBoxDemiPensionDiplome);
    ligneCases->addStretch();
    ligneCases->addWidget(F->LabelDureeService);
    ligneCases->addWidget(F->ComboBoxDureeServiceDemiPension);
    disposition->addLayout(ligneCases);

    // The week's grid: one column a working day, one row a place, the hour labels as titles.
    F->GrilleFermeture = FairePossede<TSXCustomGrille>(this).release(); // the page owns it
    F->GrilleFermeture->setObjectName(QStringLiteral("GrilleFermeture"));
    const TTempsJoursHoraires temps = env.TempsJoursHoraires();
    PreparerGrilleJoursHoraires(*F->GrilleFermeture, temps,
                                TypeDomaine(TypeDomaine::BitsIntervalle(1, TypeDomaine::NombreSemainesAnnee)),
                                temps.PlacesParJour, temps.JoursOuvres.Valeur());
    // Positions are worked out from the grid's RowHeight(), not from this dimension, which only
    // sets the starting height.
    F->GrilleFermeture->SetRowHeight(F->Dimensions.HauteurLigne);
    // With a connection that may modify the base, a double click on an hour title types it.
    if (env.ModificationAutorisee()) {
        // titres is needed for the call alone; what the page keeps is InfosTitres, which tells
        // what each title stands for.
        QStringList titres;
        RemplirTitresHoraires(temps, temps.PlacesParJour, titres, &F->InfosTitres);
        F->ServiceLibelleHeure = env.ServiceLibelleHeure();
        // These pointers aim into F->InfosTitres, so that vector must not be refilled or resized
        // once they are handed over. A title without information gets a null pointer, which keeps
        // the indices in step with the rows.
        std::vector<const TInfosLibelleHoraire*> infos;
        for (const std::optional<TInfosLibelleHoraire>& i : F->InfosTitres)
            infos.push_back(i ? &*i : nullptr);
        TSaisieDirecteLibelleHoraireSurGrille::Brancher(
            *F->GrilleFermeture, {env.LibellesHeure(), F->ServiceLibelleHeure.get(), {}}, std::move(infos),
            [this](int AIndice, const QString& ATexte) {
                // Taken by reference, so that the typed text replaces the panel's own title. An
                // index outside the list changes no title.
                QStringList& libelles = F->GrilleFermeture->PanelLignes().Libelles;
                if (AIndice >= 0 && AIndice < libelles.size())
                    libelles[AIndice] = ATexte;
                F->GrilleFermeture->update();
            });
    }
    disposition->addWidget(F->GrilleFermeture, 1);
    QWidget* zone = F->GrilleFermeture->viewport();
    // The grid may size its rows to its view: the bars are laid again on every resize.
    zone->installEventFilter(this);

    // The bars are children of the viewport, so their geometry uses the same coordinates as
    // YDeLigne. Without the automatic background fill the palette's colour would not be painted,
    // and the event filter is what brings their mouse events to this page.
    const auto creerBarre = [this](const char* ANom) {
        auto* barre = new QFrame(F->GrilleFermeture->viewport());
        barre->setObjectName(QString::fromLatin1(ANom));
        barre->setAutoFillBackground(true);
        QPalette palette = barre->palette();
        palette.setColor(QPalette::Window, CouleurBarreDemiJournee);
        barre->setPalette(palette);
        barre->setCursor(Qt::SizeVerCursor);
        barre->installEventFilter(this);
        return barre;
    };
    F->PanelBarreDebutDemiPension = creerBarre("PanelBarreDebutDemiPension");
    F->PanelBarreFinDemiPension = creerBarre("PanelBarreFinDemiPension");
    // The outline that follows the pointer during a drag.
    F->Contour = new QFrame(zone);
    F->Contour->setObjectName(QStringLiteral("ContourBarre"));
    F->Contour->setFrameStyle(QFrame::Box | QFrame::Plain);
    F->Contour->setStyleSheet(QStringLiteral("border: 1px solid #00FF00; background: transparent;"));
    F->Contour->hide();
    // The two marks of a break share one object name, BarrePause1 for the first pair. They are
    // hidden explicitly, otherwise they would appear with the page before PlacerMarquesPauses has
    // decided which breaks are active.
    for (size_t i = 0; i < F->MarquesPauses.size(); ++i)
        for (QFrame*& marque : F->MarquesPauses[i]) {
            marque = new QFrame(zone);
            marque->setObjectName(QStringLiteral("BarrePause%1").arg(i + 1));
            marque->setAutoFillBackground(true);
            QPalette palette = marque->palette();
            palette.setColor(QPalette::Window, CouleurMarquePause);
            marque->setPalette(palette);
            marque->hide();
        }

    // The bars follow the rows when the grid scrolls.
    QObject::connect(F->GrilleFermeture->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // During a drag Glisser moves the outline itself, and TerminerGlisser lays the bars once
        // the drag is over.
        if (!F->PDragging) {
            PlacerBarres();
            PlacerMarquesPauses();
        }
    });
    // clicked and not toggled: ChargerEtat calls setChecked, which does not emit clicked, so
    // showing the stored state does not write it back.
    QObject::connect(F->CheckBoxPauseEnseignants, &QCheckBox::clicked, this, [this] { CaseGenresCliquee(); });
    QObject::connect(F->CheckBoxDemiPensionDiplome, &QCheckBox::clicked, this, [this] { CaseGenresCliquee(); });
    // activated comes from a choice of the user; the index set by RemplirDurees does not trigger
    // it.
    QObject::connect(F->ComboBoxDureeServiceDemiPension, &QComboBox::activated, this,
                     [this](int AIndex) { DureeChoisie(AIndex); });

    // The grid and the duration label follow the profile's administration; the rest the right
    // to edit (ChargerEtat).
    F->GrilleFermeture->setEnabled(env.AdministrateurProfil());
    F->LabelDureeService->setEnabled(env.AdministrateurProfil());
    // Has to come last, since it touches the boxes, the list, the grid, both bars and the marks.
    ChargerEtat();
}

// Defined here because TPrive is complete only in this file, and destroying F needs its full
// definition.
TFicheParametreEtablissementPauseDejeuner::~TFicheParametreEtablissementPauseDejeuner() = default;

// The registered function keeps a reference to AEnvironnement, which must therefore live as long
// as the registry can build pages. Pages made this way take the default dimensions.
void TFicheParametreEtablissementPauseDejeuner::Enregistrer(TRegistreClassesCadres& ARegistre,
                                                           IMondeParametresEtablissement& AEnvironnement)
{
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AEnvironnement](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheParametreEtablissementPauseDejeuner>(AProprietaire, AEnvironnement);
    });
}

QCheckBox* TFicheParametreEtablissementPauseDejeuner::CaseEnseignants() const { return F->CheckBoxPauseEnseignants; }
QCheckBox* TFicheParametreEtablissementPauseDejeuner::CaseDiplomes() const { return F->CheckBoxDemiPensionDiplome; }
QComboBox* TFicheParametreEtablissementPauseDejeuner::ComboDuree() const { return F->ComboBoxDureeServiceDemiPension; }
QWidget* TFicheParametreEtablissementPauseDejeuner::Grille() const { return F->GrilleFermeture; }
QWidget* TFicheParametreEtablissementPauseDejeuner::BarreDebut() const { return F->PanelBarreDebutDemiPension; }
QWidget* TFicheParametreEtablissementPauseDejeuner::BarreFin() const { return F->PanelBarreFinDemiPension; }
const TDimensionsPauseDejeuner& TFicheParametreEtablissementPauseDejeuner::Dimensions() const { return F->Dimensions; }

// With rows of 14 pixels and no scrolling, row 3 starts at 3 * 14 + 1 = 43; scrolled by 20, it
// shows at 23. The result is negative for a row above the view.
int TFicheParametreEtablissementPauseDejeuner::YDeLigne(uint32_t ALigne) const
{
    // Rows start one pixel into the grid's zone, which the view shows from its scroll position.
    return int(ALigne) * F->GrilleFermeture->RowHeight() + 1 - F->GrilleFermeture->verticalScrollBar()->value();
}

// The inverse of the placing done in PlacerBarres, rounded to the nearest row. A bar on row 3 with
// rows of 14 has y = 41, and (41 + 2 - 1 + 7) / 14 gives 3. The scroll position cancels out, as it
// is in both the bar's y and YDeLigne(0). A null bar gives row 0.
uint32_t TFicheParametreEtablissementPauseDejeuner::LigneDeBarre(const QWidget* ABarre) const
{
    // At least 1, because the height is a divisor below.
    const int h = std::max(1, F->GrilleFermeture->RowHeight());
    return ABarre ? uint32_t(std::max(0, (ABarre->y() + 2 - YDeLigne(0) + h / 2) / h)) : 0;
}

// Without a block the boxes are cleared, the controls disabled, and the start bar alone is shown,
// on row 0. Calling it again is how the other methods drop what the user tried and return to the
// stored state.
void TFicheParametreEtablissementPauseDejeuner::ChargerEtat()
{
    IMondeParametresEtablissement& env = F->Environnement;
    const TParametresDemiPension* bloc = F->Bloc();
    const bool edition = env.EditionAutorisee() && bloc;
    const bool activation = F->Activation();
    const TypeGenresRessourceEx genres = bloc ? bloc->GenresRessources() : TypeGenresRessourceEx();
    // The class kind alone decides this box, though CaseGenresCliquee writes it together with
    // groups, parts and students.
    F->CheckBoxDemiPensionDiplome->setChecked(activation && genres.Contient(TypeGenreRessourceEx::ClasseEx));
    F->CheckBoxPauseEnseignants->setChecked(activation && genres.Contient(TypeGenreRessourceEx::ProfesseurEx));
    F->CheckBoxDemiPensionDiplome->setEnabled(edition);
    F->CheckBoxPauseEnseignants->setEnabled(edition);
    F->GrilleFermeture->setEnabled(edition);
    F->PanelBarreDebutDemiPension->setEnabled(edition);
    F->PanelBarreFinDemiPension->setEnabled(edition);
    F->ComboBoxDureeServiceDemiPension->setEnabled(activation && edition);
    F->LabelDureeService->setEnabled(activation && edition);
    PlacerBarres();
    PlacerMarquesPauses();
    if (activation)
        RemplirDurees();
    else {
        F->ComboBoxDureeServiceDemiPension->clear();
        F->ComboBoxDureeServiceDemiPension->setCurrentText(QString());
    }
}

// One bar serves two purposes: it marks the window's start when a break is kept, the half-day
// split otherwise, and the end bar is then hidden. A bar's y is its row's top minus 2, which
// centres a height of 5 on the boundary. In a view 500 pixels wide with margins of 26, a bar is
// 448 wide.
void TFicheParametreEtablissementPauseDejeuner::PlacerBarres()
{
    const TParametresDemiPension* bloc = F->Bloc();
    const bool activation = F->Activation();
    const int marge = F->Dimensions.MargeBarre;
    const int largeur = std::max(1, F->GrilleFermeture->viewport()->width() - 2 * marge);
    const uint32_t debut = bloc ? (activation ? bloc->Debut() : bloc->PlaceDemiJournee()) : 0;
    const uint32_t fin = bloc ? bloc->Fin() : 0;
    F->PanelBarreDebutDemiPension->setGeometry(marge, YDeLigne(debut) - 2, largeur, F->Dimensions.HauteurBarre);
    F->PanelBarreFinDemiPension->setGeometry(marge, YDeLigne(fin) - 2, largeur, F->Dimensions.HauteurBarre);
    F->PanelBarreDebutDemiPension->show();
    F->PanelBarreFinDemiPension->setVisible(activation);
    // With a kept break the start bar's lower half is drawn full: its picture marks the window.
    F->PanelBarreDebutDemiPension->setToolTip(activation ? QStringLiteral("Début de la pause déjeuner")
                                                         : QStringLiteral("Demi-journée"));
    F->GrilleFermeture->update();
}

// The block numbers the breaks from 1, the array from 0, hence i + 1. With the default sizes the
// marks touch the bars without covering them: the left one spans 1 to 26, where the bar begins,
// and in a view of 500 the right one starts at 474, where the bar ends.
void TFicheParametreEtablissementPauseDejeuner::PlacerMarquesPauses()
{
    const TParametresDemiPension* bloc = F->Bloc();
    const int l = F->Dimensions.LargeurMarquePause;
    for (int i = 0; i < int(F->MarquesPauses.size()); ++i) {
        const bool active = bloc && bloc->GetPauseActive(i + 1);
        const int y = bloc ? YDeLigne(bloc->GetPausePlace(i + 1)) - 2 : 0;
        auto& [gauche, droite] = F->MarquesPauses[size_t(i)];
        gauche->setGeometry(1, y, l, F->Dimensions.HauteurBarre);
        droite->setGeometry(F->GrilleFermeture->viewport()->width() - l - 1, y, l, F->Dimensions.HauteurBarre);
        for (QFrame* marque : {gauche, droite}) {
            marque->setEnabled(active);
            marque->setVisible(active);
        }
    }
}

// Entry i of the list stands for a duration of i + 1 places. A window from 8 to 12 offers 1 to 4;
// a stored 6 is written back as 4 and shown at index 3. Since ChargerEtat comes through here,
// merely showing the page can write a duration.
void TFicheParametreEtablissementPauseDejeuner::RemplirDurees()
{
    IMondeParametresEtablissement& env = F->Environnement;
    const TParametresDemiPension* bloc = F->Bloc();
    QComboBox* combo = F->ComboBoxDureeServiceDemiPension;
    const QSignalBlocker bloqueur(combo);
    combo->clear();
    if (!bloc)
        return;
    // The comparison comes first because the subtraction is unsigned: an end at or before the
    // start would otherwise wrap to a huge count. The cap of 1000 bounds the list's length.
    const uint32_t nombre = bloc->Fin() > bloc->Debut() ? std::min<uint32_t>(bloc->Fin() - bloc->Debut(), 1000) : 0;
    for (uint32_t i = 1; i <= nombre; ++i)
        combo->addItem(env.DureeEnChaine(i));
    // A stored duration outside the window is brought back into it; a refusal keeps the stored
    // one, which the list shows brought into the window all the same.
    if (bloc->DureeService() == 0)
        (void)ModifierDemiPensionDureeService(env.ServiceDemiPension().get(), 1);
    else if (bloc->DureeService() > nombre && nombre > 0)
        (void)ModifierDemiPensionDureeService(env.ServiceDemiPension().get(), nombre);
    // The block is fetched again since a write may have come in between. A result of 0 selects
    // nothing.
    const uint32_t duree = std::min(F->Bloc()->DureeService(), nombre);
    combo->setCurrentIndex(duree > 0 ? int(duree) - 1 : -1);
}

// On success nothing is redrawn, as the list already shows the choice. After a refusal
// RemplirDurees selects the stored duration again.
void TFicheParametreEtablissementPauseDejeuner::DureeChoisie(int AIndex)
{
    IMondeParametresEtablissement& env = F->Environnement;
    if (AIndex < 0)
        return;
    if (const TStatut ecrit = ModifierDemiPensionDureeService(env.ServiceDemiPension().get(), uint32_t(AIndex) + 1);
        !ecrit) {
        env.Alerter(ecrit.Message());
        RemplirDurees();
    }
}

// Both boxes are read together and the whole set is written, so clearing both writes an empty set.
// ChargerEtat runs after success and refusal alike; in the second case it puts the boxes back.
void TFicheParametreEtablissementPauseDejeuner::CaseGenresCliquee()
{
    IMondeParametresEtablissement& env = F->Environnement;
    TypeGenresRessourceEx genres;
    if (F->CheckBoxPauseEnseignants->isChecked())
        genres.Inclure(TypeGenreRessourceEx::ProfesseurEx);
    if (F->CheckBoxDemiPensionDiplome->isChecked())
        for (TypeGenreRessourceEx g : {TypeGenreRessourceEx::GroupeEx, TypeGenreRessourceEx::ClasseEx,
                                       TypeGenreRessourceEx::PartieEx, TypeGenreRessourceEx::EleveEx})
            genres.Inclure(g);
    if (const TStatut ecrit = ModifierDemiPensionGenresRessources(env.ServiceDemiPension().get(), genres); !ecrit)
        env.Alerter(ecrit.Message());
    // Read after the write, because the new set of kinds may have changed whether a break is kept.
    const TParametresDemiPension* bloc = F->Bloc();
    // The half-day follows the start as a courtesy; a refusal leaves the base's own, which the
    // page shows again below.
    if (bloc && bloc->Activation() && bloc->Debut() != bloc->PlaceDemiJournee())
        (void)ModifierDemiPensionPlaceDemiJournee(env.ServiceDemiPension().get(), bloc->Debut());
    ChargerEtat();
    env.RepeindreAffichageCourant();
}

// A resize is not consumed: the bars are laid and the event goes on to the base class. A mouse
// event on a bar stops here when FiltrerSourisBarre says it has handled it.
bool TFicheParametreEtablissementPauseDejeuner::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AObjet == F->GrilleFermeture->viewport() && AEvent->type() == QEvent::Resize && !F->PDragging) {
        PlacerBarres();
        PlacerMarquesPauses();
    }
    auto* barre = qobject_cast<QWidget*>(AObjet);
    if (barre && (barre == F->PanelBarreDebutDemiPension || barre == F->PanelBarreFinDemiPension)) {
        const TGlissementBarre glissement{
            {}, [this, barre](const QPoint& APointGrille) { CommencerGlisser(barre, APointGrille); },
            [this](const QPoint& APointGrille) { Glisser(APointGrille); }, [this] { TerminerGlisser(); }};
        if (FiltrerSourisBarre(*barre, *AEvent, F->PDragging, glissement))
            return true;
    }
    return TImplFrameAffichageParametre::eventFilter(AObjet, AEvent);
}

// The bar itself stays where it is. The outline takes its geometry and is raised, since the break
// marks were created later and would cover it.
void TFicheParametreEtablissementPauseDejeuner::CommencerGlisser(QWidget* ABarre, const QPoint& APointGrille)
{
    const int h = std::max(1, F->GrilleFermeture->RowHeight());
    F->PDragging = true;
    F->BarreGlissee = ABarre;
    F->DeltaPlace = (APointGrille.y() - ABarre->y()) / h;
    F->PlaceDrag = LigneDeBarre(ABarre);
    F->Contour->setGeometry(ABarre->geometry());
    F->Contour->show();
    F->Contour->raise();
}

// Expects the pointer in the viewport's coordinates. The place is limited and remembered here, but
// nothing is written before the bar is released.
void TFicheParametreEtablissementPauseDejeuner::Glisser(const QPoint& APointGrille)
{
    const TParametresDemiPension* bloc = F->Bloc();
    const int h = std::max(1, F->GrilleFermeture->RowHeight());
    // Half a row is added so that the nearest boundary wins. With rows of 14 and no scrolling, a
    // pointer at 100 gives 106 / 14 = 7, whose boundary lies at 99; from 106 on, the result is 8.
    const int y = std::clamp(APointGrille.y() - YDeLigne(0) + h / 2, 0, F->GrilleFermeture->RowCount() * h + 3);
    // RowCount() is allowed as well as 0: places are boundaries between rows, and the last one is
    // the bottom of the grid.
    int ligne = std::clamp(y / h - F->DeltaPlace, 0, F->GrilleFermeture->RowCount());
    // The window's bars never meet: the start stays above the end, the end below the start.
    if (F->Activation() && bloc) {
        // For a window from 8 to 12 the start can go down to 11 and the end up to 9.
        if (F->BarreGlissee == F->PanelBarreDebutDemiPension)
            ligne = std::min(ligne, int(bloc->Fin()) - 1);
        else
            ligne = std::max(ligne, int(bloc->Debut()) + 1);
        // An end at 0 would put the start at -1, which the unsigned comparison below would turn
        // into a huge place.
        ligne = std::max(ligne, 0);
    }
    if (uint32_t(ligne) == F->PlaceDrag)
        return;
    const bool versLeBas = uint32_t(ligne) > F->PlaceDrag;
    F->PlaceDrag = uint32_t(ligne);
    // Going down, the row after the boundary's own is asked for, so that what lies ahead comes
    // into view; the minimum keeps the request on an existing row. This precedes the outline's
    // move, because YDeLigne depends on the scroll position.
    F->GrilleFermeture->ClampInView({0, std::min(ligne + (versLeBas ? 1 : 0), F->GrilleFermeture->RowCount() - 1)});
    F->Contour->move(F->Contour->x(), YDeLigne(uint32_t(ligne)) - 2);
}

// Writes the place left by Glisser. Which value it goes to depends on the bar and on whether a
// break is kept: the start together with the half-day, the end, or the half-day alone.
void TFicheParametreEtablissementPauseDejeuner::TerminerGlisser()
{
    IMondeParametresEtablissement& env = F->Environnement;
    F->PDragging = false;
    F->Contour->hide();
    QWidget* barre = F->BarreGlissee;
    F->BarreGlissee = nullptr;
    const TParametresDemiPension* bloc = F->Bloc();
    if (!barre || !bloc)
        return;
    // The bar takes the outline's position while the write runs; PlacerBarres then sets it from
    // the block, whatever the outcome.
    barre->move(barre->x(), F->Contour->y());
    const uint32_t place = F->PlaceDrag;
    // Keeps the service alive for the whole method, as the raw pointer taken from it is used for
    // up to two writes.
    const IPtr<IServiceDemiPension> porteur = env.ServiceDemiPension();
    IServiceDemiPension* service = porteur.get();
    // The write the bar asks, when it moved (a bar left in place writes nothing).
    TStatut ecriture;
    // Kept apart from ecriture, which cannot tell a successful write from none at all.
    bool ecrit = false;
    if (bloc->Activation()) {
        if (barre == F->PanelBarreDebutDemiPension) {
            // The half-day follows the start bar as a courtesy; a refusal leaves the base's own,
            // which the bars show again, and the start's write below tells what the user asked.
            if (bloc->PlaceDemiJournee() != place)
                (void)ModifierDemiPensionPlaceDemiJournee(service, place);
            // Compared with the block as it stands after the half-day write just above.
            if (F->Bloc()->Debut() != place) {
                ecriture = ModifierDemiPensionDebut(service, place);
                ecrit = ecriture.EstSucces();
            }
        } else if (bloc->Fin() != place) {
            ecriture = ModifierDemiPensionFin(service, place);
            ecrit = ecriture.EstSucces();
        }
    } else if (bloc->PlaceDemiJournee() != place) {
        ecriture = ModifierDemiPensionPlaceDemiJournee(service, place);
        ecrit = ecriture.EstSucces();
    }
    // When no write was asked, ecriture still has its default value, which must count as a success
    // here; otherwise a bar left in place would raise an alert.
    if (!ecriture) {
        // The bar goes back to what the base holds, and the user learns why.
        PlacerBarres();
        env.Alerter(ecriture.Message());
        return;
    }
    PlacerBarres();
    // The list depends on the window's length, so it is rebuilt after a move. Bringing the end
    // from 12 to 10 with a start at 8 leaves two durations, and a stored 4 becomes 2.
    if (ecrit) {
        if (F->Bloc()->Activation())
            RemplirDurees();
        env.RepeindreAffichageCourant();
    }
}

} // namespace orv
