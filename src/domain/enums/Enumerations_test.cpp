/*
 * Pins the enumerations to literal expectations: ordinals, value names, stored widths, the bytes
 * of sets and the conversions built on them. The tests share no state, and each reads the
 * enumeration through a different face: the enumerator itself, its text from EnTexte, its
 * TTypeInfo description, or a set holding it. Since a stored value is its ordinal, the same
 * position must give the right enumerator and the right name, so several tests check both.
 */
#include "domain/enums/Enumerations.h"

#include "core/serialisation/TypeInfo.h"

#include <gtest/gtest.h>

using namespace orv;

// Fixes the dominance order of two states through sample pairs. Two pairs appear in both orders,
// EnEchec with Pose and APoser with Pose, so an answer that simply returned its first argument
// would fail. Equal states give that same state.
TEST(EtatDominant, RangsDesEtats)
{
    using E = TypeEtatCours;
    struct Cas
    {
        E A, B, Attendu;
    };
    const Cas cas[] = {
        {E::Pose, E::EnEchec, E::EnEchec}, {E::EnEchec, E::Pose, E::EnEchec}, {E::APoser, E::Pose, E::APoser},
        {E::Pose, E::APoser, E::APoser},   {E::Pose, E::Pose, E::Pose},       {E::Impose, E::Pose, E::Pose},
        {E::Impose, E::NonPlacable, E::Impose},
    };
    // The streamed ordinals identify the failing pair, since the loop reports the same source line
    // for each case.
    for (const Cas& c : cas)
        EXPECT_EQ(EtatDominant(c.A, c.B), c.Attendu) << int(c.A) << " " << int(c.B);
    // NonPlacable never dominates another state.
    for (E autre : {E::EnEchec, E::Impose, E::Pose, E::APoser}) {
        EXPECT_EQ(EtatDominant(E::NonPlacable, autre), autre);
        EXPECT_EQ(EtatDominant(autre, E::NonPlacable), autre);
    }
}

TEST(Enumerations, NomsDesValeursEtValeurHorsEnumeration)
{
    // One text is reused for the whole test on purpose: the checks on out-of-range values at the
    // end need a known earlier content, here "Superposable", to show that EnTexte wrote nothing.
    QString t;
    EnTexte(TypeEtatCours::APoser, t);
    EXPECT_EQ(t, QStringLiteral("APoser"));
    EnTexte(TypeRaisonEchec::TropDeCoursMemeMatiere, t);
    EXPECT_EQ(t, QStringLiteral("TropDeCoursMemeMatiere"));
    EnTexte(TypeStatusExportationLumerel::SLM_ExporterSeulementNotation, t);
    EXPECT_EQ(t, QStringLiteral("SLM_ExporterSeulementNotation"));
    EnTexte(TypeGenreRessource::TD, t);
    EXPECT_EQ(t, QStringLiteral("TD"));
    EnTexte(TypeModeCalculHS::CalculReel, t);
    EXPECT_EQ(t, QStringLiteral("CalculReel"));
    EnTexte(TypeParenteCours::CoursSimple, t);
    EXPECT_EQ(t, QStringLiteral("CoursSimple"));
    EnTexte(TypeProtectionAcces::AccesProtege, t);
    EXPECT_EQ(t, QStringLiteral("AccesProtege"));
    EnTexte(TypeGenreFractionnement::Superposable, t);
    EXPECT_EQ(t, QStringLiteral("Superposable"));

    // A byte read from a damaged record leaves the text as it was.
    EnTexte(static_cast<TypeEtatCours>(5), t);
    EXPECT_EQ(t, QStringLiteral("Superposable"));
    // A second enumeration with a far larger value, 200, shows that leaving the text alone is not
    // special to the value just past the end of one list.
    EnTexte(static_cast<TypeGenreRessource>(200), t);
    EXPECT_EQ(t, QStringLiteral("Superposable"));
}

