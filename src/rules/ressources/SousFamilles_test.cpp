/*
 * Checks the sub-family functions against an empty test base filled by the fixture, with a fake
 * service in place of the real one. The fake writes creations into that same base and only
 * journals deletions, so a test can look at the base or at the recorded calls. Setup links the
 * fake to the base and registers it before any test body runs. The three tests cover the listing
 * and its text, the deletion message, and creation with refusals.
 */
#include "rules/ressources/SousFamilles.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/ObjetInterfacable.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "rules/testing/ServicesReglesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using GF = TypeGenreFamilles;

// Stands in for the sub-family service. It overrides creation and array deletion only; a rename
// reaches the inherited behaviour, which the last test expects to end as a failure.
class TServiceSousFamilleEssai : public TObjetInterfacable, public virtual IServiceSousFamille
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceSousFamille)
    void Creer(const QString& ANom, uint32_t AFamille, uint32_t& ANumero) override
    {
        // Journalled first, so when J.Echouer is set the refusal comes before a record is written.
        J.Noter(QStringLiteral("Creer %1 %2").arg(ANom).arg(AFamille));
        TypeSousFamille s;
        Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        // The number goes back through the reference, as the creation wrapper expects.
        ANumero = Base->XiSousFamille()->CreerCS(s);
    }
    IPtr<IResultat> SupprimerTableau(const std::vector<uint32_t>& t, TypeOptionOperationTableau) override
    {
        J.Noter(QStringLiteral("SupprimerTableau ") + test::TJournalAppelsEssai::Liste(t));
        // The null result is taken as a success by the deletion wrapper. Nothing is removed from
        // the base, so tests on deletions must read the journal.
        return {};
    }
    // Creer dereferences it, so it must be set before the first creation.
    TBaseXiOV* Base = nullptr;
    test::TJournalAppelsEssai J;
};

// Families "Pôles" (teachers: "Lettres", "Sciences", "Arts") and "Statuts" (teachers, no
// sub-family filed); Durand filed under Sciences then Arts; the sub-family "Lettres" filed
// nowhere.
class SousFamilles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Service->Base = F.Base;
        Services.Enregistrer<IServiceSousFamille>(Service.get());
        // The expected messages below are assembled from these strings. If loading fails, the
        // fatal assertion stops the setup and the test body is not run.
        ASSERT_TRUE(Traductions.Charger({
            {"SupConstVoulez-vous_supprimer3", "Voulez-vous supprimer"},
            {"SupAffSousFamilleRubriqueSelectionnee", "la rubrique ?"},
            {"SupAffSousFamilleRubriquesSelectionnees", "les rubriques ?"},
            {"SupConstSuppression_impossible_:4", "Suppression impossible :"},
            {"SupAffSousFamilleRubriqueUtilisee", "rubrique utilisée"},
            {"SupAffSousFamilleRubriquesUtilisees", "rubriques utilisées"},
            {"SupAffSousFamilleUneRubriqueSur", "Une rubrique sur"},
            {"SupAffSousFamilleRubriquesSur", "rubriques sur"},
            {"SupConstEst_utilisée_!4", "est utilisée !"},
            {"SupConstSont_utilisées_!4", "sont utilisées !"},
            {"SupConstVoulez-vous_supprimer_les_autres_?7", "Supprimer les autres ?"},
            {"SupConstTraitement_en_cours_...7", "Traitement en cours..."},
        }));
        Poles = Famille(QStringLiteral("Pôles"));
        Statuts = Famille(QStringLiteral("Statuts"));
        Lettres = SousFamille(Poles, QStringLiteral("Lettres"));
        Sciences = SousFamille(Poles, QStringLiteral("Sciences"));
        Arts = SousFamille(Poles, QStringLiteral("Arts"));
        Durand = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
        // Filed in the reverse of name order, so a listing that merely followed the order of
        // creation would fail the order test.
        Classer(Durand, Sciences);
        Classer(Durand, Arts);
    }
    uint32_t Famille(const QString& ANom)
    {
        TypeFamille f;
        F.Base->XiFamille()->InitialiserArticle(f);
        f.Nom = ANom;
        // Teachers only: asking for the same family with another kind, such as rooms, must
        // therefore find nothing.
        f.Genres = TypeGenresFamilles({GF::GF_Professeurs});
        return F.Base->XiFamille()->CreerCS(f);
    }
    uint32_t SousFamille(uint32_t AFamille, const QString& ANom)
    {
        TypeSousFamille s;
        F.Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = AFamille;
        s.Nom = ANom;
        return F.Base->XiSousFamille()->CreerCS(s);
    }
    void Classer(uint32_t AElement, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = AElement;
        r.GenreFamille = GF::GF_Professeurs;
        r.NumeroSousFamille = ASousFamille;
        // The family is copied from the sub-family's own record, since the listing skips relations
        // whose family number differs from the one asked for.
        r.NumeroFamille = F.Base->XiSousFamille()->Get(ASousFamille).NumeroFamille;
        F.Base->XiRelationFamille()->CreerCS(r);
    }

    test::TBaseEssaiVide F;
    // Needs F.Base at construction, so F must stay declared before it.
    test::TServicesReglesEssai Services{*F.Base};
    IPtr<TServiceSousFamilleEssai> Service{CreerPartage<TServiceSousFamilleEssai>()};
    test::TTraductionsEssai Traductions;
    uint32_t Poles = 0, Statuts = 0, Lettres = 0, Sciences = 0, Arts = 0, Durand = 0;
};

