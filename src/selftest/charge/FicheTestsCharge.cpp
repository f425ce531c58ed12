/*
 * Shows the load tests in one list per mode, runs passes over them and displays their results.
 * Tests arrive through AddTest, which files them in a complete list and in the list of their mode.
 * Lancer prepares the periodic task and calls Exec, which brackets the run and calls Passe, which
 * takes tests one by one from the list of the mode in force. FRunEncours, FbArreter and the
 * positions in FIxCurITests carry the state between them. A pass processes events between tests,
 * so a click or a closing can arrive in the middle of one.
 */
#include "selftest/charge/FicheTestsCharge.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/TypesBoiteMessage.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StatutException.h"
#include "selftest/charge/Messages.h"
#include "selftest/charge/TacheTestsCharge.h"

#include <QApplication>
#include <QFileInfo>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QVBoxLayout>

namespace orv {

namespace {

namespace M = MessagesCharge;

// The single window, or null. GetOrCreateModeless sets it and the destructor clears it, so a
// window that was closed and destroyed is made anew at the next request.
TFicheTestsCharge* GFiche = nullptr;

constexpr int LargeurClient = 1225;
constexpr int HauteurClient = 459;
constexpr int LargeurCommandes = 130;
constexpr int HauteurBouton = 25;
// The four columns beside the description, their lines and the list's frame.
constexpr int LargeurAutresColonnes = 40 + 40 + 60 + 60 + 5 + 1 + 4;
// Period given to the task when no periodic choice is made; the task is switched off at the same
// time, so it starts nothing.
constexpr int32_t PeriodeOneShotEnMinutes = 60;
constexpr int32_t NombreEntitesSansChoix = 500;
constexpr int IndiceEntitesParDefaut = 7; // 40
// The cells' light grey, 0x00BBGGRR.
constexpr int32_t GrisClair = 0x00E1E1E1;

// Column names, in definition order.
const QString ColOn = QStringLiteral("TODO");
const QString ColDesc = QStringLiteral("DESC");
const QString ColCptr = QStringLiteral("CPTR");
const QString ColDep = QStringLiteral("DEP");
const QString ColTps = QStringLiteral("TPS");

QString TexteFiche(const char* ATexte)
{
    return QString::fromUtf8(ATexte);
}

// True for the three states a test can have after running. Off and ready tests have no start time
// or duration to show, so their cells stay blank.
bool AUnResultat(TypeCptrTestDeCharge ACptr)
{
    return ACptr == TypeCptrTestDeCharge::eCTDC_Ok || ACptr == TypeCptrTestDeCharge::eCTDC_Nok ||
           ACptr == TypeCptrTestDeCharge::eCTDC_Bof;
}

// Centres the image, then shifts it by 1 to the right and 2 down. A 16-pixel image in a cell 40
// wide and 20 high is drawn at left + 13 and top + 4.
void DessinerImageCentree(TCanevas& ACanevas, const QRect& ARect, const QImage& AImage)
{
    ACanevas.DessinerImage(ARect.left() + (ARect.width() - AImage.width()) / 2 + 1,
                           ARect.top() + (ARect.height() - AImage.height()) / 2 + 2, AImage);
}

} // namespace

// The periodicity box lists these after its one-shot entry, so item p stands for element p - 1:
// item 6 is element 5, 8 minutes. Item 0 has no element.
const std::array<int32_t, 12> TFicheTestsCharge::PeriodesEnMinutes = {1, 2, 3, 4, 5, 8, 10, 15, 20, 30, 40, 50};
// Same order as the box of numbers, with no shift: item 7 is element 7, 40.
const std::array<int32_t, 20> TFicheTestsCharge::NombresEntites = {1,   5,   10,  15,  20,  30,   35,   40,   50,   100,
                                                                   150, 200, 250, 300, 500, 800, 1000, 2000, 5000, 10000};

// AbJusteCree tells the caller to register the tests, which must happen once per window. When the
// window already exists, the manager passed in is ignored.
TFicheTestsCharge* TFicheTestsCharge::GetOrCreateModeless(bool& AbJusteCree, IGestionnaireTestsCharge* AGestionnaireTestsCharge)
{
    AbJusteCree = GFiche == nullptr;
    if (!GFiche) {
        GFiche = FairePossede<TFicheTestsCharge>(AGestionnaireTestsCharge).release();
        // Done after construction, because the manager receives the window itself as the runner
        // when it makes the task.
        GFiche->GestionTacheTestsCharge();
    }
    return GFiche;
}

void TFicheTestsCharge::DetruireModeless()
{
    if (!GFiche)
        return;
    if (GFiche->isVisible())
        GFiche->hide();
    // Takes ownership back from the raw pointer and destroys the window at once, whereas a closing
    // defers it with deleteLater. The destructor resets GFiche.
    Possede<TFicheTestsCharge>(GFiche).reset();
}

TFicheTestsCharge* TFicheTestsCharge::Instance()
{
    return GFiche;
}

TFicheTestsCharge::TFicheTestsCharge(IGestionnaireTestsCharge* AGestionnaireTestsCharge)
    : TSXSkinFormArrondie(nullptr, TexteFiche(M::Titre)), FGestionnaireTestsCharge(AGestionnaireTestsCharge)
{
    setObjectName(QStringLiteral("TFicheTestsCharge"));
    // Kept as a function so that the name is read at each launch: the open base may change during
    // the window's life. No base gives an empty name, for which Lancer asks nothing.
    FNomBase = [] {
        const INetBase* net = DonnerNetBaseCourante();
        return net ? QFileInfo(net->NomFichier()).fileName() : QString();
    };
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    FPointVertEnRelief = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("PointVertEnRelief"));
    FPointGrisEnRelief = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("PointGrisEnRelief"));
    FPointBleuEnRelief = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("PointBleuEnRelief"));
    FPointRougeEnRelief = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("PointRougeEnRelief"));
    FPointDExclamation = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("PointDExclamation"));

    QWidget* client = Client();
    auto* couche = new QVBoxLayout(client);
    couche->setContentsMargins(4, 4, 4, 4);
    couche->setSpacing(4);
    auto* haut = new QHBoxLayout();
    haut->setSpacing(6);
    // Builds one titled list. The title and list pointers are taken by reference because the
    // lambda fills the window's members; the widgets are released to their Qt parent, which
    // destroys them.
    auto colonneListe = [&](QLabel*& ATitre, const char* ATexte, TOzMStringList*& AListe, TypeModeTestDeCharge AMode,
                            int32_t ALargeurDescriptif) {
        auto* colonne = new QVBoxLayout();
        ATitre = FairePossede<QLabel>(TexteFiche(ATexte), client).release();
        AListe = FairePossede<TOzMStringList>(client).release();
        // Must come before ConstruireListe, which reads the list back from this array.
        FListes[size_t(AMode)] = AListe;
        ConstruireListe(AMode, ALargeurDescriptif);
        colonne->addWidget(ATitre);
        // The whole of the five columns shows, with room for the vertical scroll bar.
        AListe->setFixedWidth(ALargeurDescriptif + LargeurAutresColonnes);
        AListe->setMinimumHeight(120);
        colonne->addWidget(AListe, 1);
        haut->addLayout(colonne);
    };
    // The other columns and the frame take 210 pixels, so this list is 390 wide and the two others
    // 350.
    colonneListe(TitreListeAccesModif, M::TitreModification, ListeTestsAccesModification,
                 TypeModeTestDeCharge::eMTDC_EnModification, 180);
    colonneListe(TitreListeModeExclusif, M::TitreExclusif, ListeTestsModeExclusif, TypeModeTestDeCharge::eMTDC_EnExclusif,
                 140);
    colonneListe(TitreListeAccesConsultation, M::TitreConsultation, ListeTestsAccesConsultation,
                 TypeModeTestDeCharge::eMTDC_EnConsultation, 140);

    auto* commandes = new QVBoxLayout();
    TitrePanelPeriode = FairePossede<QLabel>(TexteFiche(M::Periodicite), client).release();
    ComboBoxPeriodicite = FairePossede<TSXbsSkinComboBox>(client).release();
    ComboBoxPeriodicite->setObjectName(QStringLiteral("ComboBoxPeriodicite"));
    // Must stay the first entry: the handlers read index 0 as a single run and subtract 1 from the
    // others.
    ComboBoxPeriodicite->InitAddStrComboBox(TexteFiche(M::OneShot));
    for (int32_t minutes : PeriodesEnMinutes)
        ComboBoxPeriodicite->InitAddStrComboBox(TexteFiche(M::Minutes).arg(minutes));
    ComboBoxPeriodicite->InitIndex(0);
    LabelNbreEntites = FairePossede<QLabel>(TexteFiche(M::NbreEntites), client).release();
    ComboBoxNbreEntitesACreerParDefaut = FairePossede<TSXbsSkinComboBox>(client).release();
    ComboBoxNbreEntitesACreerParDefaut->setObjectName(QStringLiteral("ComboBoxNbreEntitesACreerParDefaut"));
    for (int32_t nombre : NombresEntites)
        ComboBoxNbreEntitesACreerParDefaut->InitAddStrComboBox(QStringLiteral(" %1").arg(nombre));
    ComboBoxNbreEntitesACreerParDefaut->InitIndex(IndiceEntitesParDefaut);
    BoutonValider = FairePossede<TSXbsSkinButton>(client).release();
    BoutonValider->setObjectName(QStringLiteral("BoutonValider"));
    BoutonValider->SetCaption(TexteFiche(M::Lancer));
    BoutonReprendre = FairePossede<TSXbsSkinButton>(client).release();
    BoutonReprendre->setObjectName(QStringLiteral("BoutonReprendre"));
    BoutonReprendre->SetCaption(TexteFiche(M::Reprendre));
    BoutonAnnuler = FairePossede<TSXbsSkinButton>(client).release();
    BoutonAnnuler->setObjectName(QStringLiteral("BoutonAnnuler"));
    BoutonAnnuler->SetCaption(TexteFiche(M::Cacher));
    for (QWidget* w : std::initializer_list<QWidget*>{TitrePanelPeriode, ComboBoxPeriodicite, LabelNbreEntites,
                                                      ComboBoxNbreEntitesACreerParDefaut})
        commandes->addWidget(w);
    commandes->addStretch();
    for (QWidget* w : std::initializer_list<QWidget*>{BoutonValider, BoutonReprendre, BoutonAnnuler}) {
        w->setFixedSize(LargeurCommandes, HauteurBouton);
        commandes->addWidget(w);
    }
    auto* panneauCommandes = FairePossede<QWidget>(client).release();
    panneauCommandes->setFixedWidth(LargeurCommandes);
    commandes->setContentsMargins(0, 0, 0, 0);
    panneauCommandes->setLayout(commandes);
    LabelNbreEntites->setWordWrap(true);
    haut->addWidget(panneauCommandes);
    couche->addLayout(haut, 3);

    CptrDetails = FairePossede<TSXSkinMemo>(client).release();
    CptrDetails->setObjectName(QStringLiteral("CptrDetails"));
    CptrDetails->setReadOnly(true);
    CptrDetails->setLineWrapMode(QPlainTextEdit::NoWrap);
    CptrDetails->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CptrDetails->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CptrDetails->setMinimumHeight(80);
    couche->addWidget(CptrDetails, 2);

    BoutonValider->OnClick = [this] { BoutonValiderClick(); };
    BoutonReprendre->OnClick = [this] { BoutonReprendreClick(); };
    BoutonAnnuler->OnClick = [this] { BoutonAnnulerClick(); };
    ComboBoxPeriodicite->OnChange = [this] { ComboBoxPeriodiciteChange(); };
    ComboBoxNbreEntitesACreerParDefaut->OnChange = [this] { ActualiserFiche(); };
    SetTailleClient(LargeurClient, HauteurClient);
    // Needs the three lists, the buttons and the details box, hence its place at the end. No test
    // is registered yet, so the lists are still empty here.
    ActualiserFiche();
}

