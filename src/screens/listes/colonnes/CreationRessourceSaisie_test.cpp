// The creation row of a resource list: an empty or blank name and a key already held (the name
// trimmed and its pasted control characters blanked, as the service keeps it) are refused with a
// clear text without calling the service, a refusal is told once with the service's reason, and a resource
// made but not made current is made all the same, without an alert.

#include "screens/listes/colonnes/CreationRessourceSaisie.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Statut.h"
#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CreationRessourceSaisie, CleDejaPriseRefusEtCreeNonCourant)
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
        uint32_t Cree;
        TStatut Statut;
        uint32_t Numero;
        int Appels;
        QStringList Alertes;
    } cas[] = {
        {"clé déjà prise", existante, 50, TStatut::Succes(), 0, 0, {QStringLiteral("existe déjà")}},
        {"créée", nouvelle, 50, TStatut::Succes(), 50, 1, {}},
        {"refusée", nouvelle, 0, TStatut::Echec(QStringLiteral("Droits insuffisants")), 0, 1,
         {QStringLiteral("Droits insuffisants")}},
        {"créée mais pas courante", nouvelle, 50, TStatut::Echec(QStringLiteral("pas courante")), 50, 1, {}},
        {"nom vide", vide, 50, TStatut::Succes(), 0, 0, {QStringLiteral("Le nom est obligatoire : saisissez-en un.")}},
        {"nom blanc", blanc, 50, TStatut::Succes(), 0, 0, {QStringLiteral("Le nom est obligatoire : saisissez-en un.")}},
        // A pasted tab and blanks around do not hide the room already there.
        {"clé prise sous des caractères collés", collee, 50, TStatut::Succes(), 0, 0, {QStringLiteral("existe déjà")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TMondeColonnesEssai monde;
        int appels = 0;
        const uint32_t n = CreerRessourceSaisie(monde, *f.Base->XiRessource(), TypeGenreRessource::Salle, c.Saisie,
                                                QStringLiteral("existe déjà"), [&](TStatut& S) {
                                                    ++appels;
                                                    S = c.Statut;
                                                    return c.Cree;
                                                });
        EXPECT_EQ(n, c.Numero);
        EXPECT_EQ(appels, c.Appels);
        EXPECT_EQ(monde.Alertes, c.Alertes);
        EXPECT_EQ(monde.Bips, int(c.Alertes.size()));
    }
}

} // namespace
} // namespace orv