TEST_F(SousFamilles, ListeEtTexteDansLOrdreDesRangs)
{
    std::vector<uint32_t> s;
    EXPECT_EQ(ListerSousFamillesDeRessource(*F.Base, Poles, Durand, GF::GF_Professeurs, s), 2u);
    EXPECT_EQ(s, (std::vector<uint32_t>{Arts, Sciences})) << "name order within the family";
    // The vector still holds two entries from the call above, so this also shows that a refused
    // kind empties it.
    EXPECT_EQ(ListerSousFamillesDeRessource(*F.Base, Poles, Durand, GF::GF_Salles, s), 0u) << "not a family of rooms";
    EXPECT_TRUE(s.empty());

    // Families of teachers in name order: Pôles (rank 1), Statuts (rank 2).
    EXPECT_EQ(TexteSousFamillesDeRessource(*F.Base, 1, Durand, GF::GF_Professeurs, false), QStringLiteral("Arts, Sciences"));
    EXPECT_EQ(TexteSousFamillesDeRessource(*F.Base, 1, Durand, GF::GF_Professeurs, true),
              QStringLiteral("<Pôles>Arts, <Pôles>Sciences"));
    // Statuts exists but Durand has no sub-family in it: no "<Statuts>" prefix may appear alone.
    // The next line asks for rank 3, which no family of teachers has.
    EXPECT_EQ(TexteSousFamillesDeRessource(*F.Base, 2, Durand, GF::GF_Professeurs, true), QString());
    EXPECT_EQ(TexteSousFamillesDeRessource(*F.Base, 3, Durand, GF::GF_Professeurs, true), QString());
}

TEST_F(SousFamilles, MessageDeSuppression)
{
    // One selection and what its message must hold: the full text, whether it is a question, and
    // the sub-families left to delete.
    struct Cas
    {
        std::vector<uint32_t> selection;
        QString texte;
        bool question;
        std::vector<uint32_t> aSupprimer;
    };
    // Only Lettres is free. The rows cover all free, none free (one or several selected) and mixed
    // (one or several used), since each picks its own singular or plural wording. In the last row
    // 3 are selected and 1 is free, hence "2 rubriques sur 3".
    const Cas cas[] = {
        {{Lettres}, "Voulez-vous supprimer la rubrique ?", true, {Lettres}},
        {{Sciences}, "Suppression impossible : \r\nrubrique utilisée", false, {}},
        {{Sciences, Arts}, "Suppression impossible : \r\nrubriques utilisées", false, {}},
        // A used sub-family is never sent.
        {{Sciences, Lettres}, "Une rubrique sur 2 est utilisée !\r\nSupprimer les autres ?", true, {Lettres}},
        {{Sciences, Arts, Lettres}, "2 rubriques sur 3 sont utilisées !\r\nSupprimer les autres ?", true, {Lettres}},
    };
    for (const Cas& c : cas) {
        const TypeMessageSuppressionSousFamilles m = MessageSuppressionSousFamilles(*F.Base, c.selection);
        EXPECT_EQ(m.Texte, c.texte);
        EXPECT_EQ(m.Question, c.question) << c.texte.toStdString();
        EXPECT_EQ(m.ASupprimer, c.aSupprimer) << c.texte.toStdString();
    }
    // Arts is used and is dropped by the message, so only Lettres reaches the service. The journal
    // holding a single call also shows that building messages does not call the deletion.
    EXPECT_TRUE(SupprimerSousFamilles(*F.Base, MessageSuppressionSousFamilles(*F.Base, {Arts, Lettres}).ASupprimer));
    EXPECT_EQ(Service->J.Appels, QStringList{QStringLiteral("SupprimerTableau %1").arg(Lettres)});
}

TEST_F(SousFamilles, CreationEtRefus)
{
    const TStatutOu<uint32_t> langues = CreerSousFamille(*F.Base, QStringLiteral("Langues"), Poles);
    // Fatal, because the next line reads the value, which exists only on success.
    ASSERT_TRUE(langues);
    EXPECT_EQ(F.Base->XiSousFamille()->Get(langues.Valeur()).Nom, QStringLiteral("Langues"));
    // Stays set until the end of the test, so the later calls that reach the journal are refused.
    Service->J.Echouer = true;
    EXPECT_FALSE(CreerSousFamille(*F.Base, QStringLiteral("Refusée"), Poles));
    EXPECT_EQ(SupprimerSousFamilles(*F.Base, {Lettres}).Message(), QStringLiteral("refusé"));
    // Succeeds although the fake is refusing: an empty array never reaches the service.
    EXPECT_TRUE(SupprimerSousFamilles(*F.Base, {}));
    EXPECT_FALSE(RenommerSousFamille(*F.Base, Lettres, QStringLiteral("x"))) << "the fake does not rename";
}

} // namespace
} // namespace orv
