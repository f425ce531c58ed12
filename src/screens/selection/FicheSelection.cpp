/*
 * Runs the selection dialog, a floating window where the user picks resources, subjects or other
 * rows from a list with filters, a sort and a tree of families. ReInitialiserSelection comes
 * first: it makes a new table and context for a kind and builds the rows; Afficher then shows the
 * window and waits in its own event loop for a modal result. A filter or sort change writes the
 * kind's options and goes through ReInitialiserSelection again. TEtatSelection holds the table and
 * the options shared with the rule functions. The list counts lines from 0 and the table counts
 * ranks from 1, hence the + 1 and - 1 throughout.
 */
#include "screens/selection/FicheSelection.h"

#include "controls/listes/OzMCustomAbstractList.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/listes/TypesListe.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/selection/ListeSelection.h"
#include "platform/rtl/Possede.h"
#include "screens/selection/EditeursSelection.h"
#include "screens/selection/GeometrieFicheSelection.h"
#include "screens/selection/MessagesFicheSelection.h"
#include "screens/selection/ReglagesFicheSelection.h"
#include "rules/selection/ConstructionSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/MenuTriSelection.h"
#include "rules/selection/RubriquesSelection.h"
#include "rules/selection/SourceSelection.h"
#include "rules/selection/SourceSelectionBase.h"
#include "rules/selection/XiSelection.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

