// The student service's records: passwords against the publication's length, logins made from
// the surname, unique keys, SMS reception, rights, and a deletion that takes the student's
// memberships, absences and parent ties with it, all or nothing.

#include "services/testing/ServicesPersonnesEssai.h"

#include <gtest/gtest.h>

#include "business/services/ResultatsServices.h"
#include "data/base/RefusDoublon.h"
#include "data/base/ResultatsBase.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "services/base/ResultatsBaseOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/Responsable.h"

namespace orv::test {
namespace essai_eleve {

// Google Test builds a new fixture object for each test, and the world is a base of that object.
// No student, right or setting therefore carries over from one test to the next.
class BasePersonnes : public ::testing::Test, public TMondePersonnesEssai
{
};


class ServiceEleve : public BasePersonnes
{
protected:
    // The same date and sex for everyone leave the names as the only thing that varies. A refused
    // creation leaves this helper as an exception, so a caller that expects one wraps the call in
    // Refus.
    uint32_t Creer(const QString& ANom, const QString& APrenom = QStringLiteral("Léa"))
    {
        uint32_t n = 0;
        Eleves->Creer(ANom, APrenom, Jour(-4000), true, n);
        return n;
    }
    // Returns a copy read from the table at the moment of the call. A value kept from before a
    // change does not follow it, so tests call this again after each operation.
    TypeEleve E(uint32_t ANumero) const { return B.XiEleve()->Get(ANumero); }
};

// The limit is tried from both sides, with and without a setting. The last case shows that 8 is a
// default and not a floor: with a setting of 6, a password of 6 characters is accepted.
TEST_F(ServiceEleve, LeMotDePasseAuMoinsDeLaLongueurDeLaPublication)
{
    struct Cas
    {
        const char* Nom;
        uint32_t Reglage; // 0: none
        int Longueur;
        bool Accepte;
    };
    const Cas cas[] = {
        {"sans reglage: 8 caracteres", 0, 8, true},
        {"sans reglage: 7 refuses", 0, 7, false},
        {"exactement L", 10, 10, true},
        {"L - 1 refuse", 10, 9, false},
        {"un reglage plus court que 8", 6, 6, true},
    };
    // One student goes through all the cases, so each case starts from the password the previous
    // ones left.
    const uint32_t e = Creer(QStringLiteral("Martin"));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        DefinirLongueurMotDePasse(c.Reglage);
        // Read inside the loop because accepted cases change it. Every password is made of x's, so
        // only the length tells two of them apart: the refused 7 is compared with a stored 8, and
        // the refused 9 with a stored 10. A refused password that was written anyway would
        // therefore show.
        const QString avant = E(e).MotDePasse;
        const QString mdp(c.Longueur, QLatin1Char('x'));
        const QString refus = Refus([&] { Eleves->ModifierMotDePasse(e, mdp); });
        if (c.Accepte) {
            EXPECT_TRUE(refus.isEmpty()) << refus.toStdString();
            EXPECT_EQ(E(e).MotDePasse, mdp);
        } else {
            // The setter returns nothing, so its refusal arrives as an exception and is recognised
            // by its text.
            EXPECT_EQ(refus, Message<TResultatBaseModificationElementImpossible>());
            EXPECT_EQ(E(e).MotDePasse, avant);
        }
    }
}

TEST_F(ServiceEleve, UnNouvelEleveALeMotDePasseDeLaLongueurDeLaPublication)
{
    // No length has been set yet in this test, so the default of 8 applies. The setting of 12 made
    // next counts only for students created after it.
    EXPECT_EQ(E(Creer(QStringLiteral("Martin"))).MotDePasse.size(), 8);
    DefinirLongueurMotDePasse(12);
    const QString mdp = E(Creer(QStringLiteral("Durand"))).MotDePasse;
    EXPECT_EQ(mdp.size(), 12);
    // A count of 1 for each character of the password means that none is repeated: twelve
    // characters, all different.
    for (QChar c : mdp)
        EXPECT_EQ(mdp.count(c), 1) << mdp.toStdString();

    const uint32_t e = Creer(QStringLiteral("Petit"));
    // The count handed in decides the length here: 10 is used although the publication still asks
    // for 12. A null result means that no student of the array failed.
    ASSERT_FALSE(Eleves->GenererAutomatiquementMotDePasseTableau({e}, 10, Continuer));
    EXPECT_EQ(E(e).MotDePasse.size(), 10);
}

// The first names differ, so the login can only come from the surname. The inner blank goes and
// the case stays. The first holder gets no number and the next one starts at 2: VanDam, VanDam2,
// VanDam3.
TEST_F(ServiceEleve, LesHomonymesRecoiventLeNomJointPuisNumerote)
{
    const uint32_t a = Creer(QStringLiteral("Van Dam"), QStringLiteral("Anna"));
    const uint32_t b = Creer(QStringLiteral("Van Dam"), QStringLiteral("Bruno"));
    const uint32_t c = Creer(QStringLiteral("Van Dam"), QStringLiteral("Chloé"));
    EXPECT_EQ(E(a).IdentifiantConnexion, QStringLiteral("VanDam"));
    EXPECT_EQ(E(b).IdentifiantConnexion, QStringLiteral("VanDam2"));
    EXPECT_EQ(E(c).IdentifiantConnexion, QStringLiteral("VanDam3"));
}

TEST_F(ServiceEleve, LIdentifiantDeConnexionPerdSesBlancsEtResteUnique)
{
    const uint32_t a = Creer(QStringLiteral("Martin"));
    const uint32_t b = Creer(QStringLiteral("Durand"));
    // Blanks go at both ends and between the letters, so what is stored, and later compared, is
    // "lea".
    Eleves->ModifierIdentifiantConnexion(a, QStringLiteral(" l e a "));
    EXPECT_EQ(E(a).IdentifiantConnexion, QStringLiteral("lea"));
    // Held by the student itself: nothing; held by another (inner blanks left out): refused as a
    // duplicate, with a text that says so.
    EXPECT_TRUE(Refus([&] { Eleves->ModifierIdentifiantConnexion(a, QStringLiteral("le a")); }).isEmpty());
    // The first value equals the stored login as typed, the second only once its blanks are gone.
    // Both must be refused, which shows that the lookup works on the reduced form.
    for (const QString& saisi : {QStringLiteral("lea"), QStringLiteral(" l ea")}) {
        SCOPED_TRACE(saisi.toStdString());
        bool doublon = false;
        EXPECT_EQ(Refus([&] {
                      try {
                          Eleves->ModifierIdentifiantConnexion(b, saisi);
                      } catch (...) {
                          // Refus hands back only the text, so the kind of refusal has to be read
                          // while the exception is still being handled. The rethrow then passes
                          // the same exception on to Refus; without it the text would come back
                          // empty and the comparison would fail.
                          doublon = EstRefusDoublon(std::current_exception());
                          throw;
                      }
                  }),
                  QStringLiteral("Cet identifiant est déjà affecté à un autre élément"));
        EXPECT_TRUE(doublon);
    }
    // Still the login made at creation: neither refused attempt left a trace.
    EXPECT_EQ(E(b).IdentifiantConnexion, QStringLiteral("Durand"));
    // Cleared for several students: none holds an empty login against another.
    EXPECT_FALSE(Eleves->EffacerIdentifiantConnexionTableau({a, b}, Continuer));
    EXPECT_TRUE(E(a).IdentifiantConnexion.isEmpty());
    EXPECT_TRUE(E(b).IdentifiantConnexion.isEmpty());
}

// Unlike the connection login, a duplicate here raises nothing. The calls are not wrapped in
// Refus, so an exception would fail the test; the only sign of a duplicate is that the second
// student's field stays empty.
TEST_F(ServiceEleve, LesIdentifiantsDejaTenusSontLaissesSansErreur)
{
    const uint32_t a = Creer(QStringLiteral("Martin"));
    const uint32_t b = Creer(QStringLiteral("Durand"));
    Eleves->ModifierIdentifiant(a, QStringLiteral("ID1"));
    Eleves->ModifierIdentifiant(b, QStringLiteral("ID1"));
    EXPECT_TRUE(E(b).Identifiant.isEmpty());
    Eleves->ModifierIdentifiantCAS(a, QStringLiteral("CAS"));
    Eleves->ModifierIdentifiantCAS(b, QStringLiteral("CAS"));
    EXPECT_TRUE(E(b).IdentifiantCAS.isEmpty());
    EXPECT_EQ(E(a).IdentifiantCAS, QStringLiteral("CAS"));
}

TEST_F(ServiceEleve, UnNumeroNationalDejaTenuRenvoieUnRefus)
{
    const uint32_t a = Creer(QStringLiteral("Martin"));
    const uint32_t b = Creer(QStringLiteral("Durand"));
    // The result is null when the number was accepted, and an object only for a refusal. The
    // duplicate below is thus returned to the caller and not thrown.
    EXPECT_FALSE(Eleves->ModifierNumeroNational(a, QStringLiteral("123")));
    const IPtr<IResultat> r = Eleves->ModifierNumeroNational(b, QStringLiteral("123"));
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_TRUE(E(b).NumeroNational.isEmpty());
    EXPECT_FALSE(Eleves->ModifierNumeroNational(a, QStringLiteral("123"))); // the same: nothing
    // An empty number is no key: it is accepted even for a student who has none.
    EXPECT_FALSE(Eleves->ModifierNumeroNational(b, QString()));
}

TEST_F(ServiceEleve, LesSMSDemandentUnNumeroDePortable)
{
    const uint32_t sans = Creer(QStringLiteral("Martin"));
    const uint32_t avec = Creer(QStringLiteral("Durand"));
    Eleves->ModifierTelephonePortable(avec, QStringLiteral("0601020304"));

    // This refusal also comes back as a result, with the reason as its message, so a caller that
    // ignores the return value would miss it.
    const IPtr<IResultat> refus = Eleves->ModifierReceptionSMS(sans, true);
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->GetStrMessage(), Message<TResultatBaseSMSimpossibleSansNoTelephone>());
    EXPECT_FALSE(E(sans).AvecReceptionSMS);
    EXPECT_FALSE(Eleves->ModifierReceptionSMS(avec, true));
    EXPECT_TRUE(E(avec).AvecReceptionSMS);

