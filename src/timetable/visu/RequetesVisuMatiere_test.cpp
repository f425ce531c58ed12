/*
 * Checks the texts of subjects, of courses of study with their modules, and of lesson types, each
 * against trial tables filled inside the test. Each query object receives pointers to tables
 * declared before it, so the tables are destroyed after it. Expected texts pin down the details
 * that differ between the classes, above all what happens to the separator when a piece is empty.
 */
#include "timetable/visu/RequetesVisuCursus.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"

#include "domain/matieres/TypologieCours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/testing/VisuEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {
using P = TypeParametreAffichage;
}

TEST(VisuMatiere, TexteCouleurEtListes)
{
    TTablesVisuEssai T;
    TRequetesVisuMatiere visu(&T.Matieres);
    const uint32_t maths = T.Matiere(QStringLiteral("MA"), QStringLiteral("Maths"), QStringLiteral("Mathématiques"), 0x0000FF);
    const uint32_t anglais = T.Matiere(QString(), QStringLiteral("Anglais"), QString(), 0x00FF00);
    struct Cas
    {
        uint32_t Matiere;
        TypeParametresAffichage Parametres;
        const char* Texte;
        TColor Couleur;
    };
    const Cas cas[] = {
        {maths, {P::PAI_Code, P::PAI_Nom, P::PAI_LibelleLong, P::PAI_Couleur}, "MA - Maths - Mathématiques", 0x0000FF},
        {maths, {P::PAI_Nom}, "Maths", CouleurBlancheMatiere},
        {anglais, {P::PAI_Code, P::PAI_Nom, P::PAI_LibelleLong}, "Anglais", CouleurBlancheMatiere},
        {999, {P::PAI_Code, P::PAI_Nom, P::PAI_Couleur}, "", CouleurBlancheMatiere},
    };
    for (const Cas& c : cas) {
        // Starts from a colour that no row expects, so a call that left the variable untouched
        // would fail, even for the missing subject 999.
        TColor couleur = 42;
        EXPECT_EQ(visu.GetNomMatiereSelonParametres(c.Matiere, c.Parametres, couleur, QStringLiteral(" - ")),
                  QString::fromUtf8(c.Texte));
        EXPECT_EQ(couleur, c.Couleur) << c.Texte;
    }
    // A number given twice is listed twice, while the unknown 999 leaves no trace.
    EXPECT_EQ(visu.ListerMatieres({maths, 999, anglais, maths}), QStringLiteral("Anglais, Maths, Maths"));
    // Maths comes first because 0x0000FF is a smaller number than 0x00FF00; by name the order
    // would be the reverse.
    EXPECT_EQ(visu.StrNomMatieresSelonParametres({anglais, maths}, {P::PAI_Nom}, {TypeParamChampTri::CT_Couleur},
                                                 QStringLiteral(" ")),
              QStringLiteral("Maths, Anglais"));
    // The two criteria disagree here: by colour Maths would lead, by code Anglais does, since its
    // empty code sorts before "MA".
    EXPECT_EQ(visu.StrNomMatieresSelonParametres({maths, anglais}, {P::PAI_Nom},
                                                 {TypeParamChampTri::CT_Code, TypeParamChampTri::CT_Couleur},
                                                 QStringLiteral(" ")),
              QStringLiteral("Anglais, Maths"))
        << "the code comes before the colour among the criteria";
}

TEST(VisuCursus, CursusEtModules)
{
    TTablesVisuEssai T;
    TRequetesVisuCursus visu(&T.Cursus, &T.Modules);
    TypeCursus c;
    c.Code = QStringLiteral("BTS");
    c.Libelle = QString();
    const uint32_t cursus = T.Cursus.CreerCS(c);
    TypeModule m;
    m.Code = QStringLiteral("M1");
    const uint32_t module = T.Modules.CreerCS(m);
    // The same structure is reused for the second module, so it needs a new code and label. The
    // pair is chosen so that code order (A0, M1) and label order (empty, then Zoologie) are
    // opposite.
    m.Code = QStringLiteral("A0");
    m.Libelle = QStringLiteral("Zoologie");
    const uint32_t zoologie = T.Modules.CreerCS(m);
    const TypeParametresAffichage codeEtNom{P::PAI_Code, P::PAI_Nom};
    EXPECT_EQ(visu.GetNomCursusSelonParametres(cursus, codeEtNom, QStringLiteral(" - ")), QStringLiteral("BTS"));
    EXPECT_EQ(visu.GetNomModuleSelonParametres(module, codeEtNom, QStringLiteral(" - ")), QStringLiteral("M1 - "))
        << "a module's empty label still follows the separator";
    EXPECT_EQ(visu.GetNomModuleSelonParametres(999, codeEtNom, QStringLiteral(" - ")), QString());
    // The blank after "M1" is the separator, kept although the label is empty.
    EXPECT_EQ(visu.StrNomModuleSelonParametres({module, zoologie}, codeEtNom, {TypeParamChampTri::CT_Code},
                                               QStringLiteral(" ")),
              QStringLiteral("A0 Zoologie, M1 "));
    // With no criterion the label decides, so the module without one leads and its trailing
    // separator lands just before the list's comma.
    EXPECT_EQ(visu.StrNomModuleSelonParametres({zoologie, module}, codeEtNom, {}, QStringLiteral(" ")),
              QStringLiteral("M1 , A0 Zoologie"));
}

TEST(VisuTypologieCours, NomEtCouleur)
{
    Possede<TParametresTemps> temps = Creer<TParametresTemps>();
    temps->Initialiser();
    TXiTypologieCours types(temps.get());
    NumeroterIdents(types);
    TRequetesVisuTypologieCours visu(&types);
    TypeTypologieCours t;
    types.InitialiserArticle(t);
    t.Nom = QStringLiteral("Aucun");
    const uint32_t aucun = types.CreerCS(t);
    // Tells the table which type means "none". The boolean passed to StrTypologieNumero decides
    // how that type shows: true gives an empty text, false the fixed name from NomTypologieAucun.
    // An ordinary type such as TD keeps its own name with true.
    types.FNumeroTypologieAucun = aucun;
    t.Nom = QStringLiteral("TD");
    t.Couleur = 0x123456;
    const uint32_t td = types.CreerCS(t);

    EXPECT_EQ(visu.StrTypologieNumero(td, true), QStringLiteral("TD"));
    EXPECT_EQ(visu.StrTypologieNumero(aucun, true), QString());
    EXPECT_EQ(visu.StrTypologieNumero(aucun, false), TXiTypologieCours::NomTypologieAucun());
    EXPECT_EQ(visu.StrTypologieNumero(999, false), QString());
    EXPECT_EQ(visu.CouleurTypologieNumero(td), 0x123456);
    // An unknown number still gets a usable colour, the table's default, whereas its text is
    // empty.
    EXPECT_EQ(visu.CouleurTypologieNumero(999), TXiTypologieCours::CouleurParDefautTypologie());
}