namespace orv {

namespace {

constexpr int32_t HauteurLigneSelection = 17;
constexpr int32_t HauteurCaseFiltre = 17;
constexpr int32_t HauteurPanneauBoutons = 35;
constexpr int32_t HauteurBoutonNouveau = 25;
// The least width of the columns when the "free" or curriculum filters show.
constexpr int32_t LargeurAvecFiltresLibres = 200;
constexpr int32_t HauteurPanneauTri = 17;
constexpr int32_t LargeurPanneauFamilles = 140;
// The least height of the filter area when the families panel lies over its right side.
constexpr int32_t HauteurFiltresAvecFamilles = 150;
// Where the mode menus open, from the list's left edge: past the teachers' name column, past
// the classes' name and head-count columns, past the parts' ones.
constexpr int32_t DecalageMenuOccupation = 360;
constexpr int32_t DecalageMenuVolumeClasses = 422;
constexpr int32_t DecalageMenuVolumeParties = 462;
// The tags of the mode menus' two items.
constexpr int32_t TagAnnuel = 0;
// ChangerMode is told whether the tag equals TagAnnuel, so another value counts as the period.
constexpr int32_t TagPeriode = -1;
// Windows that may become active while the dialog is open without closing it: the drag ghost of
// the lists and the waiting boxes. Compared on the class name, case ignored, 30 characters.
constexpr int32_t LongueurNomClasseComparee = 30;

// For these kinds a row may be chosen when EstDispo is set; the others look at EstLibre. The tests
// that enable "Valider" depend on this split.
bool EstGenreComposantes(TypeGenreSelection AGenre)
{
    return AGenre == TypeGenreSelection::SelectionComposantes
        || AGenre == TypeGenreSelection::SelectionComposantesPourEleves;
}

// The class name of a widget without its namespace: the dynamic type's, since the program's
// windows do not all declare a meta-class of their own.
QString NomClasseCourt(const QWidget* AFenetre)
{
    // typeid on a dereferenced null pointer throws, so the caller must rule out null first.
    const char* brut = typeid(*AFenetre).name();
    int etat = 0;
    // The demangled name is allocated with malloc, hence the free given as deleter. When
    // demangling fails the raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> lisible(abi::__cxa_demangle(brut, nullptr, nullptr, &etat), std::free);
    QString nom = QString::fromLatin1(etat == 0 && lisible ? lisible.get() : brut);
    // Keeps what follows the last "::": in "orv::TFicheSaisieDate" it is found at 3, and the name
    // is taken from 5 on.
    const qsizetype p = nom.lastIndexOf(QLatin1String("::"));
    if (p >= 0)
        nom = nom.mid(p + 2);
    return nom.left(LongueurNomClasseComparee);
}

// True for the windows that may take the activation without ending the choice. A null window, as
// when another application becomes active, does end it.
bool NeFermePasLaSelection(const QWidget* AActive)
{
    if (AActive == nullptr)
        return false;
    const QString nom = NomClasseCourt(AActive);
    // The names looked for are cut to the same length as the one compared, so a longer name added
    // here would still match.
    for (const char* garde : {"TFantome", "TSXSkinPatience"})
        if (nom.compare(QString::fromLatin1(garde).left(LongueurNomClasseComparee), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A type-ahead answer past the displayed lines names nothing.
int32_t LigneSaisieOuAucune(int32_t ALigne, int32_t ANombreAffichees)
{
    // With 10 lines displayed, 1 to 10 pass and 0 or 11 give -1. Lines are counted from 1 here, as
    // the search functions return them.
    return ALigne >= 1 && ALigne <= ANombreAffichees ? ALigne : -1;
}

// A filter check box and the field of the kind's options it writes.
// Its caption key (none: the caption depends on the kind and is set at each re-initialisation).
struct TFiltreCase
{
    // Becomes the object name of the box, the one Filtre looks up.
    const char* Nom;
    // A pointer to member lets one handler write the field and one loop read it back, whichever
    // box it is.
    bool TypeSelectionDuGenre::*Champ;
    // True when the window takes a new height from its content after the rebuild; otherwise the
    // current height is kept if it is not below the minimum.
    bool HauteurRecalculee;
    // True when the rubrics remembered as open are dropped once the rows are rebuilt.
    bool OubliRubriques;
    const char16_t* Libelle;
};

// The order is the order on screen, and the first entry has a place apart, above the "free"
// buttons and the heading. The click handlers keep references to these entries and Cases keeps
// pointers, so the table must last as long as the program.
constexpr TFiltreCase FiltresCases[] = {
    {"CheckBoxExtrait", &TypeSelectionDuGenre::UniquementExtraites, false, true, nullptr},
    {"CheckBoxCursus", &TypeSelectionDuGenre::UniquementCursusDuPublic, false, false, u"EcrSelecUniquementCursusDuPublic"},
    {"CheckBoxCursusPersonnalise", &TypeSelectionDuGenre::UniquementCursusAffectesAuPublic, false, false,
     u"EcrSelecUniquementCursusAffecteAuPublic"},
    {"CheckBoxCapacite", &TypeSelectionDuGenre::UniquementCapacites, false, false,
     u"EcrSelecUniquementAvecCapacitesAdequates"},
    {"CheckBoxSiteCompatible", &TypeSelectionDuGenre::UniquementSiteCompatible, false, false,
     u"EcrSelecUniquementAvecSiteCompatible"},
    {"CheckBoxIntervenant", &TypeSelectionDuGenre::UniquementIntervenant, true, false, u"EcrSelecUniquementLesIntervenants"},
    {"CheckBoxNonIntervenant", &TypeSelectionDuGenre::UniquementNonIntervenant, true, false,
     u"EcrSelecUniquementLesNonIntervenants"},
    {"CheckBoxProfDeLaMatiere", &TypeSelectionDuGenre::UniquementProfDeLaMatiere, true, false,
     u"EcrSelecUniquementLesEnseignantsAyantUnCoursDeLaMatiere"},
    {"CheckBoxMatiereDuProf", &TypeSelectionDuGenre::UniquementMatiereDuProf, true, false,
     u"EcrSelecUniquementLesMatieresDeLEnseignant"},
    {"CheckBoxTypeAdequat", &TypeSelectionDuGenre::UniquementTypeAdequat, false, false, u"EcrSelecCompatiblesAvecCursus"},
};

QString MsgAucunEditeur()
{
    return QStringLiteral("Cette liste ne peut pas être complétée depuis la sélection.");
}

// The sort strip: a click anywhere on it (its picture, its caption) opens the sort menu.
class TPanneauTri : public QWidget
{
public:
    using QWidget::QWidget;
    // While it is empty, a click falls through to the base class.
    std::function<void()> SurClic;

protected:
    // The caption is a plain QLabel, which lets mouse presses go on to its parent, so a click on
    // the text arrives here too.
    void mousePressEvent(QMouseEvent* AEvent) override
    {
        if (AEvent->button() == Qt::LeftButton && SurClic)
            SurClic();
        else
            QWidget::mousePressEvent(AEvent);
    }
};

// A menu item with the tag its handler reads.
void AjouterElementMenu(QMenu& AMenu, const QString& ALibelle, int32_t ATag, bool ACoche)
{
    // The action belongs to the menu, and clearing the menu before refilling it deletes it.
    QAction* a = AMenu.addAction(ALibelle);
    a->setData(ATag);
    a->setCheckable(true);
    a->setChecked(ACoche);
}

// The kinds whose list header opens the hourly volume menu.
bool EstGenrePublic(TypeGenreSelection AGenre)
{
    return AGenre == TypeGenreSelection::SelectionClasses || AGenre == TypeGenreSelection::SelectionTD
        || AGenre == TypeGenreSelection::SelectionOptions;
}

} // namespace

// The window itself. It decides nothing about the selection: activation changes, closing and
// resizing are passed on to the TFicheSelection it refers to, which owns it through TPrive.
class TFicheSelection::TFenetre : public QWidget
{
public:
    explicit TFenetre(TFicheSelection& AFiche)
        : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
          FFiche(AFiche)
    {
    }
    void changeEvent(QEvent* AEvent) override
    {
        QWidget::changeEvent(AEvent);
        // The window acts as a pop-up, cancelled when another window takes over. The visibility
        // test keeps a window just hidden by a validation from being cancelled afterwards. The
        // keyboard's real state is queried because no key event comes with an activation change.
        if (AEvent->type() == QEvent::ActivationChange && FDesactivationAttachee && isVisible() && !isActiveWindow())
            FFiche.FormDeactivate(QApplication::activeWindow(),
                                  QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier));
    }
    void closeEvent(QCloseEvent* AEvent) override
    {
        // A close that comes from the window system must leave a result, or the loop in Afficher
        // would go on waiting. A result set earlier is kept.
        if (FFiche.ModalResult() == mrNone)
            FFiche.SetModalResult(mrCancel);
        AEvent->accept();
    }
    void resizeEvent(QResizeEvent* AEvent) override
    {
        QWidget::resizeEvent(AEvent);
        // A resize by hand lays the controls out again at the height the user gave. The flag stops
        // CalculTailleFenetre, which resizes the window itself, from calling itself through this
        // event.
        if (!FRedimensionnementInterne)
            FFiche.CalculTailleFenetre(false);
    }

    TFicheSelection& FFiche;
    // False while the rows are being built, when a waiting box may take the activation.
    bool FDesactivationAttachee = true;
    bool FRedimensionnementInterne = false;
};

// The window, its controls and the state of the current opening. Members are built in the order
// declared: Ctx refers to SourceBase, so it must stay below it, to be built after it and destroyed
// before it.
class TFicheSelection::TPrive
{
public:
    TPrive(TFicheSelection& AFiche, TEtatSelection& AEtat, std::function<TBaseXiOV*()> ABase)
        : Etat(AEtat), SourceBase(std::move(ABase)), Fenetre(AFiche),
          Ctx(FairePossede<TContexteSelection>(SourceBase, nullptr, AEtat, TypeGenreSelection::SelectionSimple))
    {
    }

    TEtatSelection& Etat;
    TSourceSelectionBase SourceBase;
    // Not owned; while it is null the builds read through SourceBase.
    ISourceSelection* Source = nullptr;
    // Not owned; null means that no course sheet takes part, and the filters that depend on one
    // stay off.
    IEntreeFicheSelection* Fiche = nullptr;
    // Turns null by itself if the main window is destroyed, and RectPrincipale then looks
    // elsewhere.
    QPointer<QWidget> Principale;
    // Held by value: as the Qt parent of the controls below, it deletes them with itself, which is
    // why they are kept as raw pointers.
    TFenetre Fenetre;
    Possede<IListeSelection> Liste;
    QWidget* PanelCheckBox = nullptr;
    QLabel* LabelMenu = nullptr;
    QLabel* LabelUniquement = nullptr;
    QPushButton* PanelNouveau = nullptr;
    TPanneauTri* PanelTri = nullptr;
    QWidget* PanelFamilles = nullptr;
    QLabel* PuceTitreFamille = nullptr;
    QRadioButton* rbAuMoinsUne = nullptr;
    QRadioButton* rbToutesLesRubriques = nullptr;
    QTreeWidget* TreeCtrlChoixRubrique = nullptr;
    TSXPopupMenu* PopUpTri = nullptr;
    TSXPopupMenu* PopupOccupation = nullptr;
    // A set of functions, tested before they are called: each may be left empty.
    TReglagesFicheSelection Reglages;
    IEditeursSelection* Editeurs = nullptr;
    bool FamillesVisible = false;
    // Kept because ReInitialiserSelection goes back to single selection, and a rebuild for the
    // same use has to put the choice back.
    bool Multiple = false;
    // The caller turned the type-ahead search off for this opening.
    bool SansRechercheSaisie = false;
    TFicheSelection::TDessinCellule Dessin;
    // The two mode choices while no settings are handed in.
    bool OccupationAnnuelle = true;
    bool VolumeAnnuel = true;
    QWidget* PanelBoutons = nullptr;
    QPushButton* BoutonValider = nullptr;
    QPushButton* BoutonAnnuler = nullptr;
    QRadioButton* BtnTotalementLibre = nullptr;
    QRadioButton* BtnPartiellementLibre = nullptr;
    std::vector<std::pair<const TFiltreCase*, QCheckBox*>> Cases;
    Possede<TContexteSelection> Ctx;
    // Stays at mrNone while the dialog waits; another value ends the loop in Afficher.
    int32_t ModalResult = mrNone;
    int32_t HauteurMinimale = 0;
    // Worked out by ReInitialiserSelection from the filters shown, then read by
    // CalculTailleFenetre; 0 when there is none.
    int32_t HauteurFiltres = 0;
    // Points to a local variable of Afficher while the dialog waits, and is null the rest of the
    // time.
    QEventLoop* Boucle = nullptr;
    // The selected lines after the last click, compared with the new ones to find the line just
    // clicked. It must be emptied whenever the lines are laid out anew, or old line numbers would
    // be taken for current ones.
    QList<int32_t> SelectionPrecedente;
    // While a click on the list is handled: the lines it reselects (a rubric's title after it
    // opens) tell the list of a click again, which must not open or close the rubric a second time.
    bool DansClic = false;
    // The name typed before the next showing, searched as soon as the lines are laid out.
    QString RechercheInitiale;
    // Options shown for this opening (the record with the changes of the re-initialisation).
    TypeSelectionDuGenre OptionsAffichees;

    // The rectangle the dialog is placed and sized against: the given main window, or the
    // application's when none was given, as long as it is visible; otherwise the primary screen;
    // and a fixed rectangle when there is no screen.
    QRect RectPrincipale() const
    {
        QWidget* p = Principale;
        if (p == nullptr)
            if (TApplicationSarvex* app = ApplicationSarvexEnregistree())
                p = app->FichePrincipale();
        if (p != nullptr && p->isVisible())
            return p->frameGeometry();
        QScreen* ecran = QGuiApplication::primaryScreen();
        return ecran != nullptr ? ecran->availableGeometry() : QRect(0, 0, 1280, 1024);
    }
};

// Creates the controls once; what depends on the kind is set again by ReInitialiserSelection. The
// handlers capture this, which holds because the window that emits the signals is destroyed
// together with F.
TFicheSelection::TFicheSelection(TEtatSelection& AEtat, std::function<TBaseXiOV*()> ABase)
    : F(FairePossede<TPrive>(*this, AEtat, std::move(ABase)))
{
    QWidget& w = F->Fenetre;
    w.setWindowTitle(dialogues::MsgSelectionner());
    F->PanelCheckBox = new QWidget(&w);
    F->PanelTri = FairePossede<TPanneauTri>(&w).release(); // owned by the window
    F->PanelTri->setObjectName(QStringLiteral("PanelTri"));
    F->PanelTri->SurClic = [this] { AfficherMenuTri(); };
    F->LabelMenu = new QLabel(dialogues::MsgTrierPar(), F->PanelTri);
    F->LabelMenu->setObjectName(QStringLiteral("LabelMenu"));
    F->PopUpTri = FairePossede<TSXPopupMenu>(&w).release(); // owned by the window
    F->PopUpTri->setObjectName(QStringLiteral("PopUpTri"));
    // One connection serves the whole menu, refilled at each opening: the chosen sort travels as
    // the action's data.
    QObject::connect(F->PopUpTri, &QMenu::triggered, &w, [this](QAction* AAction) {
        ChangerTri(AAction->data().toInt());
    });
    F->PopupOccupation = FairePossede<TSXPopupMenu>(&w).release(); // owned by the window
    F->PopupOccupation->setObjectName(QStringLiteral("PopupOccupation"));
    QObject::connect(F->PopupOccupation, &QMenu::triggered, &w, [this](QAction* AAction) {
        ChangerMode(AAction->data().toInt() == TagAnnuel);
    });
    F->LabelUniquement = new QLabel(dialogues::MsgUniquement(), F->PanelCheckBox);
    F->LabelUniquement->setObjectName(QStringLiteral("LabelUniquement"));
    F->BtnTotalementLibre = new QRadioButton(dialogues::MsgLibreSurToutePeriode(), F->PanelCheckBox);
    F->BtnTotalementLibre->setObjectName(QStringLiteral("BtnTotalementLibre"));
    F->BtnPartiellementLibre = new QRadioButton(dialogues::MsgPartiellementLibre(), F->PanelCheckBox);
    F->BtnPartiellementLibre->setObjectName(QStringLiteral("BtnPartiellementLibre"));
    F->PanelFamilles = new QWidget(&w);
    F->PanelFamilles->setObjectName(QStringLiteral("PanelFamilles"));
    F->PuceTitreFamille = new QLabel(Txt_(u"SupConstFamilles"), F->PanelFamilles);
    F->rbAuMoinsUne = new QRadioButton(Txt_(u"ChoixRubriquesAuMoinsUne"), F->PanelFamilles);
    F->rbAuMoinsUne->setObjectName(QStringLiteral("rbAuMoinsUne"));
    F->rbToutesLesRubriques = new QRadioButton(Txt_(u"ChoixRubriquesToutesLesRubriques"), F->PanelFamilles);
    F->rbToutesLesRubriques->setObjectName(QStringLiteral("rbToutesLesRubriques"));
    F->TreeCtrlChoixRubrique = new QTreeWidget(F->PanelFamilles);
    F->TreeCtrlChoixRubrique->setObjectName(QStringLiteral("TreeCtrlChoixRubrique"));
    F->TreeCtrlChoixRubrique->setHeaderHidden(true);
    F->TreeCtrlChoixRubrique->setRootIsDecorated(false);
    F->TreeCtrlChoixRubrique->setIndentation(12);
    // Written to the rooms' record whatever the kind, since the build reads the "all families"
    // choice there. Clicked, unlike toggled, does not fire when the code sets the button.
    for (QRadioButton* r : {F->rbAuMoinsUne, F->rbToutesLesRubriques})
        QObject::connect(r, &QRadioButton::clicked, r, [this, r] {
            F->Etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].UniquementTouteFamille =
                r == F->rbToutesLesRubriques;
            ReconstruireApresFiltre(false, false);
        });
    QObject::connect(F->TreeCtrlChoixRubrique, &QTreeWidget::itemChanged, F->TreeCtrlChoixRubrique,
                     [this](QTreeWidgetItem* AElement, int) {
                         // Family titles carry no choice; the entries below them do.
                         if (AElement->parent() == nullptr)
                             return;
                         // The list is gathered again from the whole tree, so it cannot drift from
                         // the ticks on screen. The rebuild that follows does not refill the tree,
                         // which Afficher does, so the item being handled stays alive.
                         std::vector<uint32_t> cochees;
                         QTreeWidget& arbre = *F->TreeCtrlChoixRubrique;
                         for (int i = 0; i < arbre.topLevelItemCount(); ++i)
                             for (int j = 0; j < arbre.topLevelItem(i)->childCount(); ++j) {
                                 QTreeWidgetItem* e = arbre.topLevelItem(i)->child(j);
                                 if (e->checkState(0) == Qt::Checked)
                                     cochees.push_back(e->data(0, Qt::UserRole).toUInt());
                             }
                         (*F->Ctx).Options().ListeFamille = std::move(cochees);
                         ReconstruireApresFiltre(false, false);
                     });
    for (const TFiltreCase& c : FiltresCases) {
        auto* b = new QCheckBox(F->PanelCheckBox);
        b->setObjectName(QString::fromLatin1(c.Nom));
        F->Cases.emplace_back(&c, b);
        QObject::connect(b, &QCheckBox::clicked, b, [this, &c, b] {
            TypeSelectionDuGenre& o = (*F->Ctx).Options();
            // The record is written before the rebuild, which takes its copy of the options
            // afterwards and so keeps this choice.
            o.*c.Champ = b->isChecked();
            // The two teaching-team boxes exclude each other.
            if (c.Champ == &TypeSelectionDuGenre::UniquementIntervenant && b->isChecked())
                o.UniquementNonIntervenant = false;
            if (c.Champ == &TypeSelectionDuGenre::UniquementNonIntervenant && b->isChecked())
                o.UniquementIntervenant = false;
            // Unticking the first curriculum filter drops the second as well; ticking the second
            // leaves the first as it is. The box of the second follows when the rebuild sets the
            // boxes from the record.
            if (c.Champ == &TypeSelectionDuGenre::UniquementCursusDuPublic && !b->isChecked())
                o.UniquementCursusAffectesAuPublic = false;
            ReconstruireApresFiltre(c.HauteurRecalculee, c.OubliRubriques);
        });
    }
    // One boolean for two buttons: "partly free" is UniquementLibres at false.
    for (QRadioButton* r : {F->BtnTotalementLibre, F->BtnPartiellementLibre})
        QObject::connect(r, &QRadioButton::clicked, r, [this, r] {
            (*F->Ctx).Options().UniquementLibres = r == F->BtnTotalementLibre;
            ReconstruireApresFiltre(false, true);
        });
    F->PanelNouveau = new QPushButton(dialogues::MsgNouveau(), &w);
    F->PanelNouveau->setObjectName(QStringLiteral("PanelNouveau"));
    QObject::connect(F->PanelNouveau, &QPushButton::clicked, &w, [this] { PanelNouveauClick(); });
    F->PanelBoutons = new QWidget(&w);
    F->BoutonAnnuler = new QPushButton(dialogues::MsgAnnuler(), F->PanelBoutons);
    F->BoutonValider = new QPushButton(dialogues::MsgValider(), F->PanelBoutons);
    // BoutonValiderClick hides the window only when the validation accepts. A window still visible
    // therefore means a refusal, and the dialog goes on waiting without a result.
    QObject::connect(F->BoutonValider, &QPushButton::clicked, &w, [this] {
        BoutonValiderClick();
        if (!F->Fenetre.isVisible())
            SetModalResult(mrOk);
    });
    QObject::connect(F->BoutonAnnuler, &QPushButton::clicked, &w, [this] {
        BoutonAnnulerClick();
        SetModalResult(mrCancel);
    });

    F->Liste = CreerListeSelection(&w);
    F->Liste->SetHauteurLigneParDefaut(HauteurLigneSelection);
    F->Liste->SetNombreColonnes(1);
    F->Liste->SetLargeurColonne(0, 220);
    F->Liste->SetAvecModification(true);
    F->Liste->SetOnClick([this] {
        ListeSelectionClick(QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    });
    F->Liste->SetSurSelection([this] {
        // The selection changed: "Valider" follows the first selected line.
        const QList<int32_t> l = F->Liste->LignesSelectionnees();
        // Runs for a selection made by mouse, by keyboard or by the code, so it repeats the
        // conditions that the click handler applies.
        bool actif = !l.isEmpty() && !FSansValidation && !EnConsultation;
        // The simple kind has no rows in the table: a selected line is enough.
        if (actif && FGenreSelection != TypeGenreSelection::SelectionSimple) {
            uint32_t numero = 0;
            F->Etat.Table().LigneDeRang(uint32_t(l.front() + 1), &numero);
            // A row that may not be chosen keeps "Valider" off, whichever way it was reached.
            const TypeSelection r = F->Etat.Table().LigneDeRang(uint32_t(l.front() + 1));
            actif = numero != 0 && !r.EstInfo && (EstGenreComposantes(FGenreSelection) ? r.EstDispo : r.EstLibre);
        }
        F->BoutonValider->setEnabled(actif);
        if (FSurSelection)
            FSurSelection();
    });
    // A dialog without "Valider" (the civility and hour choices) is validated by choosing its
    // row: the row's edit presses the validation itself.
    F->Liste->SetSurRequeteModification([this] {
        // The list asks this before it starts an edit, and a double click is such an edit. Without
        // the second case, a dialog that has no "Valider" button could not be validated at all.
        return F->BoutonValider->isEnabled()
               || (FSansValidation && FGenreSelection == TypeGenreSelection::SelectionSimple && !EnConsultation
                   && !F->Liste->LignesSelectionnees().isEmpty());
    });
    F->Liste->SetSurModification([this] {
        // A double click validates.
        BoutonValiderClick();
        if (!F->Fenetre.isVisible())
            SetModalResult(mrOk);
    });
    // FaireSurParseur is read at the time of the search, so a parser changed later needs no new
    // installation; -1 means nothing found.
    F->Liste->SetSurParseur([this](const QString& t) { return FaireSurParseur ? FaireSurParseur(t) : -1; });
    F->Liste->SetSurToucheEnfoncee([this](int32_t ATouche) { ListeSelectionKeyDown(ATouche); });
    F->Liste->SetOnKeyPress([this](QChar& ACaractere) { ListeSelectionKeyPress(ACaractere); });
    F->Liste->SetSurRelacheSouris([this](int32_t AColonne, int32_t ALigne) { ListeSelectionMouseUp(AColonne, ALigne); });
    InstallerTextesLignes();
    F->BoutonValider->setEnabled(false);
    CalculTailleFenetre(true);
}

// Defined here because TPrive is complete in this file, as the owning pointer needs in order to
// destroy it.
TFicheSelection::~TFicheSelection() = default;

// The function given to the list looks up the table and the context at each call, so it stays
// valid when ReInitialiserSelection replaces both. The column is ignored: every column gets the
// same text unless a cell drawing takes over.
void TFicheSelection::InstallerTextesLignes()
{
    F->Liste->SetSurTexteCellule([this](int32_t, int32_t ALigne) {
        uint32_t numero = 0;
        const TypeSelection r = F->Etat.Table().LigneDeRang(uint32_t(ALigne + 1), &numero);
        // A repaint while the rows are built again (under the waiting box) may reach a row the
        // table does not hold yet: it shows nothing rather than ask the source for no record.
        if (numero == 0)
            return QString();
        ISourceSelection& s = (*F->Ctx).Source;
        // A title row shows a letter heading when FamilleDuTri is -1, otherwise the name of the
        // sub-family its pointer number gives.
        if (r.EstInfo)
            return F->Etat.FamilleDuTri == -1 ? LibelleRubriqueLettre(r.ValeurTriSelection / 100000)
                                                      : s.NomSousFamille(r.NumeroPointeur);
        if (FGenreSelection == TypeGenreSelection::SelectionMatieres)
            return s.LibelleMatiere(r.NumeroPointeur);
        return s.NomRessource(r.NumeroPointeur);
    });
}

// The source must outlive its use here. It takes effect at the next ReInitialiserSelection, since
// the current context keeps the one it was built with.
void TFicheSelection::DefinirSource(ISourceSelection* ASource)
{
    F->Source = ASource;
}

// Like the source, the sheet is not owned and is taken into account at the next
// ReInitialiserSelection.
void TFicheSelection::DefinirEntreeFiche(IEntreeFicheSelection* AFiche)
{
    F->Fiche = AFiche;
}

IEntreeFicheSelection* TFicheSelection::EntreeFiche() const
{
    return F->Fiche;
}

void TFicheSelection::DefinirFenetrePrincipale(QWidget* AFenetre)
{
    F->Principale = AFenetre;
}

void TFicheSelection::DefinirReglages(const TReglagesFicheSelection& AReglages)
{
    F->Reglages = AReglages;
}

void TFicheSelection::DefinirEditeurs(IEditeursSelection* AEditeurs)
{
    F->Editeurs = AEditeurs;
}

// Prepares one opening from nothing: the choices of the previous caller are dropped, a table and a
// context are created, the rows built, then the filters shown and laid out. Multiple selection,
// cell drawing, FSurSelection and the removal of the search must therefore be set after this call.
// ReInitialiserPourLaMemeUtilisation wraps it to keep some of them.
void TFicheSelection::ReInitialiserSelection(TypeGenreSelection AGenre, bool AAvecAucun, bool AAvecNouveau,
                                             bool APourFiche, uint32_t ANbLignesFixes, bool ADepuisLaFiche,
                                             bool AAvecPartition)
{
    F->PanelNouveau->setText(Txt_(u"SupConstNouveau1"));
    DefinirMultiSelection(false);
    DefinirDessinCellules({});
    F->SansRechercheSaisie = false;
    // A picker (durations, maximum hours, weightings...) gives the list texts of its own: the
    // rows of this opening are the selection table's again.
    InstallerTextesLignes();
    FAvecPartition = AAvecPartition;
    TEtatSelection& etat = F->Etat;
    // The earlier rows are gone from here on; whatever must survive, such as the open rubrics, has
    // to be memorised before the call.
    etat.RecreerTable();
    etat.AucuneRessourceLibre = true;
    FSurSelection = nullptr;
    SelectionAvecAucun = AAvecAucun;
    SelectionAvecNouveau = AAvecNouveau;
    SelectionPourFicheCours = APourFiche;
    SelectionDepuisFicheCours = ADepuisLaFiche;
    FGenreSelection = AGenre;
    NombreLignesFixes = ANbLignesFixes;
    FArrayNumeroArticle.clear();

    // The context the builds read through: rebuilt for the kind, the source and sheet of now.
    IEntreeFicheSelection* fiche = F->Fiche;
    ISourceSelection& source = F->Source != nullptr ? *F->Source : F->SourceBase;
    // The relations belong to the old context, destroyed by the next assignment, so they are
    // copied out first and moved into the new one.
    std::vector<uint32_t> relations = F->Ctx->TableauRelations;
    F->Ctx = FairePossede<TContexteSelection>(source, fiche, etat, AGenre);
    F->Ctx->TableauRelations = std::move(relations);
    (*F->Ctx).SelectionAvecAucun = AAvecAucun;
    (*F->Ctx).SelectionPourFicheCours = APourFiche;
    (*F->Ctx).FAvecPartition = AAvecPartition;

    // The changes below hold for this opening only; the kind's record is put back afterwards.
    TypeSelectionDuGenre& options = (*F->Ctx).Options();
    // The record as the user left it. It is the state the boxes show, and it is put back at the
    // end, so the forced values below do not leak into the next opening.
    const TypeSelectionDuGenre copie = options;
    const int32_t mode = fiche != nullptr ? fiche->ModeUtilisation() : 0;
    // Outside a course sheet, and in modes 1 and 3, being free has no say: its two buttons are
    // hidden and the filter is off for this build.
    if (!APourFiche || mode == 1 || mode == 3) {
        options.AvecBtnLibre = false;
        options.UniquementLibres = false;
        options.BtnTotalementEtPartiellementLibreEnabled = true;
    }
    options.AvecBtnCapacite = AGenre == TypeGenreSelection::SelectionSalles && ADepuisLaFiche;
    options.AvecBtnSiteCompatible = 0;
    // Fewer than one or several publics give 0: the filters about the teaching team and the
    // curriculum need a single one to refer to.
    const bool unPublic = ADepuisLaFiche && fiche != nullptr && fiche->PublicUnique() != 0;
    options.AvecBtnIntervenant = AGenre == TypeGenreSelection::SelectionProfesseurs && unPublic;
    options.AvecBtnProfDeLaMatiere = AGenre == TypeGenreSelection::SelectionProfesseurs && ADepuisLaFiche
                                  && fiche != nullptr && fiche->MatiereFiche() != 0;
    options.AvecBtnMatiereDuProf = AGenre == TypeGenreSelection::SelectionMatieres && ADepuisLaFiche
                                && fiche != nullptr && fiche->ProfesseurFiche() != 0;
    // This one can only be withdrawn here: the kind's record must already allow it.
    options.AvecBtnCursus = options.AvecBtnCursus && AGenre == TypeGenreSelection::SelectionMatieres && unPublic;

    // The search follows the kind. Its answer goes through LigneSaisieOuAucune with the count of
    // that moment, because a search may open a rubric and lengthen the list.
    switch (DefinirRechercheSaisie((*F->Ctx))) {
    case TypeRechercheSaisie::Matiere:
        FaireSurParseur = [this](const QString& t) { return LigneSaisieOuAucune(ChercherMatiereSaisie(*F->Ctx, t), NombreLignesAffichees()); };
        break;
    case TypeRechercheSaisie::Ressource:
        FaireSurParseur = [this](const QString& t) { return LigneSaisieOuAucune(ChercherRessourceSaisie(*F->Ctx, t), NombreLignesAffichees()); };
        break;
    case TypeRechercheSaisie::Aucune:
        FaireSurParseur = nullptr;
        break;
    }
    // In French the caption "only extracted" agrees with the gender of what is listed.
    const bool feminin = AGenre == TypeGenreSelection::SelectionMatieres || AGenre == TypeGenreSelection::SelectionOptions
                      || AGenre == TypeGenreSelection::SelectionSalles;
    for (auto& [c, b] : F->Cases)
        b->setText(c->Libelle != nullptr ? Txt_(c->Libelle)
                                         : Txt_(feminin ? u"EcrSelecUniquementExtraites" : u"EcrSelecUniquementExtraits"));
    // The heading of the "only" filters names what they keep; groups, classes and their parts
    // have none, the other kinds keep the last one.
    switch (AGenre) {
    case TypeGenreSelection::SelectionMatieres: F->LabelUniquement->setText(Txt_(u"EcrSelecUniquementMatieres")); break;
    case TypeGenreSelection::SelectionProfesseurs: F->LabelUniquement->setText(Txt_(u"EcrSelecUniquementProfesseurs")); break;
    case TypeGenreSelection::SelectionSalles: F->LabelUniquement->setText(Txt_(u"EcrSelecUniquementSalles")); break;
    case TypeGenreSelection::SelectionTypesPourCours: F->LabelUniquement->setText(Txt_(u"EcrSelecUniquementTypes")); break;
    case TypeGenreSelection::SelectionGroupes:
    case TypeGenreSelection::SelectionClasses:
    case TypeGenreSelection::SelectionTD:
    case TypeGenreSelection::SelectionOptions: F->LabelUniquement->clear(); break;
    default: break;
    }
    // For a sheet of two or more courses being edited, "free" means free for all of them or for
    // some of them.
    const bool plusieursCours = fiche != nullptr && fiche->AvecFiche() && mode == 0 && fiche->NombreCours() >= 2;
    F->BtnTotalementLibre->setText(Txt_(plusieursCours ? u"EcrSelecBtnTotalementLibre" : u"EcrSelecLibreSurPeriode"));
    F->BtnPartiellementLibre->setText(
        Txt_(plusieursCours ? u"EcrSelecBtnPartiellementLibre" : u"EcrSelecPartiellementLibreSurPeriode"));

    // The build: a waiting box may show meanwhile, it must not close the dialog.
    F->Fenetre.FDesactivationAttachee = false;
    // Restores the flag on every way out, an exception included. It lives until the end of the
    // function, so the layout below is covered as well.
    struct TRattacher
    {
        TFenetre& F;
        ~TRattacher() { F.FDesactivationAttachee = true; }
    } rattacher{F->Fenetre};
    // The simple kind has no rows to build: its lines come from the count given to Afficher and
    // from the caller's texts.
    if (AGenre != TypeGenreSelection::SelectionSimple) {
        const TypeSelectionDuGenre& salles = etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)];
        // The same work in both cases; the waiting box receives it as a function to run while it
        // shows.
        const auto construire = [&] {
            ConstruireSelection((*F->Ctx), salles.ListeFamille, salles.UniquementTouteFamille,
                                options.ParamProtectionSelectionnable, options.ParamProtectionAffichable);
        };
        if (F->Reglages.Attente) {
            // The box lets messages through: the list, whose rows are being rebuilt, is not
            // painted meanwhile, nor while the box's activation changes are delivered, which must
            // not close the dialog; then the dialog shown (a change of sort) takes the activation
            // back.
            QWidget* controle = F->Liste->Controle();
            // Painting comes back at the end of this block, even if the build throws.
            struct TPeinture
            {
                QWidget* Controle;
                ~TPeinture() { Controle->setUpdatesEnabled(true); }
            } peinture{controle};
            controle->setUpdatesEnabled(false);
            F->Reglages.Attente(TxtOuDefaut(u"EcrSelecSelectionEnCours", QStringLiteral("Sélection en cours...")), construire);
            // Delivers the pending activation changes now, while they are still ignored. User
            // input is left in the queue, so a click does not reach a list in the middle of a
            // rebuild.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            if (F->Fenetre.isVisible())
                F->Fenetre.activateWindow();
        } else {
            construire();
        }
    }
    // Kept apart because the record itself is restored below, while CalculTailleFenetre still
    // needs to know which filters this opening shows.
    F->OptionsAffichees = options;

