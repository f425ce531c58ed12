// Single properties of courses over a small timetable base with journalled transactions: access
// rights by the kind of administered party, the protection copied to the children, the memo
// created, replaced and deleted, the subject of parents and of children, the duration with its
// place kept at the end, and the compulsory call refused on locked weeks.

#include "services/cours/ImplServiceCours.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"

#include "business/services/ResultatsServices.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/matieres/MemoCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"
#include "users/testing/UtilisateursEssai.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using O = TypeOptionOperationTableau;
using test::TBaseEssaiVide;

// Joins the GoogleTest fixture with the shared course environment, so each test starts on a fresh
// base and reaches the service and its helpers directly.
class ProprietesCours : public ::testing::Test, public test::TEnvironnementServiceCoursEssai
{
protected:
    // Reads the text through the course, so an empty string is what the tests expect of a course
    // without a memo.
    QString Memo(uint32_t ACours) { return B.XiCours()->GetTexteMemo(ACours); }
};

// The text expected when TResultatBaseModificationHorsDomaine is refused. Three tests compare it
// word for word, so a change of wording must be made here as well.
const QString HorsDomaine = QStringLiteral("La modification demandée est inefficace sur le domaine");

// A protection is created only for a party that could otherwise modify the course. Supervisors,
// administrators and consultants get none, and neither does a child course, whoever the party is.
TEST_F(ProprietesCours, CreerProtectionSelonLAdministre)
{
    test::TEnvironnementUtilisateursEssai u;
    // The same default rights serve all three groups, so only the kind of authorisation tells them
    // apart.
    const TypeEnsembleDroits droits{};
    const uint32_t consultants = u.Groupe(QStringLiteral("Consultants"), TypeGenreAutorisation::GA_Consult, droits);
    const uint32_t profs = u.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif, droits);
    const uint32_t restreints = u.Groupe(QStringLiteral("Restreints"), TypeGenreAutorisation::GA_ModifRestreinte, droits);
    // Protections refer to a copy of the user held in the timetable base, not to the original, so
    // each original needs a copy first.
    const auto copieUtilisateur = [&](uint32_t AOriginal) {
        TypeCopieUtilisateur c{0, AOriginal, QStringLiteral("copie"), 0};
        return B.XiCopieUtilisateur()->CreerCS(c);
    };
    const auto copieGroupe = [&](uint32_t AOriginal) {
        TypeCopieGroupeUtilisateur c{0, AOriginal, QStringLiteral("groupe")};
        return B.XiCopieGroupeUtilisateur()->CreerCS(c);
    };
    // The family is needed for the last case only, which shows that a restricted group accepted on
    // a simple course is turned down on a child.
    uint32_t fils1 = 0, fils2 = 0;
    (void)Famille(fils1, fils2);
    struct Cas
    {
        const char* Nom;
        uint32_t Cours;
        TypeGenreAdministre Genre;
        uint32_t Copie;
        bool Cree;
    };
    // Simple() makes a new course for each row, so the protections counted for one case cannot
    // come from another.
    const std::vector<Cas> cas = {
        {"superviseur", Simple(), TypeGenreAdministre::User, copieUtilisateur(u.Superviseur), false},
        {"consultant", Simple(), TypeGenreAdministre::User, copieUtilisateur(u.Utilisateur(QStringLiteral("c"), consultants)), false},
        {"modifiant", Simple(), TypeGenreAdministre::User, copieUtilisateur(u.Utilisateur(QStringLiteral("m"), profs)), true},
        {"groupe administrateur", Simple(), TypeGenreAdministre::Grp, copieGroupe(u.Administration), false},
        {"groupe consultant", Simple(), TypeGenreAdministre::Grp, copieGroupe(consultants), false},
        {"groupe restreint", Simple(), TypeGenreAdministre::Grp, copieGroupe(restreints), true},
        {"cours fils", fils1, TypeGenreAdministre::Grp, copieGroupe(restreints), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        bool annule = false;
        try {
            Service->CreerProtection(c.Cours, c.Genre, c.Copie);
        } catch (EResultat& e) {
            // The expected refusal is a cancellation that is not an error. A real error leaves
            // this false and so fails the rows where nothing should be created.
            annule = e.GetResultat()->GetEstAnnulation() && !e.GetResultat()->GetEstUneErreur();
        }
        EXPECT_EQ(annule, !c.Cree);
        const std::vector<uint32_t> protections = B.XiProtectionCours()->NumerosArticlesDeCoursNumero(c.Cours);
        // An assertion that stops the test, because the next check reads the first element and
        // needs it to exist.
        ASSERT_EQ(protections.size(), c.Cree ? 1u : 0u);
        if (c.Cree) {
            EXPECT_EQ(B.XiProtectionCours()->Get(protections[0]).Administre.NumeroAdministre, c.Copie);
        }
    }
}