    // Switching off always goes through, with or without a number.
    Eleves->ModifierTelephonePortable(avec, QString());
    EXPECT_FALSE(Eleves->ModifierReceptionSMS(avec, false));
    EXPECT_FALSE(E(avec).AvecReceptionSMS);

    // Over an array, the student without a number is the one failure.
    Eleves->ModifierTelephonePortable(avec, QStringLiteral("0601020304"));
    // The student who fails comes first, so the second is reached only if the operation goes on
    // after an error. Reception was switched off for that student above, so finding it on comes
    // from this call.
    const IPtr<IResultat> tableau = Eleves->ModifierReceptionSMSTableau({sans, avec}, true, Continuer);
    ASSERT_TRUE(tableau);
    EXPECT_TRUE(tableau->GetEstUneErreur());
    EXPECT_FALSE(E(sans).AvecReceptionSMS);
    EXPECT_TRUE(E(avec).AvecReceptionSMS);
}

TEST_F(ServiceEleve, SansLeDroitRienNeChange)
{
    // Created while the rights are still granted, since creation needs one of the rights withdrawn
    // below.
    const uint32_t e = Creer(QStringLiteral("Martin"));
    const uint32_t nombre = B.XiEleve()->NombreArticles();
    Droits->Droits.ModificationDeEleve = false;
    Droits->Droits.CreationDeEleve = false;
    Droits->Droits.SuppressionDeEleve = false;
    const QString droits = Message<TResultatBaseDroitsInsuffisants>();
    EXPECT_EQ(Refus([&] { Eleves->ModifierNom(e, QStringLiteral("Autre")); }), droits);
    // Eight characters satisfy the default length, so the right is the only reason left for a
    // refusal.
    EXPECT_EQ(Refus([&] { Eleves->ModifierMotDePasse(e, QStringLiteral("12345678")); }), droits);
    EXPECT_EQ(Refus([&] { Eleves->ModifierIdentifiantConnexion(e, QStringLiteral("x")); }), droits);
    EXPECT_EQ(Refus([&] { Creer(QStringLiteral("Durand")); }), droits);
    EXPECT_EQ(Refus([&] { Eleves->Supprimer(e); }), droits);
    EXPECT_EQ(E(e).Nom, QStringLiteral("Martin"));
    // The count covers both the creation and the deletion tried above, neither of which may alter
    // the table.
    EXPECT_EQ(B.XiEleve()->NombreArticles(), nombre);
}

