/*
 * Runs the declared table verifiers on a test base and checks both what they report and what they
 * repair. A test first puts a record into a bad state, then runs one table's rules by table name,
 * with or without correction. The outcome is read in three places: the report text, the stored
 * record, and the journal of the fake services when a repair goes through a service. Rules are
 * therefore tested as wired to their table, not one by one, apart from a test that builds its own
 * failing rule.
 */
#include "operations/verification/VerificationsArticlesOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "domain/referentiel/Site.h"
#include "platform/rtl/Possede.h"
#include "storage/publication/ServicePublicationSurInternet.h"
#include "storage/testing/BasePublicationEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/verification/VerificateurBaseOV.h"
#include "operations/verification/VerificateursTablesOV.h"
#include "timetable/base/BaseXiOV.h"
#include "users/testing/UtilisateursEssai.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orv {
namespace {

// Googletest builds a new fixture for each test, so records damaged or added by one test are not
// seen by the next.
class ReglesTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Runs before the test body, so that the services are in place before a rule asks one of
        // them for a repair.
        FServices.EnregistrerTout();
        FServices.Attacher(F.Base);
    }

    TBaseXiOV& B() { return *F.Base; }

    // The declared verifier of the table run over its rules, with or without correction.
    QString Verifier(const char* ATable, TXiClientServeur_* AXi, bool ACorriger)
    {
        // The first entry with this table name is run and the method returns from inside the loop.
        for (const TypeVerificateurDeclare& d : VerificateursTablesDeclares())
            if (std::strcmp(d.Table, ATable) == 0) {
                // AXi must be the table that ATable names; nothing here compares the two.
                auto v = CreerVerificateurTableOV(F.Base, AXi, d);
                TypeOptionsVerification o{TypeOptionVerification::OV_InvocationManuelle};
                // Without this option a run only reports, which lets a test look at the findings
                // before the records change.
                if (ACorriger)
                    o.Inclure(TypeOptionVerification::OV_AvecCorrection);
                const IPtr<IOptionsVerification> options = CreerOptionsVerification(o);
                // A null error means that no rule failed; the caller then gets an empty text, on
                // which contains() is false.
                const IPtr<IErreur> e = v->VerifierSpecifiques(options.get(), nullptr);
                // The text is the error's own message, then one line for each direct child.
                // Children of children are not added.
                return e ? e->GetStrMessage() + [&] {
                    QString t;
                    for (const IPtr<IResultat>& r : e->Fils())
                        t += QStringLiteral("\n") + r->GetStrMessage();
                    return t;
                }()
                         : QString();
            }
        // Marks the test as failed without stopping it. A misspelt table name would otherwise give
        // an empty text and satisfy the EXPECT_FALSE checks.
        ADD_FAILURE() << "table non déclarée " << ATable;
        return {};
    }

    void EcrireCours(uint32_t ANumero, const std::function<void(TypeCours&)>& AChange)
    {
        // Works on a copy and writes the whole record back, so fields that AChange leaves alone
        // keep their values.
        TypeCours c = B().XiCours()->Get(ANumero);
        AChange(c);
        // The untyped write takes a bare pointer, so the compiler cannot check that it points to a
        // TypeCours.
        B().XiCours()->ModifierArticle_Untyped(ANumero, &c);
    }

    test::TBaseEssaiRelations F;
    // Declared after the holder of the base, so destroyed before it: the services never outlive
    // the base they are attached to.
    test::TServicesEssai FServices;
};

