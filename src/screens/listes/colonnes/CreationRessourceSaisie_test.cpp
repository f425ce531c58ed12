// The creation row of a resource list: an empty or blank name and a key already held (the name
// trimmed and its pasted control characters blanked, as the service keeps it) are refused with a
// clear text without calling the service, a refusal is told once with the service's reason and
// answered, and a resource made is answered without an alert.

#include "screens/listes/colonnes/CreationRessourceSaisie.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/StatutOu.h"
#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CreationRessourceSaisie, CleDejaPriseRefusEtCree)
{
    test::TBaseEssaiRelations f;
    const TypeRessource existante = f.Base->XiRessource()->Get(f.Salle101);
    TypeRessource nouvelle;
    nouvelle.Genre = TypeGenreRessource::Salle;
    nouvelle.Nom = QStringLiteral("Salle neuve");
    nouvelle.Code = QStringLiteral("NEUVE");
    TypeRessource vide = nouvelle;
    vide.Nom.clear();
    TypeRessource blanc = nouvelle;
    blanc.Nom = QStringLiteral(" \t\n ");
    TypeRessource collee = existante;
    collee.Nom = QStringLiteral("\t") + existante.Nom + QStringLiteral("\r\n");
    const struct
    {
        const char* Nom;
        TypeRessource Saisie;
        TStatutOu<uint32_t> Reponse; // what the world answers
        uint32_t Numero;             // the number answered, 0 for a refusal
        int Appels;
        QStringList Alertes;
    } cas[] = {
        {"clé déjà prise", existante, 50u, 0, 0, {QStringLiteral("existe déjà")}},
        {"créée", nouvelle, 50u, 50, 1, {}},
        {"refusée", nouvelle, TStatut::Echec(QStringLiteral("Droits insuffisants")), 0, 1,
         {QStringLiteral("Droits insuffisants")}},
        {"nom vide", vide, 50u, 0, 0, {QStringLiteral("Le nom est obligatoire : saisissez-en un.")}},
        {"nom blanc", blanc, 50u, 0, 0, {QStringLiteral("Le nom est obligatoire : saisissez-en un.")}},
        // A pasted tab and blanks around do not hide the room already there.
        {"clé prise sous des caractères collés", collee, 50u, 0, 0, {QStringLiteral("existe déjà")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TMondeColonnesEssai monde;
        int appels = 0;
        const TStatutOu<uint32_t> n =
            CreerRessourceSaisie(monde, *f.Base->XiRessource(), TypeGenreRessource::Salle, c.Saisie,
                                 QStringLiteral("existe déjà"), [&] {
                                     ++appels;
                                     return c.Reponse;
                                 });
        EXPECT_EQ(n.ValeurOu(0), c.Numero);
        // A refusal answers the reason it told.
        EXPECT_EQ(n.Message(), c.Alertes.value(0));
        EXPECT_EQ(appels, c.Appels);
        EXPECT_EQ(monde.Alertes, c.Alertes);
        EXPECT_EQ(monde.Bips, int(c.Alertes.size()));
    }
}

} // namespace
} // namespace orv
