// What a course-sheet line shows beside its label, over the small base of relations: a line
// hidden by the data filtering, a room too small for the single course's head-count in the
// line's weeks, a room's site colour while a course of the sheet has no fixed site, the single
// course's fixed site in the header, and the picture of each room-allocation kind.

#include "screens/cours/fiche/LibelleLigneFicheCours.h"

#include "business/rubriques/Rubrique.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/referentiel/Site.h"
#include "domain/ressources/Ressource.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "screens/cours/fiche/EnteteFicheCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresSite.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiRelations;

// Gives each test its own small base, a context whose answers the test sets by hand, and a course
// sheet built on both. A test sets the context or the base first, then loads the sheet with
// Charger and describes a line fetched through Ligne.
class LibelleLigneFicheCours : public ::testing::Test
{
protected:
    void Charger(std::initializer_list<uint32_t> ACours)
    {
        // The reset comes before the courses are added, so each load replaces the sheet's content.
        // This matters because the tests load several times and some results depend on how many
        // courses the sheet holds.
        Modele.Reinitialiser(DomainePlein);
        Modele.AjouterLesCours(std::vector<uint32_t>(ACours));
    }
    // The line of that resource in the sheet (a subject line by its subject), null when none.
    const TRubrique* Ligne(TypeGenreRubrique AGenre, uint32_t ARessource) const
    {
        // Stays null when no line has both the kind and the number. The pointer designates a line
        // of the sheet itself, so the tests look it up again after each Charger rather than keep
        // it across loads.
        const TRubrique* r = nullptr;
        Modele.ParcoursTRubriques([&](TRubrique& R) {
            if (R.GenreRubrique() == AGenre && R.NumeroRessource() == ARessource)
                r = &R;
            return r != nullptr;
        });
        return r;
    }
    uint32_t Site(const QString& ANom, int32_t ACouleur)
    {
        TypeSite s;
        s.Nom = ANom;
        s.Couleur = ACouleur;
        return F.Base->XiSite()->CreerCS(s);
    }
    // Reads a copy of the record, lets the caller change it and writes the whole record back, so
    // fields the caller leaves alone keep their values. T has to be named at the call because it
    // cannot be deduced from a lambda; Table is deduced from the pointer.
    template <typename T, typename Table>
    void Modifier(Table* ATable, uint32_t ANumero, const std::function<void(T&)>& AChangement)
    {
        T a = ATable->Get(ANumero);
        AChangement(a);
        ATable->ModifierCS(ANumero, a);
    }

    // The order of these three members matters: Modele is built from F.Base and Contexte, and C++
    // initialises members in declaration order, so both must stay declared above it.
    TBaseEssaiRelations F;
    test::TContexteFicheCoursEssai Contexte;
    TypeFicheCours Modele{*F.Base, Contexte};
};

TEST_F(LibelleLigneFicheCours, LigneMasqueeParLeFiltrage)
{
    // Only the teacher is hidden. The class line of the same course serves as the control: it
    // shows that the flag is decided line by line and not for the whole sheet.
    Contexte.RessourcesMasquees = {F.Durand};
    Charger({F.MathsA});
    const TRubrique* durand = Ligne(TypeGenreRubrique::RubProfesseur, F.Durand);
    const TRubrique* classe = Ligne(TypeGenreRubrique::RubClasse, F.Classe6A);
    ASSERT_NE(durand, nullptr);
    ASSERT_NE(classe, nullptr);
    EXPECT_TRUE(DecrireLibelleLigne(Modele, *durand).MasqueeParFiltrage);
    EXPECT_FALSE(DecrireLibelleLigne(Modele, *classe).MasqueeParFiltrage);
}

