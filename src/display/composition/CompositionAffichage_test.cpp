/*
 * Checks how the composition builds, lays out, refreshes and tears down the parts of a display:
 * primary list, frame, period form, separator bar and mailing actions. The fixture registers fake
 * widget classes by name and the displays of its small tree name them, so that ChangeAffichage
 * creates the fakes itself. These write the calls and rectangles they receive into a journal
 * reached through a global pointer, which is set for the length of a test. A typical test sizes
 * the zone and sets the display's fields first, then changes display, then reads the journal.
 * Reference-counted fakes die by a deferred deletion, which the tests flush by hand as no event
 * loop runs.
 */
#include "display/composition/CompositionAffichage.h"

#include "controls/mobilier/SXSkinPanelTransparent.h"
#include "core/objet/IPtr.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/composition/ActionsPublipostage.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/composition/Messages.h"
#include "platform/rtl/Exception.h"
#include "runtime/testing/ApplicationEssai.h"
#include "users/parametres/AffichageListeParDefaut.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ProprietesAvecEtats.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

// What the fake parts saw, shared by the fixture.
struct TJournal
{
    // Calls of the fakes in the order received, each as part and action; tests compare the whole
    // list, so they clear it before the step they measure.
    QStringList Appels;
    TRectangle RectListe;
    TRectangle RectCadre;
    int LargeurNecessaire = 0; // 0: the frame takes the room offered
    // Run from inside the frame's Actualiser, so a test can act while the composition is still
    // changing or refreshing a display. Empty means nothing to run.
    std::function<void()> SurActualiser;
    bool ListeOffreConteneur = false;  // the list hands a container for the period form
    // Weak, because the container is a child of the list and dies with it; a null here makes the
    // next list create its own.
    QPointer<QWidget> ConteneurPeriode; // the container the list handed
    QPointer<QWidget> PanelPeriode;     // the panel the period form was shown in
};
// The registry's builders receive a parent widget and nothing else, so the fakes cannot be handed
// the fixture's journal and reach it through this pointer.
TJournal* GJournal = nullptr;

// Both the widget that the registry creates and the interface that the composition drives; the
// tests get from one to the other by dynamic_cast.
class TListeEssai : public QWidget, public IAffichageListe
{
public:
    using QWidget::QWidget;
    // Makes the container at the first request and hands the same one while it lives. Its 10 x 40
    // size lets the test tell the two exchanges apart: the width must grow from 10 to the panel's
    // 150, and the panel must take the height of 40.
    QWidget* DonnerConteneurPeriode() override
    {
        if (!GJournal->ListeOffreConteneur)
            return nullptr;
        if (!GJournal->ConteneurPeriode) {
            GJournal->ConteneurPeriode = test::CreerEnfant<QWidget>(this);
            GJournal->ConteneurPeriode->setGeometry(0, 0, 10, 40);
            // Hidden explicitly, so that finding it visible later proves that the composition
            // showed it.
            GJournal->ConteneurPeriode->setVisible(false);
        }
        return GJournal->ConteneurPeriode;
    }
    uint8_t GetGenreListe() override { return 4; }
    void AfficherDansParent(QWidget* AParent) override { setParent(AParent); GJournal->Appels << "liste.afficher"; }
    void Retirer() override { GJournal->Appels << "liste.retirer"; }
    // Records the rectangle and leaves it as offered. The reference would let a list shrink it;
    // here the frame's left edge therefore follows the separator exactly.
    void Retailler(uint16_t, TRectangle& ARect) override { GJournal->RectListe = ARect; }
    void Actualiser() override { GJournal->Appels << "liste.actualiser"; }
};

class TCadreEssai : public QWidget, public IAffichage
{
public:
    using QWidget::QWidget;
    QWidget* DonnerConteneurPeriode() override { return nullptr; }
    void AfficherDansParent(QWidget* AParent) override { setParent(AParent); GJournal->Appels << "cadre.afficher"; }
    void Retirer() override { GJournal->Appels << "cadre.retirer"; }
    // Overwrites only the width, and only when the test asks for one; otherwise the size offered
    // stands.
    void CalculerTailleNecessaire(uint16_t, QPoint& ATaille) override
    {
        if (GJournal->LargeurNecessaire)
            ATaille.setX(GJournal->LargeurNecessaire);
    }
    void Redimensionner(uint16_t, QPoint, TRectangle ARect) override { GJournal->RectCadre = ARect; }
    // Logs before running the hook, so the refresh appears in the journal ahead of whatever the
    // hook provokes.
    void Actualiser() override
    {
        GJournal->Appels << "cadre.actualiser";
        if (GJournal->SurActualiser)
            GJournal->SurActualiser();
    }
};

