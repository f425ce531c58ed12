/*
 * Checks the texts of chosen resources and subjects by computing each one twice: once through the
 * print choice, once by asking the display query directly for the elements that choice should come
 * down to. The fixture works on a small relations base and first removes codes or adds a first
 * name, so that the cases where the name has to step in really occur. A second test covers numbers
 * that match no record, and two combinations that must still give a text.
 */
#include "printing/aides/ChoixRendu.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv {

namespace {

using PA = TypeParametreAffichage;

// Packs the chosen elements into one byte, one bit for each: elements 0 and 2 give 1 + 4 = 5. An
// element numbered 8 or more would be cut off by the conversion to uint8_t. The order and
// repetition of the elements do not matter.
uint8_t Choix(std::initializer_list<uint8_t> AElements)
{
    uint8_t r = 0;
    for (const uint8_t e : AElements)
        r = uint8_t(r | (1u << e));
    return r;
}

// Each test gets its own base, so the codes and names changed by one do not reach the other.
class ChoixRenduEssai : public ::testing::Test
{
protected:
    // Reads the whole record, empties its code and writes it back, so the other fields keep their
    // values.
    void SansCode(uint32_t ARessource)
    {
        TypeRessource r = F.Base->XiRessource()->Get(ARessource);
        r.Code.clear();
        F.Base->XiRessource()->ModifierArticle(ARessource, r);
    }

    // The expected text of a teacher, taken from the display query with the same " - " separator
    // as the printed text. The cases thus compare the elements asked for and do not fix the
    // query's own wording.
    QString Professeur(uint32_t AProf, TypeParametresAffichage AElements) const
    {
        return F.Base->RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(AProf, AElements, QStringLiteral(" - "));
    }
    // The same for a room; a long label is asked for as an element even when the room has none.
    QString Salle(uint32_t ASalle, TypeParametresAffichage AElements) const
    {
        return F.Base->RequetesVisuSalle()->GetNomSalleSelonParametres(ASalle, AElements, QStringLiteral(" - "));
    }

    test::TBaseEssaiRelations F;
};

} // namespace