TEST_F(ReglesTables, LaTableDeclareSoixanteDeuxVerificateursTousTrouvesDansLaBase)
{
    // Declaring or removing a table verifier means changing the 62 here and in the next count.
    EXPECT_EQ(VerificateursTablesDeclares().size(), 62u);
    const Possede<TVerificateurBaseOV> v =
        Creer<TVerificateurBaseOV>(F.Base, TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage});
    // The same 62 as the declarations: each one has led to a verifier in the base's own verifier.
    EXPECT_EQ(v->NombreVerificateursTables(), 62);
    TVerificateurTable* cours = v->GetVerificateurTable(B().XiCours());
    EXPECT_EQ(cours->NomVerificateur(), QStringLiteral("TVerificateurCours"));
    // These counts pin the number of rules attached to a table; adding a rule to one of the three
    // tables changes its number.
    EXPECT_EQ(cours->NombreVerificationsArticle(), 4);
    EXPECT_EQ(v->GetVerificateurTable(B().XiLettreEnvoyee())->NombreVerificationsArticle(), 2);
    EXPECT_EQ(v->GetVerificateurTable(B().XiSMSEnvoye())->NombreVerificationsArticle(), 2);
}

TEST_F(ReglesTables, UnEtatHorsLimitesDevientAPoserOuPoseSelonLaPlace)
{
    const uint32_t nonPlace = B().ParametresTemps()->NONPLACE();
    // The same wrong state is written to an unplaced and a placed course, so only the place can
    // explain the two different repairs.
    const struct
    {
        uint32_t Cours;
        TypeEtatCours Attendu;
    } cas[] = {{F.NonPlace, TypeEtatCours::APoser}, {F.MathsA, TypeEtatCours::Pose}};
    for (const auto& c : cas) {
        // The cast forces in a value that the rule must reject as a state.
        EcrireCours(c.Cours, [](TypeCours& k) { k.Etat = TypeEtatCours(7); });
        EXPECT_TRUE(Verifier("Cours", B().XiCours(), true).contains(QStringLiteral("Etat du cours incorrect")));
        EXPECT_EQ(B().XiCours()->Get(c.Cours).Etat, c.Attendu);
    }
    // The repair must change the state to suit the place, and not the place to suit the state.
    EXPECT_EQ(B().XiCours()->Get(F.NonPlace).Place, nonPlace);
}

// A rule that always fails; its correction rewrites the letter's target name, or its ident (which the
// table refuses to change).
class TRegleLettreEssai : public TVerificationArticleOVCorrectionModification
{
public:
    explicit TRegleLettreEssai(bool ARefusee) : FRefusee(ARefusee) {}
    // Fails whatever the record holds, so a repair can never satisfy it. That takes the
    // verification to its last resort.
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle*) override
    {
        return GenerationErreurStandard(QStringLiteral("faux"), ANumero);
    }

protected:
    // AContenu comes untyped and is read as a letter, so this rule may only be initialised on the
    // table of sent letters.
    void CorrigerArticle(void* AContenu) override
    {
        TypeLettreEnvoyee& l = *static_cast<TypeLettreEnvoyee*>(AContenu);
        // With true the ident changes and the write is refused. With false the name gains an "x",
        // the write is accepted, and the rule still fails afterwards.
        if (FRefusee)
            l.Ident += 1000;
        else
            l.NomCible += QStringLiteral("x");
    }

private:
    bool FRefusee;
};

TEST_F(ReglesTables, UneModificationRefuseeGardeLArticleUneModificationSansEffetLeSupprime)
{
    // A refused write keeps the record, while an accepted write that cures nothing ends in its
    // deletion.
    const struct
    {
        bool Refusee;
        bool Garde;
        const char* Issue;
    } cas[] = {{true, true, "Modification article impossible"}, {false, false, "Suppression article effectuée"}};
    for (const auto& c : cas) {
        TypeLettreEnvoyee l;
        // Gives 301 for the refused case and 300 for the other, so the two letters do not share an
        // ident.
        l.Ident = 300 + uint32_t(c.Refusee);
        l.DateEnvoi = l.Ident;
        const uint32_t n = B().XiLettreEnvoyee()->CreerArticle_Untyped(&l);
        // Stops the test here, since the later checks mean nothing without a created record.
        ASSERT_NE(n, 0u);
        TRegleLettreEssai regle(c.Refusee);
        // Binds the rule to the base and table before it is run directly, as no table verifier
        // does it here.
        regle.Init(F.Base, B().XiLettreEnvoyee());
        const IPtr<TOptionsVerificationArticle> o(
            CreerPartage<TOptionsVerificationArticle>(TypeOptionsVerification{TypeOptionVerification::OV_AvecCorrection}));
        QString rapport;
        TVerificationArticles::VerifierLArticleNumero(&regle, n, o.get(), rapport);
        // The report is printed on failure because it tells which of the two ways out was taken.
        EXPECT_EQ(B().XiLettreEnvoyee()->Existe(n), c.Garde) << rapport.toStdString();
        EXPECT_TRUE(rapport.contains(QString::fromUtf8(c.Issue))) << n << " [" << rapport.toStdString() << "]";
    }
}

