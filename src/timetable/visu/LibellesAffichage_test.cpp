/*
 * Checks the category rules, the validity test, writing, adding and repair against expected sets
 * spelled with field names. The rule, validity and repair tests each loop over a table of cases
 * whose rows carry their own expected answer. The write test instead takes one settings record
 * through successive operations, so its steps depend on their order. Sets are compared as their
 * stored words, and the changed flag is checked after writes and repairs.
 */
#include "timetable/visu/LibellesAffichage.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

using PA = TypeParametreAffichage;
using CR = TypeCategorieRessource;
using GA = TypeGenreAffichage;
using Champs = TypeParametresAffichage;

uint32_t Mot(const Champs& AChamps)
{
    // Comparing words rather than sets lets a failed expectation print both numbers.
    return ParametresAffichageEnCardinal(AChamps);
}

// Ties the plain numbers of the rules table to the field enumerators, so that renumbering a field
// or mistyping a word fails here. For example, the teachers' default 65586 exceeds the students'
// 65584 by 2, which is the Civilite bit.
TEST(LibellesAffichage, ReglesSelonLesNomsDesChamps)
{
    struct Cas
    {
        CR Categorie;
        Champs Autorises, Requis, ParDefaut;
    };
    const Cas cas[] = {
        {CR::CR_Matieres, {PA::PAI_Couleur, PA::PAI_Code, PA::PAI_LibelleLong, PA::PAI_Nom},
         {PA::PAI_Couleur, PA::PAI_Code, PA::PAI_LibelleLong, PA::PAI_Nom}, {PA::PAI_Nom}},
        {CR::CR_Enseignants,
         {PA::PAI_Civilite, PA::PAI_Code, PA::PAI_Nom, PA::PAI_Prenom, PA::PAI_InitialeDuPrenom, PA::PAI_PrenomComplet,
          PA::PAI_EnMajuscule},
         {PA::PAI_Code, PA::PAI_Nom}, {PA::PAI_Civilite, PA::PAI_Nom, PA::PAI_Prenom, PA::PAI_PrenomComplet}},
        {CR::CR_Diplomes,
         {PA::PAI_Partition, PA::PAI_Diplome, PA::PAI_CodeTDOpt, PA::PAI_NomTDOpt, PA::PAI_LibelleLongTDOpt,
          PA::PAI_CodeDiplome, PA::PAI_NomDiplome, PA::PAI_LibelleLongDiplome, PA::PAI_SansChevrons},
         {PA::PAI_Partition, PA::PAI_Diplome, PA::PAI_CodeTDOpt, PA::PAI_NomTDOpt, PA::PAI_LibelleLongTDOpt,
          PA::PAI_CodeDiplome, PA::PAI_NomDiplome, PA::PAI_LibelleLongDiplome},
         {PA::PAI_Diplome, PA::PAI_NomTDOpt, PA::PAI_NomDiplome}},
        {CR::CR_Etudiants,
         {PA::PAI_Civilite, PA::PAI_Nom, PA::PAI_Prenom, PA::PAI_InitialeDuPrenom, PA::PAI_PrenomComplet,
          PA::PAI_EnMajuscule},
         {PA::PAI_Nom}, {PA::PAI_Nom, PA::PAI_Prenom, PA::PAI_PrenomComplet}},
        {CR::CR_Regroupements, {PA::PAI_Code, PA::PAI_Nom, PA::PAI_SansChevrons}, {PA::PAI_Code, PA::PAI_Nom},
         {PA::PAI_Nom}},
        {CR::CR_Salles, {PA::PAI_Code, PA::PAI_LibelleLong, PA::PAI_Nom, PA::PAI_Site},
         {PA::PAI_Code, PA::PAI_LibelleLong, PA::PAI_Nom, PA::PAI_Site}, {PA::PAI_Code, PA::PAI_Nom}},
        {CR::CR_Cursus, {PA::PAI_Code, PA::PAI_Nom}, {PA::PAI_Code, PA::PAI_Nom}, {PA::PAI_Nom}},
        {CR::CR_Modules, {PA::PAI_Code, PA::PAI_Nom}, {PA::PAI_Code, PA::PAI_Nom}, {PA::PAI_Nom}},
    };
    for (const Cas& c : cas) {
        const TypeReglesLibelleAffichage& r = ReglesLibelleAffichage(c.Categorie);
        // The category is cast to int because a scoped enum does not convert by itself when
        // streamed into the message.
        EXPECT_EQ(r.Autorises, Mot(c.Autorises)) << int(c.Categorie);
        EXPECT_EQ(r.Requis, Mot(c.Requis)) << int(c.Categorie);
        EXPECT_EQ(r.ParDefaut, Mot(c.ParDefaut)) << int(c.Categorie);
        // Where the genre is not allowed, as for students on the grid, both sides must be false: a
        // good set does not make up for a refused genre.
        for (GA g : {GA::GA_Liste, GA::GA_FicheCours, GA::GA_Grille})
            EXPECT_EQ(ChampsLibelleAffichageValides(c.Categorie, g, c.ParDefaut), GenreAffichageAutorise(c.Categorie, g))
                << "the default is valid wherever the genre is allowed";
    }
    // The loop above compares validity with GenreAffichageAutorise, which validity itself calls,
    // so a wrong genre rule would pass there unnoticed. The expected answers are therefore written
    // out from here on.
    EXPECT_TRUE(GenreAffichageAutorise(CR::CR_Salles, GA::GA_Grille));
    for (CR c : {CR::CR_Etudiants, CR::CR_Cursus, CR::CR_Modules}) {
        EXPECT_TRUE(GenreAffichageAutorise(c, GA::GA_Liste));
        EXPECT_FALSE(GenreAffichageAutorise(c, GA::GA_FicheCours));
        EXPECT_FALSE(GenreAffichageAutorise(c, GA::GA_Grille));
    }
}

