// The program's printable grid read from the page recording: the page heading, the three week
// rulers, the font spreading rule and the marks of unavailabilities and wishes.
#include "printing/grillesimprimees/ImprimableGrilleOV.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/communs/DisponibilitesImp.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CanevasImpEssai.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using T = test::TRemplissageBaseEssai;

// The printable grid with a title of one line.
class TImprimableGrilleOVEssai : public TImprimableGrilleOV
{
public:
    using TImprimableGrilleOV::ImprimerTitreEtReglettes;
    using TImprimableGrilleOV::TImprimableGrilleOV;
    // Only moves the reference line. The title test does not come through here: it calls
    // ImprimerTitreEtReglettes itself, which the using declaration above makes public.
    void ImprimerTitreGrille(TBlocImpression& ABloc) override { ABloc.AvancerLigneRef(1, true); }
};

// Resource grids whose titles are as long as told, noting the lengths asked.
class TRessourcesGrillesTitres : public TRessourcesGrilles
{
public:
    using TRessourcesGrilles::TRessourcesGrilles;
    // The numeric value of the length picks the title, so Titres needs an entry for every length
    // the grid may ask. A length beyond its end makes at() throw, which fails the test instead of
    // printing a wrong title.
    QString StrTitreGrilleCourante(const TOptionsImprimableGrille&, TypeLongueurLibelle ALongueur, bool) const override
    {
        // Noted before the title is returned, so Demandes keeps the order of the attempts. The
        // method is const, hence the mutable member.
        Demandes.push_back(ALongueur);
        return Titres.at(size_t(ALongueur));
    }
    std::vector<QString> Titres;
    mutable std::vector<TypeLongueurLibelle> Demandes;
};

// One professor's grid, set up with an options object, a recording page and a block of 4000 by
// 3000 at (300, 400). Tests change Options or call the grid, then read the recorded operations
// back from FPage.
class ImprimableGrilleOVEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on to use the
        // Grille and Options pointers while they are still null.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        auto sources = FairePossede<TRessourcesGrilles>(Contexte, TypeGenreRessourceGrilleImp::ProfesseurImp);
        TTableauIndices table(16);
        // A single index, Durand's rank in the test base, makes this a one-resource grid.
        table.AjouterUnIndiceNonTrie(F.Rang(F.Durand));
        sources->SetInfosSources(table);
        Grille = &E.Rapport.CreerImprimable<TImprimableGrilleOVEssai>(std::move(sources), Contexte);
        auto options = FairePossede<TOptionsImprimableEmploi>(TParametresBaseGrilleImp::DeLaBase(*F.Base));
        // The raw pointer is taken before ownership moves to the grid below. It lets the tests go
        // on changing the options in place, and is valid only as long as the grid keeps this
        // object.
        Options = options.get();
        Options->RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
        // Four weeks by default. The ruler tests replace this domain, since what a ruler draws
        // depends on the active weeks.
        Options->SetDomaineActif(T::Semaines(1, 4));
        Grille->SetOptions(std::move(options));
        FBloc.Reset(FCanevas, FRectBloc);
    }
    QStringList Textes() const { return test::TextesPage(*FPage); }

    test::TBaseGrillesEssai F;
    // Declaration order matters in these members. The context refers to the base in F, and the
    // printable created through E.Rapport refers to the context, so E has to be destroyed first.
    // In the same way FPublication follows the converter it refers to, and FCanevas follows its
    // page.
    TContexteGrillesImp Contexte{*F.Base};
    test::TRapportEssai E;
    TImprimableGrilleOVEssai* Grille = nullptr;
    TOptionsImprimableEmploi* Options = nullptr;
    Possede<TConvertisseurUnitesImp> FConvertisseur = E.Cible.CreerConvertisseur();
    TPublicationConvertisseur FPublication{*FConvertisseur};
    Possede<TPageEnregistree> FPage = test::PageEssai();
    TCanevasImp FCanevas{*FPage};
    TBlocImpression FBloc;
    TRect FRectBloc{300, 400, 4300, 3400};
};