    // The filters shown, with the state of the kind's record.
    const TypeSelectionDuGenre& e = F->OptionsAffichees;
    for (auto& [c, b] : F->Cases) {
        // The tick comes from the user's record and the visibility from this opening's options.
        // Setting it here does not fire the click handler, so no rebuild starts again.
        b->setChecked(copie.*c->Champ);
        bool visible = false;
        if (c->Champ == &TypeSelectionDuGenre::UniquementExtraites)
            visible = e.AvecBtnExtrait;
        else if (c->Champ == &TypeSelectionDuGenre::UniquementCursusDuPublic
                 || c->Champ == &TypeSelectionDuGenre::UniquementCursusAffectesAuPublic)
            visible = e.AvecBtnCursus;
        else if (c->Champ == &TypeSelectionDuGenre::UniquementCapacites)
            visible = e.AvecBtnCapacite;
        else if (c->Champ == &TypeSelectionDuGenre::UniquementSiteCompatible)
            visible = e.AvecBtnSiteCompatible != 0;
        else if (c->Champ == &TypeSelectionDuGenre::UniquementIntervenant
                 || c->Champ == &TypeSelectionDuGenre::UniquementNonIntervenant)
            visible = e.AvecBtnIntervenant;
        else if (c->Champ == &TypeSelectionDuGenre::UniquementProfDeLaMatiere)
            visible = e.AvecBtnProfDeLaMatiere;
        else if (c->Champ == &TypeSelectionDuGenre::UniquementMatiereDuProf)
            visible = e.AvecBtnMatiereDuProf;
        else if (c->Champ == &TypeSelectionDuGenre::UniquementTypeAdequat)
            visible = e.AvecBtnTypeAdequat;
        b->setVisible(visible);
    }
    F->BtnTotalementLibre->setVisible(e.AvecBtnLibre);
    F->BtnPartiellementLibre->setVisible(e.AvecBtnLibre);
    F->BtnTotalementLibre->setChecked(copie.UniquementLibres);
    F->BtnPartiellementLibre->setChecked(!copie.UniquementLibres);
    F->BtnTotalementLibre->setEnabled(e.BtnTotalementEtPartiellementLibreEnabled);
    F->BtnPartiellementLibre->setEnabled(e.BtnTotalementEtPartiellementLibreEnabled);

