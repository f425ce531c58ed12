/*
 * Checks how stored resources are read, written, rescaled, completed with blank articles and
 * described in SQL, with a fresh test base for each scenario. The reading tests build a
 * TypeNetRessource, turn it into bytes with OctetsRessource, pass those to LireArticles and then
 * look at the in-memory article through RessourceLue. The articles a record refers to (calendar,
 * status, site, civility) have to be created before the read, because references are resolved
 * during it. Files name articles by ident while the in-memory table works with numbers, so the
 * tests convert between the two. The time-grid conversion settings outlive a base, which is why
 * the fixture resets them around each test.
 */
#include "timetable/grille/ConversionGrille.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/temps/ParametresTemps.h"
#include "storage/testing/DispositionsEssai.h"
#include "storage/base/StructuresNet.h"
#include "storage/testing/OctetsStockesEssai.h"
#include "storage/testing/BaseRessourcesEssai.h"
#include "storage/ressources/Module.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Version given to the test bases. It lies above 8.0.98, the last version of the older layouts, so
// the table reads and writes TypeNetRessource itself.
TypeVersion VersionCourante()
{
    return TypeVersion::FaireVersion(9, 0, 0, 0);
}

// A resource of the current layout as a base file holds it (its canary, then field by field).
QByteArray OctetsRessource(const TypeNetRessource& R)
{
    const double naissance = R.InfoNaissance.Date;
    // The order has to follow the declaration of TypeNetRessource exactly: nothing in the bytes
    // names a field, so a missing or swapped one would shift what follows it. Booleans take one
    // byte, and signed values are cast to uint32_t, which keeps their bit pattern. As the canary
    // is part of the result, several records are joined by simply adding their byte arrays.
    return CanaryEcrit + U32(R.Ident) + Texte(R.IdentifiantConnexion) + Texte(R.Identifiant) +
           Texte(R.IdentifiantCAS) + Texte(R.Nom) + Texte(R.Code) + U32(uint32_t(R.TauxOccupation)) +
           U32(R.EffectifSaisi) + Octet(R.EstPublie) + Octet(R.HorsEnseignement) + U32(R.MaxHeuresJour) +
           U32(R.MaxHeuresHebdo) + Image(R.DomaineModifie.FValeur) + U32(R.IdentProprietaire) + U32(R.Genre) +
           U32(uint32_t(R.QuotiteService)) + U32(uint32_t(R.QuotiteT1)) + U32(uint32_t(R.QuotiteT1MaxHebdo)) +
           U32(uint32_t(R.QuotiteT1MaxCycle)) + U32(uint32_t(R.QuotiteT2)) + U32(uint32_t(R.QuotiteT3)) +
           U32(uint32_t(R.NombreMoisDeTravail)) + U32(uint32_t(R.QuotiteMensuelle)) + U32(R.ModeCalculHS) +
           U32(R.IdentCivilite) + U32(R.IdentStatut) + Texte(R.MotDePasse) + Texte(R.Prenom) + Texte(R.Email) +
           Texte(R.NomJF) + Texte(R.Adresse.Adresse1) + Texte(R.Adresse.Adresse2) + Texte(R.Adresse.Adresse3) +
           Texte(R.Adresse.Adresse4) + Texte(R.Adresse.CodePostal) + U32(R.Adresse.IdentLieu) +
           U32(R.Adresse.IdentPays) + U32(R.Adresse.IdentProvince) + Texte(R.Telephone.Fixe) +
           Texte(R.Telephone.Portable.Indicatif) + Texte(R.Telephone.Portable.Numero) + Double(naissance) +
           U32(R.IdentCalendrier) + Octet(R.LiensSelonEleves) + U32(R.NombreSalles) + U32(R.Protection) +
           U32(R.IdentSite) + Texte(R.EmailResponsable) + U32(uint32_t(R.JoursParAnMaximum)) +
           U32(uint32_t(R.JoursParSemaineMaximum)) + U32(uint32_t(R.DemiJoursParSemaineMaximum)) +
           Octet(R.AvecReceptionSMS) + Octet(R.AvecReceptionEMAIL) + Octet(R.AccessibleALaReservation);
}