TEST(Enumerations, OrdinauxDesValeursStockees)
{
    // The stored byte is the ordinal: a shift in a list would misread every base.
    EXPECT_EQ(int(TypeOperationUtilisateur::To_CoursAjoutRessource), 29);
    // The last ordinal and the number of names are checked as a pair: ordinals 0 to 48 need 49
    // names. The name at 29 then catches two names swapped or shifted in the middle, which a count
    // alone would miss.
    EXPECT_EQ(int(TypeOperationUtilisateur::TO_CoursFamille), 48);
    EXPECT_EQ(TypeInfoOperationUtilisateur()->NomsValeurs.size(), 49);
    EXPECT_EQ(TypeInfoOperationUtilisateur()->NomsValeurs.at(29), QStringLiteral("To_CoursAjoutRessource"));
    EXPECT_EQ(int(TypeCauseReparation::ProtectionCoursSansCours), 36);
    EXPECT_EQ(TypeInfoCauseReparation()->NomsValeurs.at(36), QStringLiteral("ProtectionCoursSansCours"));
    EXPECT_EQ(int(TypeInfoComplementaireLumerel::TICL_Exportable), 14);
    EXPECT_EQ(TypeInfoInfoComplementaireLumerel()->NomsValeurs.size(), 15);
    EXPECT_EQ(int(TypeRaisonEchec::TropDeCoursMemeMatiere), 8);
    EXPECT_EQ(TypeInfoGenreFamilles()->NomsValeurs.at(7), QStringLiteral("GF_Cours"));
    // The presence column compares the primary list with the students' list by its ordinal 5.
    EXPECT_EQ(int(TypeGenreListe::GL_Eleve), 5);
    // NombreGenresListe must stay one above the last kind, so a kind added after GL_Parents has to
    // move this bound and the list of names together.
    EXPECT_EQ(int(TypeGenreListe::GL_Parents), int(NombreGenresListe) - 1);
    EXPECT_EQ(TypeInfoGenreListe()->NomsValeurs.size(), NombreGenresListe);
    EXPECT_EQ(TypeInfoGenreListe()->NomsValeurs.at(8), QStringLiteral("GL_Cours"));
}

TEST(Enumerations, LargeursStockeesDesEnsembles)
{
    struct Cas
    {
        const TTypeInfo* Info;
        int Taille;
    };
    // A set takes one bit per possible ordinal, rounded up to whole bytes. The causes of repair
    // run to ordinal 36, so 37 bits need 5 bytes; the complementary information runs to 14, so 15
    // bits need 2.
    const Cas cas[] = {
        {TypeInfoEnsembleCompactabilite(), 1}, {TypeInfoInfosComplementairesLumerel(), 2},
        {TypeInfoListeGenreRessource(), 1},    {TypeInfoGenresRessourcesEx(), 2},
        {TypeInfoGenresFamilles(), 1},         {TypeInfoCausesReparation(), 5},
        {TypeInfoSmallSet(), 1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.Info->Kind, TTypeKind::tkSet) << c.Info->Nom.toStdString();
        EXPECT_EQ(c.Info->Taille, c.Taille) << c.Info->Nom.toStdString();
    }
    for (const TTypeInfo* e : {TypeInfoEtatCours(), TypeInfoOperationUtilisateur(), TypeInfoCauseReparation(),
                               TypeInfoGenreCalendrier(), TypeInfoPersistance()})
        EXPECT_EQ(e->Taille, 1) << e->Nom.toStdString();

    // The last cause of repair sits in the fifth byte of the stored set.
    TypeCausesReparation causes{TypeCauseReparation::ParenteInvalide, TypeCauseReparation::ProtectionCoursSansCours};
    // Ordinal n sits in byte n / 8 at bit n % 8. ParenteInvalide gives the 0x01 of the first byte;
    // ProtectionCoursSansCours is 36, so byte 4, bit 4, which is 0x10.
    EXPECT_EQ(causes.Octets, (std::array<uint8_t, 5>{0x01, 0, 0, 0, 0x10}));
    EXPECT_EQ(causes.Compter(), 2u);
    // Removing one member must clear only its own bit, hence the check that the other cause is
    // still present.
    causes.Exclure(TypeCauseReparation::ParenteInvalide);
    EXPECT_FALSE(causes.Contient(TypeCauseReparation::ParenteInvalide));
    EXPECT_TRUE(causes.Contient(TypeCauseReparation::ProtectionCoursSansCours));

    // A family number beyond the byte is never a member.
    TypeSmallSet familles;
    familles.Inclure(8);
    EXPECT_TRUE(familles.EstVide());
    // 7 is the highest number the single byte can hold: 1 << 7 is 0x80. Together with the ignored
    // 8 it fixes both sides of the limit.
    familles.Inclure(7);
    EXPECT_EQ(familles.Octets[0], 0x80);
}

