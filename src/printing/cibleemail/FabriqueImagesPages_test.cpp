// The page pictures made on several threads: handed back in the order the pages were given,
// byte for byte the pictures of one thread, never more pages out than the bound, documents made
// already handed back in their turn, the pages free to go once given; a picture that cannot be
// written fails where it is handed back and drops the pages after it; a fabric left without
// finishing hands nothing more back and ends its threads.
#include "printing/cibleemail/FabriqueImagesPages.h"

#include "platform/rtl/Exception.h"
#include "printing/moteur/Rapport.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/PolicesEssai.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {
namespace {

// Pages that differ from one another: a framed title and a band whose place moves with the page.
std::vector<std::unique_ptr<TPageEnregistree>> PagesFabriqueEssai(int32_t ANombre)
{
    std::vector<std::unique_ptr<TPageEnregistree>> pages;
    for (int32_t i = 0; i < ANombre; ++i) {
        auto page = std::make_unique<TPageEnregistree>(QSize(1240, 1754), 150);
        TStylo stylo;
        stylo.Epaisseur = 3;
        TPinceau pinceau;
        pinceau.Couleur = TColor(0x00C0E0F0);
        page->Ajouter(TOpRectangle{TRect{40, 40 + 30 * i, 1200, 300 + 30 * i}, stylo, pinceau});
        TOpTexte texte;
        texte.Origine = QPoint(80, 80 + 30 * i);
        texte.Texte = QStringLiteral("Emploi du temps de l'enseignant %1").arg(i);
        texte.Famille = QStringLiteral("Arial");
        texte.TaillePixels = 40;
        texte.Ascendante = 32;
        page->Ajouter(std::move(texte));
        page->Ajouter(TOpLigne{QPoint(40, 400 + 50 * i), QPoint(1200, 420 + 50 * i), stylo});
        pages.push_back(std::move(page));
    }
    return pages;
}

QByteArray PngSurUnFil(const TPageEnregistree& APage, QSize ATaille)
{
    QBuffer flux;
    flux.open(QIODevice::WriteOnly);
    TRapport::EcrireImagePage(APage, ATaille, flux);
    return flux.data();
}

class FabriqueImagesPagesEssai : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test::ChargerPolicesImpressionEssai()); }
    const QSize Taille{620, 877};
};

TEST_F(FabriqueImagesPagesEssai, OrdreEtOctetsDUnSeulFilDansLaBorne)
{
    const auto pages = PagesFabriqueEssai(12);
    std::vector<QByteArray> attendus;
    for (const auto& p : pages)
        attendus.push_back(PngSurUnFil(*p, Taille));
    // Each page's picture is its own: a picture handed to the wrong page would show.
    for (size_t i = 1; i < attendus.size(); ++i)
        ASSERT_NE(attendus[i], attendus[i - 1]);
    struct TCas
    {
        int32_t Fils;
        int32_t Avance;
    };
    const TCas cas[] = {{1, 1}, {3, 2}, {4, 0}, {8, 0}, {2, 7}, {16, 3}};
    for (const TCas& c : cas) {
        const TypeLimitesImagesPages limites{c.Fils, c.Avance};
        std::vector<size_t> ordre;
        std::vector<QByteArray> recus;
        size_t donnes = 0;
        size_t auPlusDehors = 0;
        {
            TFabriqueImagesPages fabrique(limites);
            for (size_t i = 0; i < pages.size(); ++i) {
                fabrique.Ajouter(pages[i].get(), Taille, [&, i](QByteArray APng) {
                    ordre.push_back(i);
                    recus.push_back(std::move(APng));
                    // The page handed back was still out, with those given after it.
                    auPlusDehors = std::max(auPlusDehors, donnes - (ordre.size() - 1));
                });
                ++donnes;
            }
            fabrique.Terminer();
        }
        const std::string nom = std::to_string(c.Fils) + " fils, avance " + std::to_string(c.Avance);
        ASSERT_EQ(recus.size(), pages.size()) << nom;
        for (size_t i = 0; i < pages.size(); ++i) {
            EXPECT_EQ(ordre[i], i) << nom;
            EXPECT_EQ(recus[i], attendus[i]) << nom << ", page " << i;
        }
        EXPECT_LE(int32_t(auPlusDehors), limites.Avance()) << nom;
    }
}