// Fields not set here keep the zero or empty defaults of the structure, so a test only fills in
// what it checks. AIdent is the ident written in the file, to be given again to RessourceLue.
TypeNetRessource RessourceStockee(uint32_t AIdent, TypeGenreRessource AGenre, const QString& ANom)
{
    TypeNetRessource r;
    r.Ident = AIdent;
    r.Genre = uint32_t(AGenre);
    r.Nom = ANom;
    return r;
}

// Goes from the stored ident to the table's number, then fetches the article. A missing article
// fails the test and shows the ident, but does not stop it: the caller then goes on with whatever
// r holds.
TypeRessource RessourceLue(TBaseRessourcesEssai& ABase, uint32_t AIdent)
{
    TXiRessource* t = ABase.BaseXi->XiRessource();
    TypeRessource r;
    EXPECT_TRUE(t->TryGet(t->IdentEnNumero(AIdent), r)) << AIdent;
    return r;
}

// Returns the calendar's number in the table, not its ident. A stored record needs the ident, to
// be obtained with NumeroEnIdent.
uint32_t CreerCalendrier(TBaseRessourcesEssai& ABase, const QString& ALibelle, bool AParDefaut)
{
    TXiCalendrier* t = ABase.BaseXi->XiCalendrier();
    TypeCalendrier c;
    t->InitialiserArticle(c);
    c.Libelle = ALibelle;
    c.EstParDefaut = AParDefaut;
    return t->CreerCS(c);
}

// A status whose coefficient is ACoefficient / 10000.
uint32_t CreerStatut(TBaseRessourcesEssai& ABase, const QString& ANom, int32_t ACoefficient)
{
    // T1 is fixed and T3 and T2Forfait are zero, so Quotite alone sets the coefficient: 5000 gives
    // a Quotite of 15000 and a coefficient of 0.5. The result is the status's number, as compared
    // with NumeroStatut.
    TXiStatutProfesseur* t = ABase.BaseXi->XiStatutProfesseur();
    TypeStatutProfesseur s;
    t->InitialiserArticle(s);
    s.Nom.DepuisChaine(ANom);
    s.T1 = 10000;
    s.T3 = 0;
    s.T2Forfait = 0;
    s.Quotite = 10000 + ACoefficient;
    return t->CreerCS(s);
}

// Used mostly as the message of an assertion. GoogleTest evaluates that part only when the
// assertion fails, so with EXPECT_FALSE(e) the error exists by the time its text is asked for.
QString TexteErreurRessource(const IPtr<IErreur>& AErreur)
{
    return TexteErreur(AErreur.get());
}

// GoogleTest builds a new fixture for each test, so the module's initialisation runs again every
// time and has to accept repeated calls. The conversion settings are reset on entry and on exit;
// the reset on exit also runs when an ASSERT ends a test early, so the former places per hour
// cannot reach the next test.
class NetRessource : public ::testing::Test
{
protected:
    NetRessource()
    {
        InitialiserModule_storage_ressources();
        ConversionGrilleHoraire().Reinitialiser();
    }
    ~NetRessource() override { ConversionGrilleHoraire().Reinitialiser(); }
};

} // namespace

// Walks the registered layouts, whatever their table. The type is tested for null before its name
// is read, so a layout without a type fails the expectation instead of crashing.
TEST_F(NetRessource, LesDispositionsOntLeurTailleEnoncee)
{
    test::VerifierTaillesDispositions();

    // Each layout is known by its record's name, which the messages about it show.
    for (const TypeDispositionNet& d : DispositionsEnregistrees())
        EXPECT_TRUE(d.Type && d.Type->Nom.startsWith(QStringLiteral("TypeNet"))) << d.Nom.toStdString();
}

