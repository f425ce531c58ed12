// The frames composed in a client zone as the engines compose them: counted life, settings
// pages in the rectangle given, fixed display frames, list frames as the active list of their
// kind, and the empty frame of the list-only displays.

#include "display/cadres/FicheAffichageNulle.h"
#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "display/cadres/ImplFrameAffichageParametre.h"

#include "core/objet/DictionnaireExtensions.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/composition/CompositionAffichageParametre.h"
#include "display/moteur/MoteurAffichage.h"
#include "display/moteur/RafraichirAffichage.h"
#include "platform/rtl/Exception.h"
#include "users/parametres/InfosListes.h"

#include "controls/testing/EnfantEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QRect>

#include <memory>

namespace orv {
namespace {

// A display frame that answers the room and fixity it is told.
class TCadreEssai : public TImplFrameAffichageClientGraphique
{
public:
    using TImplFrameAffichageClientGraphique::TImplFrameAffichageClientGraphique;
    // Static because the registry's factory builds the frame: a test sets them before the display
    // is shown, and Reinitialiser puts 300 and false back.
    static inline int Largeur = 300;
    static inline bool Fixe = false;

protected:
    // Only the width is answered; the height stays as the caller gave it.
    void GetTailleNecessaire(const TypeInfoRetaillage&, QPoint& ATaille, bool& AAffichageFixe) override
    {
        ATaille.setX(Largeur);
        AAffichageFixe = Fixe;
    }
    void RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect) override
    {
        setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    }
    void Entrer() override {}
    void Sortir() override {}
    // Noted so that a refresh of the whole display can be told from one of the list alone, which
    // leaves this journal empty.
    void ActualiserCadre(bool) override { Journal << QStringLiteral("cadre"); }

public:
    static inline QStringList Journal;
};

// A frame that takes and drops a reference while it is being built.
class TCadreCompteEnConstruction : public TCadreEssai
{
public:
    explicit TCadreCompteEnConstruction(QWidget* AProprietaire) : TCadreEssai(AProprietaire)
    {
        // Brings the count to 1 and back to 0 before Construire has returned, the moment when a
        // release must not free the frame.
        _AddRef();
        _Release();
    }
};

class TPageEssai : public TImplFrameAffichageParametre
{
public:
    using TImplFrameAffichageParametre::TImplFrameAffichageParametre;
};

// A list of rooms that notes what it is asked and where it is laid out.
class TListeEssai : public TImplFrameAffichageListe
{
public:
    // Points to the last list built and is not cleared when that list is freed, so it is to be
    // read only while its display is shown.
    explicit TListeEssai(QWidget* AProprietaire) : TImplFrameAffichageListe(AProprietaire) { Derniere = this; }
    static inline QStringList Journal;
    static inline QRect DernierRectangle;
    static inline TListeEssai* Derniere = nullptr;
    // Can be changed by a test, to make the list answer a kind outside the enumeration.
    TypeGenreListe Genre = TypeGenreListe::GL_Salle;

    TSXSkinListe* Liste() override { return nullptr; }
    void InitialiserListe() override { Journal << QStringLiteral("initialiser"); }
    void MettreAJourColonnes() override {}
    void MettreAJourLignes() override {}
    TypeGenreListe GenreListe() override { return Genre; }
    // Notes the rectangle without applying it: the tests check what the composition gives, not the
    // widget's own geometry.
    void RetaillerAffichage(const TypeInfoRetaillage*, QRect& ARect) override { DernierRectangle = ARect; }
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override { return {}; }
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>&) override {}
    void SupprimerSelection() override {}
    void ActualiserListe() override { Journal << QStringLiteral("actualiser"); }
    void DesactiverListe() override { Journal << QStringLiteral("desactiver"); }
    void CreerDefautPopupListe() override { Journal << QStringLiteral("menu"); }
    std::vector<uint32_t> GetSelectionTriee() override { return {}; }
    void ToutSelectionner() override {}
};