TEST_F(ReglesTables, LesSemainesHorsDeLAnneeSontCoupees)
{
    // Checks first that the untouched base has no such error, so the later report comes from the
    // bit set below.
    EXPECT_FALSE(Verifier("Cours", B().XiCours(), false).contains(QStringLiteral("Domaines")));
    // The cast comes before the shift: a 32-bit int cannot be shifted by 53.
    const uint64_t semaine53 = uint64_t(1) << 53;
    // Taken before the damage, to serve as the expected value after the repair.
    const TypeDomaine avant = B().XiCours()->Get(F.LatinCours).DomaineCours;
    EcrireCours(F.LatinCours, [&](TypeCours& k) {
        // The bit is added to the existing weeks with an OR, so the test can also see that the
        // valid weeks survive.
        k.DomaineCours = TypeDomaine(k.DomaineCours.FValeur | semaine53);
        k.DomainePotentiel = TypeDomaine(k.DomainePotentiel.FValeur | semaine53);
    });
    EXPECT_TRUE(Verifier("Cours", B().XiCours(), true).contains(QStringLiteral("Domaines du cours incorrects")));
    const TypeCours apres = B().XiCours()->Get(F.LatinCours);
    // The repair must cut only what lies outside DomainePlein: the result is the earlier value
    // under that mask, not an emptied domain.
    EXPECT_EQ(apres.DomaineCours.FValeur, avant.FValeur & DomainePlein.FValeur);
    EXPECT_EQ(apres.DomainePotentiel.FValeur & semaine53, 0u);
}

TEST_F(ReglesTables, UneTypologieAbsenteDemandeLaTypologieAucuneJusquALaBorne)
{
    // The number 0 stands for a missing typology here.
    EcrireCours(F.MathsA, [](TypeCours& k) { k.NumeroTypologie = 0; });
    // The fake service changes nothing: the correction is refused every time, tried three
    // times, and the failure stays in the report.
    const QString rapport = Verifier("Cours", B().XiCours(), true);
    EXPECT_EQ(FServices.Cours->Operations(),
              (QStringList{"ModifierTypologieTableau", "ModifierTypologieTableau", "ModifierTypologieTableau"}));
    // Three attempts leave four mentions, one more than the repairs asked for: the failure found
    // at first, then one after each refused attempt.
    EXPECT_EQ(rapport.count(QStringLiteral("NumeroTypologie incorrect")), 4);
}

TEST_F(ReglesTables, UnFilsPrendLeRespectDesPausesDeSonPere)
{
    const bool pere = B().XiCours()->Get(F.EPSPere).RespecterPauses;
    // The opposite of the father's value, so the two differ whatever the test base holds.
    EcrireCours(F.EPSFils1, [&](TypeCours& k) { k.RespecterPauses = !pere; });
    EXPECT_TRUE(Verifier("Cours", B().XiCours(), true).contains(QStringLiteral("RespecterPauses")));
    // The father's value was read before the run, which proves the direction: the son is aligned
    // on the father.
    EXPECT_EQ(B().XiCours()->Get(F.EPSFils1).RespecterPauses, pere);
}