// Protection and owner set on a parent must reach both children, and deleting rights must stay
// limited to the course asked for.
TEST_F(ProprietesCours, ProtectionDuPereDonneeAuxFilsEtProtectionsSupprimees)
{
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    // The original is 0 because only the number of the copy matters for the owner field.
    TypeCopieUtilisateur copie{0, 0, QStringLiteral("proprietaire"), 0};
    const uint32_t proprietaire = B.XiCopieUtilisateur()->CreerCS(copie);
    Service->ModifierProtection(pere, TypeProtectionAcces::AccesProtege, proprietaire);
    for (uint32_t n : {pere, fils1, fils2}) {
        EXPECT_EQ(Lire(n).Protection, TypeProtectionAcces::AccesProtege);
        EXPECT_EQ(Lire(n).Proprietaire, proprietaire);
    }

    // Without the right nothing changes.
    Droits->Modification = false;
    // The right stays off for the rest of the test, so the deletion below also runs without it.
    EXPECT_EQ(MessageLeve([&] { Service->ModifierProtection(pere, TypeProtectionAcces::AccesLibre, 0); }),
              QStringLiteral("Droits insuffisants"));
    // Looks at the last child, where a change that had reached the family would show.
    EXPECT_EQ(Lire(fils2).Protection, TypeProtectionAcces::AccesProtege);

    // Every right of the course goes, those of another course stay.
    const uint32_t autre = Simple();
    // The parent is listed twice on purpose: two rights on one course show that the deletion does
    // not stop at the first, and the third, on another course, must survive.
    for (uint32_t n : {pere, pere, autre}) {
        TypeProtectionCours p;
        p.NumeroCours = n;
        p.Administre.Genre = TypeGenreAdministre::Grp;
        TypeCopieGroupeUtilisateur g{0, 0, QStringLiteral("g")};
        // A new group copy on each turn keeps the parent's two rights from naming the same group.
        p.Administre.NumeroAdministre = B.XiCopieGroupeUtilisateur()->CreerCS(g);
        B.XiProtectionCours()->CreerCS(p);
    }
    Service->SupprimerLesProtections(pere);
    EXPECT_TRUE(B.XiProtectionCours()->NumerosArticlesDeCoursNumero(pere).empty());
    EXPECT_EQ(B.XiProtectionCours()->NumerosArticlesDeCoursNumero(autre).size(), 1u);
}

