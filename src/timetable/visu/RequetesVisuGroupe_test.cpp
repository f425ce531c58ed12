/*
 * Runs the group text and list methods over three groups made in trial tables: one with code and
 * name, one with a name only, one with neither. The number 999 stands for a group that was not
 * created.
 */
#include "timetable/visu/RequetesVisuGroupe.h"

#include "timetable/testing/VisuEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

TEST(VisuGroupe, TexteEtListe)
{
    using P = TypeParametreAffichage;
    TTablesVisuEssai T;
    TRequetesVisuGroupe visu(T.Ressources.get());
    const uint32_t latin = T.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Latin"), QStringLiteral("LAT"));
    const uint32_t sansCode = T.Ressource(TypeGenreRessource::Groupe, QStringLiteral("Chorale"));
    const uint32_t vide = T.Ressource(TypeGenreRessource::Groupe, QString());
    struct Cas
    {
        uint32_t Groupe;
        TypeParametresAffichage Parametres;
        const char* Attendu;
    };
    // The last two rows both expect an empty text and not "[]": neither the empty group nor the
    // missing one writes a piece, so no bracket is opened or closed.
    const Cas cas[] = {
        {latin, {P::PAI_Code, P::PAI_Nom}, "[LAT - Latin]"},
        {latin, {P::PAI_Code, P::PAI_Nom, P::PAI_SansChevrons}, "LAT - Latin"},
        {latin, {P::PAI_Nom}, "[Latin]"},
        {sansCode, {P::PAI_Code, P::PAI_Nom}, "[Chorale]"},
        {vide, {P::PAI_Code, P::PAI_Nom}, ""},
        {999, {P::PAI_Code, P::PAI_Nom}, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(visu.GetNomRegroupementSelonParametres(c.Groupe, c.Parametres, QStringLiteral(" - ")),
                  QString::fromUtf8(c.Attendu));

    // 999 sits between two real numbers to show that it leaves neither a text nor a stray ", " in
    // the list.
    const std::vector<uint32_t> numeros{latin, 999, sansCode};
    EXPECT_EQ(visu.StrNomRegroupementsSelonParametres(numeros, {P::PAI_Nom}, {}, QStringLiteral(" ")),
              QStringLiteral("[Chorale], [Latin]"));
    EXPECT_EQ(visu.StrNomRegroupementsSelonParametres(numeros, {P::PAI_Nom}, {TypeParamChampTri::CT_Code},
                                                      QStringLiteral(" ")),
              QStringLiteral("[Chorale], [Latin]"))
        << "an empty code sorts first";
}
