/*
 * Exercises the skin manager against the program's real colour catalogue and compiled-in pictures,
 * from construction to registration. The fixture diverts message boxes into a list, builds a
 * four-skin manager listening to the fixture's own event manager, then records and applies a
 * default set for each number. Tests then drive it through its public calls or by firing the
 * window colour-set event, and read the result back from the skin data, menus, forms and pictures.
 * The message hook, the extension registry and the current light colour are process-wide, so
 * teardown must restore them or one test would leak into the next.
 */
#include "controls/skin/GestionSkin.h"

#include "controls/couleurs/UtilitairesCouleur.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/skin/CouleurFenetreEvenements.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/skin/Skinnable.h"
#include "controls/socle/MessageOzm.h"
#include "controls/socle/Skin.h"
#include "controls/testing/EnfantEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/objet/MulticastEvent.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace orv {

namespace {

const QString KSkinGestion = QStringLiteral("OVSkin2011.skn");

// An unknown name is reported as a failure carrying that name, but the test goes on with a
// default-constructed set, so later failures may only be consequences of the first.
TJeuxCouleurs JeuNomme(const char* ANom)
{
    TJeuxCouleurs jeu;
    EXPECT_TRUE(ChercherJeuxCouleurs(QString::fromUtf8(ANom), jeu)) << ANom;
    return jeu;
}

// A form that takes skin data.
class TFicheSkinnableEssai : public QWidget, public TSkinnableParLien
{
public:
    // Qt::Window keeps the widget a window even though it has a parent. Without the flag it would
    // be an embedded child, the kind CreerFicheSkinnee refuses.
    explicit TFicheSkinnableEssai(QWidget* AProprietaire) : QWidget(AProprietaire, Qt::Window) {}
    TLienSkin& SXSkinInformations() override { return FLien; }
    const TLienSkin& SXSkinInformations() const override { return FLien; }

private:
    // One link per form, bound to the form itself; both SXSkinInformations overloads hand out this
    // same object.
    TSXCustomSkinnable FLien{this};
};

// The manager as the application sets it up: the default sets recorded, registered; the boxes
// it would show are counted, and the process-wide state it touches is put back afterwards.
class GestionSkinTest : public ::testing::Test
{
protected:
    // The hook has to be in place before the manager is made, because construction itself can show
    // a box when the skin is absent.
    void SetUp() override
    {
        // The previous hook is kept for TearDown. The lambda captures the fixture, so it must not
        // stay installed once the fixture is gone.
        FAncienHook = std::exchange(HookOzmMessage(), [this](bool AConfirme, const QString& AMessage, const QString&,
                                                             TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons,
                                                             QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            // Calls with AConfirme false get the default answer and leave no trace; FMessages
            // therefore holds only those made with it true.
            if (!AConfirme)
                return ReponseParDefautOzmMessage(AType, ABoutons);
            FMessages << AMessage;
            return 1;
        });
        FGestion = CreerPartage<TGestionSkinClientGraphique>(KSkinGestion, &FEvenements);
        // Needs skin data 0 to exist already, since a number without skin data is refused. The
        // call both records the set and applies it to the skin data.
        FGestion->SetJeuxCouleursParDefaut(0, JeuNomme("Azur"));
        for (int32_t n : {1, 3, 2})
            FGestion->SetJeuxCouleursParDefaut(n, JeuNomme("Souris"));
    }
    void TearDown() override
    {
        // Runs for every test, including those that registered nothing. It drops the registry's
        // hold on a manager that may still be subscribed to FEvenements, before that member is
        // destroyed.
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
        HookOzmMessage() = std::move(FAncienHook);
        DefinirCouleurClaireSkinCourant(CouleurClaireSkinParDefaut);
    }