// Takes one course without a memo and one with a memo through the same changes, to cover creation,
// replacement and deletion together.
TEST_F(ProprietesCours, MemoCreeRemplaceSupprime)
{
    const uint32_t sans = Simple();
    const uint32_t avec = Simple();
    TTableauNumeros dest;
    // In this mode a null result means that every course succeeded, hence the check for false.
    ASSERT_FALSE(Service->ModifierMemoTableau({avec}, QStringLiteral("ancien"), DomainePlein, dest, O::OOT_AnnulerSiErreur));
    // Kept aside because the course no longer gives this number once its memo is deleted, and the
    // last check needs it to search the table.
    const uint32_t memo = Lire(avec).NumeroMemo;
    ASSERT_NE(memo, 0u);

    struct Cas
    {
        const char* Nom;
        QString Texte;
        QString MemoSans, MemoAvec;
    };
    // The rows build on each other and must stay in this order. In the first, one course gains its
    // memo while the other already has that text; the second replaces both; the third empties
    // both.
    const std::vector<Cas> cas = {
        {"meme texte", QStringLiteral("ancien"), QStringLiteral("ancien"), QStringLiteral("ancien")},
        {"nouveau texte", QStringLiteral("nouveau"), QStringLiteral("nouveau"), QStringLiteral("nouveau")},
        {"texte vide", QString(), QString(), QString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const IPtr<IResultat> r = Service->ModifierMemoTableau({sans, avec}, c.Texte, DomainePlein, dest, O::OOT_ContinuerSiErreur);
        EXPECT_FALSE(r);
        // The full domain covers the courses entirely, so none is split and the destinations are
        // the given numbers in the given order.
        EXPECT_EQ(dest, (TTableauNumeros{sans, avec}));
        EXPECT_EQ(Memo(sans), c.MemoSans);
        EXPECT_EQ(Memo(avec), c.MemoAvec);
    }
    // The deleted memo leaves its table, the course points to none.
    EXPECT_EQ(Lire(avec).NumeroMemo, 0u);
    EXPECT_FALSE(B.XiMemoCOurs()->Existe(memo));
}

// Gives a memo to a parent alone and expects it on the children as well as on the parent rebuilt
// from them.
TEST_F(ProprietesCours, MemoDUnPereSurSesFilsPuisLePereLesSuit)
{
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    TTableauNumeros dest;
    EXPECT_FALSE(Service->ModifierMemoTableau({pere}, QStringLiteral("TP"), DomainePlein, dest, O::OOT_AnnulerSiErreur));
    EXPECT_EQ(dest, TTableauNumeros{pere});
    EXPECT_EQ(Memo(fils1), QStringLiteral("TP"));
    EXPECT_EQ(Memo(fils2), QStringLiteral("TP"));
    EXPECT_EQ(Memo(pere), QStringLiteral("TP"));
    // The parent rebuilt from its children: their weeks, lessons and placed state.
    EXPECT_EQ(Lire(pere).DomaineCours, TBaseEssaiVide::Semaines(1, 10));
    // The parent's count is the sum over its children, so it must be compared with both and not
    // with a fixed number.
    EXPECT_EQ(Lire(pere).NombreSemaines, Lire(fils1).NombreSemaines + Lire(fils2).NombreSemaines);
    EXPECT_EQ(Lire(pere).Etat, TypeEtatCours::Pose);

    // Weeks that miss the course: refused, nothing written.
    const uint32_t simple = Simple();
    const IPtr<IResultat> r = Service->ModifierMemoTableau({simple}, QStringLiteral("x"), TBaseEssaiVide::Semaines(20, 30), dest,
                                                           O::OOT_ContinuerSiErreur);
    // The memo path answers with this message, while the subject path, which sets
    // RefusHorsDomaine, answers with HorsDomaine.
    EXPECT_EQ(PremierEchec(r), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Memo(simple), QString());
}

// Contrasts the two ways to change a subject: the table method writes the parent alone, the single
// method its children alone.
TEST_F(ProprietesCours, MatiereDesPeresEtDesFils)
{
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    const uint32_t simple = Simple();
    // Read before any change, as the reference for showing that the simple course is never
    // altered.
    const uint32_t avant = Lire(simple).NumeroMatiere;

    // The parents' own subject only; simple and child courses succeed unchanged.
    IPtr<IResultat> r = Service->ModifierMatiereTableauPere({simple, pere, fils1}, maths, O::OOT_ContinuerSiErreurRetourSucces);
    // This option returns a result even when all goes well, which is needed to count the
    // successes.
    ASSERT_TRUE(r);
    // Three, although only the parent is written: a course that is skipped counts as a success.
    EXPECT_EQ(IPtr<IResultatOperationTableau>(Supports<IResultatOperationTableau>(r))->NombreSucces(), 3);
    EXPECT_EQ(Lire(pere).NumeroMatiere, maths);
    EXPECT_EQ(Lire(simple).NumeroMatiere, avant);
    EXPECT_NE(Lire(fils1).NumeroMatiere, maths);
    // A subject 0 is refused.
    r = Service->ModifierMatiereTableauPere({pere}, 0, O::OOT_ContinuerSiErreur);
    // The pointer is tested first because a null result, meaning success, would otherwise be
    // dereferenced.
    EXPECT_TRUE(r && r->GetEstUneErreur());
    EXPECT_EQ(Lire(pere).NumeroMatiere, maths);

    // ModifierMatiere on a parent: its children change, the parent keeps its own.
    const uint32_t physique = F.Matiere(QStringLiteral("Physique"));
    uint32_t dest = 0;
    Service->ModifierMatiere(pere, physique, DomainePlein, dest);
    EXPECT_EQ(dest, pere);
    EXPECT_EQ(Lire(fils1).NumeroMatiere, physique);
    EXPECT_EQ(Lire(fils2).NumeroMatiere, physique);
    // Using a second subject makes this meaningful: the parent still shows the first one while
    // both children show the new one.
    EXPECT_EQ(Lire(pere).NumeroMatiere, maths);

    // Locked weeks are not processed: a parent whose potential weeks are all locked is refused.
    B.ParametresTemps()->SetDomaineVerrouillage(TBaseEssaiVide::Semaines(1, 10));
    r = Service->ModifierMatiereTableauPere({pere}, physique, O::OOT_ContinuerSiErreur);
    EXPECT_EQ(PremierEchec(r), HorsDomaine);
    // Two routes to the same refusal: the parent above fails its own test on potential weeks,
    // while here the request is empty once the locked weeks are removed. The single method throws,
    // so its message is caught instead of being read from a result.
    EXPECT_EQ(MessageLeve([&] { Service->ModifierMatiere(simple, physique, DomainePlein, dest); }), HorsDomaine);
    EXPECT_EQ(Lire(simple).NumeroMatiere, avant);
}

// Checks the place computed for a new duration on placed courses, the refusal of zero, and the
// spread from a parent to its children.
TEST_F(ProprietesCours, DureeEtPlace)
{
    struct Cas
    {
        const char* Nom;
        TypeEtatCours Etat;
        uint32_t Place, Duree, NouvelleDuree;
        bool ParLeHaut;
        uint32_t PlaceAttendue, DureeAttendue;
        QString Echec;
    };
    // A course at place 4 with duration 3 fills 4 to 6. Shortened to 2 with its end kept, it moves
    // to 4 + 3 - 2 = 5 and fills 5 and 6; with its start kept, it fills 4 and 5. A zero duration
    // must leave both values as they were.
    const std::vector<Cas> cas = {
        {"raccourci par le haut garde sa fin", TypeEtatCours::Pose, 4, 3, 2, true, 5, 2, {}},
        {"raccourci par le bas garde son debut", TypeEtatCours::Pose, 4, 3, 2, false, 4, 2, {}},
        {"allonge sans place", TypeEtatCours::APoser, 0, 1, 2, true, 0, 2, {}},
        {"duree nulle", TypeEtatCours::Pose, 4, 3, 0, false, 4, 3, HorsDomaine},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t n = Simple(c.Etat, TBaseEssaiVide::Semaines(1, 10), c.Place, c.Duree);
        TTableauNumeros dest;
        const IPtr<IResultat> r = Service->ModifierDureeTableau({n}, c.NouvelleDuree, c.ParLeHaut, true, DomainePlein, dest,
                                                                O::OOT_ContinuerSiErreur);
        // Rows that should succeed hold an empty string, which is what is expected when no course
        // failed.
        EXPECT_EQ(PremierEchec(r), c.Echec);
        EXPECT_EQ(Lire(n).Duree, c.DureeAttendue);
        // The place is compared for placed courses only, so the expected place in the unplaced row
        // is not used.
        if (c.Etat == TypeEtatCours::Pose) {
            EXPECT_EQ(Lire(n).Place, c.PlaceAttendue);
        }
    }

    // A parent on all its weeks: each child takes the duration.
    uint32_t fils1 = 0, fils2 = 0;
    const uint32_t pere = Famille(fils1, fils2);
    // Both children start at 3, so finding 2 afterwards proves that each one was written.
    for (uint32_t n : {fils1, fils2})
        Modifier(n, [](TypeCours& c) { c.Duree = 3; });
    TTableauNumeros dest;
    EXPECT_FALSE(Service->ModifierDureeTableau({pere}, 2, false, true, DomainePlein, dest, O::OOT_AnnulerSiErreur));
    EXPECT_EQ(Lire(fils1).Duree, 2u);
    EXPECT_EQ(Lire(fils2).Duree, 2u);
    // The parent was changed in place on all its weeks, so its own number comes back.
    EXPECT_EQ(dest, TTableauNumeros{pere});
}

// A refusal on one course of the table must not undo or prevent the change on another.
TEST_F(ProprietesCours, AppelObligatoire)
{
    const uint32_t a = Simple();
    // Its weeks 20 to 22 all lie within the locked 20 to 30 set next, so no unlocked week remains
    // for it.
    const uint32_t b = Simple(TypeEtatCours::APoser, TBaseEssaiVide::Semaines(20, 22));
    B.ParametresTemps()->SetDomaineVerrouillage(TBaseEssaiVide::Semaines(20, 30));
    const IPtr<IResultat> r = Service->ModifierAppelObligTableau({a, b}, true, O::OOT_ContinuerSiErreur);
    EXPECT_EQ(PremierEchec(r), HorsDomaine);
    EXPECT_TRUE(Lire(a).AppelOblig);
    EXPECT_FALSE(Lire(b).AppelOblig);

    Droits->Modification = false;
    // Asks for the opposite value, so the following check would notice a write made despite the
    // refusal.
    EXPECT_EQ(MessageLeve([&] { Service->ModifierAppelOblig(a, false); }), QStringLiteral("Droits insuffisants"));
    EXPECT_TRUE(Lire(a).AppelOblig);
}

} // namespace
} // namespace orv
