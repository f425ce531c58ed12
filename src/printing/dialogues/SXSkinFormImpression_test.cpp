// The base form of print dialogs: its sizing inside the desktop, the identifiers it was handed,
// and the registry the catalogue makes dialogs from.

#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/dialogues/SXSkinFormImpression.h"

#include "platform/rtl/Possede.h"

#include <QRect>
#include <QWidget>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A dialog as the print dialogs are: it says from its constructor that it has nothing to print.
class TFicheVideEssai : public TSXSkinFormImpression
{
public:
    explicit TFicheVideEssai(QWidget* AProprietaire) : TSXSkinFormImpression(AProprietaire)
    {
        SetStrAucuneDonnee(QStringLiteral("Aucune donnée à imprimer"));
    }
};

} // namespace

TEST(SXSkinFormImpression, TailleDansLeBureau)
{
    const QRect bureau(0, 0, 1024, 768);
    struct TCas
    {
        const char* Nom;
        int Hauteur, Largeur;
        QRect Attendu;
    };
    const TCas cas[] = {
        {"trop haute", 775, 680, QRect(50, 0, 680, 768)},
        {"trop large", 600, 1100, QRect(0, 40, 1024, 600)},
        {"les deux", 900, 1200, QRect(0, 0, 1024, 768)},
        {"contenue", 768, 1024, QRect(50, 40, 1024, 768)},
    };
    for (const TCas& c : cas) {
        TSXSkinFormImpression fiche;
        fiche.move(50, 40);
        fiche.SetSize(c.Hauteur, c.Largeur, bureau);
        EXPECT_EQ(QRect(fiche.pos(), fiche.size()), c.Attendu) << c.Nom;
    }
}

TEST(SXSkinFormImpression, IdentifiantsComparesExactement)
{
    TSXSkinFormImpression fiche;
    EXPECT_FALSE(fiche.ChaineDansIdentifiants(QStringLiteral("PUBLIHTML")));
    EXPECT_FALSE(fiche.ChaineDansIdentifiants(QString()));
    EXPECT_EQ(fiche.OptionsFiche(), nullptr);
    EXPECT_FALSE(fiche.DeroulementOK());
    EXPECT_FALSE(fiche.AccesFormatImpression());
    fiche.Init({QStringLiteral("PROFESSEURS"), QStringLiteral("GRILLEOZMNG"), QStringLiteral("PUBLIHTML")}, nullptr,
               nullptr, QStringLiteral("ImpEnseignantOZMHTML"));
    EXPECT_TRUE(fiche.ChaineDansIdentifiants(QStringLiteral("PUBLIHTML")));
    EXPECT_FALSE(fiche.ChaineDansIdentifiants(QStringLiteral("publihtml")));
    EXPECT_FALSE(fiche.ChaineDansIdentifiants(QStringLiteral("PUBLI")));
    EXPECT_EQ(fiche.CleProprietes(), QStringLiteral("ImpEnseignantOZMHTML"));
}

TEST(RegistreFichesImpression, FichesParNomDeClasse)
{
    TRegistreFichesImpression registre;
    QWidget fenetre;
    EXPECT_FALSE(registre.Creer(QStringLiteral("TFicheVideEssai"), &fenetre));
    EXPECT_FALSE(registre.Creer(QString(), &fenetre));
    QWidget* proprietaire = nullptr;
    registre.Enregistrer(QStringLiteral("TFicheVideEssai"), [&](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        proprietaire = AProprietaire;
        return FairePossede<TFicheVideEssai>(AProprietaire).release();
    });
    EXPECT_TRUE(registre.EstEnregistree(QStringLiteral("TFicheVideEssai")));
    EXPECT_FALSE(registre.EstEnregistree(QStringLiteral("tfichevideessai")));
    const Possede<TSXSkinFormImpression> fiche = registre.Creer(QStringLiteral("TFicheVideEssai"), &fenetre);
    ASSERT_TRUE(fiche);
    EXPECT_EQ(proprietaire, &fenetre);
    // What the constructor found is there before Init.
    EXPECT_EQ(fiche->StrAucuneDonnee(), QStringLiteral("Aucune donnée à imprimer"));
    registre.Retirer(QStringLiteral("TFicheVideEssai"));
    EXPECT_FALSE(registre.Creer(QStringLiteral("TFicheVideEssai"), &fenetre));
}