TEST_F(ReglesTables, DoublonsDeRessources)
{
    // Two TD parts alike: duplicates in one partition only; two rooms alike always.
    const uint32_t a = F.Ressource(TypeGenreRessource::TD, QStringLiteral("Soutien"));
    const uint32_t b = F.Ressource(TypeGenreRessource::TD, QStringLiteral("Soutien"));
    // The two parts named "Soutien" go into different partitions, so they must not count as
    // duplicates.
    F.Partition(F.Classe6A, QStringLiteral("P1"), {a});
    F.Partition(F.Classe6B, QStringLiteral("P2"), {b});
    EXPECT_FALSE(Verifier("Ressource", B().XiRessource(), false).contains(QStringLiteral("doublon")));

    const uint32_t c = F.Ressource(TypeGenreRessource::TD, QStringLiteral("Renfort"));
    const uint32_t d = F.Ressource(TypeGenreRessource::TD, QStringLiteral("Renfort"));
    // Here both parts share partition P3, which makes the equal names a duplicate.
    F.Partition(F.Classe6A, QStringLiteral("P3"), {c, d});
    const uint32_t s1 = F.Salle(QStringLiteral("Atelier"));
    // The second room's number is not kept; looking for the first one in the report is enough.
    F.Salle(QStringLiteral("Atelier"));
    // Run without correction, so the names are still equal when the report is read.
    const QString rapport = Verifier("Ressource", B().XiRessource(), false);
    EXPECT_TRUE(rapport.contains(QStringLiteral("La ressource n°%1est en doublon").arg(c)));
    EXPECT_TRUE(rapport.contains(QStringLiteral("La ressource n°%1est en doublon").arg(s1)));
    // The first pair must stay unreported even now that the report has other duplicates in it.
    EXPECT_FALSE(rapport.contains(QStringLiteral("La ressource n°%1est").arg(a)));

    (void)Verifier("Ressource", B().XiRessource(), true);
    // The rename goes through the service, so its journal is searched for the old name with the
    // prefix in front.
    EXPECT_TRUE(FServices.Ressource->Journal.join(QLatin1Char(' ')).contains(QStringLiteral("###Renfort")));
}

TEST_F(ReglesTables, LiensEntreParties)
{
    // Two TD parts of one mother need no student in common; parts of two classes do.
    F.LienPartie(F.TD6AG1, F.TD6AG2);
    // This pair crosses two classes and has no student in common, so it is the one to be reported.
    F.LienPartie(F.TD6AG2, F.TD6BG2);
    const QString rapport = Verifier("LiensPartie", B().XiLiensPartie(), false);
    // Both names are passed to a single arg() call, which fills the two places in one pass; a "%"
    // in a name is not expanded again.
    EXPECT_TRUE(rapport.contains(
        QStringLiteral("Le lien entre \"%1\" et \"%2ne peut pas exister, il n'y a pas d'étudiant en commun !")
            .arg(B().XiRessource()->Get(F.TD6AG2).Nom, B().XiRessource()->Get(F.TD6BG2).Nom)));
    EXPECT_FALSE(rapport.contains(QStringLiteral("\"%1\" et \"%2")
                                      .arg(B().XiRessource()->Get(F.TD6AG1).Nom, B().XiRessource()->Get(F.TD6AG2).Nom)));
}

