// The functional rights: both conversions over every field, the upgrade of old sets, the masks
// of the kinds (an old consultation set gains nothing outside its mask), the connected user's
// derivation and accessors, the client operations on groups, the adaptation of groups read from
// old users files, and the course checks that ask the course-modification right.

#include "users/base/DroitModificationCours.h"
#include "users/base/DroitsUtilisateur.h"
#include "users/base/InterventionsBaseUtilisateurs.h"
#include "users/base/OperationsGroupesUtilisateurs.h"
#include "users/testing/UtilisateursEssai.h"

#include "business/relations/Module.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/testing/ReferentielEssai.h"
#include "solver/operations/VerificationsCours.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <set>

namespace orv {
namespace {

using namespace test;
using G = TypeGenreAutorisation;

// Sets of bit numbers compare exactly and print readably on failure. The loop covers all 256 bits,
// including those without a field, so a stray bit shows up too.
std::set<int> Bits(const TypeEnsembleDroits& AEnsemble)
{
    std::set<int> r;
    for (int b = 0; b < 256; ++b)
        if (ContientDroit(AEnsemble, b))
            r.insert(b);
    return r;
}

std::set<int> Plage(int APremier, int ADernier)
{
    std::set<int> r;
    for (int b = APremier; b <= ADernier; ++b)
        r.insert(b);
    return r;
}

TEST(DroitsFonctionnels, ChaqueChampTraverseLesDeuxConversions)
{
    // Collects the bits met; if two fields shared one, the set would end up smaller than the 52
    // entries.
    std::set<int> bits;
    for (const TypeChampDroit& c : ChampsDroitsFonctionnels()) {
        TypeDroitsFonctionnels d;
        d.*c.Champ = true;
        d.NouvelleVersion = true; // a current set: no upgrade
        const TypeEnsembleDroits e = ConvertirDroitsFonctionnelsEnEnsembleDroits(d);
        // Setting NouvelleVersion adds 54 to every case, so the expected set has two bits, except
        // when the field tested is NouvelleVersion itself.
        EXPECT_EQ(Bits(e), (c.Bit == 54 ? std::set<int>{54} : std::set<int>{c.Bit, 54})) << c.Bit;
        const TypeDroitsFonctionnels relu = ConvertirEnsembleDroitsEnDroitsFonctionnels(e);
        // All fields are read back for each one set, which catches a bit that would switch on a
        // neighbour as well as one that is lost.
        for (const TypeChampDroit& autre : ChampsDroitsFonctionnels())
            EXPECT_EQ(relu.*autre.Champ, autre.Bit == c.Bit || autre.Bit == 54) << c.Bit << " / " << autre.Bit;
        bits.insert(c.Bit);
    }
    EXPECT_EQ(bits.size(), size_t(NombreDroitsFonctionnels)) << "one bit per field";
}

TEST(DroitsFonctionnels, UnEnsembleAncienEstMisAJourSelonLesBits1Et2)
{
    // What the upgrade adds whatever the old set held: the 18 bits from 6 to 23 and six others, 24
    // in all.
    const std::set<int> toujours = [] {
        std::set<int> s = Plage(6, 23);
        s.insert({26, 30, 31, 32, 54, 103});
        return s;
    }();
    const struct
    {
        // Ajoutes repeats the bits of Avant, since the upgrade keeps them. With {1, 2} the result
        // therefore has 24 + 6 = 30 bits.
        std::set<int> Avant, Ajoutes;
    } cas[] = {
        {{}, {}},
        {{1}, {1, 27, 33}},
        {{2}, {2, 24, 25}},
        {{1, 2}, {1, 2, 24, 25, 27, 33}},
    };
    for (const auto& c : cas) {
        TypeEnsembleDroits e{};
        for (int b : c.Avant)
            AjouterDroit(e, b);
        std::set<int> attendu = toujours;
        attendu.insert(c.Ajoutes.begin(), c.Ajoutes.end());
        EXPECT_EQ(Bits(MettreAJourEnsembleDroits(e)), attendu) << c.Avant.size();
    }
    // Holding nothing but bit 54, this set would gain 23 others if the upgrade ran.
    TypeEnsembleDroits actuel = EnsembleDroits({{54, 54}});
    EXPECT_EQ(Bits(MettreAJourEnsembleDroits(actuel)), (std::set<int>{54})) << "a current set is left as it is";
}

TEST(DroitsFonctionnels, UnTableauPlusCourtNEstPasLuAuDelaDeSaFin)
{
    // The first byte gives bits 0 to 7 and the second, 0x01, gives bit 8, hence the expected range
    // 0 to 8.
    const std::vector<uint8_t> court{0xFF, 0x01};
    const TypeEnsembleDroits e = TableauEnEnsembleDroits(court);
    std::set<int> attendu = Plage(0, 8);
    EXPECT_EQ(Bits(e), attendu) << "the missing bytes count as no right";
    EXPECT_EQ(Bits(TableauEnEnsembleDroits({})), std::set<int>{});
}

// The rights are asked of a timetable base opened for Env's connected user.
class DroitsUtilisateur : public ::testing::Test
{
protected:
    TEnvironnementUtilisateursEssai Env;
    // Built from Env's connected user, so Env must be declared first; it is also destroyed after
    // Base.
    Possede<TBaseXiOV> Base = TBaseXi::CreerBase<TBaseXiOV>(0u, Env.Connecte.get());
};

TEST_F(DroitsUtilisateur, PersonneConnecteDonneLeMasqueComplet)
{
    const TypeDroitsFonctionnels d = DonnerDroitsFonctionnelsUtilisateurConnecte(*Base);
    std::set<int> attendu = Bits(MasqueComplet());
    // The complete mask holds 29 as part of 1-37, but the expansion into fields has no place for
    // it.
    attendu.erase(29); // no right has that bit
    EXPECT_EQ(Bits(ConvertirDroitsFonctionnelsEnEnsembleDroits(d)), attendu);
    EXPECT_EQ(DonnerAutorisationsUtilisateurConnecte(*Base), G::GA_Modif);
    // Bits 100 and 101 are outside the complete mask, so this answer and the next cannot come from
    // the set of rights.
    EXPECT_TRUE(DroitUtilisateurEnseignantsConsult(*Base)) << "through the kind GA_Modif";
    EXPECT_TRUE(DroitUtilisateurCoursConsult(*Base));
    EXPECT_TRUE(DroitUtilisateurModificationDeCours(*Base));
    EXPECT_TRUE(DroitUtilisateurImpressionsOuPDFOuMails(*Base));
}

TEST_F(DroitsUtilisateur, UnGroupeNeTientJamaisUnDroitHorsDuMasqueDeSonGenre)
{
    // Sets written by an older version (no bit 54), holding creation and modification rights.
    const TypeEnsembleDroits ancien = EnsembleDroits({{1, 26}, {50, 53}});
    const uint32_t consult = Env.Groupe(QStringLiteral("Consult"), G::GA_Consult, ancien);
    const uint32_t restreint = Env.Groupe(QStringLiteral("Restreint"), G::GA_ModifRestreinte, ancien);
    const uint32_t modif = Env.Groupe(QStringLiteral("Modif"), G::GA_Modif, ancien);
    const TypeContexteDroits c = ContexteDroits(*Base);
    // For both kinds the mask first reduces the old set to 50-53. The upgrade then adds 24 bits,
    // and the second masking keeps only 54 and 103 of them.
    for (uint32_t g : {consult, restreint}) {
        const std::set<int> bits = Bits(ConvertirDroitsFonctionnelsEnEnsembleDroits(DonnerDroitsFonctionnelsGroupe(c, g)));
        for (int b : bits)
            EXPECT_TRUE(ContientDroit(MasqueConsultation(), b)) << "group " << g << " holds bit " << b;
        // Bits 8 and 26 are in the old set and are also added by the upgrade, so masking only
        // before the upgrade would let them back in.
        EXPECT_EQ(bits.count(8), 0u);
        EXPECT_EQ(bits.count(26), 0u);
        EXPECT_EQ(bits.count(103), 1u) << "the upgrade's consultation right stays";
    }
    // The old set held bits 1 and 26, both allowed by this kind, so nothing useful is lost to the
    // mask before the upgrade looks at bit 1.
    const TypeDroitsFonctionnels m = DonnerDroitsFonctionnelsGroupe(c, modif);
    EXPECT_TRUE(m.ModificationDeCours);
    EXPECT_TRUE(m.LancementPlacementAuto) << "bit 1 held: 27 added";
    EXPECT_FALSE(m.VisualisationReservationSalle) << "bit 103 is outside the complete mask";

    // A current set: bits 6-23 stored in a consultation group are masked out.
    const uint32_t actuel = Env.Groupe(QStringLiteral("Actuel"), G::GA_Consult, EnsembleDroits({{6, 23}, {54, 54}}));
    EXPECT_FALSE(DonnerDroitsFonctionnelsGroupe(c, actuel).CreationDeMatiere);
    EXPECT_THROW(DonnerDroitsFonctionnelsGroupe(c, 999), Exception) << "an absent group raises";
}

TEST_F(DroitsUtilisateur, LUtilisateurConnecteSelonSonGroupe)
{
    const uint32_t consult = Env.Groupe(QStringLiteral("Consult"), G::GA_Consult,
                                        DonnerEnsembleDroitsParDefaut(G::GA_Consult));
    const uint32_t lecteur = Env.Utilisateur(QStringLiteral("lecteur"), consult);
    // Created without a group, for the case below where the user exists but has no assignment for
    // the profile.
    const uint32_t libre = Env.Utilisateur(QStringLiteral("libre"));

    Env.Connecter(lecteur);
    EXPECT_EQ(DonnerAutorisationsUtilisateurConnecte(*Base), G::GA_Consult);
    EXPECT_FALSE(DroitUtilisateurModificationDeCours(*Base));
    EXPECT_TRUE(DroitUtilisateurEnseignantsConsult(*Base)) << "bit 100 is in the consultation defaults";
    EXPECT_FALSE(DroitUtilisateurActivationImpressions(*Base)) << "bit 56 is not";
    EXPECT_TRUE(DroitUtilisateurVisualisationReservationSalle(*Base));
    EXPECT_TRUE(DroitUtilisateurServicesMatiereConsult(*Base));

    Env.Connecter(Env.Superviseur);
    EXPECT_EQ(DonnerAutorisationsUtilisateurConnecte(*Base), G::GA_Admin);
    // Bit 34 is in the GA_Admin default set but not in the GA_Modif one.
    EXPECT_TRUE(DroitUtilisateurActivationEmissionSMS(*Base));

    Env.Connecter(libre);
    EXPECT_EQ(DonnerAutorisationsUtilisateurConnecte(*Base), G::GA_Modif) << "no group for the profile";
    EXPECT_TRUE(DroitUtilisateurModificationDeCours(*Base)) << "the complete mask";

    // Changing the ident directly gives a connected user whom the table does not know. This case
    // is stricter than a user without a group: bit 26 is refused, while bit 53, in the
    // consultation mask, is granted.
    Env.Connecte->Ident = 4242; // a user that no longer exists
    EXPECT_FALSE(DroitUtilisateurModificationDeCours(*Base)) << "the consultation mask";
    EXPECT_TRUE(DroitUtilisateurServicesSallesConsult(*Base));
}

TEST_F(DroitsUtilisateur, LesOperationsClientesSurLesGroupes)
{
    uint32_t profs = 0;
    ASSERT_TRUE(CreerGroupeUtilisateurs(QStringLiteral("Profs"), G::GA_Modif,
                                        EnsembleDroitsEnTableau(DonnerEnsembleDroitsParDefaut(G::GA_Modif)), profs));
    EXPECT_FALSE(ModifierAutorisationsGroupeUtilisateurs(Env.Administration, G::GA_Consult))
        << "the administration group's kind is not changed";
    EXPECT_EQ(Env.Groupes()->Get(Env.Administration).Autorisations, G::GA_Admin);
    // These operations answer whether something was changed, so asking for the present state gives
    // false, as a refusal does.
    EXPECT_FALSE(ModifierAutorisationsGroupeUtilisateurs(profs, G::GA_Modif)) << "the same kind";
    EXPECT_TRUE(ModifierAutorisationsGroupeUtilisateurs(profs, G::GA_ModifRestreinte));

    EXPECT_FALSE(ModifierDroitsGroupeUtilisateurs(profs, Env.Groupes()->Get(profs).Droits)) << "the same contents";
    TypeDroitsFonctionnels d = DonnerDroitsFonctionnelsGroupe(ContexteDroits(*Base), profs);
    // Inverting the right makes the set sent differ from the one just derived, whichever value it
    // had.
    d.ActivationEmissionSMS = !d.ActivationEmissionSMS;
    EXPECT_TRUE(ModifierDroitsFonctionnelsGroupe(profs, d));
    EXPECT_FALSE(ModifierDroitsGroupeUtilisateurs(profs, {1, 2, 3})) << "another length";
    // The length is right here, 32 bytes, so unlike the call above this one is not turned down for
    // its size.
    EXPECT_FALSE(ModifierDroitsGroupeUtilisateurs(Env.Administration, std::vector<uint8_t>(32, 0)));
    EXPECT_FALSE(ModifierNomGroupeUtilisateurs(999, QStringLiteral("X"))) << "a refused call answers false";

    // Deleting with the users: the deletable users of the group go after it.
    const uint32_t a = Env.Utilisateur(QStringLiteral("a"), profs);
    const uint32_t b = Env.Utilisateur(QStringLiteral("b"), profs);
    // Empties the log of the creations above, so that the comparison can be with the exact list of
    // calls, order included: the group, then its users a and b.
    Env.Services->Appels.clear();
    EXPECT_TRUE(SupprimerGroupeUtilisateurs(profs, true));
    EXPECT_EQ(Env.Services->Appels,
              (QStringList{QStringLiteral("SupprimerGroupe %1").arg(profs), QStringLiteral("SupprimerUtilisateur %1").arg(a),
                           QStringLiteral("SupprimerUtilisateur %1").arg(b)}));
}

TEST(InterventionsBaseUtilisateurs, LeBit37DUnGroupeModifLuEn3000EstInverse)
{
    TBaseUtilisateursEssai b;
    // The object works on the base through a bare pointer, so b has to be declared before it and
    // outlive it.
    const IPtr<TInterventionsBaseUtilisateursOV> i = CreerPartage<TInterventionsBaseUtilisateursOV>(b.Base.get());
    const struct
    {
        TypeVersion Version;
        G Genre;
        std::set<int> Avant, Apres;
    } cas[] = {
        {TypeVersion::FaireVersion(3, 0, 0, 0), G::GA_Modif, {36, 54}, {36, 37, 54}},
        {TypeVersion::FaireVersion(3, 0, 0, 0), G::GA_Modif, {37, 54}, {54}},
        {TypeVersion::FaireVersion(3, 0, 0, 0), G::GA_Modif, {62, 63}, {36}},
        {TypeVersion::FaireVersion(3, 0, 0, 0), G::GA_Consult, {37}, {37}},
        {TypeVersion::FaireVersion(3, 0, 0, 1), G::GA_Modif, {37}, {37}},
        {TypeVersion::FaireVersion(1, 0, 0, 1), G::GA_Consult, {}, {5, 61}},
        {TypeVersion::FaireVersion(1, 0, 0, 6), G::GA_Modif, {29, 34}, {29, 35, 55, 56, 57, 58, 59, 61}},
        {TypeVersion::FaireVersion(1, 0, 0, 8), G::GA_Consult, {60}, {61}},
    };
    for (const auto& c : cas) {
        TypeGroupeUtilisateurs g;
        g.Autorisations = c.Genre;
        TypeEnsembleDroits e{};
        for (int bit : c.Avant)
            AjouterDroit(e, bit);
        std::vector<uint8_t> droits = EnsembleDroitsEnTableau(e);
        // The array is changed in place; the version and the group's kind decide how. This is not
        // the upgrade of MettreAJourEnsembleDroits: no expected set gains bits 6-23, even where 54
        // is missing.
        i->AdapterDroitsGroupeLu(c.Version, g, droits);
        EXPECT_EQ(Bits(TableauEnEnsembleDroits(droits)), c.Apres)
            << c.Version.NoVersion << "." << c.Version.NoSousRelease << " " << int(c.Genre);
    }
    TypeProfilServeur p;
    p.Nom = QStringLiteral("Bidon");
    i->AdapterProfilServeurLu(TypeVersion::FaireVersion(1, 0, 0, 3), p);
    EXPECT_EQ(p.Nom, QStringLiteral("MonoProfil"));
}

// The course checks refuse a change (16) only to a user without the right to modify courses.
class DroitModificationCoursEssai : public ::testing::Test
{
protected:
    // Runs once for the whole suite, before its first test, whereas the registration below is
    // renewed for each test.
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }
    DroitModificationCoursEssai() { EnregistrerDroitModificationCours(); }
    // Withdrawn after each test so that the process-wide registry does not carry the object into
    // tests that never asked for it.
    ~DroitModificationCoursEssai() override { RetirerDroitModificationCours(); }

