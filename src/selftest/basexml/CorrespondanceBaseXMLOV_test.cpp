// The edition's correspondence and generator: the kinds of the full list and of a mask, in their
// order (a dependent kind only with its own), and the generator's constants and environment.

#include "selftest/basexml/CorrespondanceBaseXMLOV.h"
#include "selftest/basexml/GenerateurAbsOV.h"

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

// Checks the order of the kinds and the edition's generator. The first test runs a table of masks
// and compares the joined Types() with an expected string. The second fills an environment with
// lambdas, moves it into a generator and checks that its constants and answers come back, then
// builds one without an environment for the defaults.
TEST(CorrespondanceBaseXMLOV, LesGenresDuMasqueDansLeurOrdre)
{
    struct TCas
    {
        const char* Nom;
        // nullopt picks the constructor without a mask. Zero cannot play that part, since it is a
        // real mask that gives four kinds.
        std::optional<uint16_t> Masque;
        const char* Genres;
    };
    // The reading and writing rows expect the same string: they differ by bit 256, which changes a
    // part of the courses and not the list of kinds.
    const TCas cas[] = {
        {"complète", std::nullopt,
         "Cours,Matiere,Classe,Salle,GroupeSalle,Professeur,Groupe,Option,TD,Partition,Ponderation,Typologie"},
        {"lecture", MasqueLectureNormale,
         "Professeur,Classe,Option,Partition,Groupe,TD,Salle,GroupeSalle,Cours,Matiere,Ponderation,Typologie"},
        {"écriture", MasqueEcritureNormale,
         "Professeur,Classe,Option,Partition,Groupe,TD,Salle,GroupeSalle,Cours,Matiere,Ponderation,Typologie"},
        {"rien", 0, "Cours,Matiere,Ponderation,Typologie"},
        {"groupes sans classes, groupes de salles sans salles", MasqueBaseXML::Groupes | MasqueBaseXML::GroupesSalles,
         "Cours,Matiere,Ponderation,Typologie"},
        {"salles", MasqueBaseXML::Salles, "Salle,Cours,Matiere,Ponderation,Typologie"},
    };
    for (const TCas& c : cas) {
        auto correspondance =
            c.Masque ? std::make_unique<TCorrespondanceBaseXMLOV>(*c.Masque) : std::make_unique<TCorrespondanceBaseXMLOV>();
        EXPECT_EQ(correspondance->Types().join(u',').toStdString(), c.Genres) << c.Nom;
    }
}

TEST(CorrespondanceBaseXMLOV, LeGenerateurDeLEdition)
{
    int fermetures = 0;
    TEnvironnementGenerateurAbsOV e;
    // The counter is captured by reference and must outlive the generator. It shows that the
    // callback ran once, and the false it returns must come back through FermerBase.
    e.FermerBase = [&fermetures] {
        ++fermetures;
        return false;
    };
    e.Selection = [] { return TSelectionBaseXML{QStringLiteral("Cours"), {4, 9}}; };
    TGenerateurAbsOV g(std::move(e));
    EXPECT_EQ(g.IBase(), 0u);
    EXPECT_EQ(g.GetExt().toStdString(), ".orv");
    EXPECT_EQ(g.GetNoeudRacine().toStdString(), "InfoOV");
    EXPECT_EQ(g.GetFiltre().toStdString(), "Fichier OV(*.orv)|*.orv");
    EXPECT_EQ(g.GType().toStdString(), "Cours");
    EXPECT_EQ(g.Res().CopierVersTableau(), (std::vector<uint32_t>{4, 9}));
    EXPECT_FALSE(g.FermerBase());
    EXPECT_EQ(fermetures, 1);
    // Without a dialog the choice counts as cancelled.
    EXPECT_EQ(g.GenererParGui(QStringLiteral("titre")), nullptr);
    EXPECT_TRUE(g.TestDebug1(QStringLiteral("Professeur"), {1, 2}));
    // Without a base open, nothing to list.
    EXPECT_TRUE(g.ListeRessources(QStringLiteral("Cours")).EstVide());
    EXPECT_TRUE(g.ListeRessources(QStringLiteral("Salle")).EstVide());
    // With no Selection callback the kind falls back to this fixed text.
    EXPECT_EQ(TGenerateurAbsOV().GType().toStdString(), "Inconnu");
}

} // namespace
} // namespace orv