TEST_F(ReglesTables, UneDemandeEnAttenteAvecHistoriqueEstSeulementSignalee)
{
    TypeDemandeReservationHistoriqueCours h;
    // Created first, since the request needs the number of an existing history record.
    const uint32_t historique = B().XiDemandeReservationHistoriqueCours()->CreerArticle_Untyped(&h);
    TypeDemandeReservation d;
    d.EtatDemande = TypeEtatDemandeReservation::tdrDemandeAttente;
    d.HistoriqueCours = historique;
    const uint32_t n = B().XiDemandeReservation()->CreerArticle_Untyped(&d);
    // Compares the whole text, not a part of it: a second error would add a line and break the
    // equality.
    EXPECT_EQ(Verifier("DemandeReservation", B().XiDemandeReservation(), true),
              QStringLiteral("Demande en attente avec un historique cours affecté"));
    // Correction was asked for, yet the request must keep its history: this rule reports and
    // repairs nothing.
    EXPECT_EQ(B().XiDemandeReservation()->Get(n).HistoriqueCours, historique);
}

TEST_F(ReglesTables, UneLettreAUnEtudiantAbsentEstSupprimee)
{
    // Only genre 1 with a non-zero number that matches nobody leads to deletion. The same 9999 is
    // kept under genre 3, and 0 is kept under genre 1.
    const struct
    {
        int32_t Genre;
        uint32_t Destinataire;
        bool Supprimee;
    } cas[] = {{1, 9999, true}, {1, 0, false}, {0, F.Durand, false}, {3, 9999, false}};
    uint32_t ident = 100;
    for (const auto& c : cas) {
        TypeLettreEnvoyee l;
        // Incremented before use, so the four letters get the idents 101 to 104.
        l.Ident = ++ident;
        l.DateEnvoi = ident;
        l._GenreDestinataire = c.Genre;
        l.NumeroDestinataire = c.Destinataire;
        const uint32_t n = B().XiLettreEnvoyee()->CreerArticle_Untyped(&l);
        // The letter must exist before the run, or its absence afterwards would prove nothing.
        ASSERT_TRUE(B().XiLettreEnvoyee()->Existe(n)) << n;
        // Takes the verifier from the base's own verifier, not from the declarations as the
        // fixture's helper does.
        const Possede<TVerificateurBaseOV> v =
            Creer<TVerificateurBaseOV>(F.Base, TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage});
        const IPtr<IOptionsVerification> o = CreerOptionsVerification(
            {TypeOptionVerification::OV_AvecCorrection, TypeOptionVerification::OV_InvocationManuelle});
        const IPtr<IErreur> e = v->GetVerificateurTable(B().XiLettreEnvoyee())->VerifierSpecifiques(o.get(), nullptr);
        EXPECT_EQ(!B().XiLettreEnvoyee()->Existe(n), c.Supprimee)
            << c.Genre << " " << c.Destinataire << " " << (e ? e->GetStrMessage().toStdString() : std::string());
    }
}

TEST_F(ReglesTables, CopiesDesUtilisateursEtDesGroupes)
{
    test::TEnvironnementUtilisateursEssai utilisateurs;
    const uint32_t profs = utilisateurs.Groupe(QStringLiteral("Profs"), TypeGenreAutorisation::GA_Modif, {});
    uint32_t ident = 700;
    // Each call takes the next ident, from 701 on, and returns the number of the new record, which
    // the messages quote.
    const auto copieGroupe = [&](uint32_t ANoOriginal, const char* ANom) {
        TypeCopieGroupeUtilisateur c;
        c.Ident = ++ident;
        c.NoOriginal = ANoOriginal;
        c.Nom = QString::fromUtf8(ANom);
        return B().XiCopieGroupeUtilisateur()->CreerArticle_Untyped(&c);
    };
    // One copy for each fault: an original that does not exist, a name that differs from its
    // group's, and a copy with neither original nor name.
    const uint32_t perdue = copieGroupe(9999, "Anciens");
    const uint32_t renommee = copieGroupe(profs, "Vieux nom");
    const uint32_t vide = copieGroupe(0, "");
    // A first run without correction, because the repairs below remove or change the records that
    // the messages are about.
    const QString rapport = Verifier("CopieGroupeUtilisateur", B().XiCopieGroupeUtilisateur(), false);
    EXPECT_TRUE(rapport.contains(QStringLiteral("NoOriginal incorrect (Table TXiCopieGroupeUtilisateur ArticleNumero %1)")
                                     .arg(perdue)))
        << rapport.toStdString();
    EXPECT_TRUE(rapport.contains(QStringLiteral("La copie groupe utilisateur n°%1 a un champ nom pas à jour.").arg(renommee)));
    EXPECT_TRUE(rapport.contains(QStringLiteral("La copie groupe utilisateur n°%1 a un champ nom non renseigné.").arg(vide)));

    (void)Verifier("CopieGroupeUtilisateur", B().XiCopieGroupeUtilisateur(), true);
    // A copy whose original is lost is kept and only detached from it.
    EXPECT_EQ(B().XiCopieGroupeUtilisateur()->Get(perdue).NoOriginal, 0u);
    // The copy without a name is deleted, unlike the detached one.
    EXPECT_FALSE(B().XiCopieGroupeUtilisateur()->Existe(vide));
}

