// The course-type service over a small timetable base: a new type's defaults, the type "Aucun"
// (any case) that keeps its name and call rule, and the deletion cases with the array's counts.

#include "services/modeles/ImplServiceTypologieCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/base/RefusDoublon.h"
#include "data/base/ResultatsBase.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <optional>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using A = TypeAppelObligTypologieCours;

// This is the table's refusal to change the name or call rule of "Aucun". Deleting the base's
// "Aucun" answers with the other message, Affecte, so the two are not interchangeable in the tests
// below.
const QString ParDefaut = QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut");
const QString Affecte = QStringLiteral("L'élement est déjà affecté");

// Calls go through the service interface found in the proxy list, and results are read from the
// tables of the same base. Refusals are turned into text by Refus, so that one comparison covers
// both the calls that pass and those that are refused.
class ServiceTypologieCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        // Registered under the base's pointer, outside the fixture, until TearDown takes it back.
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        (void)CreerPartage<TServiceTypologieCours>(&Liste, nullptr, F.Base);
        Service = DonnerServiceTypologieCours(&Liste);
    }
    void TearDown() override { TSetupBaseXi::SetBaseTrans(F.Base, nullptr); }

    // A refusal by the service passes through to the caller, so this can itself be wrapped in
    // Refus, as the empty-name test does.
    uint32_t Type(const QString& ANom)
    {
        uint32_t n = 0;
        Service->Creer(ANom, n);
        return n;
    }
    // The message of the refusal, empty when the call went through.
    template <class F>
    static QString Refus(F&& AAppel)
    {
        // Only Exception is turned into text; anything else escapes and fails the test. Inside
        // this template F is the type of the callable, not the fixture's member.
        try {
            AAppel();
        } catch (Exception& e) {
            return e.Message();
        }
        return {};
    }

    test::TBaseEssaiVide F;
    TBaseXiOV& B = *F.Base;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceTypologieCours> Service;
};

TEST_F(ServiceTypologieCours, UnNouveauTypeALesValeursParDefaut)
{
    const TypeTypologieCours t = B.XiTypologieCours()->Get(Type(QStringLiteral("TP")));
    EXPECT_EQ(t.Nom, QStringLiteral("TP"));
    EXPECT_EQ(t.Couleur, clBtnFace);
    // One hour counted in places: at 4 places per hour the expected duration would be 4.
    EXPECT_EQ(t.Duree, int32_t(B.ParametresTemps()->PlacesParHeure()));
    // Without this, the equality above would also hold if both sides were 0.
    EXPECT_GT(t.Duree, 0);
    EXPECT_EQ(t.AppelObligatoire, A::aotcNonRenseignee);

    const int32_t avant = B.XiTypologieCours()->NombreArticles();
    // The count taken before and after shows that the refused creation left no article behind.
    EXPECT_EQ(Refus([&] { Type({}); }), QStringLiteral("Contexte d'appel incorrect"));
    EXPECT_EQ(B.XiTypologieCours()->NombreArticles(), avant);
}

TEST_F(ServiceTypologieCours, LeTypeAucunGardeSonNomEtSonAppel)
{
    const uint32_t tp = Type(QStringLiteral("TP"));
    // An ordinary type accepts both changes, which gives the refusals on "Aucun" below something
    // to be compared with.
    Service->ModifierNom(tp, QStringLiteral("TD"));
    Service->ModifierAppelObligatoire(tp, A::aotcNon);
    EXPECT_EQ(B.XiTypologieCours()->Get(tp).Nom, QStringLiteral("TD"));
    EXPECT_EQ(B.XiTypologieCours()->Get(tp).AppelObligatoire, A::aotcNon);
    EXPECT_EQ(Refus([&] { Service->ModifierNom(999999, QStringLiteral("X")); }), QStringLiteral("Article inexistant"));

    // The base's "Aucun", then a base whose no-type article is named "aucun" (names are unique
    // without regard to case, so the two cannot live together).
    for (const QString& nom : {QStringLiteral("Aucun"), QStringLiteral("aucun")}) {
        SCOPED_TRACE(nom.toStdString());
        uint32_t t = B.XiTypologieCours()->FNumeroTypologieAucun;
        // QString compares with case, so the first pass keeps the base's own article and the
        // second, for "aucun", replaces it.
        if (nom != B.XiTypologieCours()->Get(t).Nom) {
            // Done on the table because the service refuses to delete "Aucun". It has to come
            // before the creation, since the name index ignores case and "aucun" would otherwise
            // be refused as a duplicate.
            B.XiTypologieCours()->DetruireCS(t);
            t = Type(nom);
        }
        // No type is named "Autre", so the refusal can only come from the article being changed
        // and not from the new name.
        EXPECT_EQ(Refus([&] { Service->ModifierNom(t, QStringLiteral("Autre")); }), ParDefaut);
        EXPECT_EQ(Refus([&] { Service->ModifierAppelObligatoire(t, A::aotcOui); }), ParDefaut);
        // Colour and duration are written straight to the table by the service, without the check
        // that refuses the two calls above.
        Service->ModifierCouleur(t, 0x00FF00);
        Service->ModifierDuree(t, 3);
        const TypeTypologieCours lu = B.XiTypologieCours()->Get(t);
        EXPECT_EQ(lu.Nom, nom);
        EXPECT_EQ(lu.Couleur, 0x00FF00);
        EXPECT_EQ(lu.Duree, 3);
        // The refused call asked for aotcOui; the value a new type starts with is still there.
        EXPECT_EQ(lu.AppelObligatoire, A::aotcNonRenseignee);
        // Only the type named exactly "Aucun" is never deleted.
        EXPECT_EQ(Refus([&] { Service->Supprimer(t); }), nom == QStringLiteral("Aucun") ? Affecte : QString());
    }
}

