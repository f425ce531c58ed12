/*
 * Checks the query class for cursuses against a small in-memory data set that is rebuilt before
 * each test. SetUp creates the subjects, modules, cursuses and contributions, and keeps the number
 * of each one in a field. The tests then call the queries through Q, which reads the tables held
 * by K, so rows a test adds later are seen at once. Small helpers add links, labels, contributions
 * and the choices made by a resource. Many expectations pin down edge cases: empty lists, unknown
 * numbers, and what is reached through a module rather than directly.
 */
#include "timetable/requetes/RequetesCursus.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CursusEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

using GA = TypeGenreApport;
using NA = TypeNatureApport;
using EnsembleCursus = TRequetesCursus::TEnsembleCardinal;

// A cursus "BTS" with its own subject Maths (compulsory, 5 hours of course type TD) and a module
// "Tronc" of French (10 h) and English (optional, label "LV1", 20 h of type Cours); a second
// cursus "Licence" with its own French and the same module; a module "Option" alone.
class CursusEssai : public ::testing::Test
{
protected:
    // The order matters: each CreerCS or helper returns a number that later rows store as a key,
    // so subjects, cursuses and modules come before the subject-cursus rows, and those before
    // their contributions.
    void SetUp() override
    {
        TypeTypologieCours t;
        // One initialised record serves both course types; just the name changes between the two
        // creations.
        K.C.Types->InitialiserArticle(t);
        t.Nom = QStringLiteral("TD");
        TD = K.C.Types->CreerCS(t);
        t.Nom = QStringLiteral("Cours");
        CM = K.C.Types->CreerCS(t);

        Maths = K.UneMatiere(QStringLiteral("Maths"));
        Francais = K.UneMatiere(QStringLiteral("Français"));
        Anglais = K.UneMatiere(QStringLiteral("Anglais"));
        Bts = K.UnCursus(QStringLiteral("BTS"));
        Licence = K.UnCursus(QStringLiteral("Licence"));
        Tronc = K.UnModule(QStringLiteral("Tronc"));
        Option = K.UnModule(QStringLiteral("Option"));
        // Tronc is shared by both cursuses, which lets the tests tell content reached through a
        // module from a cursus's own. Option stays unlinked and empty.
        Lier(Bts, Tronc);
        Lier(Licence, Tronc);

        Lv1 = Libelle(QStringLiteral("LV1"));
        // The last number is read according to the genre beside it: a cursus number with
        // ApportCursus, a module number with ApportModule.
        McMaths = K.UneMatiereCursus(Maths, GA::ApportCursus, Bts);
        McFrancais = K.UneMatiereCursus(Francais, GA::ApportModule, Tronc);
        McAnglais = K.UneMatiereCursus(Anglais, GA::ApportModule, Tronc, NA::NA_AuChoix);
        Etiqueter(McAnglais, Lv1);
        // This row gets no contribution on purpose: it counts as a subject of Licence but adds no
        // hours to it.
        McFrancaisLicence = K.UneMatiereCursus(Francais, GA::ApportCursus, Licence);
        ApportMaths = Apport(McMaths, TD, 5);
        ApportFrancais = Apport(McFrancais, TD, 10);
        ApportAnglais = Apport(McAnglais, CM, 20);
    }

