// The block source over the test base: the participants a teacher's block names, the kinship of
// parent and child courses, a room without requests, no lesson number when the user shows none.
#include "screens/planning/grille/SourceBlocsCoursBase.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Ressource.h"
#include "grid/testing/GrilleStdEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiRelations;
using A = TypeGenreAAfficher;

QString NomRessource(const TBaseEssaiRelations& F, uint32_t ANumero)
{
    TypeRessource r;
    EXPECT_TRUE(F.Base->XiRessource()->TryGet(ANumero, r));
    return r.Nom;
}

TEST(SourceBlocsCoursBase, ParticipantsEtParente)
{
    TBaseEssaiRelations f;
    TXiInfoAfficheePlanning table;
    table.RemplirParDefaut();
    TSourceBlocsCoursBase s(*f.Base, &table, {});
    const TypeDomaine semaines = TBaseEssaiRelations::Semaines(1, 10);
    EXPECT_TRUE(s.Elements(A::AffClasse, f.MathsA, test::Prof(f.Durand), semaines).contains(NomRessource(f, f.Classe6A)));
    EXPECT_TRUE(s.Elements(A::AffSalle, f.MathsA, test::Prof(f.Durand), semaines).contains(NomRessource(f, f.Salle101)));
    EXPECT_TRUE(s.Elements(A::AffPond, f.MathsA, test::Prof(f.Durand), semaines).isEmpty());
    EXPECT_EQ(s.Parente(f.EPSPere), TypeParenteCours::CoursPere);
    EXPECT_EQ(s.Parente(f.EPSFils1), TypeParenteCours::CoursFils);
    EXPECT_EQ(s.Parente(f.MathsA), TypeParenteCours::CoursSimple);
    EXPECT_EQ(s.Demandes(f.Salle101, f.MathsA, semaines).Nombre, 0);
    EXPECT_EQ(s.NumeroSeance(f.MathsA, 1), 0u);
    EXPECT_FALSE(s.AppelFait(f.MathsA, 1));
    EXPECT_FALSE(s.SitesActifs());
    EXPECT_FALSE(s.CreationParDemandeReservation({test::Salle(f.Salle101)}));
}

} // namespace
} // namespace orv