    TBaseEssaiVide FBase;
    // FBase and Env each have a connected user of their own, which is why the tests copy the ident
    // from one to the other.
    TEnvironnementUtilisateursEssai Env;
};

TEST_F(DroitModificationCoursEssai, LeCode16SeulementSansModificationDeCours)
{
    const uint32_t cours = FBase.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2,
                                       TBaseEssaiVide::Semaines(1, 52));
    // Bit 54, inside 50-61, matters here: without it the set would count as old, the upgrade would
    // add bit 26, and this group would have the very right it must lack.
    const uint32_t sans = Env.Groupe(QStringLiteral("Sans"), G::GA_Modif, EnsembleDroits({{1, 25}, {50, 61}}));
    const uint32_t avec = Env.Groupe(QStringLiteral("Avec"), G::GA_Modif, EnsembleDroits({{1, 33}, {50, 61}}));
    const uint32_t u1 = Env.Utilisateur(QStringLiteral("sans"), sans);
    const uint32_t u2 = Env.Utilisateur(QStringLiteral("avec"), avec);
    const struct
    {
        uint32_t Utilisateur;
        // The duration asked for below is 0, which is invalid, so the call is refused in every
        // case. The code tells whether the right stopped it or whether it got as far as the
        // duration check.
        uint8_t Code;
    } cas[] = {{u1, KVerifDroitModification}, {u2, KVerifDureeInvalide}, {0, KVerifDureeInvalide}};
    for (const auto& c : cas) {
        Env.Connecter(c.Utilisateur);
        // The check reads the connected user of the base it is given, so connecting in Env alone
        // would not reach it.
        FBase.Connecte->Ident = Env.Connecte->Ident;
        EXPECT_EQ(VerifierModificationDureeCours(*FBase.Base, cours, 0, true, false, TBaseEssaiVide::Semaines(1, 52)),
                  c.Code)
            << c.Utilisateur;
    }
}