// Each refusal has a different cause: no required field, a field outside the allowed ones, an
// empty set or a genre the category does not have. The closing check adds bit 25 to 16, the word
// of Nom; the mask 1048575 removes that bit and leaves 16, which is valid for cursus.
TEST(LibellesAffichage, Validite)
{
    struct Cas
    {
        CR Categorie;
        GA Genre;
        Champs Ensemble;
        bool Valide;
    };
    // SansChevrons is allowed for classes but not required, so it fails alone and passes beside
    // Partition. GroupeSalle makes a room set fail even though Nom is there, since one field
    // outside the allowed word is enough.
    const Cas cas[] = {
        {CR::CR_Enseignants, GA::GA_Liste, {PA::PAI_Prenom}, false}, // no required field
        {CR::CR_Enseignants, GA::GA_Grille, {PA::PAI_Prenom, PA::PAI_Code}, true},
        {CR::CR_Enseignants, GA::GA_Liste, {PA::PAI_Nom, PA::PAI_Site}, false}, // a field not allowed
        {CR::CR_Enseignants, GA::GA_Liste, {}, false},
        {CR::CR_Matieres, GA::GA_FicheCours, {PA::PAI_Couleur}, true},
        {CR::CR_Diplomes, GA::GA_Grille, {PA::PAI_SansChevrons}, false},
        {CR::CR_Diplomes, GA::GA_Grille, {PA::PAI_SansChevrons, PA::PAI_Partition}, true},
        {CR::CR_Etudiants, GA::GA_Liste, {PA::PAI_Nom, PA::PAI_EnMajuscule}, true},
        {CR::CR_Etudiants, GA::GA_Grille, {PA::PAI_Nom}, false}, // genre not allowed
        {CR::CR_Salles, GA::GA_Liste, {PA::PAI_Site}, true},
        {CR::CR_Salles, GA::GA_Liste, {PA::PAI_GroupeSalle, PA::PAI_Nom}, false},
        {CR::CR_Cursus, GA::GA_Liste, {PA::PAI_Code}, true},
        {CR::CR_Modules, GA::GA_FicheCours, {PA::PAI_Code}, false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ChampsLibelleAffichageValides(c.Categorie, c.Genre, c.Ensemble), c.Valide)
            << int(c.Categorie) << "/" << int(c.Genre) << " " << Mot(c.Ensemble);
    // Bits past the twenty label fields are not examined.
    EXPECT_TRUE(ChampsLibelleAffichageValides(CR::CR_Cursus, GA::GA_Liste, CardinalEnParametresAffichage(16u | (1u << 25))));
}

TEST(LibellesAffichage, EcritureEtAjout)
{
    // The defaults start with FSontModifies false, so the flag seen after the refused write below
    // can only come from that write.
    TypeLibellesAffichage l = LibellesAffichageParDefaut();
    // Kept to prove that the refused write leaves the stored set alone, and to be written again
    // later as an unchanged set.
    const Champs avant = LireChampsLibelleAffichage(l, CR::CR_Enseignants, GA::GA_Liste);

    EXPECT_FALSE(EcrireChampsLibelleAffichage(l, CR::CR_Enseignants, GA::GA_Liste, {PA::PAI_Prenom}));
    EXPECT_EQ(Mot(LireChampsLibelleAffichage(l, CR::CR_Enseignants, GA::GA_Liste)), Mot(avant)) << "refused: kept";
    EXPECT_TRUE(l.FSontModifies) << "a refused set still marks the settings changed";

    // Writes only ever raise the flag, so it must be lowered by hand before checking that an
    // identical set does not raise it.
    l.FSontModifies = false;
    EXPECT_TRUE(EcrireChampsLibelleAffichage(l, CR::CR_Enseignants, GA::GA_Liste, avant));
    EXPECT_FALSE(l.FSontModifies) << "the same set is no change";
    // Code alone is word 4 against the stored default 65586, so this write is both valid and a
    // change.
    EXPECT_TRUE(EcrireChampsLibelleAffichage(l, CR::CR_Enseignants, GA::GA_Grille, {PA::PAI_Code}));
    EXPECT_TRUE(l.FSontModifies);
    EXPECT_EQ(Mot(LireChampsLibelleAffichage(l, CR::CR_Enseignants, GA::GA_Grille)), Mot({PA::PAI_Code}));
    // The grid and the list are neighbours in the same category's row, so this would catch a write
    // landing on the wrong genre.
    EXPECT_EQ(Mot(LireChampsLibelleAffichage(l, CR::CR_Enseignants, GA::GA_Liste)), Mot(avant)) << "one genre only";

    // GroupeSalle is outside the rooms' allowed fields, so a checked write would refuse it. Adding
    // leaves the default Code and Nom in place and joins the new field to them.
    EXPECT_TRUE(AjouterChampsLibelleAffichage(l, CR::CR_Salles, GA::GA_Liste, {PA::PAI_GroupeSalle}));
    EXPECT_EQ(Mot(LireChampsLibelleAffichage(l, CR::CR_Salles, GA::GA_Liste)),
              Mot({PA::PAI_Code, PA::PAI_Nom, PA::PAI_GroupeSalle}))
        << "added without checking";
}

// An invalid set is replaced whole, not stripped or completed: students holding only Civilite get
// their default, in which Civilite is gone. Only a valid class set is completed field by field,
// and only classes and groupings gain SansChevrons, on the course sheet.
TEST(LibellesAffichage, Normalisation)
{
    struct Cas
    {
        CR Categorie;
        GA Genre;
        Champs Stocke;
        Champs Attendu;
    };
    // Shared by the list cases whose set is empty or invalid; the course sheet case spells its
    // fields out because SansChevrons joins them there.
    const Champs defDiplomes{PA::PAI_Diplome, PA::PAI_NomTDOpt, PA::PAI_NomDiplome};
    // A grouping on the course sheet goes from Code, 4, to 4 + 524288 = 524292. Subjects with
    // Prenom and Nom end with Nom because that is their default, not because Prenom was taken out.
    // Students with Site on the course sheet keep it, since a genre they do not have is left
    // before any repair.
    const Cas cas[] = {
        {CR::CR_Diplomes, GA::GA_FicheCours, {},
         {PA::PAI_Diplome, PA::PAI_NomTDOpt, PA::PAI_NomDiplome, PA::PAI_SansChevrons}},
        {CR::CR_Diplomes, GA::GA_Liste, {}, defDiplomes},
        {CR::CR_Diplomes, GA::GA_Liste, {PA::PAI_Partition}, {PA::PAI_Partition, PA::PAI_NomTDOpt, PA::PAI_NomDiplome}},
        {CR::CR_Diplomes, GA::GA_Grille, {PA::PAI_CodeTDOpt, PA::PAI_LibelleLongDiplome},
         {PA::PAI_CodeTDOpt, PA::PAI_LibelleLongDiplome}},
        {CR::CR_Diplomes, GA::GA_Liste, {PA::PAI_Nom}, defDiplomes}, // invalid
        {CR::CR_Regroupements, GA::GA_FicheCours, {PA::PAI_Code}, {PA::PAI_Code, PA::PAI_SansChevrons}},
        {CR::CR_Regroupements, GA::GA_Grille, {}, {PA::PAI_Nom}},
        {CR::CR_Enseignants, GA::GA_Liste, {PA::PAI_Civilite, PA::PAI_PrenomComplet},
         {PA::PAI_Civilite, PA::PAI_Nom, PA::PAI_Prenom, PA::PAI_PrenomComplet}},
        {CR::CR_Enseignants, GA::GA_Liste, {PA::PAI_Code, PA::PAI_EnMajuscule}, {PA::PAI_Code, PA::PAI_EnMajuscule}},
        {CR::CR_Etudiants, GA::GA_Liste, {PA::PAI_Civilite}, {PA::PAI_Nom, PA::PAI_Prenom, PA::PAI_PrenomComplet}},
        {CR::CR_Etudiants, GA::GA_Grille, {}, {}}, // genre not allowed: unchanged
        {CR::CR_Etudiants, GA::GA_FicheCours, {PA::PAI_Site}, {PA::PAI_Site}},
        {CR::CR_Matieres, GA::GA_Grille, {PA::PAI_Couleur}, {PA::PAI_Couleur}},
        {CR::CR_Matieres, GA::GA_Grille, {PA::PAI_Prenom, PA::PAI_Nom}, {PA::PAI_Nom}},
        {CR::CR_Salles, GA::GA_FicheCours, {}, {PA::PAI_Code, PA::PAI_Nom}},
        {CR::CR_Modules, GA::GA_Liste, {PA::PAI_Code}, {PA::PAI_Code}},
    };
    for (const Cas& c : cas) {
        // A fresh record for each case, with the flag false and every word 0 rather than at its
        // default, so no case sees another's result.
        TypeLibellesAffichage l;
        // Written straight into the array because EcrireChampsLibelleAffichage would refuse the
        // invalid sets under test and raise the flag beforehand.
        l.FPreferences[size_t(c.Categorie)][size_t(c.Genre)] = Mot(c.Stocke);
        // True is expected in every case: a repaired set passes the write's validity test, and a
        // genre that is not allowed answers true without a write.
        EXPECT_TRUE(NormaliserChampsLibelleAffichage(l, c.Categorie, c.Genre));
        EXPECT_EQ(Mot(LireChampsLibelleAffichage(l, c.Categorie, c.Genre)), Mot(c.Attendu))
            << int(c.Categorie) << "/" << int(c.Genre) << " from " << Mot(c.Stocke);
        // The flag must follow the words exactly: a set that needed no repair is written back
        // without counting as a change.
        EXPECT_EQ(l.FSontModifies, Mot(c.Stocke) != Mot(c.Attendu));
    }
}

} // namespace