TEST_F(FabriqueImagesPagesEssai, PageSansImageEtEchecDEcriture)
{
    const auto pages = PagesFabriqueEssai(6);
    // No page: an empty picture in its place. A picture of no size cannot be written: its
    // failure is raised where it is handed back, and the pages after it are not handed back.
    std::vector<int32_t> recus;
    std::vector<bool> vides;
    TFabriqueImagesPages fabrique(TypeLimitesImagesPages{4, 8});
    fabrique.Ajouter(pages[0].get(), Taille, [&](QByteArray APng) { recus.push_back(0), vides.push_back(APng.isEmpty()); });
    fabrique.Ajouter(nullptr, Taille, [&](QByteArray APng) { recus.push_back(1), vides.push_back(APng.isEmpty()); });
    fabrique.Ajouter(pages[2].get(), QSize(0, 0), [&](QByteArray) { recus.push_back(2); });
    for (int32_t i = 3; i < 6; ++i)
        fabrique.Ajouter(pages[size_t(i)].get(), Taille, [&, i](QByteArray) { recus.push_back(i); });
    try {
        fabrique.Terminer();
        ADD_FAILURE() << "no failure raised";
    } catch (const EWriteError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("L'image de la page n'a pas pu être écrite"))) << e.Message().toStdString();
    }
    EXPECT_EQ(recus, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(vides, (std::vector<bool>{false, true}));
}

TEST_F(FabriqueImagesPagesEssai, PagesLibereesDesQueDonneesEtDocumentsFaitsASonTour)
{
    // The report frees its pages (or lays out the next ones over them) right after giving them:
    // the threads draw their own copies. A document made on the calling thread comes back after
    // the pages given before it and before those given after.
    std::vector<QByteArray> attendus;
    std::vector<QByteArray> recus;
    TFabriqueImagesPages fabrique(TypeLimitesImagesPages{4, 6});
    for (int32_t lot = 0; lot < 2; ++lot) {
        auto pages = PagesFabriqueEssai(5);
        for (const auto& p : pages) {
            attendus.push_back(PngSurUnFil(*p, Taille));
            fabrique.Ajouter(p.get(), Taille, [&](QByteArray APng) { recus.push_back(std::move(APng)); });
        }
        pages.clear();
        const QByteArray pdf = QByteArray("%PDF-1.4 lot ") + QByteArray::number(lot);
        attendus.push_back(pdf);
        fabrique.AjouterFait(pdf, [&](QByteArray AOctets) { recus.push_back(std::move(AOctets)); });
    }
    fabrique.Terminer();
    ASSERT_EQ(recus.size(), attendus.size());
    for (size_t i = 0; i < recus.size(); ++i)
        EXPECT_TRUE(recus[i] == attendus[i]) << "rang " << i;
}

TEST_F(FabriqueImagesPagesEssai, AbandonneeElleNeRendPlusRienEtFinitSesFils)
{
    // Many pages out, the fabric dropped without finishing (as when the user interrupts): nothing
    // more is handed back (the manager it would hand to may be gone), and its threads end.
    int32_t recus = 0;
    for (int32_t essai = 0; essai < 3; ++essai) {
        const auto pages = PagesFabriqueEssai(24);
        TFabriqueImagesPages fabrique(TypeLimitesImagesPages{6, 24});
        for (const auto& p : pages)
            fabrique.Ajouter(p.get(), Taille, [&](QByteArray) { ++recus; });
    }
    EXPECT_EQ(recus, 0);
}

} // namespace
} // namespace orv
