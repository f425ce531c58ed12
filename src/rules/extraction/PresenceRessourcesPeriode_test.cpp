/*
 * Runs the command against a recording course service and recording screens, then compares what
 * they were asked, in order, with a table of cases. The service double keeps the order it receives
 * and sets its failure for that resource before handing the call to its parent. One fixture serves
 * the whole table, so the loop clears the records and sets the sheet again before it runs the
 * command.
 */
#include "rules/extraction/PresenceRessourcesPeriode.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "rules/extraction/EcransExtractionEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The recording course service, which also keeps each order it is given and refuses the
// resources a test names, as the real service refuses a course it cannot change.
class TServiceCoursOrdres : public test::TServiceCoursEssai
{
public:
    IPtr<IResultat> ModifierDomaineRessourceTableau(const TTableauNumeros& ATableauCours, uint32_t ANumeroRessource,
                                                    const TypeParamModifDomaineRessource& AParamModif,
                                                    uint32_t& ANbCoursModifies,
                                                    TypeOptionOperationTableau AOption) override
    {
        // Kept before the call goes on, so the order sent for a refused resource is checked as
        // well.
        Ordres.push_back(AParamModif);
        // Written again on every call: with 3 refused and 5 not, the exception set for 3 is lifted
        // when 5 comes.
        Levee = Refusees.count(ANumeroRessource) != 0 ? test::TypeLevee::Exception : test::TypeLevee::Aucune;
        return TServiceCoursEssai::ModifierDomaineRessourceTableau(ATableauCours, ANumeroRessource, AParamModif,
                                                                   ANbCoursModifies, AOption);
    }
    std::vector<TypeParamModifDomaineRessource> Ordres;
    std::set<uint32_t> Refusees;
};

class PresenceRessourcesPeriode : public testing::Test
{
protected:
    // The member initialisers have run by now, so Cours already holds the service whose pointer is
    // registered here.
    PresenceRessourcesPeriode()
    {
        Services.Enregistrer<IServiceCours>(Cours.get());
        Services.Attacher(F.Base);
    }

    test::TBaseEssaiVide F;
    test::TTraductionsEssai Traductions;
    // Built from F's base, so F has to stay declared above it.
    test::TExtractionEssai<test::TParametresUtilisateurEssai> X{*F.Base};
    test::TServicesEssai Services;
    IPtr<TServiceCoursOrdres> Cours = CreerPartage<TServiceCoursOrdres>();
};

TEST_F(PresenceRessourcesPeriode, ChaqueRessourceDeLaFicheSurTousLesCoursPuisLaFicheActualisee)
{
    struct Cas
    {
        const char* Nom;
        std::vector<uint32_t> Fiche;
        std::vector<uint32_t> Ressources;
        std::set<uint32_t> Refusees;
        QStringList Appels;
        QString Raisons; // empty: success
    };
    // One call carries the whole list of courses: two courses and two resources give two lines,
    // not four. The command has no test of its own for an empty sheet, and the last row pins that
    // the service's journal stays empty even then.
    const std::vector<Cas> cas = {
        {"two resources over the sheet's courses", {11, 12}, {3, 5}, {},
         {QStringLiteral("ModifierDomaineRessourceTableau([11,12],3,{…},o2)"),
          QStringLiteral("ModifierDomaineRessourceTableau([11,12],5,{…},o2)")},
         {}},
        {"a refused resource does not stop the next one, and its reason is answered", {11}, {3, 5}, {3},
         {QStringLiteral("ModifierDomaineRessourceTableau([11],3,{…},o2)"),
          QStringLiteral("ModifierDomaineRessourceTableau([11],5,{…},o2)")},
         QStringLiteral("Service d'essai en échec")},
        {"the same reason twice is answered once", {11}, {3, 5}, {3, 5},
         {QStringLiteral("ModifierDomaineRessourceTableau([11],3,{…},o2)"),
          QStringLiteral("ModifierDomaineRessourceTableau([11],5,{…},o2)")},
         QStringLiteral("Service d'essai en échec")},
        {"no resource selected: nothing asked", {11, 12}, {}, {}, {}, {}},
        {"an empty sheet: nothing asked", {}, {3}, {}, {}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Cours->Journal.clear();
        Cours->Ordres.clear();
        Cours->Refusees = c.Refusees;
        X.Ecrans.Journal.clear();
        X.Ecrans.Fiche = c.Fiche;
        X.Ecrans.RessourcesFiche = c.Ressources;

        const TStatut statut = RendreRessourcesPresentesSurTouteLaPeriode(X.Contexte);

        EXPECT_EQ(Cours->Journal, c.Appels);
        EXPECT_EQ(statut.EstSucces(), c.Raisons.isEmpty());
        // Compares the whole text, so a success has to carry an empty message and two equal
        // refusals a single line.
        EXPECT_EQ(statut.Message(), c.Raisons);
        // Runs zero times for the cases that ask nothing; there the journal comparison above does
        // the checking.
        for (const TypeParamModifDomaineRessource& o : Cours->Ordres) {
            EXPECT_EQ(o.DRCAAjouter, DomainePlein);
            EXPECT_TRUE(o.DRCAEnlever.EstVide());
            EXPECT_TRUE(o.AffecterPartiellement);
            EXPECT_FALSE(o.CreerSiInexistante);
            EXPECT_FALSE(o.RemplacementRessource);
        }
        // Whatever the service answered, the sheet and the display follow, the sheet last.
        EXPECT_EQ(X.Ecrans.Journal,
                  (QStringList{QStringLiteral("domaines fiche"), QStringLiteral("actualiser"), QStringLiteral("fiche")}));
    }
}

} // namespace
} // namespace orv