    // The filter panel: its boxes one under the other.
    int32_t y = 2;
    const int32_t largeur = std::max(F->Liste->Controle()->width(), 1);
    const bool avecUniquement = e.AvecBtnCursus || e.AvecBtnCapacite || e.AvecBtnIntervenant || e.AvecBtnProfDeLaMatiere
                             || e.AvecBtnMatiereDuProf || e.AvecBtnTypeAdequat || e.AvecBtnSiteCompatible != 0;
    // Places a control and moves down one row, or does nothing for a hidden one, so the boxes
    // shown leave no gap. isVisibleTo answers for the panel alone and works while the window is
    // still hidden.
    auto poser = [&](QWidget* AControle, int32_t AGauche) {
        if (!AControle->isVisibleTo(F->PanelCheckBox))
            return;
        AControle->setGeometry(AGauche, y, largeur - AGauche, HauteurCaseFiltre);
        y += HauteurCaseFiltre;
    };
    poser(F->Cases.front().second, 0);
    // A small gap sets the first box apart when something follows it.
    if (e.AvecBtnExtrait && (avecUniquement || e.AvecBtnLibre))
        y += 3;
    poser(F->BtnTotalementLibre, 0);
    poser(F->BtnPartiellementLibre, 0);
    F->LabelUniquement->setVisible(avecUniquement);
    poser(F->LabelUniquement, 0);
    // The filter on assigned curricula is indented further, under the one it goes with.
    for (size_t i = 1; i < F->Cases.size(); ++i)
        poser(F->Cases[i].second, F->Cases[i].first->Champ == &TypeSelectionDuGenre::UniquementCursusAffectesAuPublic ? 25 : 10);
    // With the first box and the two "free" buttons: 2 + 17 = 19, + 3 = 22, then 39 and 56, so 64
    // pixels. When nothing was placed y is still 2 and the area takes no height.
    F->HauteurFiltres = y == 2 ? 0 : y + 8;
    // The families need a course sheet, the kind's permission and at least one family for the
    // kind; an empty tree is not shown.
    F->FamillesVisible = e.AvecFenetreFamille && APourFiche
                      && !source.FamillesDuGenre(GenreFamilleDeGenreRessource(GenreRessourceDeSelection(AGenre))).empty();
    if (F->FamillesVisible)
        F->HauteurFiltres = std::max(F->HauteurFiltres, HauteurFiltresAvecFamilles);
    F->PanelFamilles->setVisible(F->FamillesVisible);