TEST_F(ImprimableGrilleOVEssai, EnteteBlancSansLigneNiEcart)
{
    struct Cas
    {
        const char* Entete;
        bool Ligne;
    };
    const Cas cas[] = {{"", false}, {"   ", false}, {"Emplois du temps 2026-2027", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Entete);
        FPage->Vider();
        Grille->SetEntete(QString::fromUtf8(c.Entete));
        QPoint origine(300, 400);
        QSize taille(4000, 3000);
        // A new start for each case: the page is emptied and the block put back at its rectangle,
        // so that nothing from the previous heading counts in this one.
        FBloc.Reset(FCanevas, FRectBloc);
        Grille->ImprimerEnTetePage(FBloc, origine, taille);
        if (c.Ligne) {
            EXPECT_EQ(Textes(), QStringList{QString::fromUtf8(c.Entete)});
            EXPECT_GT(origine.y(), 400);
            // What the heading takes from the top is removed from the height, so the bottom of the
            // printable area stays put: an origin moved from 400 to 460 would leave a height of
            // 2940.
            EXPECT_EQ(taille.height(), 3000 - (origine.y() - 400));
        } else {
            EXPECT_TRUE(FPage->Operations().empty());
            EXPECT_EQ(origine, QPoint(300, 400));
            EXPECT_EQ(taille, QSize(4000, 3000));
        }
    }
}

TEST_F(ImprimableGrilleOVEssai, UneSeuleSemaineAucuneReglette)
{
    // Both sides of the "one week or none" rule: week 5 alone, then an empty domain. The rulers
    // must neither draw nor move the reference line, or the grid would start lower for nothing.
    for (const TypeDomaine& domaine : {T::Semaines(5, 5), TypeDomaine()}) {
        Options->SetDomaineActif(domaine);
        Grille->DessinerRegletteSemaines(FBloc);
        Grille->DessinerRegletteMois(FBloc);
        Grille->DessinerRegletteDates(FBloc);
        EXPECT_EQ(FBloc.PosLigneRef(), 0);
        EXPECT_TRUE(FPage->Operations().empty());
    }
}

TEST_F(ImprimableGrilleOVEssai, RegletteDesSemainesImprimees)
{
    // Weeks with a gap, the last one at the upper limit of 52, show that numbers are written for
    // active weeks only and not for the whole range from 2 to 52.
    Options->SetDomaineActif(T::SemainesDe({2, 3, 52}));
    Grille->DessinerRegletteSemaines(FBloc);
    EXPECT_EQ(FBloc.PosLigneRef(), Options->HauteurLigneCommentaireStd());
    const QStringList textes = Textes();
    // The label, then the numbers of the printed weeks alone.
    ASSERT_EQ(textes.size(), 4);
    EXPECT_EQ(textes.mid(1), (QStringList{"2", "3", "52"}));
    // The weeks run left to right in 53 cells after the label's tenth.
    const auto deux = test::OperationsTexte(*FPage, QStringLiteral("2"));
    // Searched by exact text: one match each proves that no week number is written twice.
    const auto cinquanteDeux = test::OperationsTexte(*FPage, QStringLiteral("52"));
    ASSERT_EQ(deux.size(), 1u);
    ASSERT_EQ(cinquanteDeux.size(), 1u);
    // With a block 4000 wide starting at 300, the label takes 400, so week 2 must start beyond
    // 700.
    EXPECT_GT(deux[0].Origine.x(), FRectBloc.Left + FRectBloc.Largeur() / 10);
    // The remaining 3600 make 53 cells of 67 after integer division. Week 52 must therefore start
    // before 4300 - 67 + 1 = 4234, which leaves the last cell free to its right.
    EXPECT_LT(cinquanteDeux[0].Origine.x(), FRectBloc.Right - FRectBloc.Largeur() * 9 / 10 / 53 + 1);

    // Months then dates: one line, then two more.
    const int32_t avant = FBloc.PosLigneRef();
    // The page is not emptied between rulers, so its texts add up. The checks from here on look
    // for a text among them instead of comparing the whole list.
    Grille->DessinerRegletteMois(FBloc);
    EXPECT_EQ(FBloc.PosLigneRef(), avant + Options->HauteurLigneCommentaireStd());
    // Either form of the month is accepted, the full name or the abbreviation.
    EXPECT_TRUE(Textes().contains(QStringLiteral("septembre")) || Textes().contains(QStringLiteral("sept.")))
        << Textes().join(u'|').toStdString();
    const int32_t apresMois = FBloc.PosLigneRef();
    Grille->DessinerRegletteDates(FBloc);
    EXPECT_EQ(FBloc.PosLigneRef(), apresMois + 2 * Options->HauteurLigneCommentaireStd(-1));
    // Week 2 of the test base's Mondays to Saturdays: 7 to 12 September 2026.
    EXPECT_TRUE(Textes().contains(QStringLiteral("07-12"))) << Textes().join(u'|').toStdString();
}