TEST_F(ReglesTables, OngletsPubliesEtSousOnglets)
{
    // An "Espace" root holding a tab with two sub-tabs: the published tab gets its sub-tab of
    // lowest index published, the unpublished one gets its published sub-tabs unpublished; a
    // tab under another root is not checked.
    TXiPublicationSurInternet* t = B().XiPublicationSurInternet();
    // Built on the base's own table, so that publishing through the service changes the records
    // read below.
    IPtr<test::TServicePublicationEssai> service = CreerPartage<test::TServicePublicationEssai>(t);
    // Registered so that the rule's correction, which goes through a service, reaches this one.
    FServices.Enregistrer<IServicePublicationSurInternet>(service.get());
    // APere is the parent's Ident while the value returned is a record number, so a caller must
    // convert one to the other before adding a child.
    const auto noeud = [&](uint32_t APere, const char* ANom, uint32_t AIndice, bool APublie) {
        uint32_t n = 0;
        service->Creer(APere, QString::fromUtf8(ANom), AIndice, QString(), TypeHttpVariable::TypeHttpCategorie, n, APublie, false);
        return n;
    };
    // The last case has the same fault as the first under another root, and must come out
    // unchanged.
    const struct
    {
        const char* Racine;
        bool Publie;
        bool SousPublie1, SousPublie2;
        bool Attendu1, Attendu2;
    } cas[] = {{"Espace", true, false, false, true, false},
               {"Espace", false, true, true, false, false},
               {"Autre", true, false, false, false, false}};
    uint32_t indice = 0;
    for (const auto& c : cas) {
        const uint32_t racine = noeud(0, c.Racine, ++indice, false);
        const uint32_t onglet = noeud(t->Get(racine).Ident, "Onglet", 1, c.Publie);
        const uint32_t identOnglet = t->Get(onglet).Ident;
        // The sub-tab of index 2 is created before that of index 1, so a rule that took the first
        // created would fail here.
        const uint32_t s2 = noeud(identOnglet, "Onglet", 2, c.SousPublie2);
        const uint32_t s1 = noeud(identOnglet, "Onglet", 1, c.SousPublie1);
        (void)Verifier("PublicationSurInternet", t, true);
        EXPECT_EQ(t->Get(s1).Publie, c.Attendu1) << c.Racine << c.Publie;
        EXPECT_EQ(t->Get(s2).Publie, c.Attendu2) << c.Racine << c.Publie;
    }
    IPtr<IErreur> erreur;
    // Checks the whole table once more. The three trees are all still there, so the repairs must
    // hold and the tab under "Autre" must not count.
    TVerificateurBaseOV::VerifierPublicationOnglet(F.Base, erreur);
    EXPECT_FALSE(erreur);
}