    F->PanelTri->setVisible(e.AvecMenuTri);
    F->PanelNouveau->setVisible(AAvecNouveau);
    F->Liste->ViderSelection();
    F->SelectionPrecedente.clear();
    F->Liste->InitialiserNombreLignes(NombreLignesAffichees(), 1);
    // After the selection was emptied and the lines laid out, since a selection change can switch
    // the button.
    F->BoutonValider->setEnabled(false);
    // The last use of the forced options is over. Code that reads the context's options after this
    // sees the user's record.
    options = copie;
}

// Shows the dialog and returns once it is closed. The result is mrOk or mrCancel from the buttons,
// mrCancel when it closes without one, and mrNone when there was nothing to show.
// ReInitialiserSelection must have run for the kind before.
int32_t TFicheSelection::Afficher(const QRect& ARect, int32_t ANombre, bool AEditable, bool AEnSelection,
                                  bool ASansValidation, TFaireSurValidation AValidation, TFaireSurParseur AParseur)
{
    TFenetre& w = F->Fenetre;
    // Taken out at once, so a name typed for this opening cannot serve a later one, even when the
    // dialog does not open.
    const QString recherche = std::exchange(F->RechercheInitiale, QString());
    bool vide = false;
    if (ANombre == 0 && !AEditable) {
        // These kinds may open on an empty list. For the others a source with at most one entry
        // counts as empty, and the user gets a message instead of a blank dialog.
        switch (FGenreSelection) {
        case TypeGenreSelection::SelectionSimple:
        case TypeGenreSelection::SelectionTypesPourModules:
        case TypeGenreSelection::SelectionTypesPourCours:
        case TypeGenreSelection::SelectionCategoriePourCourriers:
            break;
        case TypeGenreSelection::SelectionMatieres:
            vide = (*F->Ctx).Source.MatieresParNom().size() <= 1;
            break;
        default:
            vide = F->Etat.AucuneRessourceLibre
                || (*F->Ctx).Source.RessourcesDuGenre(GenreRessourceDeSelection(FGenreSelection)).size() <= 1;
            break;
        }
    }
    if (vide) {
        OzmMessage(true, Txt_(u"EcrSelecPasElementCorrespondantSelection"), QString(), TOzMMsgDlgType::MDTInformation,
                   MDBOK);
        w.hide();
        return mrNone;
    }
    LibellerMenuTri();
    if (F->FamillesVisible)
        RemplirArbreFamilles();
    FSansValidation = ASansValidation;
    F->BoutonValider->setVisible(!ASansValidation);
    if (ASansValidation)
        F->BoutonAnnuler->setText(Txt_(u"SupConstFermer"));
    FAffectationAutorisee = AEnSelection;
    F->Liste->ViderSelection();
    F->SelectionPrecedente.clear();
    F->Liste->InitialiserNombreLignes(ANombre, 1);
    // Without a parser from the caller, the one chosen for the kind by ReInitialiserSelection
    // stays.
    if (AParseur)
        FaireSurParseur = std::move(AParseur);
    // A name typed beforehand: the line the type-ahead search reaches (its rubric opened when it
    // was closed) is selected, as if the user had typed it in the list.
    if (!recherche.isEmpty() && FaireSurParseur) {
        const int32_t ligne = FaireSurParseur(recherche);
        if (ligne >= 1) {
            // The search may have opened a closed rubric, and the list must know the new lines
            // before one of them is selected.
            if (F->Liste->NombreLignes() != NombreLignesAffichees())
                F->Liste->InitialiserNombreLignes(NombreLignesAffichees(), 1);
            F->Liste->SelectionnerLigne(std::min(ligne, F->Liste->NombreLignes()) - 1);
            // Recorded as the previous selection, so that the next click can be told apart from
            // this line.
            F->SelectionPrecedente = F->Liste->LignesSelectionnees();
        }
    }
    CalculTailleFenetre(true);

    const QRect m = F->RectPrincipale();
    // The size must be final before this, since the position is worked out from it.
    const QPoint p = PlacerFicheSelection(ARect, m, w.frameGeometry().size(), w.frameGeometry().y());
    w.move(p);

    F->Etat.RappelerFicheSelection = false;
    FaireSurValidation = std::move(AValidation);
    // Reset before the window shows: closing and deactivation set a cancel only when they find
    // mrNone.
    F->ModalResult = mrNone;
    w.show();
    w.raise();
    w.activateWindow();
    F->Liste->Controle()->setFocus();

    QEventLoop boucle;
    F->Boucle = &boucle;
    // The loop starts again if it was left without a result while the window is still open.
    while (F->ModalResult == mrNone && w.isVisible())
        boucle.exec();
    // Cleared before the local loop disappears, so SetModalResult cannot reach a destroyed object.
    F->Boucle = nullptr;
    if (F->ModalResult == mrNone)
        F->ModalResult = mrCancel;
    w.hide();
    return F->ModalResult;
}

void TFicheSelection::DefinirRechercheInitiale(const QString& ATexte)
{
    F->RechercheInitiale = ATexte;
}

// Gives the open dialog a new number of lines, after an element was created for instance. The
// result goes back to mrNone so that a waiting Afficher goes on. The window returns if it was
// visible, or if it was left with Ctrl held down.
void TFicheSelection::Actualiser(int32_t ANombre, int32_t AModeAffichage)
{
    TFenetre& w = F->Fenetre;
    const bool visible = w.isVisible();
    w.hide();
    F->ModalResult = mrNone;
    F->Liste->ViderSelection();
    F->SelectionPrecedente.clear();
    F->Liste->InitialiserNombreLignes(ANombre, AModeAffichage);
    CalculTailleFenetre(false);
    if (visible || F->Etat.RappelerFicheSelection)
        w.show();
}

void TFicheSelection::OuvrePremierCumul()
{
    // Opens the rubric when it is the only one created: a list reduced to one closed title would
    // cost the user a useless click.
    TEtatSelection& etat = F->Etat;
    if (etat.NombreRubriquesCreees != 1)
        return;
    uint32_t numero = 0;
    // The first row must exist and be a title before it can be opened.
    const TypeSelection premiere = etat.Table().LigneDeRang(1, &numero);
    if (numero == 0 || !premiere.EstInfo)
        return;
    BasculerRubrique((*F->Ctx), numero);
    F->Liste->InitialiserNombreLignes(NombreLignesAffichees(), 1);
    CalculTailleFenetre(false);
    // The title is found again by its number, because ranks may change when a rubric opens.
    F->Liste->SelectionnerLigne(int32_t(etat.Table().RangDeNumero(numero)) - 1);
    F->SelectionPrecedente = F->Liste->LignesSelectionnees();
}

// Sets the size of the window and places the controls. With AHauteurIndefini the height is worked
// out from the lines and the room around the main window; otherwise the present height is kept,
// raised to the minimum if needed.
void TFicheSelection::CalculTailleFenetre(bool AHauteurIndefini)
{
    TFenetre& w = F->Fenetre;
    const int32_t hTri = F->PanelTri->isVisibleTo(&w) ? HauteurPanneauTri : 0;
    const int32_t hNouveau = F->PanelNouveau->isVisibleTo(&w) ? HauteurBoutonNouveau : 0;
    TMesuresFicheSelection m;
    m.HauteurLigne = F->Liste->HauteurLigneParDefaut();
    m.NombreLignes = F->Liste->NombreLignes() + int32_t(NombreLignesFixes);
    // What the list cannot use: with 64 pixels of filters, the sort strip and no "new" button, 64
    // + 17 + 35 + 0 + 1 = 117.
    m.HauteurFixe = F->HauteurFiltres + hTri + HauteurPanneauBoutons + hNouveau + 1;
    F->HauteurMinimale = HauteurMinimaleFicheSelection(m);
    const int32_t c = AHauteurIndefini ? HauteurFicheSelection(m, F->RectPrincipale(), w.y())
                                       : std::max(w.height(), F->HauteurMinimale);

    // One more pixel is counted per column: a single column of 220 gives 221, which the floor of
    // 200 below leaves alone.
    int32_t v = 0;
    for (int32_t i = 0; i < F->Liste->NombreColonnes(); ++i)
        v += F->Liste->LargeurColonne(i) + 1;
    if ((F->OptionsAffichees.AvecBtnLibre || F->OptionsAffichees.AvecBtnCursus) && v < LargeurAvecFiltresLibres)
        v = LargeurAvecFiltresLibres;
    v += w.style()->pixelMetric(QStyle::PM_ScrollBarExtent);

    // Only the height may change by hand: the width is fixed, the height has a floor.
    w.FRedimensionnementInterne = true;
    w.setFixedWidth(v + 4);
    w.setMinimumHeight(F->HauteurMinimale);
    w.setMaximumHeight(QWIDGETSIZE_MAX);
    if (w.height() != c)
        w.resize(v + 4, c);
    w.FRedimensionnementInterne = false;

    F->PanelCheckBox->setGeometry(0, 0, v, F->HauteurFiltres);
    F->PanelTri->setGeometry(0, F->HauteurFiltres, v, hTri);
    F->LabelMenu->setGeometry(21, 0, v - 21, hTri);
    if (F->FamillesVisible) {
        const int32_t haut = 2;
        // The usual 150 pixels of filters give 150 - 5 - 2 = 143, of which 92 are left for the
        // tree under the title and the two buttons.
        const int32_t h = std::max(F->HauteurFiltres - 5 - haut, 60);
        F->PanelFamilles->setGeometry(v - LargeurPanneauFamilles, haut, LargeurPanneauFamilles, h);
        F->PuceTitreFamille->setGeometry(4, 0, LargeurPanneauFamilles - 4, 17);
        F->rbAuMoinsUne->setGeometry(4, 17, LargeurPanneauFamilles - 4, 17);
        F->rbToutesLesRubriques->setGeometry(4, 34, LargeurPanneauFamilles - 4, 17);
        F->TreeCtrlChoixRubrique->setGeometry(0, 51, LargeurPanneauFamilles, std::max(h - 51, 0));
        // The panel overlaps the right part of the check boxes and must stay above them.
        F->PanelFamilles->raise();
    }
    F->PanelNouveau->setGeometry(0, F->HauteurFiltres + hTri, v - 1, hNouveau);
    const int32_t hautListe = F->HauteurFiltres + hTri + hNouveau + (hTri == 0 ? 2 : 0) - 1;
    // The list takes what remains; the bounds at 0 avoid a negative position or height when the
    // window is very low.
    F->Liste->Controle()->setGeometry(0, std::max(hautListe, 0), v, std::max(c - m.HauteurFixe, 0));
    F->PanelBoutons->setGeometry(0, c - HauteurPanneauBoutons, v, HauteurPanneauBoutons);
    // Both buttons are placed from the right edge: "Annuler" ends at v - 90, five pixels before
    // "Valider", which ends at v - 5.
    F->BoutonAnnuler->setGeometry(v - 170, 5, 80, 25);
    F->BoutonValider->setGeometry(v - 85, 5, 80, 25);
}

// Handles a click in three ways. A title opens or closes its rubric, a class or partition without
// Ctrl shows or hides its parts, and any row is then checked for whether it may be chosen. A
// selection of several rows that holds a forbidden one is cut down to the clicked row.
void TFicheSelection::ListeSelectionClick(bool ACtrl)
{
    if (EnConsultation && !FAffectationAutorisee)
        return;
    if (F->DansClic)
        return;
    // Put back on every return below, so an early exit cannot leave the list deaf to clicks.
    const QScopedValueRollback<bool> dansClic(F->DansClic, true);
    IListeSelection& liste = *F->Liste;
    QList<int32_t> lignes = liste.LignesSelectionnees();
    // The code below takes the front as the topmost line, so the order is set here.
    std::sort(lignes.begin(), lignes.end());
    // The clicked line: the one the click added to the selection, else the first.
    int32_t cliquee = lignes.isEmpty() ? -1 : lignes.front();
    // From {2, 5} to {2, 4, 5}, the clicked line is 4. When a click only removes lines nothing is
    // new and the topmost one stands for it.
    for (int32_t l : lignes)
        if (!F->SelectionPrecedente.contains(l)) {
            cliquee = l;
            break;
        }
    F->SelectionPrecedente = lignes;
    if (lignes.isEmpty()) {
        F->BoutonValider->setEnabled(false);
        return;
    }
    if (FGenreSelection == TypeGenreSelection::SelectionSimple) {
        F->BoutonValider->setEnabled(!FSansValidation);
        return;
    }
    TXiSelection& table = F->Etat.Table();
    uint32_t numero = 0;
    const TypeSelection premiere = table.LigneDeRang(uint32_t(lignes.front() + 1), &numero);
    if (numero == 0)
        return;
    // Opening changes the number of lines and empties the selection, so the title is found again
    // by its number and reselected. "Valider" is turned off a second time because that reselection
    // is a selection change.
    if (premiere.EstInfo) {
        BasculerRubrique((*F->Ctx), numero);
        liste.InitialiserNombreLignes(NombreLignesAffichees(), 1);
        CalculTailleFenetre(false);
        F->BoutonValider->setEnabled(false);
        liste.ViderSelection();
        liste.SelectionnerLigne(int32_t(table.RangDeNumero(numero)) - 1);
        F->SelectionPrecedente = liste.LignesSelectionnees();
        F->BoutonValider->setEnabled(false);
        return;
    }
    // Ctrl extends a selection, and opening the parts then would move the lines already chosen.
    if ((premiere.EstPartition || premiere.EstClasse) && !ACtrl) {
        BasculerPartiesDeLaLigne((*F->Ctx), numero);
        liste.InitialiserNombreLignes(NombreLignesAffichees(), 1);
        CalculTailleFenetre(false);
    }
    const bool composantes = EstGenreComposantes(FGenreSelection);
    bool tousValides = true;
    for (int32_t l : lignes) {
        const TypeSelection r = table.LigneDeRang(uint32_t(l + 1));
        if (composantes ? r.EstDispo : r.EstLibre)
            continue;
        tousValides = false;
        // A single forbidden row stays selected so the user can see it; it just does not enable
        // "Valider" below.
        if (lignes.size() > 1) {
            liste.ViderSelection();
            liste.SelectionnerLigne(cliquee);
            F->SelectionPrecedente = {cliquee};
        }
        break;
    }
    // Choosing some components changes which others remain available. The selection is read again,
    // since the loop above may have reduced it.
    if (FGenreSelection == TypeGenreSelection::SelectionComposantes) {
        std::vector<uint32_t> choisies;
        for (int32_t l : liste.LignesSelectionnees())
            choisies.push_back(uint32_t(l + 1));
        RecalculerDisponibilitesComposantes((*F->Ctx), choisies);
    }
    // Read after the recalculation, which may have changed whether this row is available.
    const TypeSelection courante = table.LigneDeRang(uint32_t(cliquee + 1));
    F->BoutonValider->setEnabled(!FSansValidation
                                 && (tousValides || (composantes ? courante.EstDispo : courante.EstLibre)));
}

// Leaving the dialog for another window cancels it. With Ctrl held, RappelerFicheSelection is set
// and Actualiser will bring the window back. A result already chosen is not overwritten.
void TFicheSelection::FormDeactivate(QWidget* AActive, bool ACtrl)
{
    if (NeFermePasLaSelection(AActive))
        return;
    F->Etat.RappelerFicheSelection = ACtrl;
    if (F->ModalResult == mrNone)
        SetModalResult(mrCancel);
    if (F->Fenetre.isVisible())
        F->Fenetre.hide();
}

// Without a validation function the choice is accepted. A function that returns false leaves the
// window open, and the callers read the outcome from its visibility, so hiding must happen here.
void TFicheSelection::BoutonValiderClick()
{
    if (!FaireSurValidation || FaireSurValidation())
        F->Fenetre.hide();
    F->Etat.RappelerFicheSelection = false;
}

void TFicheSelection::BoutonAnnulerClick()
{
    F->Etat.RappelerFicheSelection = false;
    F->Fenetre.hide();
}

int32_t TFicheSelection::NombreLignesAffichees() const
{
    TEtatSelection& etat = F->Etat;
    // 0 as long as the state has no table.
    return etat.XiSelection ? int32_t(etat.Table().NombreLignesAffichees()) : 0;
}

// Copies of the rows, from top to bottom whatever the order in which they were clicked. Titles are
// not filtered out.
std::vector<TypeSelection> TFicheSelection::LignesChoisies() const
{
    std::vector<TypeSelection> r;
    QList<int32_t> l = F->Liste->LignesSelectionnees();
    std::sort(l.begin(), l.end());
    for (int32_t i : l)
        r.push_back(F->Etat.Table().LigneDeRang(uint32_t(i + 1)));
    return r;
}

// The list is asked for editing in both cases, because a double click validates through it.
// Multiple selection reaches only a control of the type tested below.
void TFicheSelection::DefinirMultiSelection(bool AMultiple)
{
    F->Multiple = AMultiple;
    F->Liste->SetAvecModification(true);
    if (auto* l = dynamic_cast<TOzMCustomAbstractList*>(F->Liste->Controle()))
        l->SetOzMOptions((AMultiple ? AvecMultiSelec : 0) | AvecModification);
}

// Rebuilds for the same kind and caller. What ReInitialiserSelection resets is saved first and put
// back after it; the drawing is copied, since F->Dessin is emptied in between.
void TFicheSelection::ReInitialiserPourLaMemeUtilisation(bool AAvecPartition)
{
    const bool multiple = F->Multiple;
    const bool sansRecherche = F->SansRechercheSaisie;
    TDessinCellule dessin = F->Dessin;
    ReInitialiserSelection(FGenreSelection, SelectionAvecAucun, SelectionAvecNouveau, SelectionPourFicheCours,
                           NombreLignesFixes, SelectionDepuisFicheCours, AAvecPartition);
    DefinirMultiSelection(multiple);
    DefinirDessinCellules(std::move(dessin));
    if (sansRecherche)
        SupprimerRechercheSaisie();
}

// To be called after ReInitialiserSelection, which sets the search of the kind again. The flag
// lets a rebuild caused by a filter remove it once more.
void TFicheSelection::SupprimerRechercheSaisie()
{
    F->SansRechercheSaisie = true;
    FaireSurParseur = nullptr;
}

void TFicheSelection::DefinirDessinCellules(TDessinCellule ADessin)
{
    F->Dessin = std::move(ADessin);
    F->Liste->SetSurDessinCellule(F->Dessin);
}

void TFicheSelection::SetCaption(const QString& ACaption)
{
    F->Fenetre.setWindowTitle(ACaption);
}

QString TFicheSelection::Caption() const
{
    return F->Fenetre.windowTitle();
}

IListeSelection* TFicheSelection::ListeSelection() const
{
    return F->Liste.get();
}

QWidget* TFicheSelection::Fenetre() const
{
    return &F->Fenetre;
}

QPushButton* TFicheSelection::BoutonValider() const
{
    return F->BoutonValider;
}

QPushButton* TFicheSelection::BoutonAnnuler() const
{
    return F->BoutonAnnuler;
}

// Looks in the filter panel alone, by object name, and gives null when none matches. The sort
// strip and the families lie outside it.
QWidget* TFicheSelection::Filtre(const QString& ANom) const
{
    return F->PanelCheckBox->findChild<QWidget*>(ANom);
}

int32_t TFicheSelection::ModalResult() const
{
    return F->ModalResult;
}

// Setting mrNone does not stop the wait, and outside Afficher there is no loop to stop.
void TFicheSelection::SetModalResult(int32_t AValeur)
{
    F->ModalResult = AValeur;
    if (F->Boucle != nullptr && AValeur != mrNone)
        F->Boucle->quit();
}

int32_t TFicheSelection::HauteurMinimale() const
{
    return F->HauteurMinimale;
}

// The reference lasts until the next ReInitialiserSelection, which replaces the context; a filter
// or sort change is enough for that.
TContexteSelection& TFicheSelection::Contexte()
{
    return (*F->Ctx);
}

TEtatSelection& TFicheSelection::Etat() const
{
    return F->Etat;
}

// Goes from a window back to its dialog; a null pointer or a window of another type gives null.
TFicheSelection* TFicheSelection::DeFenetre(QWidget* AFenetre)
{
    auto* fenetre = dynamic_cast<TFenetre*>(AFenetre);
    return fenetre != nullptr ? &fenetre->FFiche : nullptr;
}

// The common end of the filter handlers. The open rubrics are memorised first, because the rebuild
// recreates the table they are read from.
void TFicheSelection::ReconstruireApresFiltre(bool AHauteurRecalculee, bool AOublierRubriques)
{
    MemoriserRubriquesOuvertes(*F->Ctx);
    ReInitialiserPourLaMemeUtilisation(false);
    // Dropped only once the rows are rebuilt.
    if (AOublierRubriques)
        F->Etat.RubriquesOuvertes.clear();
    CalculTailleFenetre(AHauteurRecalculee);
    // The click took the focus to a filter; the list needs it back for the arrows and the
    // type-ahead search.
    F->Liste->Controle()->setFocus();
}

void TFicheSelection::LibellerMenuTri()
{
    TContexteSelection& ctx = *F->Ctx;
    const TypeSelectionDuGenre& o = ctx.Options();
    QString libelle;
    // RangDuTri counts the families from 1: rank 2 reads familles[1]. A rank past the end gives an
    // empty name rather than a read out of the list; 0 means one of the fixed sorts below.
    if (o.RangDuTri != 0) {
        const TypeGenreFamilles genre = FGenreSelection == TypeGenreSelection::SelectionMatieres
                                            ? TypeGenreFamilles::GF_Matieres
                                            : GenreFamilleDeGenreRessource(GenreRessourceDeSelection(FGenreSelection));
        const TNumerosSelection familles = ctx.Source.FamillesDuGenre(genre);
        const QString nom = o.RangDuTri <= familles.size() ? ctx.Source.NomFamille(familles[o.RangDuTri - 1]) : QString();
        libelle = Txt_(u"EcrSelecTriPar") + QStringLiteral(" ") + nom;
    } else {
        switch (RangDuTri2Effectif(ctx)) {
        case 1:
            // The same sort means the code for subjects and the capacity for the other kinds.
            libelle = Txt_(FGenreSelection == TypeGenreSelection::SelectionMatieres ? u"EcrSelecTriParCode"
                                                                                   : u"EcrSelecTriParCapacite");
            break;
        case 2: libelle = Txt_(u"EcrSelecTriParTauxDOccupation"); break;
        case 3: libelle = Txt_(u"EcrSelecTriParSite"); break;
        default: libelle = Txt_(u"EcrSelecTriParNom"); break;
        }
    }
    F->LabelMenu->setText(libelle);
}

void TFicheSelection::RemplirArbreFamilles()
{
    TEtatSelection& etat = F->Etat;
    const TypeSelectionDuGenre& salles = etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)];
    // Set without firing: the rows were built with these choices already.
    const QSignalBlocker b1(F->rbAuMoinsUne), b2(F->rbToutesLesRubriques), b3(F->TreeCtrlChoixRubrique);
    F->rbToutesLesRubriques->setChecked(salles.UniquementTouteFamille);
    F->rbAuMoinsUne->setChecked(!salles.UniquementTouteFamille);
    QTreeWidget& arbre = *F->TreeCtrlChoixRubrique;
    arbre.clear();
    QTreeWidgetItem* famille = nullptr;
    const TypeGenreFamilles genre = GenreFamilleDeGenreRessource(GenreRessourceDeSelection(FGenreSelection));
    // The elements come as a flat sequence, a title followed by its entries, so famille remembers
    // the last title met.
    for (const TypeElementArbreRubriques& e : RemplirArbreRubriques(*F->Ctx, genre, salles.ListeFamille)) {
        if (e.EstTitre) {
            famille = new QTreeWidgetItem(&arbre, QStringList{e.Libelle});
            famille->setData(0, Qt::UserRole, e.Numero);
            // A title can be neither ticked nor selected, in step with the handler that ignores
            // changes on it.
            famille->setFlags(Qt::ItemIsEnabled);
            continue;
        }
        // An entry that comes before any title has no branch to go under and is left out.
        if (famille == nullptr)
            continue;
        auto* sf = new QTreeWidgetItem(famille, QStringList{e.Libelle});
        sf->setData(0, Qt::UserRole, e.Numero);
        sf->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        sf->setCheckState(0, e.Coche ? Qt::Checked : Qt::Unchecked);
    }
    arbre.expandAll();
}