TEST(ImprimableGrilleOVTitre, TitreRaccourciPuisAjusteALaTailleMinimale)
{
    ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
    test::TBaseGrillesEssai f;
    TContexteGrillesImp contexte{*f.Base};
    test::TRapportEssai e;
    auto sources = FairePossede<TRessourcesGrillesTitres>(contexte, TypeGenreRessourceGrilleImp::ProfesseurImp);
    // The reference is taken before the sources move into the grid. Only the owning pointer moves,
    // so the test can still change the titles and read the requests of the object the grid uses.
    TRessourcesGrillesTitres& titres = *sources;
    auto& grille = e.Rapport.CreerImprimable<TImprimableGrilleOVEssai>(std::move(sources), contexte);
    grille.SetOptions(FairePossede<TOptionsImprimableEmploi>(TParametresBaseGrilleImp::DeLaBase(*f.Base)));
    const Possede<TConvertisseurUnitesImp> convertisseur = e.Cible.CreerConvertisseur();
    TPublicationConvertisseur publication{*convertisseur};
    const TOptionsImprimableGrilleOV& options = grille.OptionsGrilleOV();
    struct Cas
    {
        const char* Nom;
        std::vector<QString> Titres;
        std::vector<TypeLongueurLibelle> Demandes;
        bool Minimale;
    };
    using L = TypeLongueurLibelle;
    // Four hundred wide letters exceed the 4000 of the block, so this title forces the next
    // shorter form.
    const QString long_(400, u'W');
    // Each case lists the titles from long to abbreviated, and the requests expected. In the
    // second, the first two are too wide and "Durand" is printed on the third request. In the
    // third nothing fits, yet no fourth request follows: the text is brought down to the minimum
    // size instead.
    const std::vector<Cas> cas{
        {"court", {"Durand", "D.", "D"}, {L::tiLibelleLong}, false},
        {"abrégé", {long_, long_, "Durand"}, {L::tiLibelleLong, L::tiLibelleCourt, L::tiLibelleAbrege}, false},
        {"trop long", {long_, long_, long_}, {L::tiLibelleLong, L::tiLibelleCourt, L::tiLibelleAbrege}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        titres.Titres = c.Titres;
        // The same grid serves all the cases, so the requests of the previous one must be
        // forgotten.
        titres.Demandes.clear();
        Possede<TPageEnregistree> page = test::PageEssai();
        TCanevasImp canevas{*page};
        TBlocImpression bloc;
        bloc.Reset(canevas, TRect{300, 400, 4300, 3400});
        grille.ImprimerTitreEtReglettes(bloc, false);
        EXPECT_EQ(titres.Demandes, c.Demandes);
        const QStringList textes = test::TextesPage(*page);
        ASSERT_EQ(textes.size(), 1);
        std::vector<TOpTexte> ops = test::OperationsTexte(*page, textes[0]);
        ASSERT_EQ(ops.size(), 1u);
        if (c.Minimale) {
            // Only the beginning is compared, so the check does not depend on how much of the long
            // title is kept.
            EXPECT_TRUE(textes[0].startsWith(QStringLiteral("WWW")));
            EXPECT_EQ(ops[0].TaillePixels, options.RenduTitre.Police.TailleMinEnPixels());
        } else {
            // Requests follow the order of Titres, so the last one made gives the index of the
            // printed title: one request means index 0, three mean index 2.
            EXPECT_EQ(textes[0], c.Titres.at(c.Demandes.size() - 1));
        }
        // Title line, then the title margin (no ruler asked).
        EXPECT_GT(bloc.PosLigneRef(), options.RenduTitre.Police.TailleSouhaiteeEnPixels());
    }
}

TEST_F(ImprimableGrilleOVEssai, PropagationDeLaPolice)
{
    struct Cas
    {
        TypePica Souhaitee, Min;
        TypePica HorairesSouhaitee, HorairesMin;
    };
    // Sizes on each side of the threshold: 12 gives 11, 9 gives 8, while 8 and 7 stay as they are.
    // In the last case the minimum of 10 is brought down to 6; the smaller minimums, 5 and 3, are
    // kept.
    const Cas cas[] = {{12, 5, 11, 5}, {9, 5, 8, 5}, {8, 3, 8, 3}, {7, 5, 7, 5}, {11, 10, 10, 6}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Souhaitee);
        Options->Police = TPoliceImpression(QStringLiteral("Verdana"), c.Souhaitee, c.Min);
        Grille->PropagerPoliceImprimable();
        EXPECT_EQ(Options->PoliceHoraires.TailleSouhaitee, c.HorairesSouhaitee);
        EXPECT_EQ(Options->PoliceHoraires.TailleMin, c.HorairesMin);
        // The footer font belongs to the report's options and the others to the grid's, so the
        // propagation has to reach both objects.
        for (const QString& nom : {Options->RenduTitre.Police.Nom, Options->PoliceCommentaire.Nom,
                                   E.Rapport.Options().PolicePied.Nom, Options->PoliceHoraires.Nom,
                                   Options->PoliceTranches.Nom})
            EXPECT_EQ(nom, QStringLiteral("Verdana"));
    }
}