// Each choice gives the elements the display queries are asked for: the name always shows when
// nothing else identifies the resource.
TEST_F(ChoixRenduEssai, ElementsDemandes)
{
    // Martin loses his code and Durand, who is left with his, gets a first name: the same choice
    // of first name alone must then add the name for the one and not for the other.
    SansCode(F.Martin);
    TypeRessource durand = F.Base->XiRessource()->Get(F.Durand);
    durand.Prenom = QStringLiteral("Paul");
    F.Base->XiRessource()->ModifierArticle(F.Durand, durand);
    // The subject also loses its code, so that asking for the code alone has to bring in the name.
    const uint32_t matiere = F.Matiere(QStringLiteral("Histoire"));
    TypeMatiere m = F.Base->XiMatiere()->Get(matiere);
    m.CodeMatiere.clear();
    F.Base->XiMatiere()->ModifierArticle(matiere, m);
    struct Cas
    {
        // Shown by SCOPED_TRACE when a case fails, to tell which line of the table it was.
        const char* Nom;
        // Both texts are functions, so the queries run inside the loop, under the trace of their
        // case. They capture locals by reference and must not outlive the test.
        std::function<QString()> Obtenu;
        std::function<QString()> Attendu;
    };
    const std::vector<Cas> cas = {
        {"enseignant sans code, prénom : nom et prénom",
         [&] { return TImpChoixRendu::StrEnseignantSelonRendu(*F.Base, F.Martin, Choix({impAffProfPrenom})); },
         [&] { return Professeur(F.Martin, {PA::PAI_Nom, PA::PAI_Prenom}); }},
        {"enseignant avec code, prénom : prénom seul",
         [&] { return TImpChoixRendu::StrEnseignantSelonRendu(*F.Base, F.Durand, Choix({impAffProfPrenom})); },
         [&] { return Professeur(F.Durand, {PA::PAI_Prenom}); }},
        {"majuscules sans le nom : rien",
         [&] { return TImpChoixRendu::StrEnseignantSelonRendu(*F.Base, F.Durand, Choix({impAffProfNomMajuscule, impAffProfCode})); },
         [&] { return Professeur(F.Durand, {PA::PAI_Code}); }},
        {"majuscules avec le nom",
         [&] { return TImpChoixRendu::StrEnseignantSelonRendu(*F.Base, F.Durand, Choix({impAffProfNomMajuscule, impAffProfNom})); },
         [&] { return Professeur(F.Durand, {PA::PAI_Nom, PA::PAI_EnMajuscule}); }},
        {"matière sans code : son nom",
         [&] { return TImpChoixRendu::StrMatiereSelonRendu(*F.Base, matiere, Choix({impAffCode})); },
         [&] {
             // Code and name are both expected although only the code was chosen: the missing code
             // adds the name element, it does not take the code element out.
             return F.Base->RequetesVisuMatiere()->GetNomMatiereSelonParametres(matiere, {PA::PAI_Code, PA::PAI_Nom},
                                                                               QStringLiteral(" - "));
         }},
        {"salle sans libellé long : son nom",
         [&] { return TImpChoixRendu::StrSalleSelonRendu(*F.Base, F.Salle101, Choix({impAffLibLong})); },
         [&] { return Salle(F.Salle101, {PA::PAI_LibelleLong, PA::PAI_Nom}); }},
        {"salle, code et libellé long absent : le code",
         [&] { return TImpChoixRendu::StrSalleSelonRendu(*F.Base, F.Salle101, Choix({impAffCode, impAffLibLong})); },
         [&] { return Salle(F.Salle101, {PA::PAI_Code, PA::PAI_LibelleLong}); }},
        {"partie avec sa classe",
         [&] {
             // The choice holds only the label; the class comes from PAI_Diplome in the display
             // parameters, so both arguments decide the elements.
             return TImpChoixRendu::StrDiplomeSelonRenduEtParams(*F.Base, F.TD6AG1, Choix({impAffLibelle}), {PA::PAI_Diplome});
         },
         [&] {
             // The one label choice becomes both the class name and the part name, and
             // PAI_SansChevrons is added to them.
             return F.Base->RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(
                 F.TD6AG1, {PA::PAI_Diplome, PA::PAI_NomDiplome, PA::PAI_NomTDOpt, PA::PAI_SansChevrons},
                 QStringLiteral(" - "));
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const QString obtenu = c.Obtenu();
        // Two empty texts would compare equal, so each case must first prove that it gives
        // something.
        EXPECT_FALSE(obtenu.isEmpty());
        EXPECT_EQ(obtenu, c.Attendu());
    }
    const QString partie = TImpChoixRendu::StrDiplomeSelonRenduEtParams(*F.Base, F.TD6AG1, Choix({impAffLibelle}),
                                                                       {PA::PAI_Diplome});
    // Checked against the class record itself, since the comparison above would also pass if both
    // queries left the class out.
    EXPECT_TRUE(partie.contains(F.Base->XiRessource()->Get(F.Classe6A).Nom)) << partie.toStdString();
}

TEST_F(ChoixRenduEssai, NumeroInconnu)
{
    // The default choices are enough here: an unknown number must give an empty text whatever
    // elements are asked for.
    TRenduCoursOV rendu;
    EXPECT_EQ(TImpChoixRendu::StrEnseignantSelonRendu(*F.Base, 99999, rendu.RenduProf), QString());
    EXPECT_EQ(TImpChoixRendu::StrDiplomeSelonRenduEtParams(*F.Base, 99999, rendu.RenduDiplome, {}), QString());
    EXPECT_EQ(TImpChoixRendu::StrDiplomeTDOptionSelonRenduEtParams(*F.Base, 99999, rendu, {}), QString());
    // Zero is tried as well as a large unused number, as it stands for no resource at all.
    EXPECT_EQ(TImpChoixRendu::StrRegroupementSelonRendu(*F.Base, 0, rendu.RenduGroupe), QString());
    EXPECT_EQ(TImpChoixRendu::StrMatiereSelonRendu(*F.Base, 99999, rendu.RenduMatiere), QString());
    EXPECT_EQ(TImpChoixRendu::StrSalleSelonRendu(*F.Base, 99999, rendu.RenduSalle), QString());
    // The counterpart of the empty texts: an existing option and an existing group do give a text
    // with the same default choices.
    EXPECT_FALSE(TImpChoixRendu::StrDiplomeTDOptionSelonRenduEtParams(*F.Base, F.Latin6A, rendu, {PA::PAI_Diplome}).isEmpty());
    EXPECT_FALSE(TImpChoixRendu::StrRegroupementSelonRendu(*F.Base, F.Langues, rendu.RenduGroupe).isEmpty());
}

} // namespace orv