// The calendar of a class: an ident 0 or without article gives the default calendar, or none
// when no calendar is the default; a known ident gives its calendar.
TEST_F(NetRessource, LeCalendrierDUneClasse)
{
    struct Cas
    {
        const char* Nom;
        bool AvecDefaut;
        int IdentCalendrier; // -1: the ident of the other calendar; else as stored
        bool AttenduDefaut;  // else: the other calendar (or none without default and unmatched)
        bool AttenduAucun;
    };
    // The ident 777 belongs to neither of the two calendars created below. The last two cases
    // repeat 0 and 777 without a default calendar, to show that the other calendar is not taken in
    // its place.
    const Cas cas[] = {
        {"zéro", true, 0, true, false},
        {"introuvable", true, 777, true, false},
        {"connu", true, -1, false, false},
        {"zéro sans défaut", false, 0, false, true},
        {"introuvable sans défaut", false, 777, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base per case keeps the calendars of one case, above all a default one, out of the
        // next.
        TBaseRessourcesEssai b(VersionCourante());
        const uint32_t defaut = CreerCalendrier(b, QStringLiteral("Année"), c.AvecDefaut);
        const uint32_t autre = CreerCalendrier(b, QStringLiteral("Semestre"), false);
        TypeNetRessource r = RessourceStockee(1, TypeGenreRessource::Classe, QStringLiteral("6A"));
        // The stored field is an ident, so the number returned by CreerCalendrier is converted
        // first. The negative mark is needed because that ident is only known once the calendar
        // exists.
        r.IdentCalendrier = c.IdentCalendrier < 0 ? b.BaseXi->XiCalendrier()->NumeroEnIdent(autre)
                                                  : uint32_t(c.IdentCalendrier);
        r.LiensSelonEleves = true;
        IPtr<IErreur> e = b.LireArticles(QStringLiteral("RESSOURCE"), OctetsRessource(r), 1);
        // An unmatched calendar is replaced without being reported, unlike the missing site of a
        // room, which gives an error.
        EXPECT_FALSE(e) << TexteErreurRessource(e).toStdString();
        const TypeRessource lu = RessourceLue(b, 1);
        // AttenduAucun is looked at first. For "connu" both flags are false, which leaves the
        // other calendar; for "zéro sans défaut" the result is 0.
        const uint32_t attendu = c.AttenduAucun ? 0 : c.AttenduDefaut ? defaut : autre;
        EXPECT_EQ(lu.NumeroCalendrier, attendu);
        EXPECT_TRUE(lu.LiensSelonEleves);
        EXPECT_EQ(lu.Genre, TypeGenreRessource::Classe);
    }
}

// A teacher's status: none for 0; for an unmatched ident, the status whose coefficient is
// nearest 0.4887 when one lies strictly less than 0.4887 away, and none otherwise.
TEST_F(NetRessource, LeStatutLePlusProcheDunStatutIntrouvable)
{
    struct Cas
    {
        const char* Nom;
        uint32_t IdentStatut;
        std::vector<int32_t> Coefficients;
        int Attendu; // index in Coefficients, -1: none
    };
    // Distances are taken from 0.4887. In "le plus proche", 1.0, 0.5 and 0.4 lie 0.5113, 0.0113
    // and 0.0887 away, so index 1 wins. In "trop loin", 0.9774 is exactly 0.4887 away and the
    // limit is strict, so it is refused; 0.9773 is 0.4886 away and is accepted. In "zéro", a
    // status at 0.5 is available and still not chosen: ident 0 means no status and starts no
    // search.
    const Cas cas[] = {
        {"zéro", 0, {5000}, -1},
        {"le plus proche", 999, {10000, 5000, 4000}, 1},
        {"trop loin", 999, {9774, 20000}, -1},
        {"juste assez près", 999, {9773}, 0},
        {"aucun statut", 999, {}, -1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseRessourcesEssai b(VersionCourante());
        std::vector<uint32_t> statuts;
        // The numbers are stored in the order of Coefficients, so Attendu can index either vector.
        for (size_t i = 0; i < c.Coefficients.size(); ++i)
            statuts.push_back(CreerStatut(b, QStringLiteral("S%1").arg(i), c.Coefficients[i]));
        TypeNetRessource r = RessourceStockee(1, TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        r.IdentStatut = c.IdentStatut;
        // No error is expected even for ident 999: replacing or dropping an unmatched status is
        // silent.
        ASSERT_FALSE(b.LireArticles(QStringLiteral("RESSOURCE"), OctetsRessource(r), 1));
        EXPECT_EQ(RessourceLue(b, 1).NumeroStatut, c.Attendu < 0 ? 0u : statuts[size_t(c.Attendu)]);
    }
}

// What each kind keeps on reading: the mobile country code without its "+", outside teaching for
// a TD only, a room's site required.
TEST_F(NetRessource, LaLectureSelonLeGenre)
{
    TBaseRessourcesEssai b(VersionCourante());
    TypeSite site;
    b.BaseXi->XiSite()->InitialiserArticle(site);
    const uint32_t numeroSite = b.BaseXi->XiSite()->CreerCS(site);

    // One teacher has "+41" and the other "41". Both must come back as "41", which shows that only
    // a leading plus is removed and that a code without it is left alone.
    TypeNetRessource prof1 = RessourceStockee(1, TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    prof1.Telephone.Portable.Indicatif = QStringLiteral("+41");
    prof1.Telephone.Portable.Numero = QStringLiteral("0612");
    prof1.AvecReceptionEMAIL = true;
    prof1.JoursParSemaineMaximum = 4;
    TypeNetRessource prof2 = RessourceStockee(2, TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    prof2.Telephone.Portable.Indicatif = QStringLiteral("41");
    // The group and the TD both carry HorsEnseignement in the file; only the TD may still have it
    // after reading.
    TypeNetRessource groupe = RessourceStockee(3, TypeGenreRessource::Groupe, QStringLiteral("G1"));
    groupe.HorsEnseignement = true;
    TypeNetRessource td = RessourceStockee(4, TypeGenreRessource::TD, QStringLiteral("TD1"));
    td.HorsEnseignement = true;
    TypeNetRessource salle = RessourceStockee(5, TypeGenreRessource::Salle, QStringLiteral("S1"));
    salle.IdentSite = b.BaseXi->XiSite()->NumeroEnIdent(numeroSite);
    salle.NombreSalles = 3;
    salle.Protection = 1;
    salle.AccessibleALaReservation = true;
    TypeNetRessource salleSansSite = RessourceStockee(6, TypeGenreRessource::Salle, QStringLiteral("S2"));

    const QByteArray octets = OctetsRessource(prof1) + OctetsRessource(prof2) + OctetsRessource(groupe) +
                              OctetsRessource(td) + OctetsRessource(salle) + OctetsRessource(salleSansSite);
    IPtr<IErreur> e = b.LireArticles(QStringLiteral("RESSOURCE"), octets, 6);
    // Only the room without a site is reported; it is kept.
    ASSERT_TRUE(e);
    // The message names the class of the missing reference. The six articles are nevertheless
    // present, so this error is a report and does not stop the reading of the table.
    EXPECT_TRUE(TexteErreurRessource(e).contains(QStringLiteral("TXiSite"))) << TexteErreurRessource(e).toStdString();
    EXPECT_EQ(b.BaseXi->XiRessource()->NombreArticles(), 6u);

    const TypeRessource p1 = RessourceLue(b, 1);
    EXPECT_EQ(p1.Telephone.Portable.Indicatif, QStringLiteral("41"));
    EXPECT_EQ(p1.Telephone.Portable.Numero, QStringLiteral("0612"));
    EXPECT_TRUE(p1.AvecReceptionEMAIL);
    EXPECT_EQ(p1.JoursParSemaineMaximum, 4);
    EXPECT_EQ(RessourceLue(b, 2).Telephone.Portable.Indicatif, QStringLiteral("41"));
    EXPECT_FALSE(RessourceLue(b, 3).HorsEnseignement);
    EXPECT_TRUE(RessourceLue(b, 4).HorsEnseignement);
    const TypeRessource s = RessourceLue(b, 5);
    EXPECT_EQ(s.NumeroSite, numeroSite);
    EXPECT_EQ(s.NombreSalles, 3u);
    EXPECT_EQ(s.Protection, TypeProtectionAcces::AccesProtege);
    EXPECT_TRUE(s.AccessibleALAReservation);
    EXPECT_EQ(RessourceLue(b, 6).NumeroSite, 0u);
}

// A room is written without calendar and teacher fields, a teacher without room fields, whatever
// the in-memory article holds; written and read back, each keeps its own fields.
TEST_F(NetRessource, LEcritureNeGardeQueLesChampsDuGenre)
{
    TBaseRessourcesEssai b(VersionCourante());
    TXiRessource* t = b.BaseXi->XiRessource();
    const uint32_t calendrier = CreerCalendrier(b, QStringLiteral("Année"), true);
    TypeSite site;
    b.BaseXi->XiSite()->InitialiserArticle(site);
    const uint32_t numeroSite = b.BaseXi->XiSite()->CreerCS(site);
    TypeCivilite civ;
    b.BaseXi->XiCivilite()->InitialiserArticle(civ);
    civ.Nom.DepuisChaine(QStringLiteral("M."));
    const uint32_t civilite = b.BaseXi->XiCivilite()->CreerCS(civ);

    // The room is deliberately given a calendar, a service quota and a first name, and the teacher
    // further down a site, a number of rooms and a calendar. These fields do not belong to their
    // kind, so writing has to drop them.
    TypeRessource salle;
    t->InitialiserRessource(salle, TypeGenreRessource::Salle);
    salle.Nom = QStringLiteral("S1");
    salle.NumeroSite = numeroSite;
    salle.NumeroCalendrier = calendrier;
    salle.QuotiteService = 18;
    salle.Prenom = QStringLiteral("x");
    salle.NombreSalles = 2;
    t->CreerCS(salle);
    TypeRessource prof;
    t->InitialiserRessource(prof, TypeGenreRessource::Professeur);
    prof.Nom = QStringLiteral("Martin");
    prof.NumeroCivilite = civilite;
    prof.NumeroSite = numeroSite;
    prof.NombreSalles = 4;
    prof.NumeroCalendrier = calendrier;
    prof.QuotiteService = 18;
    prof.Telephone.Portable.Indicatif = QStringLiteral("33");
    t->CreerCS(prof);

    const QByteArray ecrit = b.EcrireTable(QStringLiteral("RESSOURCE"));
    // The second base gets its own calendar, site and civility before the read, since the written
    // resources refer to them by ident and the checks below expect the site and the civility to be
    // found.
    TBaseRessourcesEssai relue(VersionCourante());
    CreerCalendrier(relue, QStringLiteral("Année"), true);
    relue.BaseXi->XiSite()->CreerCS(site);
    relue.BaseXi->XiCivilite()->CreerCS(civ);
    // LireArticles takes bare records and their count, as in the other tests, so the 8 bytes that
    // EcrireTable puts ahead of the first record are skipped.
    IPtr<IErreur> e = relue.LireArticles(QStringLiteral("RESSOURCE"), ecrit.mid(8), 2);
    EXPECT_FALSE(e) << TexteErreurRessource(e).toStdString();
    TXiRessource* t2 = relue.BaseXi->XiRessource();
    ASSERT_EQ(t2->NombreArticles(), 2u);
    // Articles are told apart by their kind and not by their position, so the test does not depend
    // on the order in which they were written.
    for (uint32_t n : t2->ListeArticlesParIdent()) {
        const TypeRessource r = t2->Get(n);
        if (r.Genre == TypeGenreRessource::Salle) {
            // This base has a default calendar, so a 0 here also shows that the default given to a
            // class is not given to a room. The same holds for the teacher below.
            EXPECT_EQ(r.NumeroCalendrier, 0u);
            EXPECT_EQ(r.QuotiteService, 0);
            EXPECT_EQ(r.NombreSalles, 2u);
            // Compared with 0 and not with numeroSite, which is a number of the first base.
            EXPECT_NE(r.NumeroSite, 0u);
        } else {
            EXPECT_EQ(r.NombreSalles, 0u);
            EXPECT_EQ(r.NumeroSite, 0u);
            EXPECT_EQ(r.NumeroCalendrier, 0u);
            EXPECT_EQ(r.QuotiteService, 18);
            EXPECT_NE(r.NumeroCivilite, 0u);
            EXPECT_EQ(r.Telephone.Portable.Indicatif, QStringLiteral("33"));
        }
    }
}

// During a time-grid conversion the hour limits follow the places per hour, bounded by the new
// day and week, and a teacher's day limits the working days of the new grid.
TEST_F(NetRessource, LesLimitesSuiventLaConversionDeGrille)
{
    struct Cas
    {
        const char* Nom;
        uint32_t PlacesParJour;
        uint32_t HeuresParJour;
        uint32_t AttenduJour;
    };
    // The former grid has 2 places per hour, so a limit of 6 places is 3 hours. Both new grids
    // have 4 places per hour (40 / 10 and 8 / 2), which makes 12 places. The first day has room
    // for them; the second holds only 8, so the limit stops at 8.
    const Cas cas[] = {
        {"journée assez longue", 40, 10, 12},
        {"journée courte", 8, 2, 8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ConversionGrilleHoraire().Reinitialiser();
        ConversionGrilleHoraire().AnciennesPlacesParHeure = 2;
        TBaseRessourcesEssai b(VersionCourante());
        TParametresTemps* grille = b.BaseXi->ParametresTemps();
        grille->FPlacesParJour = c.PlacesParJour;
        grille->FHeuresParJour = c.HeuresParJour;
        // 62 is 2 + 4 + 8 + 16 + 32, five bits set, hence five working days. This brings the
        // teacher's 6 days down to 5 and the 12 half-days down to 10.
        grille->JoursOuvres().SetValeur(TypeEnsembleJoursOV(62)); // Monday to Friday
        // The limits are rescaled while the articles are read, so the grid, the former places per
        // hour and this state must be in place before LireArticles. The state is removed straight
        // after it.
        b.Net->ActiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
        TypeNetRessource prof = RessourceStockee(1, TypeGenreRessource::Professeur, QStringLiteral("Martin"));
        prof.MaxHeuresJour = 6;
        prof.MaxHeuresHebdo = 10;
        prof.JoursParSemaineMaximum = 6;
        prof.DemiJoursParSemaineMaximum = 12;
        TypeNetRessource classe = RessourceStockee(2, TypeGenreRessource::Classe, QStringLiteral("6A"));
        classe.MaxHeuresJour = 6;
        // Large enough to pass the week: 1000 places at 2 per hour are 500 hours, or 2000 new
        // places, so the result is the grid's own weekly total. The teacher's 10 places are 5
        // hours and become 20, below that bound.
        classe.MaxHeuresHebdo = 1000;
        ASSERT_FALSE(b.LireArticles(QStringLiteral("RESSOURCE"), OctetsRessource(prof) + OctetsRessource(classe), 2));
        b.Net->DesactiverEtatBase(TypeEtatBase::ebEnConversionGrilleHoraire);
        const TypeRessource p = RessourceLue(b, 1);
        EXPECT_EQ(p.MaxHeuresJour, c.AttenduJour);
        EXPECT_EQ(p.MaxHeuresHebdo, 20u);
        EXPECT_EQ(p.JoursParSemaineMaximum, 5);
        EXPECT_EQ(p.DemiJoursParSemaineMaximum, 10);
        const TypeRessource cl = RessourceLue(b, 2);
        EXPECT_EQ(cl.MaxHeuresJour, c.AttenduJour);
        EXPECT_EQ(cl.MaxHeuresHebdo, grille->PlacesParSemaine());
    }
}

// Outside a conversion the limits are read as stored.
TEST_F(NetRessource, SansConversionLesLimitesRestent)
{
    // The former places per hour are set but the base is not put in the conversion state, which
    // shows that the state, and not this value, triggers the rescaling.
    ConversionGrilleHoraire().AnciennesPlacesParHeure = 2;
    TBaseRessourcesEssai b(VersionCourante());
    TypeNetRessource prof = RessourceStockee(1, TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    prof.MaxHeuresJour = 6;
    prof.JoursParSemaineMaximum = 6;
    ASSERT_FALSE(b.LireArticles(QStringLiteral("RESSOURCE"), OctetsRessource(prof), 1));
    EXPECT_EQ(RessourceLue(b, 1).MaxHeuresJour, 6u);
    EXPECT_EQ(RessourceLue(b, 1).JoursParSemaineMaximum, 6);
}

// The blank article of each kind: created through the service in a new base, found when it
// exists, never created when searching only; a refused creation is reported by kind while the
// other kinds get theirs.
TEST_F(NetRessource, LesArticlesVidesDeChaqueGenre)
{
    {
        TBaseRessourcesEssai b(VersionCourante());
        // The last argument chooses the mode: false creates what is missing, true only searches.
        IPtr<IErreur> e = b.BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiRessource>(), false);
        EXPECT_FALSE(e) << TexteErreurRessource(e).toStdString();
        EXPECT_EQ(b.Service->Creations, 6u);
        TXiRessource* t = b.BaseXi->XiRessource();
        // The ordinals 0 to 5 are the six kinds, matching the six creations counted above. The
        // number is asserted non-zero before Get, as 0 means that the kind has no blank article.
        for (uint8_t g = 0; g <= 5; ++g) {
            const uint32_t n = t->NumeroArticleVide(TypeGenreRessource(g));
            ASSERT_NE(n, 0u) << int(g);
            EXPECT_EQ(t->Get(n).Genre, TypeGenreRessource(g));
            EXPECT_TRUE(t->Get(n).Nom.isEmpty());
        }
        // A second pass finds them all.
        EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiRessource>(), false));
        EXPECT_EQ(b.Service->Creations, 6u);
    }
    {
        TBaseRessourcesEssai b(VersionCourante());
        EXPECT_FALSE(b.BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiRessource>(), true));
        EXPECT_EQ(b.Service->Creations, 0u);
        EXPECT_EQ(b.BaseXi->XiRessource()->NumeroArticleVide(TypeGenreRessource::Salle), 0u);
    }
    {
        TBaseRessourcesEssai b(VersionCourante());
        // The service refuses the kinds listed here. Creations then stands at 5, so it counts the
        // successes, and the refused kind is left with number 0.
        b.Service->Refus = {uint8_t(TypeGenreRessource::Salle)};
        IPtr<IErreur> e = b.BaseXi->GererArticlesInitiaux(MetaClasseDe<TXiRessource>(), false);
        ASSERT_TRUE(e);
        EXPECT_TRUE(TexteErreurRessource(e).contains(QStringLiteral("Ressource vide (Salle)")))
            << TexteErreurRessource(e).toStdString();
        EXPECT_EQ(b.Service->Creations, 5u);
        EXPECT_EQ(b.BaseXi->XiRessource()->NumeroArticleVide(TypeGenreRessource::Salle), 0u);
        EXPECT_NE(b.BaseXi->XiRessource()->NumeroArticleVide(TypeGenreRessource::TD), 0u);
    }
}

// The SQL structure: 53 columns, the enumerations by their value names (an ordinal outside the
// enumeration gives an empty text).
TEST_F(NetRessource, LaStructureSQL)
{
    TBaseRessourcesEssai b(VersionCourante());
    TAssociationStringObject structures(true, false);
    DeclarerStructures(*b.Net, TypeFormatSpecifiqueSQL::FSSQL_Aucun, structures);
    // The association holds general objects, so the cast gives null if the entry is absent or is
    // not a table structure. The assertion stops the test before s is used.
    auto* s = dynamic_cast<TStructureTable*>(structures.GetValeur(QStringLiteral("TXiRessource")));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->NomTable(), QStringLiteral("ORV_RESSOURCE"));
    ASSERT_EQ(s->NombreChamps(), 53);
    // Columns count from 0: GENRE is the fifteenth field of TypeNetRessource, so its index is 14,
    // and 52 is the last of the 53 columns. A field inserted earlier in the layout moves these
    // indexes.
    EXPECT_EQ(s->GetChamp(14)->Nom(), QStringLiteral("GENRE"));
    EXPECT_EQ(s->GetChamp(52)->Nom(), QStringLiteral("ACCESSIBLEALARESERVATION"));
    EXPECT_EQ(s->ContraintePK()->Nom(), QStringLiteral("PK_ORV_RESSOURCE"));
    ASSERT_EQ(s->NombreIndex(), 1);
    EXPECT_FALSE(s->GetIndex(0)->Unique());

    TDictionnaireStructureChamp champs;
    for (int32_t i = 0; i < s->NombreChamps(); ++i)
        champs.Add(s->GetChamp(i));
    TypeNetRessource r = RessourceStockee(7, TypeGenreRessource::Salle, QStringLiteral("S1"));
    r.Protection = 1;
    // Outside the enumeration on purpose: the column must then hold a quoted empty text, not the
    // ordinal.
    r.ModeCalculHS = 9;
    auto* stockee = dynamic_cast<IGestionStructure*>(b.NetXi(QStringLiteral("RESSOURCE")));
    ASSERT_TRUE(stockee);
    // The record is passed by address and has to be of the layout this table object stores, here
    // TypeNetRessource because of the base's version. The values come back through the column
    // objects in champs, already quoted for SQL.
    stockee->GetValeursStructure(champs, &r);
    EXPECT_EQ(champs.GetChamp(QStringLiteral("GENRE"))->GetValeur(), QStringLiteral("'Salle'"));
    EXPECT_EQ(champs.GetChamp(QStringLiteral("PROTECTION"))->GetValeur(), QStringLiteral("'AccesProtege'"));
    EXPECT_EQ(champs.GetChamp(QStringLiteral("MODECALCULHS"))->GetValeur(), QStringLiteral("''"));
}