TEST(ImprimableGrilleOV, PasDesMarques)
{
    struct Cas
    {
        int32_t Longueur, Espace, Min;
        int32_t Nombre, Pas;
    };
    // The step is an integer division: 4000 would hold 200 marks of 20, the limit brings them to
    // 30, and 4000 / 30 gives 133.
    const Cas cas[] = {
        {100, 20, 10, 5, 20},  // five marks of 20
        {50, 20, 10, 2, 25},   // fewer than three: two steps of half the cell
        {10, 20, 10, 0, 5},    // none fits: still two steps
        {4000, 20, 10, 30, 133}, // at most 30
    };
    for (const Cas& c : cas) {
        int32_t nombre = 0, pas = 0;
        TImprimableGrilleOV::PasDesMarques(c.Longueur, c.Espace, c.Min, nombre, pas);
        EXPECT_EQ(nombre, c.Nombre) << c.Longueur;
        EXPECT_EQ(pas, c.Pas) << c.Longueur;
    }
}

TEST_F(ImprimableGrilleOVEssai, MarquesDesIndisponibilitesEtDesVoeux)
{
    Grille->DebuterImpression();
    Possede<TCoursDansGrille> cours = Grille->SourcesGrilles().CreerCoursDansGrilleCourante(*Options);
    cours->InitialiserCours(*Options, false);
    // The cells' coordinates are used only after the courses have been initialised and positioned,
    // in that order; the background and the marks are both drawn from them.
    cours->PositionnerCoursDansGrille(*Options);
    Grille->DessinerFondGrille(FBloc, cours->CoordsUtiles());
    // Three of the four cells are marked: two end up unavailable, one holds a wish, and (0, 1)
    // stays empty.
    TMatriceDisponibilitesOV matrice(2, 2);
    static_cast<TDisponibilitesImp*>(matrice.GetDispos(0, 0))->SetPresence(TDisponibilitesImp::Indisponibilite, true);
    auto* deux = static_cast<TDisponibilitesImp*>(matrice.GetDispos(1, 1));
    deux->SetPresence(TDisponibilitesImp::Voeu, true);
    // The unavailability wins over a wish in the same cell.
    auto* trois = static_cast<TDisponibilitesImp*>(matrice.GetDispos(1, 0));
    trois->SetPresence(TDisponibilitesImp::Voeu, true);
    trois->SetPresence(TDisponibilitesImp::Indisponibilite, true);
    for (const bool enLignes : {true, false}) {
        SCOPED_TRACE(enLignes);
        // Removes the background, or the marks of the previous direction, so that the page holds
        // only what the next calls draw.
        FPage->Vider();
        // The call made after the grid lines must leave the page empty; otherwise each mark would
        // be printed twice.
        Grille->DessinerDisponibilites(enLignes, false, cours->CoordsUtiles(), &matrice, FBloc);
        EXPECT_TRUE(FPage->Operations().empty());
        Grille->DessinerDisponibilites(enLignes, true, cours->CoordsUtiles(), &matrice, FBloc);
        const auto moins = test::OperationsTexte(*FPage, QStringLiteral("-"));
        const auto plus = test::OperationsTexte(*FPage, QStringLiteral("+"));
        // Each marked cell gets at least two marks and at most 30. Two unavailable cells therefore
        // give between 4 and 60 "-", an even number as both receive as many, and the single wish
        // gives at least two "+".
        EXPECT_GE(moins.size(), 4u);
        EXPECT_GE(plus.size(), 2u);
        EXPECT_EQ(moins.size() % 2, 0u);
        EXPECT_LE(moins.size(), 60u);
        // No other text may appear among the marks.
        EXPECT_EQ(moins.size() + plus.size(), size_t(Textes().size()));
    }
    // A grid without a matrix is accepted: the call must simply not throw.
    EXPECT_NO_THROW(Grille->DessinerDisponibilites(true, true, cours->CoordsUtiles(), nullptr, FBloc));
}

} // namespace
} // namespace orv