TFicheTestsCharge::~TFicheTestsCharge()
{
    if (GFiche == this)
        GFiche = nullptr;
    // The task was made with this window as its runner, so it is stopped and dropped before
    // anything it could call is taken apart.
    if (FTacheTestsCharge)
        FTacheTestsCharge->SetActive(false);
    FTacheTestsCharge.reset();
    // The lists paint from the tests: they go first.
    for (TOzMStringList* liste : FListes)
        if (liste)
            liste->viewport()->removeEventFilter(this);
    for (TListeITestDeCharge& liste : FTabListesITests)
        liste.Vider();
    // The mode lists and this one refer to the same tests, so both have to be emptied for the
    // window to let go of them.
    FListeDeTousLesITests.Vider();
}

HRESULT TFicheTestsCharge::QueryInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID == ITesteurDeCharge::IID || AIID == IInterface::IID) {
        *AObjet = static_cast<ITesteurDeCharge*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// Defines the columns, painters and events of one list. The list shows no stored text: its
// painters read the tests at each repaint, so a changed state needs just a repaint of the cells.
void TFicheTestsCharge::ConstruireListe(TypeModeTestDeCharge AMode, int32_t ALargeurDescriptif)
{
    TOzMStringList& liste = *FListes[size_t(AMode)];
    liste.setObjectName(QStringLiteral("ListeTests%1").arg(int(AMode)));
    liste.SupprimerColonnes();
    // Address of a member array's element, valid as long as the window. The painters keep it, so
    // tests added after this call are shown too.
    const TListeITestDeCharge* tests = &FTabListesITests[size_t(AMode)];
    struct TDefinition
    {
        const QString& Nom;
        int32_t Largeur;
        const char* Titre;
    };
    const TDefinition definitions[] = {{ColOn, 40, M::TitreOn},
                                       {ColDesc, ALargeurDescriptif, M::TitreDescriptif},
                                       {ColCptr, 40, M::TitreCptr},
                                       {ColDep, 60, M::TitreDepart},
                                       {ColTps, 60, M::TitreDuree}};
    for (const TDefinition& d : definitions) {
        auto colonne = liste.CreerColonne(d.Nom, d.Largeur);
        colonne->Editable = false;
        // Copied into the painter, which outlives this function and its local table of
        // definitions; the column name below is copied for the same reason.
        const QString titre = TexteFiche(d.Titre);
        colonne->ProcedureDrawCellTitre = [titre](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
            TCanevas* c = L->Canevas();
            if (!c)
                return;
            c->CouleurPinceau = L->FixedColor;
            c->RemplirRectangle(ARect);
            c->Police.setBold(true);
            c->DessinerTexte(ARect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, titre);
            // Put back so that what the same canvas draws next is not bold.
            c->Police.setBold(false);
        };
        const QString nom = d.Nom;
        colonne->ProcedureDrawCell = [this, tests, nom](TOzMStringList* L, int32_t, int32_t ARow, QRect& ARect,
                                                        TListOzMDrawState AEtat) {
            TCanevas* c = L->Canevas();
            // Rows count the title, tests do not: with one fixed row, row 1 shows test 0. A row
            // with no test behind it gets its background and nothing else.
            ITestDeCharge* test = tests->Test(ARow - L->FixedRows());
            if (!c)
                return;
            const bool colonneOn = nom == ColOn;
            if (!(AEtat & EtatCelluleSelectionnee) && !colonneOn)
                c->CouleurPinceau = GrisClair;
            c->RemplirRectangle(ARect);
            if (!test)
                return;
            const TypeCptrTestDeCharge cptr = test->GetCptr();
            if (colonneOn) {
                // Shows whether the test is switched on, not what it gave: the CPTR column carries
                // the result.
                DessinerImageCentree(*c, ARect, test->GetOn() ? FPointVertEnRelief : FPointGrisEnRelief);
            } else if (nom == ColDesc) {
                c->DessinerTexte(ARect.adjusted(2, 0, -2, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, test->GetDescriptif());
            } else if (nom == ColCptr) {
                DessinerImageCentree(*c, ARect, ImageCompteur(cptr));
            } else if (AUnResultat(cptr)) {
                // The start is a time of day, the duration minutes, seconds and milliseconds: 83.5
                // seconds reads 1:23,500.
                const QString texte = nom == ColDep
                                          ? FormatDateTime(QStringLiteral("hh:nn:ss"), test->GetDateDepart(),
                                                           FormatSettingsFrancais())
                                          : FormatDateTime(QStringLiteral("n:ss,zzz"), test->GetDuree(),
                                                           FormatSettingsFrancais());
                c->DessinerTexte(ARect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, texte);
            }
        };
        liste.AjouterColonne(std::move(colonne));
    }
    liste.SetFixedRows(1);
    liste.SetOzMOptions(0);
    liste.SurSelection = [this, AMode](TOzMCustomAbstractList*) { AfficherDetails(AMode); };
    // Mouse events of a scrolling widget reach its viewport, so the filter goes there and
    // eventFilter compares against the same object.
    liste.viewport()->installEventFilter(this);
}

const QImage& TFicheTestsCharge::ImageCompteur(TypeCptrTestDeCharge ACptr) const
{
    switch (ACptr) {
    case TypeCptrTestDeCharge::eCTDC_Off: return FPointGrisEnRelief;
    case TypeCptrTestDeCharge::eCTDC_Pret: return FPointBleuEnRelief;
    case TypeCptrTestDeCharge::eCTDC_Ok: return FPointVertEnRelief;
    case TypeCptrTestDeCharge::eCTDC_Nok: return FPointRougeEnRelief;
    case TypeCptrTestDeCharge::eCTDC_Bof: return FPointDExclamation;
    }
    // Reached by a value outside the five states, which is drawn as off.
    return FPointGrisEnRelief;
}

// Replaces any earlier task and leaves the new one stopped; Lancer starts it if a period is
// chosen. Without a manager there is no task, which the other methods allow for.
void TFicheTestsCharge::GestionTacheTestsCharge()
{
    FTacheTestsCharge.reset();
    if (FGestionnaireTestsCharge)
        FTacheTestsCharge = FGestionnaireTestsCharge->CreateTacheTestsCharge(this);
    if (FTacheTestsCharge)
        FTacheTestsCharge->SetActive(false);
}

bool TFicheTestsCharge::TacheActive() const
{
    return FTacheTestsCharge && FTacheTestsCharge->GetActive();
}

// Returns the position in the complete list, not in the mode's list. If tests of two modes
// alternate, the third one gets position 2 here but stands at 1 in its own list.
int32_t TFicheTestsCharge::AddTest(ITestDeCharge* AITestDeCharge, const QString& AClassName)
{
    const int32_t position = FListeDeTousLesITests.Ajouter(AITestDeCharge);
    // A later test of the same class name takes over the lookup, while the earlier one stays in
    // the lists.
    FMapClassNameITestRef.insert(AClassName, position);
    // A mode with no list leaves the test findable by name but out of reach of a pass.
    const auto mode = size_t(AITestDeCharge->GetMode());
    if (mode < FTabListesITests.size())
        FTabListesITests[mode].Ajouter(AITestDeCharge);
    return position;
}

IPtr<ITestDeCharge> TFicheTestsCharge::GetTest(const QString& AClassName)
{
    // An unknown name becomes position -1, which no test holds.
    return IPtr<ITestDeCharge>(FListeDeTousLesITests.Test(FMapClassNameITestRef.value(AClassName, -1)));
}

int32_t TFicheTestsCharge::GetNbreEntitesACreerParDefaut()
{
    const int indice = ComboBoxNbreEntitesACreerParDefaut ? ComboBoxNbreEntitesACreerParDefaut->ItemIndex() : -1;
    // Item 7 gives 40; an index of -1, when nothing is chosen or the box does not exist, gives
    // 500.
    return indice >= 0 && indice < int(NombresEntites.size()) ? NombresEntites[size_t(indice)] : NombreEntitesSansChoix;
}

bool TFicheTestsCharge::ExecPossible(bool)
{
    // The running flag is needed because a pass processes events: a periodic start could otherwise
    // enter a second pass inside the first.
    return !FRunEncours && FGestionnaireTestsCharge && FGestionnaireTestsCharge->BaseAutorisee();
}

// AForcerArreter shows the stop button just before a run, when neither the flag nor the task may
// say so yet. AFinDeRun lets Exec ask for the next start as during a run, although its flag is
// already down.
void TFicheTestsCharge::ActualiserBoutons(bool AForcerArreter, bool AFinDeRun)
{
    if (FRunEncours || TacheActive() || AForcerArreter) {
        BoutonValider->SetCaption(TexteFiche(M::Arreter));
        ReplacerBoutons();
        BoutonReprendre->setEnabled(false);
    } else {
        BoutonValider->SetCaption(TexteFiche(M::Lancer));
        ReplacerBoutons();
        TypeModeTestDeCharge mode{};
        // Resuming makes sense when the mode in force has a kept position. A value of -1 means its
        // list was reset or ran to its end.
        BoutonReprendre->setEnabled(FGestionnaireTestsCharge && FGestionnaireTestsCharge->GetCurModeDeTest(mode) &&
                                    size_t(mode) < FIxCurITests.size() && FIxCurITests[size_t(mode)] != -1);
    }
    // Stays 0 if the estimate sets nothing, and the plain title is then shown.
    TDateTime prochain = 0;
    if (TacheActive() && FTacheTestsCharge->DateEstimeeProchaineExecution(prochain, FRunEncours || AFinDeRun) &&
        prochain > 0)
        SetCaption(TexteFiche(M::TitreProchain) + FormatDateTime(QStringLiteral("hh:nn:ss"), prochain, FormatSettingsFrancais()));
    else
        SetCaption(TexteFiche(M::Titre));
}

void TFicheTestsCharge::ReplacerBoutons()
{
    // A new caption sizes the button to its text: the panel's layout puts it back in its place.
    if (QLayout* couche = BoutonValider->parentWidget()->layout()) {
        couche->invalidate();
        couche->activate();
    }
}

void TFicheTestsCharge::ActualiserFiche()
{
    for (size_t m = 0; m < FListes.size(); ++m) {
        FListes[m]->InitialiserNombreLignes(FTabListesITests[m].Count(), 0);
        FListes[m]->viewport()->update();
    }
    ActualiserBoutons(false);
    CptrDetails->viewport()->update();
}

void TFicheTestsCharge::showEvent(QShowEvent* AEvent)
{
    TSXSkinFormArrondie::showEvent(AEvent);
    // Tests are registered after the constructor's own refresh, so this one gives the lists their
    // rows when the window appears.
    ActualiserFiche();
}

void TFicheTestsCharge::closeEvent(QCloseEvent* AEvent)
{
    // Passes call this with false after each test, and Exec calls it with true when no periodic
    // start remains. Closing between two periodic passes has to make that last call itself.
    if (TacheActive() && FGestionnaireTestsCharge)
        FGestionnaireTestsCharge->GestionDeconnexionAutomatique(true);
    // A pass in progress stops after its running test; the window goes once it has returned.
    FbArreter = FRunEncours;
    TSXSkinFormArrondie::closeEvent(AEvent);
    // The base class may refuse the closing. Destruction is deferred because this handler, and
    // perhaps a pass further up the stack, is still executing in the window.
    if (AEvent->isAccepted())
        deleteLater();
}

// Starts a run, or stops one: with a task active or a pass under way, the same call stops instead.
// A click between two periodic passes therefore ends the series without launching anything.
void TFicheTestsCharge::Lancer(bool AReprise)
{
    if (TacheActive() || FRunEncours) {
        if (FTacheTestsCharge)
            FTacheTestsCharge->SetActive(false);
        // A pass reads this request after the test in progress, so that test finishes first.
        if (FRunEncours)
            FbArreter = true;
        ActualiserFiche();
        return;
    }
    // The tests create, change and delete articles of the open base: the user says once, for
    // this window, whether that base may be changed; later and periodic passes do not ask again.
    if (!FBaseAcceptee) {
        // With no name there is no question, and the acceptance stays unset, so it is asked at a
        // later launch once a base is open.
        const QString nom = FNomBase ? FNomBase() : QString();
        if (!nom.isEmpty()) {
            const QString question = TexteFiche(M::QuestionModifierBase).arg(nom);
            if (OzmMessage(true, question, TexteFiche(M::Titre), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo) != mrYes)
                return;
            FBaseAcceptee = true;
        }
    }
    // Drops a request left from an earlier run, which would otherwise end this one after its first
    // test.
    FbArreter = false;
    const int p = ComboBoxPeriodicite->ItemIndex();
    if (FTacheTestsCharge) {
        if (p > 0 && p <= int(PeriodesEnMinutes.size())) {
            // The period is set before the task starts, so that its first wait uses the new value.
            FTacheTestsCharge->SetPeriodeEnMinutes(PeriodesEnMinutes[size_t(p - 1)]);
            FTacheTestsCharge->SetActive(true);
        } else {
            FTacheTestsCharge->SetActive(false);
            FTacheTestsCharge->SetPeriodeEnMinutes(PeriodeOneShotEnMinutes);
        }
    }
    // Forced, since for a single run the task is off and Exec has not yet raised its flag.
    ActualiserBoutons(true);
    Exec(TacheActive(), AReprise);
}

void TFicheTestsCharge::ComboBoxPeriodiciteChange()
{
    const int p = ComboBoxPeriodicite->ItemIndex();
    if (FTacheTestsCharge) {
        if (p > 0 && p <= int(PeriodesEnMinutes.size())) {
            FTacheTestsCharge->SetPeriodeEnMinutes(PeriodesEnMinutes[size_t(p - 1)]);
            // Puts back the state the task had: a new period applies to a running series but does
            // not start an idle one.
            FTacheTestsCharge->SetActive(FTacheTestsCharge->GetActive());
        } else {
            // Choosing the single run also ends a periodic series.
            FTacheTestsCharge->SetActive(false);
            FTacheTestsCharge->SetPeriodeEnMinutes(PeriodeOneShotEnMinutes);
        }
    }
    ActualiserBoutons(false);
}

// Brackets a pass: raises the running flag, holds the automatic tasks back, then undoes both. The
// catch below keeps an exception from skipping the second half, which would leave the window stuck
// as running.
void TFicheTestsCharge::Exec(bool, bool AbReprise)
{
    FRunEncours = true;
    IGestionnaireTestsCharge* g = FGestionnaireTestsCharge.get();
    if (g)
        g->MettreEnAttenteTachesAuto(true);
    try {
        for (TOzMStringList* liste : FListes) {
            liste->DeselectionnerLignes();
            liste->viewport()->update();
        }
        CptrDetails->clear();
        // A failed pass brings a hidden window back into view; a successful one leaves it hidden.
        if (!Passe(AbReprise) && !isVisible())
            show();
    } catch (...) {
        // Only the lists' clearing is left to raise here (a pass tells its own failure in the
        // details); a run never raises to its caller.
    }
    if (TacheActive()) {
        // The next start counts from the end of this run.
        FTacheTestsCharge->SetActive(false);
        FTacheTestsCharge->SetActive(true);
    }
    // Lowered before the buttons are refreshed, so the caption then depends on the task alone:
    // still a stop button in a periodic series, a start button after a single run.
    FRunEncours = false;
    if (g)
        g->MettreEnAttenteTachesAuto(false);
    ActualiserBoutons(false, true);
    // Skipped while a periodic series goes on, whose later passes will reach this point in turn.
    if (!TacheActive() && g)
        g->GestionDeconnexionAutomatique(true);
}

// Forgets the kept position and prepares the tests that are on. The others are not touched, so
// they keep the state they had.
void TFicheTestsCharge::ReinitialiserListe(TypeModeTestDeCharge AMode)
{
    const size_t m = size_t(AMode);
    FIxCurITests[m] = -1;
    const TListeITestDeCharge& tests = FTabListesITests[m];
    for (int32_t i = 0; i < tests.Count(); ++i)
        if (ITestDeCharge* test = tests.Test(i); test && test->GetOn())
            test->RunExec(TypeRunExecTestDeCharge::eRETDC_Init);
}

// Runs tests until the current mode's list is exhausted, a stop is asked, or the mode or base is
// no longer usable. The result is false if a test failed or the pass raised; a pass without a
// manager, or with no test to run, gives true.
bool TFicheTestsCharge::Passe(bool AReprise)
{
    bool resultat = true;
    IGestionnaireTestsCharge* g = FGestionnaireTestsCharge.get();
    if (!g)
        return resultat;
    // Each mode is prepared once per pass. Without this, coming back from exclusive mode would
    // reset the first list and run its tests again from the top.
    QSet<int> modesVus;
    // The window may be closed while the events are processed between tests.
    const QPointer<TFicheTestsCharge> soi(this);
    try {
        for (;;) {
            // Asked at every turn because a test may change the mode. If test 10 of one list
            // enters exclusive mode, the next turn reads the exclusive list; after leaving it, the
            // first list goes on from its kept position.
            TypeModeTestDeCharge mode{};
            if (!g->GetCurModeDeTest(mode) || size_t(mode) >= FTabListesITests.size())
                break;
            const size_t m = size_t(mode);
            if (!modesVus.contains(int(m))) {
                modesVus.insert(int(m));
                // A resumed pass keeps the position and the states of a list that was stopped
                // midway; a list at -1 is prepared as for a new pass.
                if (!(AReprise && FIxCurITests[m] != -1)) {
                    ReinitialiserListe(mode);
                    ActualiserFiche();
                    QApplication::processEvents();
                    // The events just processed may have destroyed the window or changed the base,
                    // so both are checked before a test runs.
                    if (!soi || !g->BaseAutorisee())
                        break;
                }
            }
            int32_t position = FIxCurITests[m];
            ITestDeCharge* test = nullptr;
            if (!FTabListesITests[m].GetNextITestDeCharge(position, test)) {
                // The end of the current mode's list ends the whole pass, even if another list has
                // tests left, and leaves nothing to resume.
                FIxCurITests[m] = -1;
                break;
            }
            // Kept before the test runs: after a stop or an exception, a resumed pass goes on with
            // the following test instead of repeating this one.
            FIxCurITests[m] = position;
            // Passes over tests that are off and those that already have a result.
            if (test->GetCptr() != TypeCptrTestDeCharge::eCTDC_Pret)
                continue;
            // Every test runs, whatever the ones before it gave.
            const bool ok = test->RunExec(TypeRunExecTestDeCharge::eRETDC_Exec);
            resultat = resultat && ok;
            g->GestionDeconnexionAutomatique(false);
            // The position counts tests, the grid counts its title row too: test 4 is repainted at
            // row 5.
            FListes[m]->InvalidateRow(position + FListes[m]->FixedRows());
            QApplication::processEvents();
            // The window's members may no longer exist here, so the loop is left before the stop
            // flag is read.
            if (!soi)
                break;
            if (FbArreter) {
                // The request is used up, so it cannot stop the next run as well.
                FbArreter = false;
                break;
            }
        }
    } catch (...) {
        // A pass never raises: it stops there, failed, and the details say why.
        resultat = false;
        if (soi)
            CptrDetails->appendPlainText(
                QString::fromUtf8(MessagesCharge::Exception)
                + StatutDeException(std::current_exception(), QString::fromUtf8(MessagesCharge::PasseInterrompue)).Message());
    }
    return resultat;
}

void TFicheTestsCharge::AfficherDetails(TypeModeTestDeCharge AMode)
{
    CptrDetails->clear();
    TOzMStringList* liste = FListes[size_t(AMode)];
    // The details belong to one test: with no selection or several rows selected, the box stays
    // empty.
    if (liste->NombreLignesSelectionnees() != 1)
        return;
    // Selected rows are numbered from 1, tests from 0: row 3 gives test 2.
    if (ITestDeCharge* test = FTabListesITests[size_t(AMode)].Test(int32_t(liste->LigneSelectionnee(1)) - 1))
        CptrDetails->setPlainText(test->GetCptrDetails().join(QLatin1Char('\n')));
}

void TFicheTestsCharge::Basculer(TypeModeTestDeCharge AMode, int32_t ACol, int32_t ARow)
{
    TOzMStringList* liste = FListes[size_t(AMode)];
    if (liste->NomColonneAffichee(ACol + 1) != ColOn)
        return;
    const TListeITestDeCharge& tests = FTabListesITests[size_t(AMode)];
    if (ARow >= liste->FixedRows()) {
        if (ITestDeCharge* test = tests.Test(ARow - liste->FixedRows()))
            test->SetOn(!test->GetOn());
    } else if (ITestDeCharge* premier = tests.Test(0)) {
        // A click on the title gives all tests the opposite of the first one's state, rather than
        // inverting each: on, off, on becomes off, off, off. An empty list has no first test and
        // nothing changes.
        const bool on = !premier->GetOn();
        for (int32_t i = 0; i < tests.Count(); ++i)
            if (ITestDeCharge* test = tests.Test(i))
                test->SetOn(on);
    }
    liste->viewport()->update();
}

// Watches the mouse releases of the three lists without consuming them: the event goes on to the
// base class, so selecting a row still works as usual.
bool TFicheTestsCharge::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::MouseButtonRelease) {
        for (size_t m = 0; m < FListes.size(); ++m)
            if (FListes[m] && AObjet == FListes[m]->viewport()) {
                const QPoint p = static_cast<QMouseEvent*>(AEvenement)->position().toPoint();
                const TListCoord c = FListes[m]->MouseCoord(p.x(), p.y());
                // The index in FListes is the mode's own value, as the constructor filled the
                // array that way.
                Basculer(TypeModeTestDeCharge(m), c.X, c.Y);
            }
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

} // namespace orv
