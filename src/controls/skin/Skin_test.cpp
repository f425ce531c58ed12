/*
 * Checks how a skin's pictures are recoloured from one colour set to another, and how skin data
 * passes from a container to its child widgets. The recolouring tests load the skin, keep copies
 * of its pictures, switch sets and compare pixels with the copies, so that a loss building up over
 * several switches shows. The link tests build small widget trees from two test controls, one per
 * kind of link, and look at which widget holds which skin data after each setting and reset. The
 * colour-blind test changes settings that lie outside its skin object, so it resets them itself.
 */
#include "controls/images/GraphiqueRessource.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/skin/Skinnable.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <utility>

namespace orv {

namespace {

const QString KSkin = QStringLiteral("OVSkin2011.skn");

TJeuxCouleurs Jeu(const char* ANom)
{
    TJeuxCouleurs jeu;
    // ASSERT_TRUE cannot be used in a function that returns a value. An unknown name is reported
    // as a failure, and the test goes on with the set as the search left it.
    EXPECT_TRUE(ChercherJeuxCouleurs(QString::fromUtf8(ANom), jeu)) << ANom;
    return jeu;
}

// A picture in the reference colours: the seven shades, an orange of no set, a grey.
QImage ImageReference()
{
    const TJeuxCouleurs& o = JeuxCouleursReference();
    QImage image(9, 1, QImage::Format_RGB32);
    int x = 0;
    // Red is in the low byte: 0x2080F0 unpacks to red 0xF0, green 0x80, blue 0x20. The order fixes
    // the columns that the tests read: 0 is CouleurLight, 3 and 4 the two middle shades, 6
    // CouleurSombre, 7 the orange, 8 the grey. A colour added here needs a wider image.
    for (int32_t c : {o.CouleurLight, o.CouleurLegere, o.CouleurClaire, o.CouleurMoyen1, o.CouleurMoyen2, o.CouleurFoncee,
                      o.CouleurSombre, 0x2080F0, 0x808080})
        image.setPixel(x++, 0, qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    return image;
}

int32_t Couleur(const QImage& AImage, int AX, int AY = 0)
{
    // Packs the pixel back with red in the low byte, so that the result compares directly with the
    // fields of a colour set. The alpha byte is dropped.
    const QRgb p = AImage.pixel(AX, AY);
    return qRed(p) | qGreen(p) << 8 | qBlue(p) << 16;
}

TEST(JeuxCouleurs, CatalogueEtCles)
{
    EXPECT_EQ(CatalogueJeuxCouleurs().size(), 21);
    EXPECT_EQ(CatalogueJeuxCouleurs().front().Nom, QStringLiteral("Amande"));
    EXPECT_EQ(JeuxCouleursReference().Nom, QStringLiteral("Olive"));
    EXPECT_EQ(JeuxCouleursGris().CouleurMoyen1, 0xB3B3B3);
    // The search ignores case, and the set found carries the catalogue's spelling.
    EXPECT_EQ(Jeu("azur").Nom, QStringLiteral("Azur"));
    TJeuxCouleurs inconnu;
    EXPECT_FALSE(ChercherJeuxCouleurs(QStringLiteral("Turquoise"), inconnu));
    EXPECT_EQ(CleJeuxCouleurs(TJeuxCouleurs()), QStringLiteral("0000000"));
    TJeuxCouleurs renomme = JeuxCouleursReference();
    renomme.Nom = QStringLiteral("Autre");
    // The key comes from the colours and not from the name, so a renamed copy has the same key.
    EXPECT_EQ(CleJeuxCouleurs(renomme), CleJeuxCouleurs(JeuxCouleursReference()));
    EXPECT_EQ(CleJeuxCouleurs(JeuxCouleursReference()), QStringLiteral("A66631C8C893EB3AF66CCC98DD9D6C2F2F1E5FFFE"));
}

TEST(SkinData, SkinCompileEtPolices)
{
    TSXbsSkinData skin;
    EXPECT_FALSE(skin.AvecSkin());
    // A refused path and a missing file both give false, and the same object can still load a real
    // skin afterwards.
    EXPECT_FALSE(skin.ChargerSkin(QStringLiteral("../images")));
    EXPECT_FALSE(skin.ChargerSkin(QStringLiteral("Absente.skn")));
    ASSERT_TRUE(skin.ChargerSkin(KSkin));
    const TEnregistrementSkin* bouton = skin.Enregistrement(QStringLiteral("button"));
    // The lines below dereference the record and its picture, so the test must stop here if either
    // is null.
    ASSERT_NE(bouton, nullptr);
    ASSERT_NE(skin.ImageActive(bouton->Image), nullptr);
    // The part drawn for a disabled button must lie wholly inside the picture.
    EXPECT_TRUE(skin.ImageActive(bouton->Image)->rect().contains(bouton->DisabledSkinRect));
    EXPECT_EQ(skin.Enregistrement(QStringLiteral("inconnu")), nullptr);

    EXPECT_TRUE(skin.GetFont(EnumModeleFont::MF_PANELTITRE).Police.bold());
    EXPECT_EQ(skin.GetFont(EnumModeleFont::MF_PANELTITRE).Couleur, 0xFFFFFF);
    EXPECT_FALSE(skin.GetFont(EnumModeleFont::MF_RADIO).Police.bold());
    EXPECT_EQ(skin.GetFont(EnumModeleFont::MF_GROUPBOX).Police.family(), QStringLiteral("Arial"));
}

TEST(SkinData, ChangementsDeJeuDepuisLesCopiesDeReference)
{
    TSXbsSkinData skin;
    ASSERT_TRUE(skin.ChargerSkin(KSkin));
    skin.ActivePictures().append({QStringLiteral("fond_ci_bas"), ImageReference()}); // CI_ in lower case
    // The same picture goes into the second list under a name that contains MASK. In the active
    // pictures such a name prevents recolouring; the checks below show that it does not in this
    // list.
    skin.AddImageASkinnee(ImageReference(), QStringLiteral("CumulMASK"), false);
    // A copy of the list: QImage detaches at the first write, so later recolouring does not reach
    // these pixels.
    const TListeImagesNommees activesAvant = skin.ActivePictures();
    const QImage skinneeAvant = ImageReference();

    // The first set changes no pixel.
    skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    for (qsizetype i = 0; i < activesAvant.size(); ++i)
        EXPECT_EQ(skin.ActivePictures()[i].Image, activesAvant[i].Image) << activesAvant[i].Nom.toStdString();
    EXPECT_EQ(*skin.GetImageSkinnee(QStringLiteral("CumulMASK")), skinneeAvant);

    // A, B, A: the pictures of the first A come back exactly.
    skin.SetSkinJeuxCouleurs(Jeu("Azur"));
    const TListeImagesNommees activesAzur = skin.ActivePictures();
    const QImage skinneeAzur = *skin.GetImageSkinnee(QStringLiteral("CumulMASK"));
    EXPECT_NE(skinneeAzur, skinneeAvant);
    skin.SetSkinJeuxCouleurs(Jeu("Fraise"));
    EXPECT_NE(*skin.GetImageSkinnee(QStringLiteral("CumulMASK")), skinneeAvant); // the name test is for skin pictures
    // A reference shade must land exactly on the matching shade of the new set, not just near it:
    // column 6 held CouleurSombre.
    EXPECT_EQ(Couleur(*skin.GetImageSkinnee(QStringLiteral("CumulMASK")), 6), Jeu("Fraise").CouleurSombre);
    for (qsizetype i = 0; i < activesAvant.size(); ++i) {
        if (TSXbsSkinData::EstImageNonSkinnable(activesAvant[i].Nom)) {
            EXPECT_EQ(skin.ActivePictures()[i].Image, activesAvant[i].Image) << activesAvant[i].Nom.toStdString();
        }
    }
    // Shows that the skin's own pictures do change; the comparisons by equality would also pass if
    // nothing were recoloured. It counts on Bouton being the first active picture.
    EXPECT_NE(skin.ImageActive(QStringLiteral("Bouton"))->pixel(10, 10), activesAvant[0].Image.pixel(10, 10));
    // Azur was first reached from the reference set and is now reached from Fraise. Equal pixels
    // mean that the result does not depend on the sets that came before.
    skin.SetSkinJeuxCouleurs(Jeu("Azur"));
    for (qsizetype i = 0; i < activesAvant.size(); ++i)
        EXPECT_EQ(skin.ActivePictures()[i].Image, activesAzur[i].Image) << activesAvant[i].Nom.toStdString();
    EXPECT_EQ(*skin.GetImageSkinnee(QStringLiteral("CumulMASK")), skinneeAzur);
    EXPECT_EQ(skin.SkinJeuxCouleurs().Nom, QStringLiteral("Azur"));
    // Back to the reference set: the pictures as the skin and the resources hold them.
    skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    for (qsizetype i = 0; i < activesAvant.size(); ++i)
        EXPECT_EQ(skin.ActivePictures()[i].Image, activesAvant[i].Image) << activesAvant[i].Nom.toStdString();
    EXPECT_EQ(*skin.GetImageSkinnee(QStringLiteral("CumulMASK")), skinneeAvant);
}

// The same set given again recolours nothing; a picture changed or added since is still brought to
// the set's colours by the next set, the same colours included.
TEST(SkinData, LeMemeJeuRedonneNeRecoloreQueCeQuiAChange)
{
    TSXbsSkinData skin;
    ASSERT_TRUE(skin.ChargerSkin(KSkin));
    skin.AddImageASkinnee(ImageReference(), QStringLiteral("CumulMASK"), false);
    skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    skin.SetSkinJeuxCouleurs(Jeu("Azur"));
    // In this test the list is read through the const accessor; the non-const one serves only
    // where a picture is replaced.
    const TListeImagesNommees azur = std::as_const(skin).ActivePictures();
    const QImage skinneeAzur = *skin.GetImageSkinnee(QStringLiteral("CumulMASK"));

    // Same colours under another name: the pixels must stay as they are while the name of the
    // current set changes.
    TJeuxCouleurs memes = Jeu("Azur");
    memes.Nom = QStringLiteral("Azur bis");
    skin.SetSkinJeuxCouleurs(memes);
    EXPECT_EQ(skin.SkinJeuxCouleurs().Nom, QStringLiteral("Azur bis")) << "the set is taken even when nothing is recoloured";
    for (qsizetype i = 0; i < azur.size(); ++i)
        EXPECT_EQ(std::as_const(skin).ActivePictures()[i].Image, azur[i].Image) << azur[i].Nom.toStdString();
    EXPECT_EQ(*skin.GetImageSkinnee(QStringLiteral("CumulMASK")), skinneeAzur);

    // A picture put back in the reference colours by a caller: the same set recolours it.
    const qsizetype bouton = [&] {
        for (qsizetype i = 0; i < azur.size(); ++i)
            if (azur[i].Nom == QStringLiteral("Bouton"))
                return i;
        // The lambda's two returns must have the same type, hence the conversion. The value -1
        // makes the assertion below stop the test before it is used as an index.
        return qsizetype(-1);
    }();
    ASSERT_GE(bouton, 0);
    // A second object that is never given a set, so its pictures are as the skin file holds them.
    // Both load the same skin, so an index means the same picture in each.
    TSXbsSkinData reference;
    ASSERT_TRUE(reference.ChargerSkin(KSkin));
    skin.ActivePictures()[bouton].Image = std::as_const(reference).ActivePictures()[bouton].Image;
    // If the two pictures were already equal, the last expectation would prove nothing.
    ASSERT_NE(std::as_const(skin).ActivePictures()[bouton].Image, azur[bouton].Image);
    skin.SetSkinJeuxCouleurs(Jeu("Azur"));
    EXPECT_EQ(std::as_const(skin).ActivePictures()[bouton].Image, azur[bouton].Image);
}

TEST(SkinData, ImagesNonSkinnablesQuelleQueSoitLaCasse)
{
    // MASK and CI_ count in either case, and CI_ also in the middle of a name, as in fond_ci_bas.
    // Masque does not contain "mask", and CIFermeture lacks the underscore, so both may be
    // recoloured.
    const struct
    {
        const char* Nom;
        bool NonSkinnable;
    } cas[] = {{"BoutonMASK", true}, {"boutonmask", true}, {"CI_Fermeture", true}, {"fond_ci_bas", true},
               {"Bouton", false}, {"Masque", false}, {"CIFermeture", false}};
    for (const auto& c : cas)
        EXPECT_EQ(TSXbsSkinData::EstImageNonSkinnable(QString::fromUtf8(c.Nom)), c.NonSkinnable) << c.Nom;
}

TEST(SkinData, ImageVideSauteeLesAutresRecoloriees)
{
    TSXbsSkinData skin;
    const TJeuxCouleurs azur = Jeu("Azur");
    TListeImagesNommees liste = {{QStringLiteral("a"), ImageReference()},
                                 {QStringLiteral("vide"), QImage()},
                                 {QStringLiteral("b"), ImageReference()}};
    // The empty picture makes the whole call return false, but the pictures before and after it
    // are still treated.
    EXPECT_FALSE(skin.ChangeCouleurBitmap(liste, JeuxCouleursReference(), &azur, false));
    EXPECT_EQ(Couleur(liste[0].Image, 0), azur.CouleurLight);
    EXPECT_EQ(Couleur(liste[2].Image, 0), azur.CouleurLight); // after the empty picture too
    EXPECT_EQ(Couleur(liste[2].Image, 8), 0x808080);          // greys stay for a coloured set

    // Towards a grey set, greys follow the curves too.
    const TJeuxCouleurs souris = JeuxCouleursGris();
    QImage gris = ImageReference();
    EXPECT_TRUE(skin.ChangeCouleurBitmap(gris, JeuxCouleursReference(), &souris, false));
    EXPECT_EQ(Couleur(gris, 6), souris.CouleurSombre);
    EXPECT_NE(Couleur(gris, 8), 0x808080);

    // One pair: only that colour with the switch on.
    QImage paire = ImageReference();
    // The new colour 0x0000FF is pure red. Only column 3 holds CouleurMoyen1 and changes; its
    // neighbour in column 4 keeps its own shade.
    EXPECT_TRUE(TSXbsSkinData::ChangeCouleurBitmap(paire, JeuxCouleursReference().CouleurMoyen1, 0x0000FF, true));
    EXPECT_EQ(Couleur(paire, 3), 0x0000FF);
    EXPECT_EQ(Couleur(paire, 4), JeuxCouleursReference().CouleurMoyen2);
    TListeImagesNommees aucune;
    // An empty list succeeds, since no picture in it failed; a list with an empty picture does
    // not.
    EXPECT_TRUE(TSXbsSkinData::ChangeCouleurBitmap(aucune, 0x0000FF, 0x00FF00, false));
}

TEST(SkinData, ImagesSkinneesRechargeesAvecLaVarianteDaltonien)
{
    // The declared variants and the option are shared beyond this skin object, so what an earlier
    // test left must be cleared first.
    ReinitialiserVariantesDaltonien();
    TSXbsSkinData skin;
    skin.AddImageASkinnee(ChargerGraphiqueRessource(TypeClasseGraphique::Bitmap, QStringLiteral("VerrouRouge")),
                          QStringLiteral("VerrouRouge"), true);
    EXPECT_EQ(skin.GetImageSkinnee(QStringLiteral("verrourouge")), nullptr); // exact names
    // In the reference set: the pictures as the resources hold them.
    skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    skin.RechargerImagesASkinnees();
    // Kept by value, because the reloads below may replace the picture behind the pointer.
    const QImage normale = *skin.GetImageSkinnee(QStringLiteral("VerrouRouge"));
    DeclarerVarianteDaltonien(TypeClasseGraphique::Bitmap, QStringLiteral("VerrouRouge"));
    // The variant is declared and the option switched on before the reload, which is when the
    // other picture is chosen.
    DefinirOptionAccessibiliteCouleur(true);
    skin.RechargerImagesASkinnees();
    EXPECT_NE(*skin.GetImageSkinnee(QStringLiteral("VerrouRouge")), normale);
    EXPECT_EQ(*skin.GetImageSkinnee(QStringLiteral("VerrouRouge")),
              ChargerGraphiqueRessource(TypeClasseGraphique::Bitmap, QStringLiteral("DaltonienVerrouRouge")));
    // Puts the shared settings back for the tests that follow, and lets the next reload show that
    // the normal picture returns.
    ReinitialiserVariantesDaltonien();
    skin.RechargerImagesASkinnees();
    EXPECT_EQ(*skin.GetImageSkinnee(QStringLiteral("VerrouRouge")), normale);
}

// A container of the program with its own link.
class TPanneauEssai : public QWidget, public TSkinnableParLien
{
public:
    // The link receives the widget while it is still being built; this works because the link's
    // constructor only stores the pointer.
    explicit TPanneauEssai(QWidget* AParent = nullptr) : QWidget(AParent), FLien(this) {}
    TLienSkin& SXSkinInformations() override { return FLien; }
    const TLienSkin& SXSkinInformations() const override { return FLien; }

private:
    TSXCustomSkinnable FLien;
};

// A control drawn by the skin engine: the skin data is its own.
class TControleEssai : public QWidget, public TSkinnableParLien, public IControleSkinPack
{
public:
    // The control is passed twice: as the widget whose children receive the skin data, and as the
    // holder in which the link reads and writes it.
    explicit TControleEssai(QWidget* AParent = nullptr) : QWidget(AParent), FLien(this, *this) {}
    TLienSkin& SXSkinInformations() override { return FLien; }
    const TLienSkin& SXSkinInformations() const override { return FLien; }
    TSXbsSkinData* SkinData() const override { return FSkinData; }
    void SetSkinData(TSXbsSkinData* ASkinData) override { FSkinData = ASkinData; }
    // Counts the calls, so that a test can see that clearing the skin data went through the
    // control.
    void ReinitialiserElementSkin() override { ++Reinitialisations; }
    int Reinitialisations = 0;

private:
    TSXbsSkinData* FSkinData = nullptr;
    TSXBSCustomSkinnable FLien;
};

TEST(LienSkin, EvenementUneOuDeuxFoisSelonLeLien)
{
    TSXbsSkinData skin;
    TPanneauEssai panneau;
    TControleEssai controle;
    int panneauInit = 0, controleInit = 0;
    panneau.SetOnInitialiseSkinData([&](TSXbsSkinData*) { ++panneauInit; });
    controle.SetOnInitialiseSkinData([&](TSXbsSkinData*) { ++controleInit; });
    // The second round gives the same skin data again. The panel's link returns early, so its
    // count stays at 1; the control's link fires each time and reaches 2.
    for (int i = 0; i < 2; ++i) {
        panneau.SetSXSkinData(&skin);
        controle.SetSXSkinData(&skin);
    }
    EXPECT_EQ(panneauInit, 1);
    EXPECT_EQ(controleInit, 2);
    // Clearing without the descendants calls ReinitialiserElementSkin once and fires no event, so
    // the event count stays at 2.
    controle.ResetSkinData(false);
    EXPECT_FALSE(controle.IsInitialized());
    EXPECT_EQ(controle.Reinitialisations, 1);
    EXPECT_EQ(controleInit, 2);
}

TEST(LienSkin, PropagationEtRemiseANeant)
{
    // Declared before the form and so destroyed after it: the links hold plain pointers to these
    // objects.
    TSXbsSkinData formeSkin, propreSkin;
    TPanneauEssai forme;
    auto* cadre = new QWidget(&forme); // not skinned: gone through
    auto* enfant = test::CreerEnfant<TControleEssai>(cadre);
    auto* proprietaire = test::CreerEnfant<TPanneauEssai>(&forme);
    auto* petitEnfant = test::CreerEnfant<TPanneauEssai>(proprietaire);
    // petitEnfant is already a child at this point, so it receives propreSkin at once.
    proprietaire->SetSXSkinData(&propreSkin);
    EXPECT_EQ(petitEnfant->GetSXSkinData(), &propreSkin);

    // The data passes through cadre to enfant. proprietaire already has its own, so the descent
    // stops there and petitEnfant is not reached.
    forme.SetSXSkinData(&formeSkin);
    EXPECT_EQ(enfant->GetSXSkinData(), &formeSkin);
    EXPECT_EQ(proprietaire->GetSXSkinData(), &propreSkin); // its own skin data kept
    EXPECT_EQ(petitEnfant->GetSXSkinData(), &propreSkin);

    // Null is handed to initialised children too, so it goes through proprietaire down to
    // petitEnfant.
    forme.ResetSkinData(true);
    EXPECT_EQ(enfant->GetSXSkinData(), nullptr);
    EXPECT_EQ(proprietaire->GetSXSkinData(), nullptr);
    EXPECT_EQ(petitEnfant->GetSXSkinData(), nullptr);

    // A link without skin data takes the nearest initialised ancestor's.
    TSXbsSkinData* trouve = nullptr;
    EXPECT_FALSE(TOutilSkinnable::ChercherSkinData(petitEnfant, trouve));
    forme.SXSkinInformations().ResetSkinData(false);
    // The cast holds because a panel's link is a TSXCustomSkinnable. This setting reaches the
    // whole tree again, which is why the two panels are cleared one by one below.
    static_cast<TSXCustomSkinnable&>(forme.SXSkinInformations()).SetSXSkinData(&formeSkin);
    petitEnfant->ResetSkinData(false);
    proprietaire->ResetSkinData(false);
    EXPECT_FALSE(proprietaire->IsInitialized());
    // The search climbs from petitEnfant past proprietaire, both now empty, and stops at the form.
    EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(petitEnfant, trouve));
    EXPECT_EQ(trouve, &formeSkin);
    petitEnfant->SXSkinInformations().InitSiNecessaire();
    EXPECT_EQ(petitEnfant->GetSXSkinData(), &formeSkin);
}

} // namespace
} // namespace orv