// A period form that widens the panel it is shown in.
class TFichePeriodeEssai : public QWidget, public IAffichagePeriode
{
public:
    using QWidget::QWidget;
    // Keeps the panel's height and changes its width alone. As 150 differs from the container's
    // initial 10, the container can only show 150 if its width is taken from the panel after this
    // call.
    void AfficherDansParent(QWidget* APanel) override
    {
        setParent(APanel);
        APanel->resize(150, APanel->height());
        GJournal->PanelPeriode = APanel;
        GJournal->Appels << "periode.afficher";
    }
    void Retirer() override { GJournal->Appels << "periode.retirer"; }
    void Actualiser() override { GJournal->Appels << "periode.actualiser"; }
};

// Pins both sides of each boundary: a width of 1023 is class 3 and 1024 class 4, a height of 963
// is class 4 and 964 class 5. Zero is a case apart, giving 8, while a negative width falls in
// class 1.
TEST(IndiceTaille, SeuilsDeLargeurEtDeHauteur)
{
    struct Cas { const TypeSeuilsTaille* seuils; int taille; int indice; };
    const Cas cas[] = {
        {&SeuilsLargeur(), 1023, 3}, {&SeuilsLargeur(), 1024, 4}, {&SeuilsLargeur(), 1700, 7},
        {&SeuilsLargeur(), 0, 8},    {&SeuilsLargeur(), -5, 1},   {&SeuilsLargeur(), 1, 1},
        {&SeuilsHauteur(), 964, 5},  {&SeuilsHauteur(), 900, 4},  {&SeuilsHauteur(), 963, 4},
        {&SeuilsHauteur(), 1200, 7},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DonnerIndiceTaille(*c.seuils, c.taille), c.indice) << c.taille;
    // The low byte carries the width class and the high byte the height class, so 0x0504 is width
    // 4 and height 5. The column kind is the width class less one, here 3.
    const TypeInfoRetaillage info = InfoRetaillage(0x0504);
    EXPECT_EQ(info.IndiceLargeur, 4);
    EXPECT_EQ(info.IndiceHauteur, 5);
    EXPECT_EQ(info.GenreTailleColonne, 3);
}

// A tree G.O with displays LISTE (list and frame) and CADRE (frame only), a client zone.
// A part counted as the display frames are: freed at the next pass of the loop once its last
// reference goes.
template <class B>
class TComptee : public B, public IInterface
{
public:
    using B::B;
    // Answers no interface at all, and clears the output so that the caller is not left with a
    // stale pointer.
    HRESULT QueryInterface(const TGUID&, IInterface** AObjet) override
    {
        *AObjet = nullptr;
        return E_NOINTERFACE;
    }
    int32_t _AddRef() override { return ++FCompte; }
    // Deletion is deferred, not immediate: the object is still alive when the count is read for
    // the return value, and goes when its DeferredDelete event is delivered.
    int32_t _Release() override
    {
        if (--FCompte == 0)
            this->deleteLater();
        return FCompte;
    }

private:
    // Starts at zero, so a new part belongs to nobody until its first holder counts it; if that
    // holder is the only one, its leaving schedules the deletion.
    int32_t FCompte = 0;
};

// One work group with one tab and two displays, rebuilt for each test. Tests reach the
// composition's settings through these members before calling ChangeAffichage.
class Composition : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GJournal = &Journal;
        TRegistreClassesCadres& registre = TRegistreClassesCadres::Programme();
        // The registry is shared by the whole program, so it is emptied before the fakes go in
        // under their names.
        registre.Vider();
        registre.Enregistrer("TListeEssai", [](QWidget* p) { return test::CreerEnfant<TListeEssai>(p); });
        registre.Enregistrer("TCadreEssai", [](QWidget* p) { return test::CreerEnfant<TCadreEssai>(p); });
        registre.Enregistrer("TFichePeriodeEssai", [](QWidget* p) { return test::CreerEnfant<TFichePeriodeEssai>(p); });
        registre.Enregistrer("TListeComptee", [](QWidget* p) { return test::CreerEnfant<TComptee<TListeEssai>>(p); });
        registre.Enregistrer("TCadreCompte", [](QWidget* p) { return test::CreerEnfant<TComptee<TCadreEssai>>(p); });
        // A plain widget, which a cast to any of the display interfaces turns into null: it stands
        // for a class that is registered but unusable as a part.
        registre.Enregistrer("TSansInterface", [](QWidget* p) { return test::CreerEnfant<QWidget>(p); });
        Groupe = CreerDans<TSXGroupeDeTravail>(Racine, "G");
        Onglet = CreerDans<TSXOnglet>(Groupe->Onglets(), "O");
        AvecListe = CreerDans<TSXAffichage>(Onglet->Affichages(), "LISTE");
        AvecListe->ClassListePrimaire = "TListeEssai";
        AvecListe->ClassAffichage = "TCadreEssai";
        // Gives this display a separator that can be moved. The other display keeps the default
        // kind, and its bar is expected to stay hidden.
        AvecListe->GenreSplitAffichage = TypeGenreSplitAffichage::gsaSimple;
        Cadre = CreerDans<TSXAffichage>(Onglet->Affichages(), "CADRE");
        Cadre->ClassAffichage = "TCadreEssai";
        CompositionAff.SetGroupesDeTravail(&Racine);
        Zone.resize(1024, 700);
    }
    void TearDown() override
    {
        // Session state, list table and registry all outlive the fixture, so what one test leaves
        // in them would otherwise reach the next.
        ReinitialiserEtatSession();
        ReinitialiserInfosListes();
        TRegistreClassesCadres::Programme().Vider();
        GJournal = nullptr;
    }

    // Members are destroyed in reverse order, so the composition goes before the zone and the tree
    // whose addresses it was given.
    TJournal Journal;
    TSXGroupesDeTravail Racine;
    TSXGroupeDeTravail* Groupe = nullptr;
    TSXOnglet* Onglet = nullptr;
    TSXAffichage* AvecListe = nullptr;
    TSXAffichage* Cadre = nullptr;
    QWidget Zone;
    TCompositionAffichage CompositionAff;
};