// A name another type holds, in any case, is refused as a duplicate at creation and at renaming
// (the table is left as it was); the type's own name in another case is no duplicate, nor is any
// other refusal.
TEST_F(ServiceTypologieCours, UnNomTenuParUnAutreTypeEstRefuseCommeDoublon)
{
    const uint32_t tp = Type(QStringLiteral("TP")), cm = Type(QStringLiteral("CM"));
    // Gives three answers: none when the call went through, true when it was refused as a
    // duplicate, false when it was refused for another reason. It catches everything because
    // EstRefusDoublon works on the exception pointer and not on a given type.
    const auto doublon = [](const std::function<void()>& AAppel) -> std::optional<bool> {
        try {
            AAppel();
        } catch (...) {
            return EstRefusDoublon(std::current_exception());
        }
        return std::nullopt;
    };
    struct Cas
    {
        const char* Nom;
        std::function<void()> Appel;
        std::optional<bool> Doublon; // none: the call went through
    };
    // Only receives the output of Creer. Each creation in the rows is refused, so its value is not
    // read.
    uint32_t n = 0;
    // The rows run in order on one base. Renaming the no-type article to "CM" is expected to be
    // false although "CM" is held: the refusal of a change to that article wins over the search
    // for a duplicate. The last row finds its own article as the holder of the name, which
    // RefuserNomTenu lets through.
    const Cas cas[] = {
        {"a new type with a held name", [&] { Service->Creer(QStringLiteral("CM"), n); }, true},
        {"a new type with a held name in another case", [&] { Service->Creer(QStringLiteral("cm"), n); }, true},
        {"a new type named as the no-type article", [&] { Service->Creer(QStringLiteral("AUCUN"), n); }, true},
        {"a type renamed as another", [&] { Service->ModifierNom(tp, QStringLiteral("Cm")); }, true},
        {"an empty name", [&] { Service->Creer(QString(), n); }, false},
        {"the no-type article renamed",
         [&] { Service->ModifierNom(B.XiTypologieCours()->FNumeroTypologieAucun, QStringLiteral("CM")); }, false},
        {"a type renamed in another case", [&] { Service->ModifierNom(cm, QStringLiteral("cm")); }, std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const int32_t avant = B.XiTypologieCours()->NombreArticles();
        // An empty optional equals only another empty one, so a call that went through is not
        // confused with a refusal that is no duplicate.
        EXPECT_EQ(doublon(c.Appel), c.Doublon);
        // Holds for the accepted row too, since a renaming adds no article.
        EXPECT_EQ(B.XiTypologieCours()->NombreArticles(), avant);
    }
    EXPECT_EQ(B.XiTypologieCours()->Get(tp).Nom, QStringLiteral("TP"));
    // The change of case alone was really written and not dropped as an equal name.
    EXPECT_EQ(B.XiTypologieCours()->Get(cm).Nom, QStringLiteral("cm"));
    EXPECT_EQ(Refus([&] { Service->Creer(QStringLiteral("TP"), n); }),
              CreerPartage<TResultatBaseCleDejaTenue>()->GetStrMessage());
}

TEST_F(ServiceTypologieCours, CasDeSuppression)
{
    // Aucun means here that nothing uses the type; it is not the type named "Aucun".
    enum class Usage { Aucun, Cours, Modele, Reservation };
    struct Cas
    {
        const char* Nom;
        QString NomType; // empty: the base's own "Aucun"
        Usage Usage_;
        QString Message; // empty: deleted
    };
    // The refused types stay in the base for the rows that follow, so each row needs a type name
    // of its own.
    const Cas cas[] = {
        {"le type Aucun de la base", {}, Usage::Aucun, Affecte},
        {"porte par un cours", QStringLiteral("C"), Usage::Cours, Affecte},
        {"porte par un modele seulement", QStringLiteral("M"), Usage::Modele, Affecte},
        {"porte par un historique de reservation", QStringLiteral("R"), Usage::Reservation, Affecte},
        {"inutilise", QStringLiteral("Libre"), Usage::Aucun, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t t = c.NomType.isEmpty() ? B.XiTypologieCours()->FNumeroTypologieAucun : Type(c.NomType);
        // At most one reference is created per row, so a refusal can be traced to that kind of
        // use.
        switch (c.Usage_) {
        case Usage::Aucun:
            break;
        case Usage::Cours: {
            const uint32_t n = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1,
                                       test::TBaseEssaiVide::Semaines(1, 52));
            TypeCours cours = B.XiCours()->Get(n);
            cours.NumeroTypologie = t;
            B.XiCours()->ModifierCS(n, cours);
            break;
        }
        case Usage::Modele: {
            // No course carries this type, so the refusal shows that templates count by
            // themselves.
            TypeModeleCours m;
            B.XiModeleCours()->InitialiserArticle(m);
            m.Nom = QStringLiteral("Modele");
            m.NumeroTypologie = t;
            B.XiModeleCours()->CreerCS(m);
            break;
        }
        case Usage::Reservation: {
            TypeDemandeReservationHistoriqueCours h;
            // The base's empty subject serves as the reference, which saves creating one.
            h.NumeroMatiere = B.XiMatiere()->FNumeroArticleVide;
            h.NumeroTypologie = t;
            B.XiDemandeReservationHistoriqueCours()->CreerCS(h);
            break;
        }
        }
        EXPECT_EQ(Refus([&] { Service->Supprimer(t); }), c.Message);
        // An empty message stands for a deletion, so the type must exist exactly when a message is
        // expected.
        EXPECT_EQ(B.XiTypologieCours()->Existe(t), !c.Message.isEmpty());
    }
    EXPECT_EQ(Refus([&] { Service->Supprimer(999999); }), QStringLiteral("Article inexistant"));
}

TEST_F(ServiceTypologieCours, TableauxCompteEchecsEtAnnulations)
{
    const uint32_t utilise = Type(QStringLiteral("Utilise"));
    const uint32_t libre = Type(QStringLiteral("Libre"));
    const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 1,
                               test::TBaseEssaiVide::Semaines(1, 52));
    TypeCours cours = B.XiCours()->Get(c);
    // This course is what keeps the first type from deletion; the second has no use at all.
    cours.NumeroTypologie = utilise;
    B.XiCours()->ModifierCS(c, cours);

    // The type in use comes first, so the success counted for the other proves that the run went
    // on past the failure.
    const IPtr<IResultat> r = Service->SupprimerTableau({utilise, libre}, O::OOT_ContinuerSiErreur);
    const IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->NombreSucces(), 1);
    EXPECT_EQ(t->Echecs(), (std::vector<uint32_t>{utilise}));
    // Being in use is a cancellation, and the number is listed among the failures as well.
    EXPECT_EQ(t->Annulations(), (std::vector<uint32_t>{utilise}));
    EXPECT_TRUE(B.XiTypologieCours()->Existe(utilise));
    EXPECT_FALSE(B.XiTypologieCours()->Existe(libre));

    // The call rule over an array: "Aucun" refused (not a cancellation), the other set.
    const uint32_t aucun = B.XiTypologieCours()->FNumeroTypologieAucun;
    // This works on the type the deletion above refused, so it still exists. "Aucun" comes first,
    // again to show that the next one is reached after a failure.
    const IPtr<IResultat> m =
        Service->ModifierAppelObligatoireTableau({aucun, utilise}, A::aotcOui, O::OOT_ContinuerSiErreurRetourSucces);
    const IPtr<IResultatOperationTableau> tm = Supports<IResultatOperationTableau>(m);
    ASSERT_TRUE(tm);
    EXPECT_EQ(tm->NombreSucces(), 1);
    EXPECT_EQ(tm->Echecs(), (std::vector<uint32_t>{aucun}));
    // The table's refusal to change "Aucun" is a plain failure, unlike the refusal of a type in
    // use.
    EXPECT_TRUE(tm->Annulations().empty());
    EXPECT_EQ(B.XiTypologieCours()->Get(utilise).AppelObligatoire, A::aotcOui);
}

} // namespace
} // namespace orv