// The menu is filled at each opening, so its tick follows the current sort. The call does not
// wait: the choice arrives later in ChangerTri through the menu's signal.
void TFicheSelection::AfficherMenuTri()
{
    if (!F->PanelTri->isVisibleTo(&F->Fenetre))
        return;
    const TypeMenuTriSelection menu = RemplirMenuTri(*F->Ctx);
    QMenu& m = *F->PopUpTri;
    m.clear();
    for (size_t i = 0; i < menu.Elements.size(); ++i)
        AjouterElementMenu(m, menu.Elements[i].Libelle, menu.Elements[i].Tag, int32_t(i) == menu.ElementCoche);
    QWidget* liste = F->Liste->Controle();
    m.popup(liste->mapToGlobal(QPoint(0, 0)));
}

void TFicheSelection::ChangerTri(int32_t ATag)
{
    TContexteSelection& ctx = *F->Ctx;
    if (ChangerLeTriDeLaSelection(ctx, ATag)) {
        // The same use rebuilt under the new sort: its filters, its partitions.
        MemoriserRubriquesOuvertes(ctx);
        // Unlike a filter change, a new sort keeps the partitions shown. The local context
        // reference must not be used after this call, which replaces the context.
        ReInitialiserPourLaMemeUtilisation(FAvecPartition);
    }
    // Done even when the sort did not change, so the strip and the list end in the same state in
    // both cases.
    LibellerMenuTri();
    F->Liste->ViderSelection();
    F->SelectionPrecedente.clear();
    F->Liste->InitialiserNombreLignes(NombreLignesAffichees(), 1);
    F->BoutonValider->setEnabled(false);
    CalculTailleFenetre(false);
}