TEST_F(ServiceEleve, UnNumeroInconnuEstRefuse)
{
    const uint32_t e = Creer(QStringLiteral("Martin"));
    EXPECT_FALSE(Refus([&] { Eleves->ModifierNom(e + 100, QStringLiteral("X")); }).isEmpty());
    EXPECT_FALSE(Refus([&] { Eleves->ModifierCivilite(e, 999); }).isEmpty());
    EXPECT_FALSE(Refus([&] { Eleves->ModifierLieu(e, 999); }).isEmpty());
    // Not wrapped in Refus: an exception here would fail the test, so 0 must be accepted where the
    // unknown 999 was refused.
    Eleves->ModifierLieu(e, 0); // 0 clears
}

class SuppressionEleve : public ServiceEleve
{
protected:
    void SetUp() override
    {
        // Both students are in the class but only the first is in the TD, a part of that class.
        // The second is there to show that a deletion touches nobody else's memberships.
        Classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        TD = F.Ressource(TypeGenreRessource::TD, QStringLiteral("G1"));
        F.Partition(Classe, QStringLiteral("Groupes"), {TD});
        Eleve = Creer(QStringLiteral("Martin"));
        Autre = Creer(QStringLiteral("Durand"));
        F.Inscrire(Eleve, Classe);
        F.Inscrire(Eleve, TD);
        F.Inscrire(Autre, Classe);
        TypeResponsable r;
        // Each record is initialised before its fields are set, so that the initialisation cannot
        // overwrite them. The rows go straight into the tables, without passing through the
        // services.
        B.XiResponsable()->InitialiserArticle(r);
        r.Nom = QStringLiteral("Martin");
        Parent = B.XiResponsable()->CreerCS(r);
        TypeRelationEleveResponsable lien;
        B.XiRelationEleveResponsable()->InitialiserArticle(lien);
        lien.NumeroEleve = Eleve;
        lien.NumeroResponsable = Parent;
        lien.Niveau = 1;
        B.XiRelationEleveResponsable()->CreerCS(lien);
        TypeAbsenceEleve absence;
        B.XiAbsenceEleve()->InitialiserArticle(absence);
        absence.NumeroEleve = Eleve;
        B.XiAbsenceEleve()->CreerCS(absence);
    }

