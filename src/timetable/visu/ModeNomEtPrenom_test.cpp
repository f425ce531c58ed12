/*
 * Checks the composed names and the initials of a first name with two tables of inputs and
 * expected texts, each run through a loop that compares exactly, blanks and stops included.
 */
#include "timetable/visu/ModeNomEtPrenom.h"

#include <gtest/gtest.h>

using namespace orv;

// Each mode has at least one row; more rows cover the civility, name or first name being empty.
TEST(ModeNomEtPrenom, TousLesModes)
{
    using M = TypeModeNomEtPrenom;
    struct Cas
    {
        M Mode;
        const char* Civilite;
        const char* Nom;
        const char* Prenom;
        const char* Attendu;
    };
    // The rows with an empty part hold the edge cases. MNP_IPrenom_Nom without a first name gives
    // "Lefort" only because the leading blank is trimmed, and MNP_INom_IPrenom adds a stop only to
    // a single initial. The last row has its blank and tab in the name itself, so it checks the
    // trim alone.
    const Cas cas[] = {
        {M::MNP_Nom, "Mme", "Lefort", "Claire", "Lefort"},
        {M::MNP_Civ_Nom, "Mme", "Lefort", "Claire", "Mme Lefort"},
        {M::MNP_Civ_Nom, "", "Lefort", "Claire", "Lefort"},
        {M::MNP_Prenom, "Mme", "Lefort", "Claire", "Claire"},
        {M::MNP_1er_Prenom, "", "Lefort", "Claire", "Claire"},
        {M::MNP_Prenoms, "", "Lefort", "Claire Anne", "Claire Anne"},
        {M::MNP_Nom_Prenom, "Mme", "Lefort", "Claire", "Lefort Claire"},
        {M::MNP_Nom_Prenom, "", "Lefort", "", "Lefort"},
        {M::MNP_Nom_Prenoms, "", "Lefort", "Claire Anne", "Lefort Claire Anne"},
        {M::MNP_Civ_Nom_Prenom, "Mme", "Lefort", "Claire", "Mme Lefort Claire"},
        {M::MNP_Civ_Nom_Prenoms, "", "Lefort", "Claire", "Lefort Claire"},
        {M::MNP_Nom_IPrenom, "", "Lefort", "claire", "Lefort C."},
        {M::MNP_Nom_IPrenom, "", "Lefort", "", "Lefort"},
        {M::MNP_Civ_Nom_IPrenom, "M.", "Lefort", "Claire", "M. Lefort C."},
        {M::MNP_INom_IPrenom, "", "Lefort", "Claire", "LC"},
        {M::MNP_INom_IPrenom, "", "lefort", "claire", "LC"},
        {M::MNP_INom_IPrenom, "", "Lefort", "", "L."},
        {M::MNP_INom_IPrenom, "", "", "Claire", "C."},
        {M::MNP_INom_IPrenom, "", "", "", ""},
        {M::MNP_IPrenom_Nom, "", "Lefort", "Claire", "C. Lefort"},
        {M::MNP_IPrenom_Nom, "", "Lefort", "", "Lefort"},
        {M::MNP_Civ_IPrenom_Nom, "Mme", "Lefort", "Claire", "Mme C. Lefort"},
        {M::MNP_Prenom_Nom, "", "Lefort", "Claire", "Claire Lefort"},
        {M::MNP_Prenom_Nom, "", "", "Claire", "Claire"},
        {M::MNP_Civ_Prenom_Nom, "Mme", "Lefort", "Claire", "Mme Claire Lefort"},
        {M::MNP_Civ_Prenom_Nom, "Mme", "", "", "Mme"},
        {M::MNP_2eme_Prenom, "Mme", "Lefort", "Claire", ""},
        {M::MNP_3eme_Prenom, "Mme", "Lefort", "Claire", ""},
        {M::MNP_Nom_PremierPrenomFormatte, "Mme", "Lefort", "Claire", ""},
        {M::MNP_PremierPrenomFormatte_Nom, "Mme", "Lefort", "Claire", ""},
        {M::MNP_1er_PrenomFormatte, "Mme", "Lefort", "Claire", ""},
        {M::MNP_Nom, "", " Lefort\t", "", "Lefort"},
    };
    // The message shows the mode as its ordinal, which with the name and first name identifies the
    // failing row.
    for (const Cas& c : cas)
        EXPECT_EQ(NomEtPrenomSelonMode(QString::fromUtf8(c.Civilite), QString::fromUtf8(c.Nom),
                                       QString::fromUtf8(c.Prenom), c.Mode),
                  QString::fromUtf8(c.Attendu))
            << "mode " << int(c.Mode) << ", " << c.Nom << " " << c.Prenom;
    // Ordinals start at 0, so the last one, 20, plus 1 must equal the constant 21. A mode added
    // without updating the constant fails here.
    EXPECT_EQ(int(M::MNP_1er_PrenomFormatte) + 1, NombreModesNomEtPrenom);
}

TEST(ModeNomEtPrenom, InitialesDuPrenom)
{
    // "anne-lise marie" stops at the first blank, so "marie" gives no initial. "élise" needs the
    // UTF-8 reading and an upper-casing that knows accented letters.
    const std::pair<const char*, const char*> cas[] = {
        {"Lucie", "L."},        {"anne-lise marie", "A.-L."}, {"Claire-Anne", "C.-A."}, {"-Paul", "P."},
        {"", ""},               {"élise", "É."},              {"Jean--Luc", "J.--L."},  {"Marie ", "M."},
    };
    for (const auto& [prenom, attendu] : cas)
        EXPECT_EQ(InitialesDuPrenom(QString::fromUtf8(prenom)), QString::fromUtf8(attendu)) << prenom;
}