// For teachers column 1 answers on any line; for classes, groups of them and options, column 2
// answers on the header alone, which has a negative line number.
void TFicheSelection::ListeSelectionMouseUp(int32_t AColonne, int32_t ALigne)
{
    if (FGenreSelection == TypeGenreSelection::SelectionProfesseurs && AColonne == 1)
        AfficherMenuMode(true);
    else if (EstGenrePublic(FGenreSelection) && AColonne == 2 && ALigne < 0)
        AfficherMenuMode(false);
}

void TFicheSelection::AfficherPopupOnClick()
{
    AfficherMenuMode(FGenreSelection == TypeGenreSelection::SelectionProfesseurs);
}

// One popup serves two menus, the teachers' occupation and the hourly volume. Both offer the same
// pair, year or period, with one of them ticked.
void TFicheSelection::AfficherMenuMode(bool AOccupation)
{
    const TReglagesFicheSelection& r = F->Reglages;
    QMenu& m = *F->PopupOccupation;
    m.clear();
    const QString espace = QStringLiteral(" ");
    int32_t decalage;
    if (AOccupation) {
        // The apprenticeship-centre follow-up shows the T1 service instead: no choice to make.
        if (r.SuiviCFAActif && r.SuiviCFAActif())
            return;
        // The settings have the last word when they supply the value; the dialog's own copy serves
        // otherwise.
        const bool annuelle = r.OccupationAnnuelle ? r.OccupationAnnuelle() : F->OccupationAnnuelle;
        AjouterElementMenu(m, espace + Txt_(u"EcrParametresListeProfesseursOccupationAnnuelle"), TagAnnuel, annuelle);
        AjouterElementMenu(m, espace + Txt_(u"EcrParametresListeProfesseursOccupationPeriode"), TagPeriode, !annuelle);
        decalage = DecalageMenuOccupation;
    } else {
        const bool annuel = r.VolumeHoraireAnnuel ? r.VolumeHoraireAnnuel() : F->VolumeAnnuel;
        AjouterElementMenu(m, espace + Txt_(u"EcrSelecVolumeHoraireAnnuel"), TagAnnuel, annuel);
        AjouterElementMenu(m, espace + Txt_(u"EcrSelecVolumeHorairePeriode"), TagPeriode, !annuel);
        decalage = FGenreSelection == TypeGenreSelection::SelectionClasses ? DecalageMenuVolumeClasses
                                                                           : DecalageMenuVolumeParties;
    }
    QWidget* liste = F->Liste->Controle();
    // Leaves on the popup which of the two menus was opened, as both use the same tags;
    // ChangerMode reads it back.
    m.setProperty("orvOccupation", AOccupation);
    // One line below the top of the list, so the menu opens under the header.
    m.popup(liste->mapToGlobal(QPoint(decalage, F->Liste->HauteurLigneParDefaut())));
}