TEST(Enumerations, TexteDeLEnsembleDeCompactabilite)
{
    using G = TypeGenreCompactabilite;
    // The members are given in the reverse of the expected text: a set keeps bits, not the order
    // of insertion, so the names come out in the set's own order. The separator appears only
    // between names, as the single-member case shows.
    EXPECT_EQ(EnTexte(TypeEnsembleCompactabilite{G::NonEvaluable, G::NonIdentique}),
              QStringLiteral("NonIdentique, NonEvaluable"));
    EXPECT_EQ(EnTexte(TypeEnsembleCompactabilite{}), QString());
    EXPECT_EQ(EnTexte(TypeEnsembleCompactabilite{G::NonCompactable}), QStringLiteral("NonCompactable"));
}

TEST(Enumerations, AppelObligEtGenresEtendus)
{
    // Three values fold into two: an answer that was not filled in counts as yes, so only aotcNon
    // gives false.
    EXPECT_TRUE(AppelObligEnBooleen(TypeAppelObligTypologieCours::aotcOui));
    EXPECT_FALSE(AppelObligEnBooleen(TypeAppelObligTypologieCours::aotcNon));
    EXPECT_TRUE(AppelObligEnBooleen(TypeAppelObligTypologieCours::aotcNonRenseignee));

    using G = TypeGenreRessource;
    using X = TypeGenreRessourceEx;
    // TD and Option both become PartieEx, so the original kind cannot be recovered from the
    // extended one. The cast value 6 must give InvalideEx rather than some valid resource kind.
    const std::pair<G, X> cas[] = {{G::Professeur, X::ProfesseurEx}, {G::Groupe, X::GroupeEx},
                                   {G::Classe, X::ClasseEx},         {G::TD, X::PartieEx},
                                   {G::Option, X::PartieEx},         {G::Salle, X::SalleEx},
                                   {static_cast<G>(6), X::InvalideEx}};
    for (const auto& [genre, attendu] : cas)
        EXPECT_EQ(GenreRessourceEnGenreRessourceEx(genre), attendu) << int(genre);
}

TEST(Enumerations, EnsemblesDeGenresEnCardinalEtRetour)
{
    // Every one-byte set round-trips through its Cardinal form.
    for (uint32_t octet = 0; octet < 256; ++octet) {
        const TypeListeGenreRessource s = TMethodesListeGenreRessource::CardinalEnListeGenreRessource(octet);
        EXPECT_EQ(TMethodesListeGenreRessource::ListeGenreRessourceEnCardinal(s), octet);
    }
    const TypeListeGenreRessource salles{TypeGenreRessource::Classe, TypeGenreRessource::Salle};
    // Classe is bit 2 and Salle bit 5, so 0x04 + 0x20 gives 0x24. In the check that follows,
    // 0x1224 keeps only its low byte, the same 0x24.
    EXPECT_EQ(TMethodesListeGenreRessource::ListeGenreRessourceEnCardinal(salles), 0x24u);
    // Bits above the set's width are dropped on the way back.
    EXPECT_EQ(TMethodesListeGenreRessource::CardinalEnListeGenreRessource(0x1224u), salles);

    const TypeGenresRessourcesEx genres{TypeGenreRessourceEx::ProfesseurEx, TypeGenreRessourceEx::InvalideEx};
    const uint32_t c = TMethodesGenresRessources::GenresRessourcesExEnCardinal(genres);
    // ProfesseurEx is bit 0 and InvalideEx bit 8, giving 0x001 + 0x100. The ninth bit is why this
    // set needs two bytes, and why 0xABCD0101 comes back as the same set once its upper half is
    // dropped.
    EXPECT_EQ(c, 0x101u);
    EXPECT_EQ(TMethodesGenresRessources::CardinalEnGenresRessourcesEx(c), genres);
    EXPECT_EQ(TMethodesGenresRessources::CardinalEnGenresRessourcesEx(0xABCD0101u), genres);
}