    // Declared first: the managers that listen to it go before it.
    TMulticastEventsManager FEvenements;
    IPtr<TGestionSkinClientGraphique> FGestion;
    QStringList FMessages;
    TOzmMessage FAncienHook;
};

TEST_F(GestionSkinTest, CatalogueTrieEtRecherche)
{
    EXPECT_EQ(FGestion->NombreJeuxCouleurs(), 21);
    // Strictly less, so two equal names would fail as well as a wrong order. The comparison is
    // locale-aware: accented names are not ordered by raw character code.
    for (int32_t i = 1; i < 21; ++i)
        EXPECT_LT(FGestion->NomJeuxCouleurs(i - 1).localeAwareCompare(FGestion->NomJeuxCouleurs(i)), 0) << i;
    EXPECT_EQ(FGestion->NomJeuxCouleurs(0), QStringLiteral("Amande"));
    EXPECT_EQ(FGestion->NomJeuxCouleurs(18), QStringLiteral("Souris"));
    // With 21 sets the last position is 20, so 21 is the first one past the end. The name comes
    // back empty there while the set falls back to a real one; negative positions throw in both
    // calls.
    EXPECT_TRUE(FGestion->NomJeuxCouleurs(21).isEmpty());
    // Past the end the grey set, although it stands at 18.
    EXPECT_EQ(FGestion->GetJeuxCouleurs(21).Nom, QStringLiteral("Souris"));
    // The three channels are equal, so this is a grey whichever byte order the colour uses.
    EXPECT_EQ(FGestion->GetJeuxCouleurs(21).CouleurMoyen1, 0xB3B3B3);
    EXPECT_EQ(FGestion->GetJeuxCouleurs(2).Nom, QStringLiteral("Azur"));
    EXPECT_THROW(FGestion->GetJeuxCouleurs(-1), EArgumentException);
    EXPECT_THROW(FGestion->NomJeuxCouleurs(-1), EArgumentException);

    TJeuxCouleurs trouve;
    // Case is ignored, and the set returned carries the catalogue's spelling, not the caller's.
    ASSERT_TRUE(FGestion->ChercherJeuxCouleurs(QStringLiteral("azur"), trouve));
    EXPECT_EQ(trouve.Nom, QStringLiteral("Azur"));
    EXPECT_EQ(trouve.CouleurLight, 0xFFF2E6);
    // The accented capital must match too, so folding ASCII letters alone would not be enough.
    ASSERT_TRUE(FGestion->ChercherJeuxCouleurs(QStringLiteral("GIVRÉ"), trouve));
    EXPECT_EQ(trouve.Nom, QStringLiteral("Givré"));
    EXPECT_FALSE(FGestion->ChercherJeuxCouleurs(QStringLiteral("Turquoise"), trouve));
}

TEST_F(GestionSkinTest, QuatreSkinDataAvecLeSkinEtLeursJeux)
{
    EXPECT_TRUE(FMessages.isEmpty());
    EXPECT_EQ(FGestion->NomFichierSkin(), KSkinGestion);
    // Indexed by skin data number.
    const char* attendus[] = {"Azur", "Souris", "Souris", "Souris"};
    for (int32_t n = 0; n < 4; ++n) {
        TSXbsSkinData* skinData = FGestion->GetSkinData(n);
        ASSERT_NE(skinData, nullptr);
        EXPECT_TRUE(skinData->AvecSkin()) << n;
        EXPECT_FALSE(skinData->EffetsSkin()) << n;
        EXPECT_EQ(FGestion->GetJeuxCouleursSkinData(n).Nom, QString::fromUtf8(attendus[n])) << n;
        // The title band's pictures on every one.
        EXPECT_NE(FGestion->GetImageSkinnee(QStringLiteral("CroixPourFermetureFenetre"), n), nullptr) << n;
    }
    EXPECT_EQ(FGestion->GetSkinDataParDefaut(), FGestion->GetSkinData(1));
    // Each skin data its own list: 33 + 8, 31 + 8, 2 + 8, 3 + 8 pictures.
    EXPECT_EQ(FGestion->GetSkinData(0)->ImagesSkinnees().size(), 41);
    EXPECT_EQ(FGestion->GetSkinData(1)->ImagesSkinnees().size(), 39);
    EXPECT_EQ(FGestion->GetSkinData(2)->ImagesSkinnees().size(), 10);
    EXPECT_EQ(FGestion->GetSkinData(3)->ImagesSkinnees().size(), 11);
    // A picture is looked up in the list of the number given, with no fallback to another skin
    // data. An unknown name gives null, whereas an unknown number throws.
    EXPECT_EQ(FGestion->GetImageSkinnee(QStringLiteral("TexteCentre"), 0), nullptr);
    EXPECT_NE(FGestion->GetImageSkinnee(QStringLiteral("TexteCentre"), 1), nullptr);

    // The two numbers just outside the valid range 0 to 3.
    for (int32_t n : {-1, 4}) {
        EXPECT_THROW(FGestion->GetSkinData(n), EArgumentException) << n;
        EXPECT_THROW(FGestion->GetImageSkinnee(QStringLiteral("crayon"), n), EArgumentException) << n;
        EXPECT_THROW(FGestion->SetJeuxCouleursParDefaut(n, JeuNomme("Azur")), EArgumentException) << n;
    }
    // The upper limit follows the skin data the subclass creates: 2 is valid for the fixture's
    // manager and out of range here.
    IPtr<TGestionSkinOV> deux = CreerPartage<TGestionSkinOV>(KSkinGestion, nullptr);
    EXPECT_NE(deux->GetSkinData(1), nullptr);
    EXPECT_THROW(deux->GetSkinData(2), EArgumentException);
}

TEST_F(GestionSkinTest, ImageEnregistreeSousUnAutreNom)
{
    // Registered while the skin data was in the reference set; "Azur" recoloured it since, so
    // compare with the resource recoloured the same way.
    const QImage* image = FGestion->GetImageSkinnee(QStringLiteral("DeployerPourLigne"), 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(*image, FGestion->ChargerImageSkinnee(QStringLiteral("DeployerPourListe"), 0, false));
    // Shows that recolouring really changed the pixels; without this, the equality above could
    // hold between two untouched pictures.
    EXPECT_NE(*image, ChargerGraphiqueRessource(TypeClasseGraphique::Bitmap, QStringLiteral("DeployerPourListe")));
    // The resource's own name is not a second key: once registered under another name, the picture
    // answers only to that one.
    EXPECT_EQ(FGestion->GetImageSkinnee(QStringLiteral("DeployerPourListe"), 0), nullptr);
}

TEST_F(GestionSkinTest, ChangementDuJeuDesFenetresNeRecoloreQueLesFiches)
{
    // Copies, not pointers: the manager's picture changes with the event below, and the old pixels
    // are needed for the comparison.
    const QImage avant1 = *FGestion->GetImageSkinnee(QStringLiteral("BtnPeriodeSkine"), 1);
    const QImage avant2 = *FGestion->GetImageSkinnee(QStringLiteral("BtnPeriodeSkine"), 2);
    const TJeuxCouleurs fraise = JeuNomme("Fraise");

    FEvenements.Event<TJeuCouleursFenetreChangeEvent>().Invoquer(fraise);

    EXPECT_EQ(FGestion->GetJeuxCouleursSkinData(1).Nom, QStringLiteral("Fraise"));
    EXPECT_NE(*FGestion->GetImageSkinnee(QStringLiteral("BtnPeriodeSkine"), 1), avant1);
    EXPECT_EQ(FGestion->GetJeuxCouleursSkinData(0).Nom, QStringLiteral("Azur"));
    for (int32_t n : {2, 3})
        EXPECT_EQ(FGestion->GetJeuxCouleursSkinData(n).Nom, QStringLiteral("Souris")) << n;
    EXPECT_EQ(*FGestion->GetImageSkinnee(QStringLiteral("BtnPeriodeSkine"), 2), avant2);
    EXPECT_EQ(CouleurClaireSkinCourant(), fraise.CouleurClaire);
    // The recorded default stays.
    EXPECT_EQ(FGestion->GetJeuxCouleursParDefaut(1).Nom, QStringLiteral("Souris"));

    // Gone, the manager no longer listens.
    FGestion = nullptr;
    // Puts the light colour back to a known value first. If the manager still listened, "Menthe"
    // would change it and the last check would fail.
    DefinirCouleurClaireSkinCourant(CouleurClaireSkinParDefaut);
    FEvenements.Event<TJeuCouleursFenetreChangeEvent>().Invoquer(JeuNomme("Menthe"));
    EXPECT_EQ(FEvenements.Event<TJeuCouleursFenetreChangeEvent>().Count(), 0);
    EXPECT_EQ(CouleurClaireSkinCourant(), CouleurClaireSkinParDefaut);
}

TEST_F(GestionSkinTest, JeuxParDefaut)
{
    // A new manager has its skin data but no recorded defaults, so asking for one throws even for
    // a valid number.
    IPtr<TGestionSkinOV> neuf = CreerPartage<TGestionSkinOV>(KSkinGestion, nullptr);
    EXPECT_THROW(neuf->GetJeuxCouleursParDefaut(1), EListError);
    neuf->SetJeuxCouleursParDefaut(1, JeuNomme("Menthe"));
    // A second set for the same number replaces the first, in the record and in the skin data
    // alike.
    neuf->SetJeuxCouleursParDefaut(1, JeuNomme("Iris"));
    EXPECT_EQ(neuf->GetJeuxCouleursParDefaut(1).Nom, QStringLiteral("Iris"));
    EXPECT_EQ(neuf->GetJeuxCouleursSkinData(1).Nom, QStringLiteral("Iris"));
    EXPECT_THROW(neuf->GetJeuxCouleursParDefaut(0), EListError);
}

TEST_F(GestionSkinTest, CouleursDeMenu)
{
    FGestion->SetJeuxCouleursParDefaut(0, JeuNomme("Caramel"));
    const TJeuxCouleurs c = JeuNomme("Caramel");
    TCouleursMenuSkinne menu;
    // Set beforehand so that the check below proves the flat style clears the flag instead of
    // merely leaving it false.
    menu.Degrade = true;
    FGestion->AppliquerCouleursMenu(menu, 0);
    EXPECT_FALSE(menu.Degrade);
    EXPECT_EQ(menu.Color, c.CouleurMoyen1);
    EXPECT_EQ(menu.BarColor, c.CouleurMoyen1);
    EXPECT_EQ(menu.SelectedColor, c.CouleurFoncee);
    EXPECT_EQ(menu.SelectedBorderColor, c.CouleurMoyen1);
    EXPECT_EQ(menu.SeparatorColor, c.CouleurFoncee);

    FGestion->AppliquerCouleursMenuDegrade(menu, 0);
    EXPECT_TRUE(menu.Degrade);
    EXPECT_EQ(menu.BarWidth, 10);
    EXPECT_EQ(menu.BarColor, c.CouleurMoyen1);
    EXPECT_EQ(menu.SelectedColor, c.CouleurFoncee);
    // Compares the three low bytes one by one with a tolerance of 1: 0x64 against 0x65 passes,
    // 0x64 against 0x66 does not. Comparing whole integers would not work, as one step in the top
    // channel is a difference of 65536.
    auto procheCanal = [](int32_t AObtenu, int32_t AAttendu) {
        for (int decalage : {0, 8, 16})
            if (std::abs(((AObtenu >> decalage) & 0xFF) - ((AAttendu >> decalage) & 0xFF)) > 1)
                return false;
        return true;
    };
    // The conversion keeps whole points of saturation and luminance: the shift of the gradient
    // moves each channel at most one step away from the colour converted there and back.
    auto allerRetour = [](int32_t ACouleur) {
        double h = 0, s = 0, l = 0;
        // Expected colours make the same trip through HSL as the gradient's, so the rounding of
        // the conversion is not counted as an error.
        TUtilitairesCouleur::RGBtoHSL(ACouleur, h, s, l);
        return TUtilitairesCouleur::HSLtoRGB(h, s, l);
    };
    EXPECT_TRUE(procheCanal(menu.Color, allerRetour(c.CouleurLight))) << std::hex << menu.Color;
    EXPECT_TRUE(procheCanal(menu.EndGradientColor, allerRetour(c.CouleurMoyen1))) << std::hex << menu.EndGradientColor;
    EXPECT_NE(menu.Color, menu.EndGradientColor);
}

TEST_F(GestionSkinTest, FichesCreeesSkinnees)
{
    QWidget proprietaire;
    const TClasseFiche classe = [](QWidget* AProprietaire) { return test::CreerEnfant<TFicheSkinnableEssai>(AProprietaire); };
    QWidget* fiche = FGestion->CreerFicheSkinnee(classe, &proprietaire, 3);
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->parentWidget(), &proprietaire);
    EXPECT_EQ(dynamic_cast<ISkinnable*>(fiche)->GetSXSkinData(), FGestion->GetSkinData(3));

    // Not skinnable, or not a form: refused and freed.
    QPointer<QWidget> refusee;
    // A window, but without ISkinnable: the refusal comes from the missing interface. The QPointer
    // turns null when Qt destroys the widget, which is how the test sees that the refused form was
    // freed.
    const TClasseFiche simple = [&refusee](QWidget* AProprietaire) {
        refusee = test::CreerEnfant<QWidget>(AProprietaire, Qt::Window);
        return refusee.data();
    };
    EXPECT_THROW(FGestion->CreerFicheSkinnee(simple, &proprietaire, 0), EInvalidCast);
    EXPECT_TRUE(refusee.isNull());
    const TClasseFiche controle = [&refusee](QWidget* AProprietaire) {
        refusee = test::CreerEnfant<QWidget>(AProprietaire);
        return refusee.data();
    };
    EXPECT_THROW(FGestion->CreerFicheSkinnee(controle, &proprietaire, 0), EInvalidCast);
    EXPECT_TRUE(refusee.isNull());
    // The same refusal applies to an existing widget, but this one belongs to the caller and stays
    // alive; it serves as a parent again below.
    EXPECT_THROW(FGestion->AppliquerSkinData(&proprietaire, 1), EInvalidCast);

    // Through the application's form creation, once installed; skin data 1.
    QWidget* formulaire = nullptr;
    FGestion->CreerFormulaireSkinne(classe, formulaire);
    ASSERT_NE(formulaire, nullptr);
    // No owner is passed to CreerFormulaireSkinne, so the form is held here to be released at the
    // end of the test.
    Possede<QWidget> libre(formulaire);
    EXPECT_EQ(dynamic_cast<ISkinnable*>(formulaire)->GetSXSkinData(), FGestion->GetSkinData(1));
    int creations = 0;
    // Replaces the creation for this manager only. The lambda refers to locals of the test, so it
    // must not be called after they go.
    FGestion->DefinirCreationFormulaire([&](const TClasseFiche& AClasse) {
        ++creations;
        return AClasse(&proprietaire);
    });
    QWidget* application = nullptr;
    FGestion->CreerFormulaireSkinne(classe, application);
    EXPECT_EQ(creations, 1);
    // The parent comes from the replaced creation, and Qt deletes the form with it; no separate
    // holder is needed.
    EXPECT_EQ(application->parentWidget(), &proprietaire);
    EXPECT_EQ(dynamic_cast<ISkinnable*>(application)->GetSXSkinData(), FGestion->GetSkinData(1));
}

TEST_F(GestionSkinTest, ProgrammeSansLeSkin)
{
    IPtr<TGestionSkinClientGraphique> sans = CreerPartage<TGestionSkinClientGraphique>(QStringLiteral("Absent.skn"), nullptr);
    // Fatal on purpose: front() on an empty list is not allowed. The fixture's own manager added
    // no message, so the single one comes from this construction.
    ASSERT_EQ(FMessages.size(), 1);
    EXPECT_EQ(FMessages.front(), QStringLiteral("Le fichier de skin n'est pas installé !"));
    EXPECT_TRUE(sans->NomFichierSkin().isEmpty());
    for (int32_t n = 0; n < 4; ++n) {
        // The skin data still exist without the skin, so callers need no null check for them. No
        // default was recorded on this manager, hence "Olive" and not the fixture's sets.
        EXPECT_FALSE(sans->GetSkinData(n)->AvecSkin()) << n;
        EXPECT_EQ(sans->GetJeuxCouleursSkinData(n).Nom, QStringLiteral("Olive")) << n;
    }
    EXPECT_EQ(sans->GetSkinData(0)->ImagesSkinnees().size(), 41);
}

TEST_F(GestionSkinTest, EnregistreDansLesExtensions)
{
    // Making a manager does not register it: FGestion exists already, yet the registry has none to
    // give.
    EXPECT_FALSE(DonnerGestionSkin());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, IPtr<IInterface>(FGestion));
    IPtr<IGestionSkin> g = DonnerGestionSkin();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->GetSkinData(2), FGestion->GetSkinData(2));
    // Frees the identifier for the installation below, which would otherwise throw as the second
    // one does at the end.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);

    // As the application installs it: registered, default sets recorded, following the events.
    IPtr<IGestionSkin> application = InstallerGestionSkinApplication(&FEvenements);
    ASSERT_TRUE(application);
    EXPECT_EQ(DonnerGestionSkin().get(), application.get());
    const char* attendus[] = {"Azur", "Souris", "Souris", "Souris"};
    for (int32_t n = 0; n < 4; ++n) {
        EXPECT_EQ(application->GetJeuxCouleursParDefaut(n).Nom, QString::fromUtf8(attendus[n])) << n;
        EXPECT_EQ(application->GetJeuxCouleursSkinData(n).Nom, QString::fromUtf8(attendus[n])) << n;
    }
    // Two managers now listen to these events, FGestion and the installed one; the check reads the
    // installed one.
    FEvenements.Event<TJeuCouleursFenetreChangeEvent>().Invoquer(JeuNomme("Bleuet"));
    EXPECT_EQ(application->GetJeuxCouleursSkinData(1).Nom, QStringLiteral("Bleuet"));
    // The first installation still holds the identifier, so a second is refused with an exception
    // and does not replace it. TearDown removes the registration.
    EXPECT_THROW(InstallerGestionSkinApplication(&FEvenements), EListError) << "registered once";
}

} // namespace

} // namespace orv