void TFicheSelection::ChangerMode(bool AAnnuel)
{
    TReglagesFicheSelection& r = F->Reglages;
    if (F->PopupOccupation->property("orvOccupation").toBool()) {
        // The local copy is updated even when the settings take the value, so it is right if no
        // getter is supplied.
        F->OccupationAnnuelle = AAnnuel;
        if (r.DefinirOccupationAnnuelle)
            r.DefinirOccupationAnnuelle(AAnnuel);
    } else {
        F->VolumeAnnuel = AAnnuel;
        if (r.DefinirVolumeHoraireAnnuel)
            r.DefinirVolumeHoraireAnnuel(AAnnuel);
    }
    // The columns draw the new mode: every line again.
    F->Liste->ViderSelection();
    F->SelectionPrecedente.clear();
    // The count is unchanged: it is set again to have the lines laid out anew.
    F->Liste->InitialiserNombreLignes(F->Liste->NombreLignes(), 1);
    F->BoutonValider->setEnabled(false);
    CalculTailleFenetre(true);
}

// Sets "Valider" ahead of the move: the selection read here is still the one before the key takes
// effect.
void TFicheSelection::ListeSelectionKeyDown(int32_t ATouche)
{
    if (ATouche != Qt::Key_Down && ATouche != Qt::Key_Up)
        return;
    if (EnConsultation && !FAffectationAutorisee)
        return;
    const QList<int32_t> lignes = F->Liste->LignesSelectionnees();
    if (lignes.isEmpty()) {
        F->BoutonValider->setEnabled(false);
        return;
    }
    // Any selected line is valid for the simple kind, and its caller is told of the key directly.
    if (FGenreSelection == TypeGenreSelection::SelectionSimple) {
        F->BoutonValider->setEnabled(!FSansValidation);
        if (FSurSelection)
            FSurSelection();
        return;
    }
    // The line the key goes to (the first selected one at either end).
    const int32_t premiere = *std::min_element(lignes.begin(), lignes.end());
    int32_t cible = premiere + (ATouche == Qt::Key_Down ? 1 : -1);
    if (cible < 0 || cible >= NombreLignesAffichees())
        cible = premiere;
    const TypeSelection r = F->Etat.Table().LigneDeRang(uint32_t(cible + 1));
    F->BoutonValider->setEnabled(!FSansValidation && !r.EstInfo
                                 && (EstGenreComposantes(FGenreSelection) ? r.EstDispo : r.EstLibre));
}

// Enter does not validate: it moves the focus to "Valider" when the topmost selected row may be
// chosen, and the user confirms from there.
void TFicheSelection::ListeSelectionKeyPress(QChar& ACaractere)
{
    if (ACaractere != QChar(u'\r'))
        return;
    const QList<int32_t> lignes = F->Liste->LignesSelectionnees();
    if (lignes.isEmpty())
        return;
    // The character is cleared through the reference before the tests below, so Enter is used up
    // even when the row cannot be chosen.
    ACaractere = QChar();
    if (FSansValidation)
        return;
    if (FGenreSelection == TypeGenreSelection::SelectionSimple) {
        F->BoutonValider->setFocus();
        return;
    }
    const int32_t premiere = *std::min_element(lignes.begin(), lignes.end());
    const TypeSelection r = F->Etat.Table().LigneDeRang(uint32_t(premiere + 1));
    if (!r.EstInfo && (EstGenreComposantes(FGenreSelection) ? r.EstDispo : r.EstLibre))
        F->BoutonValider->setFocus();
}

void TFicheSelection::PanelNouveauClick()
{
    using E = TypeGenreEdition;
    // These two kinds have nothing to create, so the click is ignored without a message.
    if (GenreEdition == E::SansEdition || GenreEdition == E::EditionRegroupement)
        return;
    // Having no editors and an Editer that returns false both end in the same message, and the
    // list stays as it was.
    if (F->Editeurs == nullptr || !F->Editeurs->Editer(GenreEdition)) {
        OzmMessage(true, MsgAucunEditeur(), QString(), TOzMMsgDlgType::MDTInformation, MDBOK);
        return;
    }
    // Here the rows come from the selection table, so they are built again; for the other cases
    // the editor's own count is enough.
    if (GenreEdition == E::EditionTypologie && FGenreSelection != TypeGenreSelection::SelectionSimple) {
        ReInitialiserPourLaMemeUtilisation(false);
        CalculTailleFenetre(false);
        return;
    }
    // For sites the "none" line comes on top of the elements: 4 sites with it make 5 lines.
    int32_t nombre = F->Editeurs->NombreElements(GenreEdition);
    if (GenreEdition == E::EditionSite && SelectionAvecAucun)
        ++nombre;
    Actualiser(nombre, 2);
}

bool TFicheSelection::FamillesVisible() const
{
    return F->FamillesVisible;
}

// Empty until AfficherMenuTri has filled it, and refilled at each opening, so its actions should
// not be kept.
QMenu* TFicheSelection::MenuTri() const
{
    return F->PopUpTri;
}

// Holds the entries of whichever mode menu was opened last, occupation or volume.
QMenu* TFicheSelection::MenuOccupation() const
{
    return F->PopupOccupation;
}

} // namespace orv
