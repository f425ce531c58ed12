#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

using Tri = TParametresUtilisateurAffichageTri;

TEST(ParametresUtilisateurAffichageTri, EcritureMarqueSeulementUnChangement)
{
    Tri t;
    EXPECT_EQ(t.ChampsListeModule, colonnestri::ColModuleLibelle);
    EXPECT_EQ(t.ChampsListeCours1, colonnestri::ColCoursJourHeure);
    t.Ecrire(&Tri::ChampsListeModule, colonnestri::ColModuleLibelle);
    EXPECT_FALSE(t.FSontModifies);
    t.Ecrire(&Tri::ChampsListeCours2, colonnestri::ColCoursClasse);
    EXPECT_TRUE(t.FSontModifies);
    EXPECT_EQ(t.ChampsListeCours2, colonnestri::ColCoursClasse);
    EXPECT_FALSE(t == Tri{});
    t.ChampsListeCours2 = Tri{}.ChampsListeCours2;
    EXPECT_TRUE(t == Tri{});
}

// A new user sorts the resource lists by name: the name column's ordinal in each column set
// (the teachers' set starts with civility and code, so its name column is the fourth).
TEST(ParametresUtilisateurAffichageTri, ColonnesDesListesDeRessources)
{
    Tri t;
    EXPECT_EQ(t.ChampsListeProf, 3);
    EXPECT_EQ(t.ChampsListeClasse, 2);
    EXPECT_EQ(t.ChampsListeGroupe, 2);
    EXPECT_EQ(t.ChampsListeSalle, 2);
    EXPECT_EQ(t.ColonneProf(), TypeColonneProf::ColProfNom);
    EXPECT_EQ(t.ColonneSalle(), TypeColonneSalle::ColSalleNom);

    struct Cas
    {
        uint8_t rang;
        TypeColonneProf prof;
        TypeColonneClasse classe;
        TypeColonneGroupe groupe;
        TypeColonneSalle salle;
    };
    const Cas cas[] = {
        {0, TypeColonneProf::ColProfBidon, TypeColonneClasse::ColClasseBidon, TypeColonneGroupe::ColGroupeBidon,
         TypeColonneSalle::ColSalleBidon},
        {10, TypeColonneProf::ColProfModeCalcul, TypeColonneClasse::ColClasseMHH,
         TypeColonneGroupe::ColGroupeIdentifiant, TypeColonneSalle::ColSalleOccPeriode},
        {18, TypeColonneProf::ColProfT1Annuel, TypeColonneClasse::ColClasseProprietaire, TypeColonneGroupe::ColGroupeNom,
         TypeColonneSalle::ColSalleDocumentJoint},
        {24, TypeColonneProf::ColProfTotal1, TypeColonneClasse::ColClasseNbProfs, TypeColonneGroupe::ColGroupeNom,
         TypeColonneSalle::ColSalleNom},
        {73, TypeColonneProf::ColProfSMS, TypeColonneClasse::ColClasseNom, TypeColonneGroupe::ColGroupeNom,
         TypeColonneSalle::ColSalleNom},
        {74, TypeColonneProf::ColProfNom, TypeColonneClasse::ColClasseNom, TypeColonneGroupe::ColGroupeNom,
         TypeColonneSalle::ColSalleNom},
    };
    for (const Cas& c : cas) {
        t.ChampsListeProf = t.ChampsListeClasse = t.ChampsListeGroupe = t.ChampsListeSalle = c.rang;
        EXPECT_EQ(t.ColonneProf(), c.prof) << int(c.rang);
        EXPECT_EQ(t.ColonneClasse(), c.classe) << int(c.rang);
        EXPECT_EQ(t.ColonneGroupe(), c.groupe) << int(c.rang);
        EXPECT_EQ(t.ColonneSalle(), c.salle) << int(c.rang);
    }
}

} // namespace

} // namespace orv