    void Lier(uint32_t ACursus, uint32_t AModule)
    {
        TypeRelationCursusModule r;
        r.NumeroCursus = ACursus;
        r.NumeroModule = AModule;
        K.CursusModules.CreerCS(r);
    }
    uint32_t Libelle(const QString& ATexte)
    {
        TypeLibelleMatiereCursus l;
        l.Libelle = ATexte;
        return K.Libelles.CreerCS(l);
    }
    // Reads the stored row, changes its label and writes the whole row back, so the genre, owner
    // and nature set at creation are kept.
    void Etiqueter(uint32_t AMatiereCursus, uint32_t ALibelle)
    {
        TypeMatiereCursus mc = K.MatieresCursus.Get(AMatiereCursus);
        mc.NumeroLibelle = ALibelle;
        K.MatieresCursus.ModifierCS(AMatiereCursus, mc);
    }
    uint32_t Apport(uint32_t AMatiereCursus, uint32_t AType, int32_t AQuotite)
    {
        TypeApportCursus a;
        a.NumeroMatiereCursus = AMatiereCursus;
        a.NumeroType = AType;
        a.QuotiteMatiere = AQuotite;
        return K.Apports.CreerCS(a);
    }
    // Makes a resource follow a cursus, then records one row per chosen contribution under that
    // new link. Returns the number of the link, not of the resource; an empty list means the
    // cursus is followed with nothing chosen.
    uint32_t Suivre(uint32_t ARessource, uint32_t ACursus, std::initializer_list<uint32_t> AApports)
    {
        TypeRessourceCursus rc;
        rc.NumeroRessource = ARessource;
        rc.NumeroCursus = ACursus;
        const uint32_t n = K.RessourcesCursus.CreerCS(rc);
        for (uint32_t a : AApports) {
            TypePersonnalisationCursus p;
            p.NoRessourceCursus = n;
            p.NoApportCursus = a;
            K.Personnalisations.CreerCS(p);
        }
        return n;
    }

    TTablesCursusEssai K;
    // Q is built from the addresses of K's tables, so K must stay declared before it: members are
    // initialised in declaration order and destroyed in reverse.
    TRequetesCursus Q{&K.Cursus,     &K.Modules,           &K.CursusModules,    &K.MatieresCursus,
                      &K.Apports,    &K.Personnalisations, &K.RessourcesCursus, &K.Libelles};
    uint32_t TD = 0, CM = 0, Maths = 0, Francais = 0, Anglais = 0, Bts = 0, Licence = 0, Tronc = 0, Option = 0;
    uint32_t Lv1 = 0, McMaths = 0, McFrancais = 0, McAnglais = 0, McFrancaisLicence = 0;
    uint32_t ApportMaths = 0, ApportFrancais = 0, ApportAnglais = 0;
};

} // namespace

// Durations add up level by level. English has 20, then 24 once 4 hours of TD are added; with the
// 10 of French the module reaches 34. An empty module and an unknown number both give 0.
TEST_F(CursusEssai, DureesTotales)
{
    EXPECT_EQ(Q.DureeTotaleMatiereCursus(McAnglais), 20);
    Apport(McAnglais, TD, 4);
    EXPECT_EQ(Q.DureeTotaleMatiereCursus(McAnglais), 24);
    EXPECT_EQ(Q.DureeTotaleModule(Tronc), 34);
    EXPECT_EQ(Q.DureeTotaleCursus(Bts), 39);      // the module's 34 and its own 5
    EXPECT_EQ(Q.DureeTotaleCursus(Licence), 34);  // its own French has no contribution
    EXPECT_EQ(Q.DureeTotaleModule(Option), 0);
    EXPECT_EQ(Q.DureeTotaleMatiereCursus(999), 0);
}