// The rights asked of a base are those of the user that base is opened for: a second base opened
// for another user answers his, and the current base keeps answering its own.
TEST_F(DroitModificationCoursEssai, LesDroitsSontCeuxDuConnecteDeLaBaseDemandee)
{
    const uint32_t consult = Env.Groupe(QStringLiteral("Consult"), G::GA_Consult,
                                        DonnerEnsembleDroitsParDefaut(G::GA_Consult));
    const uint32_t lecteur = Env.Utilisateur(QStringLiteral("lecteur"), consult);
    const uint32_t libre = Env.Utilisateur(QStringLiteral("libre"));
    // The current base belongs to the supervisor throughout, a user with more rights than any of
    // the second base's, so an answer taken from the wrong base shows.
    Env.Connecter(Env.Superviseur);
    FBase.Connecte->Ident = Env.Connecte->Ident;
    TBaseEssaiSeconde seconde(FBase);
    // The course is created in the second base, since its number is looked up in the base passed
    // to the check.
    const uint32_t cours = seconde.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2,
                                         TBaseEssaiVide::Semaines(1, 52));
    const struct
    {
        const char* Nom;
        uint32_t Connecte; // on the second base
        G Genre;
        bool Modification;
        uint8_t Code;
    } cas[] = {
        {"consultation group", lecteur, G::GA_Consult, false, KVerifDroitModification},
        {"no group for the profile", libre, G::GA_Modif, true, KVerifDureeInvalide},
        {"nobody", 0, G::GA_Modif, true, KVerifDureeInvalide},
    };
    for (const auto& c : cas) {
        // The table lists users by number while the connected user is known by ident; 0, nobody,
        // is passed on without a lookup.
        seconde.Connecte->Ident = c.Connecte != 0 ? Env.IdentUtilisateur(c.Connecte) : 0;
        EXPECT_EQ(DonnerAutorisationsUtilisateurConnecte(*seconde.Base), c.Genre) << c.Nom;
        EXPECT_EQ(DroitUtilisateurModificationDeCours(*seconde.Base), c.Modification) << c.Nom;
        EXPECT_EQ(VerifierModificationDureeCours(*seconde.Base, cours, 0, true, false, TBaseEssaiVide::Semaines(1, 52)),
                  c.Code)
            << c.Nom;
        // Asked again after each change on the second base, to show that its user has not replaced
        // the supervisor here.
        EXPECT_EQ(DonnerAutorisationsUtilisateurConnecte(*FBase.Base), G::GA_Admin) << c.Nom << ": the current base's";
        EXPECT_TRUE(DroitUtilisateurActivationEmissionSMS(*FBase.Base)) << c.Nom;
    }
}

} // namespace
} // namespace orv