template <class T>
TRegistreClassesCadres::TFabrique Fabrique()
{
    // Goes through Construire rather than a plain new, because a frame counts as built, and can be
    // freed by its last reference, only after it.
    return [](QWidget* AProprietaire) -> QWidget* { return TImplFrameAffichage::Construire<T>(AProprietaire); };
}

// A main engine registered for the frames, over LISTES (ONGLET: CADRE, PAGE, NULLE, SEULE).
class Cadres : public ::testing::Test
{
protected:
    Cadres()
    {
        // The registry, the list entries and the journals are shared by the whole program, so each
        // test clears them before it starts as well as after.
        Reinitialiser();
        TRegistreClassesCadres& registre = TRegistreClassesCadres::Programme();
        registre.Enregistrer(QStringLiteral("TCadreEssai"), Fabrique<TCadreEssai>());
        registre.Enregistrer(QStringLiteral("TPageEssai"), Fabrique<TPageEssai>());
        registre.Enregistrer(QStringLiteral("TListeEssai"), Fabrique<TListeEssai>());
        TFicheAffichageNulle::Enregistrer(registre);

        auto racine = FairePossede<TSXGroupesDeTravail>();
        auto* groupe = CreerDans<TSXGroupeDeTravail>(*racine, QStringLiteral("LISTES"));
        auto* onglet = CreerDans<TSXOnglet>(groupe->Onglets(), QStringLiteral("ONGLET"));
        const auto affichage = [onglet](const char* AID, const char* ACadre, const char* AListe) {
            auto* a = CreerDans<TSXAffichage>(onglet->Affichages(), QString::fromUtf8(AID));
            a->ClassAffichage = QString::fromUtf8(ACadre);
            a->ClassListePrimaire = QString::fromUtf8(AListe);
            a->GenreSplitAffichage = TypeGenreSplitAffichage::gsaSimple;
            return a;
        };
        // The four displays cover a frame alone, a settings page, the empty frame with a list, and
        // a frame with a list. All start as gsaSimple, so a change of split made by the layout can
        // be seen.
        Cadre = affichage("CADRE", "TCadreEssai", "");
        Page = affichage("PAGE", "TPageEssai", "");
        Nulle = affichage("NULLE", "TFicheAffichageNulle", "TListeEssai");
        Seule = affichage("SEULE", "TCadreEssai", "TListeEssai");
        // The engine takes the tree over; the four display pointers stay usable as long as Moteur
        // lives.
        Moteur = CreerPartage<TMoteurAffichage>(std::move(racine), QString(), nullptr,
                                                FairePossede<TCompositionAffichageParametre>());
        // The extension dictionary outlives the fixture, so the destructor has to take the engine
        // out again.
        TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, IPtr<IInterface>(Moteur.get()));
        Zone.resize(910, 610);
    }
    ~Cadres() override
    {
        // The display is dropped first, while the engine is still registered and the zone exists.
        // Zone is declared before Moteur, so it is also destroyed after it.
        Moteur->ChangerAffichage(nullptr, nullptr);
        TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID);
        Reinitialiser();
    }
    static void Reinitialiser()
    {
        TRegistreClassesCadres::Programme().Vider();
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
        TListeEssai::Journal.clear();
        TCadreEssai::Journal.clear();
        TListeEssai::Derniere = nullptr;
        TCadreEssai::Largeur = 300;
        TCadreEssai::Fixe = false;
    }
    TSXCompositionAffichage& Composition() const { return *Moteur->GetCompositionAffichage(); }
    void Montrer(TSXAffichage* AAffichage) { Moteur->ChangerAffichage(AAffichage, &Zone); }
    // The current display is held by an interface; the cast crosses to its widget and gives null
    // when there is none.
    QWidget* CadreCourant() const { return dynamic_cast<QWidget*>(Composition().AffichageCourant()); }

    QWidget Zone;
    IPtr<TMoteurAffichage> Moteur;
    TSXAffichage* Cadre;
    TSXAffichage* Page;
    TSXAffichage* Nulle;
    TSXAffichage* Seule;
};