TEST_F(CursusEssai, DonneesCursusDUneRessource)
{
    const uint32_t promo = K.C.R.Ressource(TypeGenreRessource::Classe, QStringLiteral("BTS1"));
    // The contributions are passed in reverse order of creation, so the first expectation below
    // proves that the query sorts them.
    const uint32_t rcBts = Suivre(promo, Bts, {ApportAnglais, ApportMaths});
    const uint32_t rcLicence = Suivre(promo, Licence, {ApportAnglais});

    // By resource-cursus, then by contribution; the contribution chosen twice comes twice.
    EXPECT_EQ(Q.NumerosApportsCursusDeRessource(promo),
              (std::vector<uint32_t>{ApportMaths, ApportAnglais, ApportAnglais}));
    EXPECT_EQ(Q.NumerosMatieresDesCursusDeLaRessource(promo), (EnsembleCursus{Maths, Anglais}));
    // English is chosen through both cursuses but is expected once: 20 * 36, not 40 * 36.
    EXPECT_EQ(Q.DureeMatiereDeTypeDansCursusDeRessource(promo, Anglais, CM), 20 * 36);
    EXPECT_EQ(Q.DureeMatiereDeTypeDansCursusDeRessource(promo, Anglais, TD), 0);
    EXPECT_EQ(Q.DureeMatiereDeTypeDansCursusDeRessource(promo, Francais, TD), 0);   // not chosen

    // This query ignores the choices made: French was not chosen for the BTS, yet McFrancais is
    // expected because it belongs to the linked module.
    EXPECT_EQ(Q.NumerosMatiereCursusDeRessourceCursus(rcBts), (EnsembleCursus{McMaths, McFrancais, McAnglais}));
    EXPECT_EQ(Q.NumerosMatiereCursusDeRessourceCursus(rcLicence),
              (EnsembleCursus{McFrancais, McAnglais, McFrancaisLicence}));
    EXPECT_TRUE(Q.NumerosMatiereCursusDeRessourceCursus(999).EstVide());

    EXPECT_EQ(Q.NumeroMatiereDeLApportCursus(ApportFrancais), Francais);
    EXPECT_EQ(Q.NumeroMatiereDeLApportCursus(999), 0u);
    EXPECT_TRUE(Q.NumerosApportsCursusDeRessource(999).empty());
}

// Runs one table of cases through two queries, all subjects and compulsory subjects, with the same
// arguments. Element is a cursus or a module number depending on Genre.
TEST_F(CursusEssai, MatieresDUnElement)
{
    struct Cas
    {
        const char* Nom;
        uint32_t Element;
        GA Genre;
        bool AvecModules;
        EnsembleCursus Toutes, Obligatoires;
    };
    const Cas cas[] = {
        {"cursus seul", Bts, GA::ApportCursus, false, {Maths}, {Maths}},
        // A subject found only through a module has no compulsory subject-cursus in the cursus.
        {"cursus et module", Bts, GA::ApportCursus, true, {Maths, Francais, Anglais}, {Maths}},
        {"module", Tronc, GA::ApportModule, false, {Francais, Anglais}, {Francais}},
        {"module vide", Option, GA::ApportModule, true, {}, {}},
        {"élément absent", 999, GA::ApportCursus, true, {}, {}},
    };
    for (const Cas& x : cas) {
        // Adds the case name to a failure message, since the two expectations below are shared by
        // all rows of the table.
        SCOPED_TRACE(x.Nom);
        EXPECT_EQ(Q.NumerosMatieresDeLElementDuGenre(x.Element, x.Genre, x.AvecModules), x.Toutes);
        EXPECT_EQ(Q.NumerosMatieresObligatoiresDeLElementDuGenre(x.Element, x.Genre, x.AvecModules), x.Obligatoires);
    }
}