TEST_F(Composition, ConstruitPuisLibereLesParties)
{
    CompositionAff.ChangeAffichage(AvecListe, &Zone);
    // The list is put in place before the frame, and it alone is refreshed at the end. A display
    // without a list refreshes its frame instead, as the second half shows.
    EXPECT_EQ(Journal.Appels, (QStringList{"liste.afficher", "cadre.afficher", "liste.actualiser"}));
    ASSERT_NE(CompositionAff.PanelZoneClientDyn(), nullptr);
    EXPECT_TRUE(CompositionAff.PanelZoneClientDyn()->isVisibleTo(&Zone));
    EXPECT_EQ(CompositionAff.GenreListePrimaire(), 4);
    QPointer<QWidget> panneau = CompositionAff.PanelZoneClientDyn();

    Journal.Appels.clear();
    CompositionAff.ChangeAffichage(Cadre, &Zone);
    // The old parts are withdrawn, list first, before the new frame is placed; a mixed order would
    // have two displays sharing the zone for a moment.
    EXPECT_EQ(Journal.Appels, (QStringList{"liste.retirer", "cadre.retirer", "cadre.afficher", "cadre.actualiser"}));
    // The old panel is destroyed within the call, not merely hidden: no event has been processed
    // since.
    EXPECT_TRUE(panneau.isNull());
    EXPECT_EQ(CompositionAff.ListePrimaire(), nullptr);
    EXPECT_EQ(CompositionAff.ObjetAffichage(), Cadre);
    EXPECT_FALSE(CompositionAff.PanelSeparateur()->isVisibleTo(CompositionAff.PanelZoneClientDyn())); // fixed display
}

// Another holder of a part on show (the table of the lists, another list of its kind) lets go of
// it: the composition still counts it, so the part lives on and is what the composition answers,
// until the display changes.
TEST_F(Composition, UnePartieMontreeSurvitAuDernierAutreDetenteur)
{
    struct Cas { const char* liste; const char* cadre; bool laListe; };
    for (const Cas& cas : {Cas{"TListeComptee", "TCadreEssai", true}, Cas{"TListeEssai", "TCadreCompte", false}}) {
        SCOPED_TRACE(cas.laListe ? "primary list" : "display frame");
        TSXAffichage* affichage = CreerDans<TSXAffichage>(Onglet->Affichages(), cas.laListe ? "LISTEC" : "CADREC");
        affichage->ClassListePrimaire = cas.liste;
        affichage->ClassAffichage = cas.cadre;
        CompositionAff.ChangeAffichage(affichage, &Zone);
        // The composition answers with interface pointers that know nothing of QObject; the cast
        // crosses to the widget side so that a QPointer can watch its life.
        QObject* partie = cas.laListe ? dynamic_cast<QObject*>(CompositionAff.ListePrimaire())
                                      : dynamic_cast<QObject*>(CompositionAff.AffichageCourant());
        auto* compteur = dynamic_cast<IInterface*>(partie);
        ASSERT_NE(compteur, nullptr);
        QPointer<QObject> suivie = partie;
        // Another holder comes and goes at once. With one reference kept by the composition the
        // count runs 1, 2, 1; with none it would run 0, 1, 0 and schedule the deletion.
        IPtr<IInterface>(compteur).reset();
        // Delivers the pending deletions that an event loop would deliver. Without this the next
        // check would pass even for a part already condemned.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(suivie.isNull()) << "freed while on show";
        EXPECT_EQ(cas.laListe ? dynamic_cast<QObject*>(CompositionAff.ListePrimaire())
                              : dynamic_cast<QObject*>(CompositionAff.AffichageCourant()),
                  suivie.data());

        CompositionAff.ChangeAffichage(Cadre, &Zone);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(suivie.isNull()) << "the part goes with its display";
    }
}