TEST_F(ReglesTables, UneSalleDUnGroupeEstSurLeSiteDuGroupe)
{
    // Built in a lambda called at once, so the site's number can be a constant.
    const uint32_t site = [&] {
        TypeSite s;
        s.Nom = QStringLiteral("Annexe");
        return B().XiSite()->CreerArticle_Untyped(&s);
    }();
    TypeRessource groupe = B().XiRessource()->Get(F.Labo);
    // The group moves, not its rooms, so the room now disagrees with the group.
    groupe.NumeroSite = site;
    B().XiRessource()->ModifierArticle_Untyped(F.Labo, &groupe);
    const QString rapport = Verifier("Ressource", B().XiRessource(), true);
    // The error names the room: the group is taken as the reference.
    EXPECT_TRUE(rapport.contains(QStringLiteral("La salle%1n'a pas le même site que son groupe de salles")
                                     .arg(B().XiRessource()->Get(F.Labo1).Nom)))
        << rapport.toStdString();
    // The repair is a request to the room service, so it is looked for in the journal, with the
    // room's number and the group's site.
    EXPECT_TRUE(FServices.Salle->Journal.join(QLatin1Char(' ')).contains(QStringLiteral("ModifierSite(%1,%2)").arg(F.Labo1).arg(site)))
        << FServices.Salle->Journal.join(QLatin1Char(' ')).toStdString();
}

// A stored subject whose flag bytes are neither 0 nor 1 (an older or damaged file) gets 0 or 1.
TEST_F(ReglesTables, LesIndicateursDUneMatiereValentZeroOuUn)
{
    // Either byte alone is enough to be reported: 2 in the first case, 7 in the second. The third
    // holds only 0 and 1 and must pass.
    const struct
    {
        uint8_t Publie, NonImprimable;
        bool Signale;
    } cas[] = {{2, 0, true}, {1, 7, true}, {0, 1, false}};
    for (const auto& c : cas) {
        // The first byte is 2, 1, then 0, so the three subjects get different names.
        const uint32_t m = F.Matiere(QStringLiteral("Maths %1").arg(c.Publie));
        // A reference to the stored record itself, so that the bytes can be damaged without going
        // through a table write.
        TypeMatiere& stockee = B().XiMatiere()->GetArticleEx(m)->Contenu;
        // Written as raw bytes, since assigning 2 to a bool would store true and lose the fault.
        std::memset(&stockee.EstPublie, c.Publie, 1);
        std::memset(&stockee.NonImprimable, c.NonImprimable, 1);
        // Copies the bytes out, because reading a bool that holds 7 is undefined. The record is
        // looked up again on each call.
        const auto octets = [&] {
            uint8_t p = 0, n = 0;
            std::memcpy(&p, &B().XiMatiere()->GetArticleEx(m)->Contenu.EstPublie, 1);
            std::memcpy(&n, &B().XiMatiere()->GetArticleEx(m)->Contenu.NonImprimable, 1);
            return std::pair<uint8_t, uint8_t>{p, n};
        };
        const QString message =
            QStringLiteral("La matière n°%1 a un champ de type booléen dont l'ORD ne vaut ni 0 ni 1.").arg(m);
        // Reported only, then corrected.
        EXPECT_EQ(Verifier("Matiere", B().XiMatiere(), false).contains(message), c.Signale);
        // A run without correction must leave the odd bytes as they were.
        EXPECT_EQ(octets(), (std::pair<uint8_t, uint8_t>{c.Publie, c.NonImprimable}));
        EXPECT_EQ(Verifier("Matiere", B().XiMatiere(), true).contains(message), c.Signale);
        // Any non-zero byte becomes 1: {2, 0} gives {1, 0} and {1, 7} gives {1, 1}.
        EXPECT_EQ(octets(), (std::pair<uint8_t, uint8_t>{uint8_t(c.Publie != 0), uint8_t(c.NonImprimable != 0)}));
        // The subject is repaired in place and not deleted.
        EXPECT_TRUE(B().XiMatiere()->Existe(m));
    }
}

} // namespace
} // namespace orv