TEST_F(CursusEssai, MatieresParNatureEtLibelle)
{
    // Optional subjects by exact label; the modules of a cursus unless outside modules only.
    EXPECT_EQ(Q.NoMatieresDeLElementDuGenreDeNatureEtLibelle(Bts, GA::ApportCursus, NA::NA_AuChoix, "LV1", false),
              EnsembleCursus{Anglais});
    EXPECT_TRUE(Q.NoMatieresDeLElementDuGenreDeNatureEtLibelle(Bts, GA::ApportCursus, NA::NA_AuChoix, "LV1", true)
                    .EstVide());
    EXPECT_TRUE(Q.NoMatieresDeLElementDuGenreDeNatureEtLibelle(Tronc, GA::ApportModule, NA::NA_AuChoix, "lv1", false)
                    .EstVide());
    EXPECT_EQ(Q.NoMatieresDeLElementDuGenreDeNatureEtLibelle(Bts, GA::ApportCursus, NA::NA_Obligatoire, "", false),
              (EnsembleCursus{Maths, Francais}));
    // Step 17 ignores case where the exact match does not.
    EXPECT_EQ(Q.NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(Tronc, GA::ApportModule, "lv1"), Lv1);
    EXPECT_EQ(Q.NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(Tronc, GA::ApportModule, "LV2"), 0u);
    // Unlike the subject queries above, this lookup does not go down into the modules: LV1 is
    // found for Tronc itself, but asking for the BTS gives 0.
    EXPECT_EQ(Q.NumeroLibelleMatiereAuChoixDeNomPourLElementDuGenre(Bts, GA::ApportCursus, "LV1"), 0u);

    // English comes to both cursuses through Tronc alone, so it is in all of them when modules
    // count and in none when the last argument restricts the search. With an empty list the answer
    // is true even under that restriction.
    EXPECT_TRUE(Q.LaMatiereEstDansTousLesElementsDuGenre(Anglais, GA::ApportCursus, NA::NA_AuChoix, "LV1",
                                                         {Bts, Licence}, false));
    EXPECT_FALSE(Q.LaMatiereEstDansTousLesElementsDuGenre(Anglais, GA::ApportCursus, NA::NA_AuChoix, "LV1",
                                                          {Bts, Licence}, true));
    EXPECT_TRUE(Q.LaMatiereEstDansTousLesElementsDuGenre(Anglais, GA::ApportCursus, NA::NA_AuChoix, "LV1", {}, true));
}

TEST_F(CursusEssai, ElementsCommuns)
{
    // BTS offers Maths, French and English. Licence offers its own French plus the module's French
    // and English, so the intersection is French and English. It works on subjects, not on
    // subject-cursus rows, which is why the two French rows do not matter.
    EXPECT_EQ(Q.MatieresCommunesAuxElementsDuGenre({Bts, Licence}, GA::ApportCursus),
              (EnsembleCursus{Francais, Anglais}));
    EXPECT_EQ(Q.MatieresCommunesAuxElementsDuGenre({Licence}, GA::ApportCursus),
              (EnsembleCursus{Francais, Anglais}));
    // An empty list of elements gives an empty intersection, not every subject.
    EXPECT_TRUE(Q.MatieresCommunesAuxElementsDuGenre({}, GA::ApportCursus).EstVide());
    EXPECT_TRUE(Q.MatieresCommunesAuxElementsDuGenre({Tronc, Option}, GA::ApportModule).EstVide());

    // Gives the BTS a second module that Licence lacks, so that the common modules differ from the
    // modules of one cursus.
    Lier(Bts, Option);
    EXPECT_EQ(Q.ModulesCommunsAuxCursus({Bts, Licence}), EnsembleCursus{Tronc});
    EXPECT_EQ(Q.ModulesCommunsAuxCursus({Bts}), (EnsembleCursus{Tronc, Option}));
    EXPECT_TRUE(Q.ModulesCommunsAuxCursus({}).EstVide());
    // The yes/no form treats an empty list the other way round: it answers true, while the list of
    // common modules above is empty.
    EXPECT_TRUE(Q.LeModuleEstDansTousLesCursus(Option, {}));
    EXPECT_FALSE(Q.LeModuleEstDansTousLesCursus(Option, {Bts, Licence}));

    EXPECT_TRUE(Q.LaMatiereCursusEstDansLeCursus(Bts, McMaths));
    EXPECT_TRUE(Q.LaMatiereCursusEstDansLeCursus(Licence, McAnglais));   // through the module
    EXPECT_FALSE(Q.LaMatiereCursusEstDansLeCursus(Licence, McMaths));
    EXPECT_FALSE(Q.LaMatiereCursusEstDansLeCursus(Bts, 999));
}

