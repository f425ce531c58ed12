// The printable occupation grid: its cells painted solid over the whole week set and hatched
// over part of it, the unavailability ending the colouring, the counts written whatever is
// coloured; and whole printouts on the fixture base, one grid a page, without courses.
#include "printing/grillesimprimees/ImprimableOccupation.h"

#include "printing/aides/CleUnique.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/communs/DisponibilitesImp.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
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

#include <initializer_list>

namespace orv {
namespace {

using T = test::TRemplissageBaseEssai;
using TypeGrille = TOptionsImprimableEmploi::TypeGrilleImprimer;
using D = TDisponibilitesImp;

class ImprimableOccupationEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        FBloc.Reset(FCanevas, FRectBloc);
    }

    TImprimableOccupation& Occupation(std::initializer_list<uint32_t> ARessources)
    {
        auto sources =
            FairePossede<TRessourcesGrillesDisponibilites>(Contexte, TypeGenreRessourceGrilleImp::ProfesseurImp);
        TTableauIndices table(16);
        for (const uint32_t r : ARessources)
            table.AjouterUnIndiceNonTrie(F.Rang(r));
        sources->SetInfosSources(table);
        auto& occupation = E.Rapport.CreerImprimable<TImprimableOccupation>(std::move(sources), Contexte);
        occupation.OptionsEmploi().RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
        occupation.OptionsEmploi().SetDomaineActif(T::Semaines(1, 2));
        occupation.OptionsEmploi().GrilleAImprimer = TypeGrille::impUneGrilleParSemaine;
        return occupation;
    }

    // The fills, then the strokes, of that colour inside the rectangle.
    int32_t Remplissages(const TRect& ARect, TColor ACouleur) const
    {
        int32_t n = 0;
        for (const TOperationPage& op : FPage->Operations())
            if (const auto* r = std::get_if<TOpRemplissage>(&op))
                n += r->Couleur == ACouleur && r->Rect.Left >= ARect.Left && r->Rect.Top >= ARect.Top &&
                     r->Rect.Left <= ARect.Right && r->Rect.Top <= ARect.Bottom;
        return n;
    }
    int32_t Traits(const TRect& ARect, TColor ACouleur) const
    {
        int32_t n = 0;
        for (const TOperationPage& op : FPage->Operations())
            if (const auto* l = std::get_if<TOpLigne>(&op)) {
                // A stroke belongs to the cell holding its middle.
                const QPoint m = (l->De + l->A) / 2;
                n += l->Stylo.Couleur == ACouleur && m.x() > ARect.Left && m.x() < ARect.Right &&
                     m.y() > ARect.Top && m.y() < ARect.Bottom;
            }
        return n;
    }

    test::TBaseGrillesEssai F;
    TContexteGrillesImp Contexte{*F.Base};
    test::TRapportEssai E;
    Possede<TConvertisseurUnitesImp> FConvertisseur = E.Cible.CreerConvertisseur();
    TPublicationConvertisseur FPublication{*FConvertisseur};
    Possede<TPageEnregistree> FPage = test::PageEssai();
    TCanevasImp FCanevas{*FPage};
    TBlocImpression FBloc;
    TRect FRectBloc{300, 400, 4300, 3400};
};