    uint32_t Classe = 0, TD = 0, Eleve = 0, Autre = 0, Parent = 0;
};

TEST_F(SuppressionEleve, LElevePartAvecSesAppartenancesSesAbsencesEtSesParents)
{
    Eleves->Supprimer(Eleve);
    EXPECT_FALSE(B.XiEleve()->Existe(Eleve));
    EXPECT_TRUE(B.XiRelationRessourceEleve()->NumerosArticlesDEleveNumero(Eleve).empty());
    EXPECT_EQ(B.XiRelationRessourceEleve()->NumerosElevesDeRessourceNumero(Classe), std::vector<uint32_t>{Autre});
    // Whole-table counts are enough because the fixture adds a single absence and a single tie,
    // both for the deleted student.
    EXPECT_EQ(B.XiAbsenceEleve()->NombreArticles(), 0u);
    EXPECT_EQ(B.XiRelationEleveResponsable()->NombreArticles(), 0u);
    // Only the tie goes; the parent's own record outlives the student.
    EXPECT_TRUE(B.XiResponsable()->Existe(Parent));
    // Cleared from the letters, then from the SMS, as a student.
    const QString etudiant = QStringLiteral("%1 %2").arg(int(TypeGenreIndividuMessage::GIM_Etudiant)).arg(Eleve);
    // Comparing the whole journal also fixes the number of calls: two for the messages, one for
    // the families.
    EXPECT_EQ(Messages->Journal, QStringList({etudiant, etudiant}));
    EXPECT_EQ(Familles->Journal, QStringList({QStringLiteral("%1 %2").arg(int(TypeGenreFamilles::GF_Eleves)).arg(Eleve)}));
}