TEST_F(CursusEssai, Libelles)
{
    const uint32_t lv2 = Libelle(QStringLiteral("LV2"));
    // The label is compared without regard to case here. The last argument excludes modules when
    // true, which matters for a cursus but not when the element is itself a module.
    EXPECT_TRUE(Q.LeLibelleMatCursusEstDansTsLesElements("lv1", {Bts, Licence}, GA::ApportCursus, false));
    EXPECT_FALSE(Q.LeLibelleMatCursusEstDansTsLesElements("LV1", {Bts, Licence}, GA::ApportCursus, true));
    EXPECT_TRUE(Q.LeLibelleMatCursusEstDansTsLesElements("LV1", {Tronc}, GA::ApportModule, true));
    EXPECT_FALSE(Q.LeLibelleMatCursusEstDansTsLesElements("LV2", {Tronc}, GA::ApportModule, false));

    EXPECT_EQ(Q.NumeroElementDeLibelleMatiereCursus(Lv1), Tronc);
    EXPECT_EQ(Q.GenreApportDeLibelleMatiereCursus(Lv1), GA::ApportModule);
    // A label has no owner of its own; the owner is found through the subject-cursus that carries
    // it. Once McMaths carries lv2, the label leads to the BTS.
    Etiqueter(McMaths, lv2);
    EXPECT_EQ(Q.NumeroElementDeLibelleMatiereCursus(lv2), Bts);
    EXPECT_EQ(Q.GenreApportDeLibelleMatiereCursus(lv2), GA::ApportCursus);
    EXPECT_EQ(Q.NumeroElementDeLibelleMatiereCursus(999), 0u);
    // An unknown label still gets a genre, ApportModule, so the genre alone does not show whether
    // the label was found; the element number 0 does.
    EXPECT_EQ(Q.GenreApportDeLibelleMatiereCursus(999), GA::ApportModule);

    // Both label checks answer false for an empty list, including the one that asks about all
    // labels.
    EXPECT_FALSE(Q.TousLesLibellesOntLaMatiere({}, Anglais));
    EXPECT_TRUE(Q.TousLesLibellesOntLaMatiere({Lv1}, Anglais));
    EXPECT_FALSE(Q.TousLesLibellesOntLaMatiere({Lv1, lv2}, Anglais));
    EXPECT_TRUE(Q.AuMoinsUnLibelleALaMatiere({lv2, Lv1}, Anglais));
    EXPECT_FALSE(Q.AuMoinsUnLibelleALaMatiere({}, Anglais));
    EXPECT_FALSE(Q.AuMoinsUnLibelleALaMatiere({lv2}, Anglais));
}

// These checks ask whether at least one of the cursuses contains the subject or label, directly or
// through a module. An empty list of cursuses therefore gives false.
TEST_F(CursusEssai, VerificationsAvantModification)
{
    EXPECT_TRUE(Q.VerificationMatiereExisteDansLesCursus(Maths, {Bts, Licence}));   // direct in the first only
    EXPECT_TRUE(Q.VerificationMatiereExisteDansLesCursus(Anglais, {Licence}));      // through a module
    EXPECT_FALSE(Q.VerificationMatiereExisteDansLesCursus(Maths, {Licence}));
    EXPECT_FALSE(Q.VerificationMatiereExisteDansLesCursus(Maths, {}));

    EXPECT_TRUE(Q.VerificationLibelleExisteDansLesCursus("LV1", {Licence}));
    EXPECT_FALSE(Q.VerificationLibelleExisteDansLesCursus("LV9", {Bts, Licence}));
    Libelle(QStringLiteral("LV3"));   // a label no subject-cursus carries
    EXPECT_FALSE(Q.VerificationLibelleExisteDansLesCursus("LV3", {Bts, Licence}));
    EXPECT_TRUE(Q.VerificationLibelleExisteDansLeModule("lv1", Tronc));
    EXPECT_FALSE(Q.VerificationLibelleExisteDansLeModule("LV1", Option));
}