// Crosses two conditions, a count that fell to 0 during construction and a reference taken
// afterwards. Only the second may free the frame.
TEST_F(Cadres, LaDerniereReferenceLibereUnCadreConstruit)
{
    const struct
    {
        bool CompteEnConstruction;
        bool Reference;
        bool Libere;
    } cas[] = {
        {true, false, false}, // the count fell to 0 inside the constructor: nothing freed
        {false, false, false}, // never referenced: the owner frees it
        {false, true, true},
        {true, true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.CompteEnConstruction << c.Reference);
        QWidget proprietaire;
        TCadreEssai* cadre = c.CompteEnConstruction ? TImplFrameAffichage::Construire<TCadreCompteEnConstruction>(&proprietaire)
                                                    : TImplFrameAffichage::Construire<TCadreEssai>(&proprietaire);
        QPointer<QWidget> suivi = cadre;
        EXPECT_TRUE(cadre->Construit());
        if (c.Reference) {
            // The count goes to 1 here and back to 0 at the closing brace; this time the frame is
            // built, so that release frees it.
            IPtr<IInterface> reference(static_cast<IInterface*>(cadre));
            EXPECT_EQ(cadre->CompteurReferences(), 1);
        }
        // A deletion posted by deleteLater waits for the event loop, which does not run here.
        // Delivering it now settles both outcomes: a freed frame is gone, and one posted by
        // mistake during construction would show.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Frames expected to survive are still children of proprietaire and go with it at the end
        // of the turn.
        EXPECT_EQ(suivi.isNull(), c.Libere);
    }
}

TEST_F(Cadres, UnePageDeParametresPrendLeRectangleDonne)
{
    Montrer(Page);
    QWidget* page = CadreCourant();
    ASSERT_TRUE(page);
    // The zone itself is never shown, so isVisible would be false; isVisibleTo asks whether the
    // page would appear along with it.
    EXPECT_TRUE(page->isVisibleTo(&Zone));
    // The zone is 910 by 610 and the margin 5 on each side: 910 - 10 = 900 and 610 - 10 = 600.
    EXPECT_EQ(page->geometry(), QRect(5, 5, 900, 600));
}

TEST_F(Cadres, UnCadreFixeGardeSaLargeurBornee)
{
    // Set before the display is shown, since the frame is asked for its size when it is laid out.
    TCadreEssai::Fixe = true;
    Montrer(Cadre);
    // A fixed frame turns the split from gsaSimple to gsaAucun and hides the separator, as there
    // is nothing to drag.
    EXPECT_EQ(Cadre->GenreSplitAffichage, TypeGenreSplitAffichage::gsaAucun);
    EXPECT_TRUE(Cadre->LargeurAffichageFixe);
    EXPECT_FALSE(Composition().PanelSeparateur()->isVisibleTo(&Zone));
    EXPECT_EQ(CadreCourant()->width(), 300);

    TCadreEssai::Fixe = false;
    // A new layout asks the frame again: the split and its separator come back, while the width
    // stays at 300.
    Composition().Retailler();
    EXPECT_EQ(Cadre->GenreSplitAffichage, TypeGenreSplitAffichage::gsaSimple);
    EXPECT_TRUE(Cadre->LargeurAffichageFixe);
    EXPECT_TRUE(Composition().PanelSeparateur()->isVisibleTo(&Zone));
    EXPECT_EQ(CadreCourant()->width(), 300);
}