TEST_F(Composition, SansAffichageToutEstLibereEtLeGroupeDesactive)
{
    int desactivations = 0;
    Groupe->OnDesactivate = [&desactivations](TObjetAffichage&, bool) { ++desactivations; };
    // The group is made active first, so that the counter measures its passage to inactive when
    // the display goes.
    ASSERT_TRUE(AvecListe->Activer(true, true));
    CompositionAff.ChangeAffichage(AvecListe, &Zone);
    QPointer<QWidget> panneau = CompositionAff.PanelZoneClientDyn();

    CompositionAff.ChangeAffichage(nullptr, nullptr);
    EXPECT_TRUE(panneau.isNull());
    EXPECT_EQ(CompositionAff.ObjetAffichage(), nullptr);
    EXPECT_EQ(CompositionAff.AffichageCourant(), nullptr);
    EXPECT_EQ(desactivations, 1);
    // Emptied so that any rectangle sent by the following Retailler would show; without a display
    // it must send none.
    Journal.RectCadre = {};
    CompositionAff.Retailler();
    EXPECT_EQ(Journal.RectCadre, TRectangle{});
}

TEST_F(Composition, RectangleDesListesSelonLeSeparateur)
{
    struct Cas { int largeurZone; int separateur; int droiteListes; };
    // Lists start at 5 and end at the separator, and the frame runs from 5 beyond it to 5 before
    // the zone's right edge. For 10, raised to 20, the lists span 5 to 20 and the frame 25 to
    // 1019. With 0 the lists end at -5, so the frame starts at 0.
    const Cas cas[] = {
        {1024, 10, 20},     // bounded at 20 from the left edge
        {1024, 2000, 1004}, // and at 20 from the right one
        {1024, 300, 300},
        {1024, 0, -5}, // none chosen: the frame takes all the room offered, the lists none
    };
    for (const Cas& c : cas) {
        Zone.resize(c.largeurZone, 700);
        AvecListe->AbscisseSeparateur = c.separateur;
        CompositionAff.ChangeAffichage(AvecListe, &Zone);
        EXPECT_EQ(CompositionAff.LargeurPanelClient(), c.largeurZone);
        EXPECT_EQ(Journal.RectListe.Gauche, 5);
        EXPECT_EQ(Journal.RectListe.Haut, 5);
        EXPECT_EQ(Journal.RectListe.Droite, c.droiteListes) << c.separateur;
        EXPECT_EQ(Journal.RectCadre.Gauche, c.droiteListes + 5) << c.separateur;
        EXPECT_EQ(Journal.RectCadre.Droite, c.largeurZone - 5);
        // Leaves the display, so that the next case builds it again with its own width and
        // separator.
        CompositionAff.ChangeAffichage(Cadre, &Zone);
    }
}

TEST_F(Composition, CadreDeLargeurFixe)
{
    Zone.resize(1000, 700);
    AvecListe->LargeurAffichageFixe = true;
    AvecListe->AbscisseSeparateur = 200;
    // The frame keeps the width it asked for: from 200 + 5 = 205 it ends at 205 + 300 = 505, not
    // at the 995 that the zone would allow.
    Journal.LargeurNecessaire = 300;
    CompositionAff.ChangeAffichage(AvecListe, &Zone);
    EXPECT_EQ(Journal.RectCadre.Gauche, 205);
    EXPECT_EQ(Journal.RectCadre.Droite, 505);
    EXPECT_EQ(Journal.RectCadre.Bas, 700 - 5);
}

TEST_F(Composition, UnChangementPendantUneActualisationEstIgnore)
{
    CompositionAff.ChangeAffichage(Cadre, &Zone);
    // The request arrives from inside the frame's refresh. It is dropped, not queued: once the
    // refresh ends, the first display is still the current one.
    Journal.SurActualiser = [this] { CompositionAff.ChangeAffichage(AvecListe, &Zone); };
    CompositionAff.ActualiserAffichageCourant(false, false);
    EXPECT_EQ(CompositionAff.ObjetAffichage(), Cadre);
    Journal.SurActualiser = {};
    CompositionAff.ChangeAffichage(AvecListe, &Zone); // the flag was cleared
    EXPECT_EQ(CompositionAff.ObjetAffichage(), AvecListe);
}

TEST_F(Composition, ExceptionALaConstructionMontreeEtRattrapee)
{
    test::TFauxDialogues dialogues;
    QPointer<QWidget> listeFaite;
    // Registering a name again replaces the builder from SetUp; this one also keeps a weak pointer
    // to the list it makes.
    TRegistreClassesCadres::Programme().Enregistrer("TListeEssai", [&listeFaite](QWidget* p) {
        listeFaite = test::CreerEnfant<TListeEssai>(p);
        return listeFaite.data();
    });
    // The list is built before the frame, so the throw catches the composition with one part made
    // and the other missing.
    TRegistreClassesCadres::Programme().Enregistrer("TCadreCasse", [](QWidget*) -> QWidget* {
        throw Exception("cadre impossible");
    });
    AvecListe->ClassAffichage = "TCadreCasse";
    CompositionAff.ChangeAffichage(AvecListe, &Zone);
    ASSERT_EQ(dialogues.Messages.size(), 1);
    EXPECT_EQ(dialogues.Messages[0].Message, "cadre impossible");
    EXPECT_EQ(dialogues.Messages[0].Titre, "Exception lors du changement de l'affichage");
    // The flag must fall on the exception path too, otherwise every later change would be ignored
    // as happening during another.
    EXPECT_FALSE(CompositionAff.ChangementAffichageEnCours());
    // The list already made is not freed by the failure itself; the next change of display takes
    // it away, as checked below.
    EXPECT_FALSE(listeFaite.isNull());

    CompositionAff.ChangeAffichage(Cadre, &Zone);
    EXPECT_TRUE(listeFaite.isNull());
    EXPECT_EQ(CompositionAff.ObjetAffichage(), Cadre);
}