TEST_F(SuppressionEleve, UnEchecEnCoursDeRouteLaisseToutEnPlace)
{
    // The message service now refuses this student, which makes the deletion fail at one of its
    // steps. Its text "refus" must reach the caller unchanged.
    Messages->RefuserPour = Eleve;
    EXPECT_EQ(Refus([&] { Eleves->Supprimer(Eleve); }), QStringLiteral("refus"));
    EXPECT_TRUE(B.XiEleve()->Existe(Eleve));
    // The two memberships are the class and the TD. Whatever steps ran before the failure must
    // have been undone.
    EXPECT_EQ(B.XiRelationRessourceEleve()->NumerosArticlesDEleveNumero(Eleve).size(), 2u);
    EXPECT_EQ(B.XiAbsenceEleve()->NombreArticles(), 1u);
    EXPECT_EQ(B.XiRelationEleveResponsable()->NombreArticles(), 1u);

    // Over an array, the failure is the student's; the others go.
    const IPtr<IResultat> r = Eleves->SupprimerTableau({Eleve, Autre}, Continuer);
    ASSERT_TRUE(r);
    EXPECT_TRUE(B.XiEleve()->Existe(Eleve));
    EXPECT_FALSE(B.XiEleve()->Existe(Autre));
}


// What a student's creation and identity take of typed or pasted values: an empty or blank name
// refused with its reason, names trimmed and their control characters blanked, an e-mail without
// "@" and a date of birth out of 1900 to today refused; nothing is stored wrong.
TEST_F(ServiceEleve, NomsEmailEtDateDeNaissanceSaisis)
{
    const QString nomObligatoire = QStringLiteral("Le nom est obligatoire : saisissez-en un.");
    const uint32_t avant = B.XiEleve()->NombreArticles();
    for (const QString& vide : {QString(), QStringLiteral("  "), QStringLiteral("\n\t")})
        EXPECT_EQ(Refus([&] { Creer(vide); }), nomObligatoire);
    uint32_t n = 0;
    // The surname is valid, so the date is what gets refused. The empty first name raises no
    // refusal of its own.
    EXPECT_TRUE(Refus([&] { Eleves->Creer(QStringLiteral("Martin"), QString(), EncodeDate(9999, 1, 1), true, n); })
                    .startsWith(QStringLiteral("Cette date de naissance n'est pas valide")));
    EXPECT_EQ(B.XiEleve()->NombreArticles(), avant);

    // The inner line feed becomes a blank while the tab and the blank at the ends are trimmed,
    // which gives "Mar tin" and not "Martin".
    const uint32_t e = Creer(QStringLiteral("\tMar\ntin "), QStringLiteral(" Léa\r"));
    EXPECT_EQ(E(e).Nom, QStringLiteral("Mar tin"));
    EXPECT_EQ(E(e).Prenom, QStringLiteral("Léa"));
    EXPECT_EQ(Refus([&] { Eleves->ModifierNom(e, QStringLiteral("\r\n")); }), nomObligatoire);
    Eleves->ModifierNom(e, QStringLiteral(" Martin\t"));
    EXPECT_EQ(E(e).Nom, QStringLiteral("Martin"));

    EXPECT_TRUE(Refus([&] { Eleves->ModifierEmail(e, QStringLiteral("sans-arobase")); }).contains(QStringLiteral("« @ »")));
    EXPECT_TRUE(E(e).Email.isEmpty());
    Eleves->ModifierEmail(e, QStringLiteral("lea.martin@lycee.fr"));
    EXPECT_EQ(E(e).Email, QStringLiteral("lea.martin@lycee.fr"));

    // Kept before the loop, which tries one year on each side of the accepted range; the stored
    // date must survive both.
    const TDateTime naissance = E(e).InfoNaissance.Date;
    for (const int annee : {1800, 9999}) {
        EXPECT_FALSE(Refus([&] { Eleves->ModifierDate(e, EncodeDate(annee, 1, 1)); }).isEmpty()) << annee;
        EXPECT_EQ(E(e).InfoNaissance.Date, naissance);
    }
}

} // namespace essai_eleve
} // namespace orv::test