TEST_F(LibelleLigneFicheCours, SalleTropPetiteSurLesSemainesDeLaLigne)
{
    const TRubrique* salle = nullptr;
    struct Cas
    {
        const char* Nom;
        // The weeks in which the room is said to be too small for the course; an empty domain
        // means none.
        TypeDomaine Depassement;
        bool DeuxCours;
        bool Attendu;
    };
    // The first and third rows use the same overflowing weeks and differ only by the number of
    // courses, so the false of the third row can come only from the second course.
    const Cas cas[] = {{"overflowing in some of the line's weeks", TBaseEssaiRelations::Semaines(3, 4), false, true},
                       {"no overflowing week", TypeDomaine{}, false, false},
                       {"overflowing, but two courses on the sheet", TBaseEssaiRelations::Semaines(3, 4), true, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Contexte.CapacitesInsuffisantes = {{F.MathsA, c.Depassement}};
        if (c.DeuxCours)
            Charger({F.MathsA, F.FrancaisB});
        else
            Charger({F.MathsA});
        salle = Ligne(TypeGenreRubrique::RubSalle, F.Salle101);
        // Stops the test before the line is dereferenced, should the room be absent from the
        // sheet.
        ASSERT_NE(salle, nullptr);
        EXPECT_EQ(DecrireLibelleLigne(Modele, *salle).CapaciteInsuffisante, c.Attendu);
    }
    // Not a room line: no marker whatever the head-count.
    Contexte.CapacitesInsuffisantes = {{F.MathsA, TBaseEssaiRelations::Semaines(1, 52)}};
    Charger({F.MathsA});
    EXPECT_FALSE(DecrireLibelleLigne(Modele, *Ligne(TypeGenreRubrique::RubClasse, F.Classe6A)).CapaciteInsuffisante);
}

TEST_F(LibelleLigneFicheCours, CouleurDuSiteDeLaSalleEtSiteFixeDuCours)
{
    // The two sites have different colours and names, so a mix-up between the room's site and the
    // course's site would show in the checks below.
    const uint32_t nord = Site(QStringLiteral("Nord"), 0x0000FF);
    const uint32_t sud = Site(QStringLiteral("Sud"), 0x00FF00);
    Modifier<TypeRessource>(F.Base->XiRessource(), F.Salle101, [&](TypeRessource& R) { R.NumeroSite = nord; });

    // Sites inactive: nothing.
    Charger({F.MathsA});
    // The room already belongs to a site here, yet the number is 0: the activation parameter alone
    // holds the site back.
    EXPECT_EQ(DecrireLibelleLigne(Modele, *Ligne(TypeGenreRubrique::RubSalle, F.Salle101)).Site.Numero, 0u);

    // From here on sites are active at all times. The sheet is then loaded again, so the line
    // described comes after the change of parameter.
    F.Base->ParametresSite()->SetGenreActivation(TypeGenreActivation::ToutMoment);
    Charger({F.MathsA});
    const TLibelleLigneFiche sansSiteFixe = DecrireLibelleLigne(Modele, *Ligne(TypeGenreRubrique::RubSalle, F.Salle101));
    EXPECT_EQ(sansSiteFixe.Site.Numero, nord) << "the course has no fixed site: the room shows its own";
    EXPECT_EQ(sansSiteFixe.Site.Couleur, 0x0000FF);
    EXPECT_EQ(SiteFixeDuCours(Modele, F.MathsA).Numero, 0u);
    EXPECT_EQ(RemplirEnteteFicheCours(Modele, {}).Site.Numero, 0u);

    // The course fixed on a site: the header shows it, the rooms no longer do.
    Modifier<TypeCours>(F.Base->XiCours(), F.MathsA, [&](TypeCours& C) { C.NumeroSite = sud; });
    Charger({F.MathsA});
    // The room still belongs to the first site in the base; only the course has changed. The 0
    // therefore comes from the course's fixed site and not from a room without a site.
    EXPECT_EQ(DecrireLibelleLigne(Modele, *Ligne(TypeGenreRubrique::RubSalle, F.Salle101)).Site.Numero, 0u);
    const TEnteteFicheCours entete = RemplirEnteteFicheCours(Modele, {});
    EXPECT_EQ(entete.Site.Numero, sud);
    EXPECT_EQ(entete.Site.Nom, QStringLiteral("Sud"));
    EXPECT_TRUE(entete.Proprietes.endsWith(QStringLiteral(" -")));
}

// A plain TEST, since the picture depends on the kind alone and needs neither base nor sheet.
TEST(ImageAffectationSalle, ChaqueGenreSonImage)
{
    using G = TypeGenreAffectationSalle;
    // Two kinds share the picture "ReservationSalle", so the kind cannot be worked out from the
    // picture. AffectationSalle_Aucune expects an empty name, which a null QString also satisfies
    // in the comparison.
    const std::pair<G, const char*> cas[] = {{G::AffectationSalle_Aucune, ""},
                                             {G::AffectationSalle_NonCouverte, "ReservationSalle"},
                                             {G::AffectationSalle_Couverte, "ReservationSalleNonValidee"},
                                             {G::AffectationSalle_Grise, "ReservationSalleGrise"},
                                             {G::AffectationSalle_AucuneSalle, "ReservationSalle"}};
    for (const auto& [genre, image] : cas)
        EXPECT_EQ(ImageAffectationSalle(genre), QString::fromLatin1(image)) << int(genre);
}

} // namespace
} // namespace orv
