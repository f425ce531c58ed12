// Creations through the services on a base the program opened: each kind of resource, a student
// and a cursus answer the new record's number while the table's cursor stays on the row it was
// on (a caller that read the cursor would take the wrong record), and the same record made a
// second time is refused with the service's reason.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "business/services/EnveloppesRessources.h"
#include "data/acces/EnveloppesEleve.h"
#include "data/acces/ServiceRessource.h"
#include "data/acces/ServicesEleves.h"
#include "data/xi/XiCourant.h"
#include "domain/cursus/Cursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutOu.h"
#include "screens/cursus/textes/RaccourcisServiceCursus.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace orv;

namespace {

// One kind: how to make a record named after ASuffixe, where its cursor is, the name a record
// bears, and whether the service refuses the same record twice (homonym students and cursus are
// allowed).
struct TCasCreation
{
    const char* Genre;
    std::function<TStatutOu<uint32_t>(TBaseXiOV&, const QString& ASuffixe)> Creer;
    std::function<TGestionCourant_*(TBaseXiOV&)> Curseur;
    std::function<QString(TBaseXiOV&, uint32_t)> Nom;
    bool DoublonRefuse;
};

QString NomRessource(TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeRessource r;
    return ABase.XiRessource()->TryGet(ANumero, r) ? r.Nom : QString();
}
TGestionCourant_* CurseurRessources(TBaseXiOV& ABase) { return ABase.XiRessource()->_Courant(); }

std::vector<TCasCreation> Cas()
{
    return {
        {"professeur",
         [](TBaseXiOV& ABase, const QString& S) { return CreerProfesseurViaService(ABase, QStringLiteral("CREP") + S, S, QStringLiteral("Léa"), 0); },
         CurseurRessources, NomRessource, true},
        {"salle", [](TBaseXiOV& ABase, const QString& S) { return CreerSalleViaService(ABase, QStringLiteral("CRES") + S, S, 20); },
         CurseurRessources, NomRessource, true},
        {"groupe", [](TBaseXiOV& ABase, const QString& S) { return CreerGroupe(ABase, QStringLiteral("CREG") + S, S, 0); }, CurseurRessources,
         NomRessource, true},
        {"promotion", [](TBaseXiOV& ABase, const QString& S) { return CreerClasseViaService(ABase, QStringLiteral("CREC") + S, S, 12); },
         CurseurRessources, NomRessource, true},
        {"étudiant",
         [](TBaseXiOV& B, const QString& S) { return TEnveloppesEleve::Creer(B, S, QStringLiteral("Jean"), TDateTime(36000), false); },
         [](TBaseXiOV& B) { return B.XiEleve()->_Courant(); },
         [](TBaseXiOV& B, uint32_t N) {
             TypeEleve e;
             return B.XiEleve()->TryGet(N, e) ? e.Nom : QString();
         },
         false},
        {"cursus", [](TBaseXiOV& B, const QString& S) { return CreerCursus(B, S, QStringLiteral("CREU") + S); },
         [](TBaseXiOV& B) { return B.XiCursus()->_Courant(); },
         [](TBaseXiOV& B, uint32_t N) {
             TypeCursus c;
             return B.XiCursus()->TryGet(N, c) ? c.Libelle : QString();
         },
         false},
    };
}

} // namespace

TEST(CreationRessourcesBaseOuverte, LeNumeroCreeEstReponduEtLeCurseurResteOuIlEtait)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    std::vector<std::string> fautes;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const QString avant = QStringLiteral("CREEAVANT"), apres = QStringLiteral("CREEAPRES");
        for (const TCasCreation& c : Cas()) {
            const std::string genre = c.Genre;
            // A first record of the kind, the cursor put on it.
            const TStatutOu<uint32_t> premier = c.Creer(ABase, avant);
            TGestionCourant_* curseur = c.Curseur(ABase);
            if (!premier || !curseur->Acceder(premier.Valeur())) {
                fautes.push_back(genre + " : pas de premier article courant " + premier.Message().toStdString());
                continue;
            }
            // Another one: its number answered, the cursor still on the first.
            const TStatutOu<uint32_t> second = c.Creer(ABase, apres);
            if (!second)
                fautes.push_back(genre + " : refusé : " + second.Message().toStdString());
            else if (c.Nom(ABase, second.Valeur()) != apres)
                fautes.push_back(genre + " : le numéro répondu n'est pas celui créé");
            if (curseur->Numero() != premier.Valeur())
                fautes.push_back(genre + " : le curseur a bougé");
            if (!c.DoublonRefuse)
                continue;
            // The same record again: refused with the service's reason.
            const TStatutOu<uint32_t> doublon = c.Creer(ABase, apres);
            if (doublon)
                fautes.push_back(genre + " : un doublon a été créé");
            else if (doublon.Message().isEmpty())
                fautes.push_back(genre + " : refus sans raison");
        }
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(fautes.empty()) << testing::PrintToString(fautes);
}

// The resource service reaches the student service through the program's service list: a
// promotion deleted takes its students' memberships with it, the students stay.
TEST(CreationRessourcesBaseOuverte, UnePromotionSupprimeeRetireSesEtudiants)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool inscrit = false, retire = false, eleveGarde = false;
    QString raison;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        const TStatutOu<uint32_t> promo = CreerClasseViaService(ABase, QStringLiteral("CRESUP"), QStringLiteral("Promotion supprimée"), 12);
        const TStatutOu<uint32_t> eleve =
            TEnveloppesEleve::Creer(ABase, QStringLiteral("Inscrit"), QStringLiteral("Paul"), TDateTime(36000), false);
        ASSERT_TRUE(promo && eleve) << promo.Message().toStdString() << eleve.Message().toStdString();
        const auto inscriptions = [&] {
            return ABase.XiRelationRessourceEleve()->NumerosArticlesDeRessourceNumero(promo.Valeur()).size();
        };
        try {
            uint32_t periode = 0;
            DonnerServiceEleve(ABase.ListeProxies())->InsererDansLaRessource(eleve.Valeur(), promo.Valeur(), 0, periode);
            inscrit = inscriptions() == 1;
            DonnerServiceRessource(ABase.ListeProxies())->Supprimer(promo.Valeur());
        } catch (const Exception& E) {
            raison = E.Message();
        }
        retire = !ABase.XiRessource()->Existe(promo.Valeur()) && inscriptions() == 0;
        eleveGarde = ABase.XiEleve()->Existe(eleve.Valeur());
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(raison.isEmpty()) << raison.toStdString();
    EXPECT_TRUE(inscrit);
    EXPECT_TRUE(retire) << "the promotion and its students' memberships are gone";
    EXPECT_TRUE(eleveGarde);
}