TEST_F(Composition, UnePartieSansInterfaceEstSautee)
{
    TRegistreClassesCadres::Programme().Enregistrer("TNu", [](QWidget* p) { return new QWidget(p); });
    AvecListe->ClassListePrimaire = "TNu";
    CompositionAff.ChangeAffichage(AvecListe, &Zone);
    EXPECT_EQ(CompositionAff.ListePrimaire(), nullptr);
    // The unusable list leaves no trace in the calls, and the frame is refreshed as in a display
    // that has no list.
    EXPECT_EQ(Journal.Appels, (QStringList{"cadre.afficher", "cadre.actualiser"}));
    EXPECT_EQ(Journal.RectCadre.Gauche, 5); // no list: the frame starts at the lists' left edge
}

TEST_F(Composition, LeSeparateurGlisseEntreSesBornes)
{
    Zone.resize(800, 600);
    AvecListe->AbscisseSeparateur = 300;
    CompositionAff.ChangeAffichage(AvecListe, &Zone);
    QWidget* separateur = CompositionAff.PanelSeparateur();
    ASSERT_TRUE(separateur->isVisibleTo(CompositionAff.PanelZoneClientDyn()));
    // Takes positions in the panel and converts them to the bar's own coordinates. The bar moves
    // during the drag, so its position is read again for each event: with the bar at 20, a target
    // of 400 becomes a local 380.
    const auto envoyer = [separateur](QEvent::Type type, int xDansPanneau) {
        const QPointF local(xDansPanneau - separateur->x(), 2);
        QMouseEvent evenement(type, local, separateur->mapToGlobal(local), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(separateur, &evenement);
    };
    struct Cas { int x; int attendu; };
    // In a panel of 800 the bar stays between 20 and 800 - 20 = 780. The last case leaves it at
    // 20, the value expected after the release.
    const Cas cas[] = {{-50, 20}, {400, 400}, {5000, 780}, {19, 20}};
    // The colour's low byte is its red component, hence the pure red expected from 0x0000FF below.
    Groupe->SetJeuxCouleurs(TJeuxCouleurs{0, 0, 0x0000FF, 0, 0, 0, 0, {}});
    Racine.SetGroupeDeTravailCourant(Groupe);
    envoyer(QEvent::MouseButtonPress, 300);
    // Dragged, the bar shows the work group's light colour.
    EXPECT_TRUE(separateur->autoFillBackground());
    EXPECT_EQ(separateur->palette().color(QPalette::Window), QColor(255, 0, 0));
    for (const Cas& c : cas) {
        envoyer(QEvent::MouseMove, c.x);
        EXPECT_EQ(AvecListe->AbscisseSeparateur, c.attendu) << c.x;
        EXPECT_EQ(separateur->x(), c.attendu) << c.x;
        EXPECT_EQ(Journal.RectListe.Droite, c.attendu) << c.x;
    }
    // Released beyond the left bound, at 19, the bar keeps the bounded 20.
    envoyer(QEvent::MouseButtonRelease, 19);
    EXPECT_FALSE(separateur->autoFillBackground());
    // Released, a move drags no more.
    envoyer(QEvent::MouseMove, 400);
    EXPECT_EQ(AvecListe->AbscisseSeparateur, 20);
}

// Each display's separator position is kept in the user's settings under the tab's and the
// display's identifiers, bounded to the panel when saved and when read back.
TEST_F(Composition, LeSeparateurEstGardeDansLesParametres)
{
    TProprietesAvecEtats splits;
    // The composition receives a function, not the settings themselves, so the answer can be null
    // when there is no user to keep positions for.
    CompositionAff.SetPositionsSeparateur([&splits] { return &splits; });
    // The key is the tab's identifier followed directly by the display's: "O" and "LISTE".
    EXPECT_EQ(TCompositionAffichage::CheminSeparateur(*AvecListe), "OLISTE");

    struct Cas { int largeurZone; int garde; int attendu; };
    const Cas cas[] = {
        {1024, 300, 300},
        {1024, 5, 20},   // bounded at 20 from the left edge
        {600, 900, 580}, // and at 20 from the right one, in the panel of the reading
    };
    for (const Cas& c : cas) {
        splits.Affecter("OLISTE", TypeValeurProp::DepuisInteger(c.garde));
        // Zero means that no position is chosen, which is what lets the kept one be read.
        AvecListe->AbscisseSeparateur = 0;
        // The zone is sized before the change because the bounds come from it: 900 kept from a
        // wider panel becomes 600 - 20 = 580.
        Zone.resize(c.largeurZone, 700);
        CompositionAff.ChangeAffichage(AvecListe, &Zone);
        EXPECT_EQ(AvecListe->AbscisseSeparateur, c.attendu) << c.garde;
        EXPECT_EQ(Journal.RectListe.Droite, c.attendu) << c.garde;
        CompositionAff.ChangeAffichage(Cadre, &Zone);
    }

    // A position the display already holds wins over the kept one, and is saved when the
    // display is left, replacing the older value.
    splits.Reset();
    Zone.resize(1024, 700);
    AvecListe->AbscisseSeparateur = 400;
    CompositionAff.ChangeAffichage(AvecListe, &Zone);
    EXPECT_EQ(Journal.RectListe.Droite, 400);
    CompositionAff.ChangeAffichage(Cadre, &Zone);
    EXPECT_EQ(splits.Get("OLISTE", int32_t(0)), 400);
    EXPECT_TRUE(splits.SontModifies());

    // A display without a chosen position saves nothing.
    splits.Reset();
    CompositionAff.ChangeAffichage(nullptr, nullptr);
    // The default of -1 could not come from a saved position, so getting it back proves that the
    // entry is absent and not stored as 0.
    EXPECT_EQ(splits.Get("OCADRE", int32_t(-1)), -1);
    EXPECT_FALSE(splits.SontModifies());
}

TEST_F(Composition, SansUtilisateurConnecteRienNEstGarde)
{
    // The cast fixes the lambda's return type as a pointer to the settings; a bare nullptr would
    // give it another type.
    CompositionAff.SetPositionsSeparateur([] { return static_cast<TProprietes*>(nullptr); });
    AvecListe->AbscisseSeparateur = 0;
    CompositionAff.ChangeAffichage(AvecListe, &Zone);
    EXPECT_EQ(AvecListe->AbscisseSeparateur, 0);
    AvecListe->AbscisseSeparateur = 300;
    CompositionAff.ChangeAffichage(Cadre, &Zone); // nothing to write into, nothing breaks
    EXPECT_EQ(CompositionAff.ObjetAffichage(), Cadre);
}

// The period form goes in a panel inside the container its place names; the container takes
// the panel's width, the panel the container's height; leaving the display takes both away.
TEST_F(Composition, LaFicheDesPeriodesDansLeConteneurDeSaPlace)
{
    Journal.ListeOffreConteneur = true;
    AvecListe->AbscisseSeparateur = 300;
    AvecListe->SetClassFichePeriode("TFichePeriodeEssai");
    AvecListe->EmplacementPeriode = TypeEmplacementPeriode::TEP_ListePrimaire;
    CompositionAff.ChangeAffichage(AvecListe, &Zone);

    ASSERT_NE(CompositionAff.AffichagePeriode(), nullptr);
    // The period form is placed after the list and the frame, since a part must exist before it
    // can offer a container. The refresh then runs over the list and the form, without the frame.
    EXPECT_EQ(Journal.Appels, (QStringList{"liste.afficher", "cadre.afficher", "periode.afficher", "liste.actualiser",
                                           "periode.actualiser"}));
    ASSERT_FALSE(Journal.ConteneurPeriode.isNull());
    ASSERT_FALSE(Journal.PanelPeriode.isNull());
    EXPECT_TRUE(Journal.ConteneurPeriode->isVisibleTo(Journal.ConteneurPeriode->parentWidget()));
    EXPECT_EQ(Journal.PanelPeriode->parentWidget(), Journal.ConteneurPeriode.data());
    EXPECT_EQ(Journal.ConteneurPeriode->width(), 150);
    EXPECT_EQ(Journal.PanelPeriode->height(), 40);

    Journal.Appels.clear();
    CompositionAff.ChangeAffichage(Cadre, &Zone);
    // The form is withdrawn before the other parts: its panel sits in a container that belongs to
    // the list.
    EXPECT_EQ(Journal.Appels.first(), "periode.retirer");
    EXPECT_TRUE(Journal.PanelPeriode.isNull());
    EXPECT_EQ(CompositionAff.AffichagePeriode(), nullptr);
}

TEST_F(Composition, LaFicheDesPeriodesSelonSaPlaceEtSaClasse)
{
    struct Cas { TypeEmplacementPeriode place; const char* classe; bool panneau; bool fiche; };
    // The two flags are independent. A place that offers a container gets a panel even if the
    // class gives no form, and a usable form is kept even if its place offers nowhere to show it.
    const Cas cas[] = {
        {TypeEmplacementPeriode::TEP_ListePrimaire, "TSansInterface", true, false}, // panel without form
        // No container: the form is kept but shown nowhere.
        {TypeEmplacementPeriode::TEP_ListeSecondaire, "TFichePeriodeEssai", false, true}, // no secondary list
        {TypeEmplacementPeriode::TEP_Affichage, "TFichePeriodeEssai", false, true}, // the frame hands none
        {TypeEmplacementPeriode::TEP_Aucun, "TFichePeriodeEssai", false, true},
    };
    Journal.ListeOffreConteneur = true;
    for (const Cas& c : cas) {
        Journal.ConteneurPeriode = nullptr;
        AvecListe->SetClassFichePeriode(c.classe);
        AvecListe->EmplacementPeriode = c.place;
        CompositionAff.ChangeAffichage(AvecListe, &Zone);
        EXPECT_EQ(CompositionAff.AffichagePeriode() != nullptr, c.fiche) << int(c.place);
        // The panel is recognised by its class among the container's children; no container counts
        // as no panel.
        const bool panneau = Journal.ConteneurPeriode && Journal.ConteneurPeriode->findChild<TSXSkinPanelTransparent*>();
        EXPECT_EQ(panneau, c.panneau) << int(c.place);
        EXPECT_EQ(Journal.Appels.contains("periode.afficher"), c.panneau && c.fiche) << int(c.place);
        if (auto* fiche = dynamic_cast<TFichePeriodeEssai*>(CompositionAff.AffichagePeriode()); fiche && !c.panneau) {
            EXPECT_FALSE(fiche->isVisibleTo(CompositionAff.PanelZoneClientDyn())) << int(c.place);
        }
        // Cleared before leaving the display: the withdrawal calls that follow stay in the
        // journal, but none of them is the "periode.afficher" looked for by the next case.
        Journal.Appels.clear();
        CompositionAff.ChangeAffichage(Cadre, &Zone);
    }
}

TEST_F(Composition, LesMetriquesSuiventLaZone)
{
    struct Cas
    {
        int Largeur, Hauteur;
        int32_t IndiceLargeur, IndiceHauteur;
    };
    // Crosses the two thresholds one at a time, so a mix-up of width and height would show.
    const Cas cas[] = {{1023, 963, 3, 4}, {1024, 964, 4, 5}, {1023, 964, 3, 5}, {1024, 963, 4, 4}};
    for (const Cas& c : cas) {
        Zone.resize(c.Largeur, c.Hauteur);
        AvecListe->AbscisseSeparateur = 300;
        CompositionAff.ChangeAffichage(AvecListe, &Zone);
        const TypeMetriquesAffichage& m = MetriquesAffichage();
        EXPECT_EQ(m.IndiceLargeur, c.IndiceLargeur) << c.Largeur;
        EXPECT_EQ(m.IndiceHauteur, c.IndiceHauteur) << c.Hauteur;
        EXPECT_EQ(m.GenreTailleColonneCourant, c.IndiceLargeur - 1);
        EXPECT_EQ(m.LargeurZoneClient, c.Largeur);
        EXPECT_EQ(m.HauteurZoneClient, c.Hauteur);
        // The lists from 5 to the separator; the display beyond it, less 10.
        EXPECT_EQ(m.LargeurZoneListe, 295);
        // For a width of 1024 the frame runs from 305 to 1019, that is 1024 - 300 - 10 = 714.
        EXPECT_EQ(m.LargeurZoneAffichage, c.Largeur - 300 - 10);
        EXPECT_EQ(m.HauteurZoneAffichage, m.HauteurZoneListe);
        CompositionAff.ChangeAffichage(nullptr, nullptr);
    }
}

TEST_F(Composition, UneConstructionInterrompueLaisseUnPanneauExplicatif)
{
    // The interruption is raised by the frame's first refresh, with the parts already in place, so
    // the composition has something to undo.
    Journal.SurActualiser = [this] { CompositionAff.SetConstructionInterrompu(true); };
    CompositionAff.ChangeAffichage(Cadre, &Zone);
    EXPECT_EQ(CompositionAff.AffichageCourant(), nullptr) << "the half-built display is torn down";
    EXPECT_EQ(CompositionAff.PanelZoneClientDyn(), nullptr);
    QPointer<QLabel> panneau = dynamic_cast<QLabel*>(CompositionAff.PanelInterruption());
    ASSERT_FALSE(panneau.isNull());
    EXPECT_EQ(panneau->text(), LoadResString(SupCompositionAffichage_RS_ConstructionInterrompue));
    EXPECT_EQ(panneau->parentWidget(), &Zone);
    EXPECT_EQ(panneau->geometry(), Zone.rect());

    // Chosen again, the display is built and the panel goes.
    Journal.SurActualiser = {};
    CompositionAff.ChangeAffichage(Cadre, &Zone);
    EXPECT_TRUE(panneau.isNull());
    EXPECT_NE(CompositionAff.AffichageCourant(), nullptr);
    // A new change clears the interruption by itself; the test never resets it.
    EXPECT_FALSE(CompositionAff.ConstructionInterrompu());
}

// A mailing action that says whether it ran.
class TActionPublipostageEssai : public IActionPublipostage
{
public:
    TActionPublipostageEssai(QStringList& AJournal, QString ANom) : FJournal(AJournal), FNom(std::move(ANom)) {}
    bool Active() const override { return true; }
    bool Traitement() override
    {
        FJournal << FNom;
        return true;
    }

private:
    // A reference to the factory's list, so the factory must outlive the actions it creates.
    QStringList& FJournal;
    QString FNom;
};

// The composition asks for actions when the display changes, so the two switches have to be set
// before ChangeAffichage. A null answer means that the display has no such action.
class TFabriquePublipostageEssai : public IFabriqueActionsPublipostage
{
public:
    Possede<IActionPublipostage> CreerActionCourrier(const TSXAffichage&) override
    {
        return AvecCourrier ? FairePossede<TActionPublipostageEssai>(Journal, QStringLiteral("courrier")) : nullptr;
    }
    Possede<IActionPublipostage> CreerActionSMS(const TSXAffichage&) override
    {
        return AvecSMS ? FairePossede<TActionPublipostageEssai>(Journal, QStringLiteral("sms")) : nullptr;
    }
    // Takes the letter action as argument, which is why labels are unavailable to a display
    // without letters.
    Possede<IActionPublipostage> CreerActionEtiquette(const IActionPublipostage&) override
    {
        return FairePossede<TActionPublipostageEssai>(Journal, QStringLiteral("etiquette"));
    }
    bool AvecCourrier = false, AvecSMS = false;
    QStringList Journal;
};

TEST_F(Composition, ActionsDePublipostageDeLAffichage)
{
    // Nobody registered: every answer is false.
    CompositionAff.ChangeAffichage(Cadre, &Zone);
    EXPECT_FALSE(CompositionAff.PublipostageCourrier());
    EXPECT_FALSE(CompositionAff.PublipostageEtiquette());
    EXPECT_FALSE(CompositionAff.PublipostageSMS());
    EXPECT_FALSE(CompositionAff.TraitementPublipostageCourrier());
    EXPECT_FALSE(CompositionAff.TraitementPublipostageSMS());
    EXPECT_FALSE(CompositionAff.TraitementPublipostageEtiquette());

    TFabriquePublipostageEssai fabrique;
    CompositionAff.SetFabriquePublipostage(&fabrique);
    fabrique.AvecSMS = true;
    CompositionAff.ChangeAffichage(AvecListe, &Zone);
    EXPECT_TRUE(CompositionAff.PublipostageSMS());
    EXPECT_FALSE(CompositionAff.TraitementPublipostageEtiquette()) << "labels need the letter action";
    EXPECT_TRUE(CompositionAff.TraitementPublipostageSMS());
    EXPECT_EQ(fabrique.Journal, QStringList{QStringLiteral("sms")});

    fabrique.AvecCourrier = true;
    // Forgets the earlier "sms", so that the final comparison shows the order of the two new calls
    // alone.
    fabrique.Journal.clear();
    CompositionAff.ChangeAffichage(Cadre, &Zone);
    EXPECT_TRUE(CompositionAff.PublipostageEtiquette());
    EXPECT_TRUE(CompositionAff.TraitementPublipostageEtiquette());
    EXPECT_TRUE(CompositionAff.TraitementPublipostageCourrier());
    EXPECT_EQ(fabrique.Journal, (QStringList{QStringLiteral("etiquette"), QStringLiteral("courrier")}));
    CompositionAff.ChangeAffichage(nullptr, nullptr);
    EXPECT_FALSE(CompositionAff.PublipostageCourrier()) << "the actions go with their display";
    // The factory is local to this test while the composition belongs to the fixture and outlives
    // it, so it is unregistered before it goes out of scope.
    CompositionAff.SetFabriquePublipostage(nullptr);
}

TEST_F(Composition, ChaqueGenreDeListeRetrouveLaListeNulle)
{
    class TListeAffichee : public TAffichageListeParDefaut
    {
    public:
        TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Salle; }
    };
    CompositionAff.ChangeAffichage(AvecListe, &Zone);
    // The table is indexed by the kind's numeric value. One entry receives a real list, so that
    // the change of display has something to put back to null.
    DefinirAffichageListeDuGenre(SelectionsDesListes()[size_t(TypeGenreListe::GL_Salle)],
                                 IPtr<IAffichageListeOV>(CreerPartage<TListeAffichee>()));
    CompositionAff.ChangeAffichage(Cadre, &Zone);
    // Comparing addresses, not just kinds, shows that the entries share a single object.
    const IAffichageListeOV* premiere = SelectionsDesListes()[0].FInfosListe.get();
    for (TypeInfosListe& entree : SelectionsDesListes()) {
        ASSERT_TRUE(entree.FInfosListe);
        EXPECT_EQ(entree.FInfosListe->GenreListe(), TypeGenreListe::GL_Aucune);
        EXPECT_EQ(entree.FInfosListe.get(), premiere) << "one null list shared by all";
    }
}

TEST(CompositionsParametres, ClassesFixes)
{
    // Derives from the class to call its protected method, which takes the window's size and must
    // disregard it.
    struct TSonde : TCompositionAffichageParametre
    {
        uint16_t Indices(int l, int h) { return CalculerIndicesTaille(l, h); }
    } parametre;
    // By the thresholds a height class of 5 starts at 964, so 200 can only give it through the
    // fixed answer.
    EXPECT_EQ(parametre.Indices(300, 200), 0x0505);
}

} // namespace
} // namespace orv