TEST_F(Cadres, UneListeEstLaListeActiveDeSonGenreTantQuelleEstMontree)
{
    // Kept as a reference to the entry, so the checks after the change of display read its new
    // content.
    auto& entree = InfosListes()[size_t(TypeGenreListe::GL_Salle)];
    Montrer(Seule);
    TListeEssai* liste = TListeEssai::Derniere;
    ASSERT_TRUE(liste);
    // Taken while the frame lives: it is freed with the display.
    IInterface* identite = static_cast<IAffichageListeOV*>(liste);
    // Both sides are compared as IInterface pointers, the list's being reached through
    // IAffichageListeOV, the interface under which the entry holds it.
    EXPECT_EQ(static_cast<IInterface*>(entree.FInfosListe.get()), identite);
    EXPECT_EQ(Composition().GenreListePrimaire(), uint8_t(TypeGenreListe::GL_Salle));
    // The whole text of the opening: the list is initialised, gets its menu, then is refreshed,
    // once each and in that order.
    EXPECT_EQ(TListeEssai::Journal, (QStringList{"initialiser", "menu", "actualiser"}));

    // While it is shown, a refresh of the list alone refreshes only the list.
    DefinirGenreListeCourant(TypeGenreListe::GL_Salle);
    // Emptied after the display was shown, so that only the refresh below is noted.
    TListeEssai::Journal.clear();
    TCadreEssai::Journal.clear();
    RafraichirAffichageCourant(true, true);
    EXPECT_EQ(TListeEssai::Journal, QStringList{"actualiser"});
    EXPECT_TRUE(TCadreEssai::Journal.isEmpty());

    TListeEssai::Journal.clear();
    Montrer(Cadre);
    // Leaving the display deactivates the list once and does not refresh it again.
    EXPECT_EQ(TListeEssai::Journal, QStringList{"desactiver"});
    // Told by its kind, not its address, which a freed list may leave to another object.
    EXPECT_EQ(dynamic_cast<TListeEssai*>(entree.FInfosListe.get()), nullptr);
    // The entry is not left null once the list is gone: it holds an object that can be called and
    // answers no list.
    EXPECT_EQ(entree.FInfosListe->Liste(), nullptr);

    // A refresh of the list alone refreshes the whole display once the list is gone.
    TCadreEssai::Journal.clear();
    // The same call as above, with GL_Salle still the current kind: without a list of that kind,
    // it reaches the frame.
    RafraichirAffichageCourant(true, true);
    EXPECT_EQ(TCadreEssai::Journal, QStringList{"cadre"});

    // A kind outside the enumeration is refused.
    QWidget proprietaire;
    auto* horsLimites = TImplFrameAffichage::Construire<TListeEssai>(&proprietaire);
    // The number of kinds is one past the last valid index of InfosListes, so it is the smallest
    // value that must be refused.
    horsLimites->Genre = TypeGenreListe(NombreGenresListe);
    EXPECT_THROW(horsLimites->GetGenreListe(), ERangeError);
}

TEST_F(Cadres, LeCadreVideLaisseToutLaPlaceALaListe)
{
    Montrer(Nulle);
    EXPECT_TRUE(Nulle->LargeurAffichageFixe);
    // One size as at the start, one larger and one smaller, so the list has to follow the zone
    // both ways.
    for (const QSize taille : {QSize(910, 610), QSize(1200, 700), QSize(640, 480)}) {
        SCOPED_TRACE(taille.width());
        Zone.resize(taille);
        Composition().Retailler();
        const int largeur = Composition().LargeurPanelClient();
        EXPECT_EQ(largeur, taille.width());
        EXPECT_EQ(TListeEssai::DernierRectangle.left(), 5);
        // For a zone of 910 the list runs from 5 to 895, 890 wide. The sum is used because
        // QRect::right() would give one less.
        EXPECT_EQ(TListeEssai::DernierRectangle.x() + TListeEssai::DernierRectangle.width(), largeur - 15);
        EXPECT_FALSE(Composition().PanelSeparateur()->isVisibleTo(&Zone));
        // The frame exists and is current but takes no room, which leaves the separator nothing to
        // divide.
        EXPECT_EQ(CadreCourant()->size(), QSize(0, 0));
    }
}

} // namespace
} // namespace orv