TEST_F(ImprimableOccupationEssai, CellulesPeintesHachureesEtComptees)
{
    TImprimableOccupation& occupation = Occupation({F.Durand});
    TOptionsImprimableEmploi& o = occupation.OptionsEmploi();
    occupation.DebuterImpression();
    Possede<TCoursDansGrille> cours = occupation.SourcesGrilles().CreerCoursDansGrilleCourante(o);
    cours->InitialiserCours(o, false);
    cours->PositionnerCoursDansGrille(o);
    occupation.DessinerFondGrille(FBloc, cours->CoordsUtiles());

    TMatriceDisponibilitesOccupationOV matrice(2, 2);
    auto cellule = [&](int32_t t, int32_t h) { return static_cast<TDisponibilitesOccupationImp*>(matrice.GetDispos(t, h)); };
    // Unavailable and wished over the whole set, three courses in a room of several rooms.
    for (const int32_t genre : {D::Indisponibilite, D::Voeu}) {
        cellule(0, 0)->SetPresence(genre, true);
        cellule(0, 0)->SetSurDomaineComplet(genre, true);
    }
    cellule(0, 0)->FOccupation = 3;
    cellule(0, 0)->FOccupationComplexe = true;
    // Unavailable in part of the set.
    cellule(1, 1)->SetPresence(D::Indisponibilite, true);
    // Wished in part of the set, one course.
    cellule(0, 1)->SetPresence(D::Voeu, true);
    cellule(0, 1)->FOccupation = 1;

    const TColor rouge = TImprimableOccupation::CouleurIndisponibilite();
    const TColor vert = TImprimableOccupation::CouleurVoeu();
    auto rect = [&](int32_t t, int32_t h) { return occupation.DonnerRectCellulesCours(FBloc, cours->CoordsUtiles(), h, h, t, 0); };

    o.RenduGrille.Disponibilites = (1u << impIndisponibilite) | (1u << impVoeu);
    FPage->Vider();
    occupation.DessinerDisponibilites(true, false, cours->CoordsUtiles(), &matrice, FBloc);
    EXPECT_TRUE(FPage->Operations().empty());
    occupation.DessinerDisponibilites(true, true, cours->CoordsUtiles(), &matrice, FBloc);
    // Solid red, never green, its count written.
    EXPECT_EQ(Remplissages(rect(0, 0), rouge), 1);
    EXPECT_EQ(Remplissages(rect(0, 0), vert) + Traits(rect(0, 0), vert), 0);
    EXPECT_EQ(test::OperationsTexte(*FPage, QStringLiteral("3")).size(), 1u);
    // Hatched, not painted.
    EXPECT_EQ(Remplissages(rect(1, 1), rouge), 0);
    EXPECT_GT(Traits(rect(1, 1), rouge), 0);
    EXPECT_EQ(Remplissages(rect(0, 1), vert), 0);
    EXPECT_GT(Traits(rect(0, 1), vert), 0);
    const auto t = test::OperationsTexte(*FPage, QStringLiteral("T"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].Style & fsBold, 0u);

    // Without the kinds in the rendering, only the counts.
    o.RenduGrille.Disponibilites = 0;
    FPage->Vider();
    occupation.DessinerDisponibilites(true, true, cours->CoordsUtiles(), &matrice, FBloc);
    EXPECT_EQ(Remplissages(FRectBloc, rouge) + Traits(FRectBloc, rouge) + Traits(FRectBloc, vert), 0);
    EXPECT_EQ(test::TextesPage(*FPage), (QStringList{QStringLiteral("3"), QStringLiteral("T")}));
    EXPECT_NO_THROW(occupation.DessinerDisponibilites(true, true, cours->CoordsUtiles(), nullptr, FBloc));
}

TEST_F(ImprimableOccupationEssai, UneGrilleParPageSansCoursAvecPied)
{
    TImprimableOccupation& occupation = Occupation({F.Durand, F.Martin});
    occupation.OptionsEmploi().PiedGrilles = QStringLiteral("Occupation des salles");
    ASSERT_TRUE(E.Cible.Lancer());
    // Two weeks of two teachers, a grid a page, one document a teacher.
    ASSERT_EQ(E.Cible.Pages.size(), 4u);
    ASSERT_EQ(E.Cible.Documents.size(), 2u);
    EXPECT_EQ(E.Cible.Documents[0].Nom, TCleUnique::StrRessource(*F.Base, F.Durand, QStringLiteral(" ")).trimmed());
    for (const TPageEnregistree& page : E.Cible.Pages) {
        const QStringList textes = test::TextesPage(page);
        EXPECT_EQ(textes.count(QStringLiteral("Occupation des salles")), 1);
        // No course: the long Monday course of Durand names its room 101 on a timetable.
        EXPECT_FALSE(textes.contains(QStringLiteral("101")));
    }
}

} // namespace
} // namespace orv
