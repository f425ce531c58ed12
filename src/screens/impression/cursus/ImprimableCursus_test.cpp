// The printed detail of the cursus on the recording target, over fixed rows: a module written
// once for its rows and again at the top of a page, a chosen subject indented and its choice
// heading not, one list for all the cursus headed by all their labels (or one list a cursus),
// contributions by course type right-justified, the walked columns over a second page band;
// and the options' keys.

#include "screens/impression/cursus/ImprimableCursus.h"

#include "core/proprietes/Proprietes.h"
#include "printing/plateforme/PageEnregistree.h"
#include "screens/impression/cursus/OptionsListeCursus.h"
#include "screens/impression/cursus/SourceDetailCursus.h"
#include "screens/impression/rapports/testing/MatieresParTypeEssai.h"

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

TLigneDetailCursusImp Ligne(const QString& AModule, uint32_t AMatiere, const QString& ANom, bool AAuChoix = false,
                            bool ALibelleAuChoix = false)
{
    auto l = test::LigneMatiereEssai<TLigneDetailCursusImp>(AMatiere, ANom, QStringLiteral("12h00"), AAuChoix, ALibelleAuChoix);
    l.Module = AModule;
    l.NumeroModule = AModule.size() > 2 ? uint32_t(AModule.back().digitValue()) : 0;
    return l;
}

class CursusImprimes : public test::TMatieresParTypeImprimees<TSourceDetailCursus, TLigneDetailCursusImp, TImprimableCursus>
{
protected:
    void SetUp() override
    {
        Preparer({{QStringLiteral("SupConstModule"), QStringLiteral("Module")},
                  {QStringLiteral("SupConstMatière2"), QStringLiteral("Matière")},
                  {QStringLiteral("SupConstNature"), QStringLiteral("Nature")},
                  {QStringLiteral("SupConstECTS"), QStringLiteral("ECTS")}});
        Source.LibelleCursus = [](uint32_t C) { return C == 1 ? QStringLiteral("Licence 1") : QStringLiteral("Master 1"); };
        Lignes[1] = {Ligne(QStringLiteral("UE1"), 1, QStringLiteral("Algèbre")),
                     Ligne(QStringLiteral("UE1"), 2, QStringLiteral("Langue au choix"), true, true),
                     Ligne(QStringLiteral("UE1"), 3, QStringLiteral("Espagnol"), true),
                     Ligne(QStringLiteral("UE2"), 4, QStringLiteral("Chimie"))};
        Lignes[2] = {Ligne(QStringLiteral("UE7"), 5, QStringLiteral("Optique"))};
    }

    void Regler(TImprimableCursus& AImprimable, bool AUneListe) override
    {
        AImprimable.OptionsCursus().Titre = QStringLiteral("Cursus");
        AImprimable.OptionsCursus().FUneListeParCursus = AUneListe;
    }
};

TEST_F(CursusImprimes, ModuleUneFoisEtMatiereAuChoixDecalee)
{
    Imprimer({1, 2});
    // One list for all: its heading names every cursus.
    const TPageEnregistree& page = PageUniqueNommant(QStringLiteral("Licence 1, Master 1"));
    // Each module once, and each column title.
    for (const char* t : {"UE1", "UE2", "UE7", "Module", "Matière", "Nature", "ECTS", "Magistral", "Dirigés"})
        EXPECT_EQ(test::CompterTexte(page, QString::fromUtf8(t)), 1) << t;
    // Five rows, each with its two contributions.
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("12h00")), 5);
    EXPECT_EQ(test::CompterTexte(page, QStringLiteral("4h30")), 5);
    test::VerifierMatiereAuChoixDecalee(page, "Algèbre", "Langue au choix", "Espagnol");
}

TEST_F(CursusImprimes, UneListeParCursus)
{
    Imprimer({1, 2}, true);
    test::VerifierUneListeParRessource(E.Cible, QStringLiteral("Licence 1, Master 1"), QStringLiteral("Licence 1"),
                                       QStringLiteral("Master 1"), QStringLiteral("Module"));
}

TEST_F(CursusImprimes, ModuleRepeteEnHautDeLaPageSuivante)
{
    Lignes[1].clear();
    for (uint32_t m = 1; m <= 120; ++m)
        Lignes[1].push_back(Ligne(QStringLiteral("UE1"), m, QStringLiteral("Matière %1").arg(m)));
    Imprimer({1});
    test::VerifierUneFoisParPage(E.Cible, QStringLiteral("UE1"));
}

TEST(OptionsListeCursus, ClesLuesEtEcrites)
{
    TOptionsListeCursus o;
    o.FUneListeParCursus = true;
    o.FUnePromotionParLigne = true;
    o.AutoriserSautPageAnticipe = true;
    TProprietes p;
    o.EcrireProps(p);
    TOptionsListeCursus lu;
    lu.LireProps(p);
    EXPECT_TRUE(lu.FUneListeParCursus);
    EXPECT_TRUE(lu.FUnePromotionParLigne);
    EXPECT_TRUE(lu.AutoriserSautPageAnticipe);
    // A tree without the keys keeps what the options hold.
    TProprietes vide;
    lu.LireProps(vide);
    EXPECT_TRUE(lu.FUneListeParCursus);
}

} // namespace

} // namespace orv
