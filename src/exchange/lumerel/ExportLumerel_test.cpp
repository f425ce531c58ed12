/*
 * Exports small in-memory timetables for real and checks the dBase files through an independent
 * reader, dbfread, rather than through the code that wrote them. The fixture makes one teacher and
 * two classes; each test adds its courses, groups or students, exports into a temporary folder,
 * then reads back the records it cares about. A snapshot of the base taken before and after shows
 * that the export leaves no trace in it, on success as on failure. The last test needs no base and
 * checks the label conversions alone.
 */
#include "exchange/lumerel/ExportLumerel.h"

#include "core/serialisation/Stream.h"
#include "data/basexi/BaseXi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/dbase/FluxImportExport.h"
#include "exchange/lumerel/ContexteExportLumerel.h"
#include "exchange/lumerel/PreparationLumerel.h"
#include "exchange/testing/DbfLuEssai.h"
#include "runtime/application/Progression.h"
#include "services/ressources/ServicesRessourcesOV.h"
#include "services/testing/EnvironnementServiceCoursEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/tables/RelationRessources.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace orv {
namespace {

using TG = TypeGenreRessource;

// The base of the test with the real course and resource services (splits, groups, course
// relations) and the transactions of a test base; the services are those of the open base.
class ExportLumerel : public ::testing::Test
{
protected:
    // The services come first and the proxy list is attached next, before any resource is made.
    // The period defaults to the whole year, and Conserver keeps the group question out of the
    // tests.
    void SetUp() override
    {
        CreerServicesRessources(&E.Liste, nullptr, E.F.Base, IPtr<ISourceDroitsUtilisateur>(E.Droits.get()));
        TSetupBaseXi::SetListeProxies(E.F.Base, &E.Liste);
        Professeur = E.F.Ressource(TG::Professeur, u"Durand"_qs);
        ClasseA = E.F.Ressource(TG::Classe, u"6A"_qs);
        ClasseB = E.F.Ressource(TG::Classe, u"6B"_qs);
        // Each class gets a relation to itself, as the groups made by the tests below do before
        // they are related to their classes.
        E.F.Relier(ClasseA, ClasseA);
        E.F.Relier(ClasseB, ClasseB);
        Parametres.Debut = E.B.ParametresTemps()->PremiereDate();
        Parametres.Fin = E.B.ParametresTemps()->DerniereDate();
        Parametres.GestionGroupes = TypeGestionGroupesLumerel::Conserver;
    }
    // Detaches the list from the base while E, which owns both, is still alive: gtest calls
    // TearDown before it destroys the fixture's members.
    void TearDown() override { TSetupBaseXi::SetListeProxies(E.F.Base, nullptr); }

    // A simple course of the teacher and the resources given.
    uint32_t Cours(TypeEtatCours AEtat, uint32_t APlace, const TypeDomaine& ASemaines, std::initializer_list<uint32_t> AAutres,
                   TypeStatusExportationLumerel AStatut = TypeStatusExportationLumerel::SLM_ExporterNotation)
    {
        // The 2 is the length in places; at two places an hour it comes out as the 60 minutes
        // expected in DUREEMN.
        const uint32_t c = E.F.Cours(TypeParenteCours::CoursSimple, AEtat, APlace, 2, ASemaines);
        // The teacher is related over the same weeks as the course, and so is each resource that
        // follows, so a split has to share out every relation as well.
        E.F.RelationCours(c, Professeur, ASemaines);
        for (const uint32_t r : AAutres)
            E.F.RelationCours(c, r, ASemaines);
        E.Modifier(c, [&](TypeCours& ACours) { ACours.StatusExportationLumerel = AStatut; });
        return c;
    }

    // A file of the folder read by dbfread: its records as name → value.
    std::vector<std::map<QString, QJsonValue>> Lire(const QString& ANom)
    {
        QString erreur;
        // A reading error is reported with EXPECT and does not stop the test; the caller then gets
        // whatever records were read.
        const test::TDbfLu lu = test::LireAvecDbfread(QDir(Dossier.path()).filePath(ANom), &erreur);
        EXPECT_TRUE(erreur.isEmpty()) << erreur.toStdString();
        // The records are maps sorted by name and lose the order of the columns, so the names are
        // kept apart in file order. Clearing first lets a test read the same file twice without
        // doubling the list.
        Champs[ANom].clear();
        for (const test::TChampDbfLu& c : lu.Champs)
            Champs[ANom] << c.Nom;
        std::vector<std::map<QString, QJsonValue>> lignes;
        for (const QJsonArray& e : lu.Enregistrements) {
            std::map<QString, QJsonValue> l;
            // Values are matched to names by position: value i of a record belongs to field i of
            // the header.
            for (size_t i = 0; i < lu.Champs.size(); ++i)
                l[lu.Champs[i].Nom] = e.at(qsizetype(i));
            lignes.push_back(l);
        }
        return lignes;
    }

    TStatut Exporter()
    {
        bool conserver = false;
        // The decision about the groups is dropped here; the tests that look at it call the export
        // directly.
        return ExporterVersLumerel(E.B, Dossier.path(), Parametres, conserver, Groupes);
    }

    // What the preparation must leave as it was.
    struct TEtat
    {
        std::vector<uint32_t> Cours, Relations, Groupes;
        std::vector<uint64_t> Semaines;
        bool operator==(const TEtat&) const = default;
    };
    TEtat Etat()
    {
        TEtat e;
        e.Cours = E.B.XiCours()->NumerosArticles();
        // Semaines runs parallel to Cours: entry i holds the weeks of course i.
        for (const uint32_t c : e.Cours)
            e.Semaines.push_back(E.B.XiCours()->Get(c).DomaineCours.Masquee());
        e.Relations = E.B.XiRelationCours()->NumerosArticles();
        e.Groupes = E.B.XiRessource()->NumerosArticlesDeGenre(TG::Groupe, true, false);
        return e;
    }

    test::TEnvironnementServiceCoursEssai E;
    QTemporaryDir Dossier;
    TParametresExportLumerel Parametres;
    TListeGroupesEtCompositions Groupes;
    std::map<QString, QStringList> Champs;
    uint32_t Professeur = 0, ClasseA = 0, ClasseB = 0;
};

// Anything that is not a number, such as a null or a missing value, reads as -1. An empty field
// can therefore not pass for a written 0.
double Nombre(const QJsonValue& AValeur) { return AValeur.toDouble(-1); }

TEST_F(ExportLumerel, APlacedCourseOfTwoClassesIsOneCourseAWeekWithItsGroup)
{
    // One course over five weeks, so five records are expected, and two classes, so a group is
    // needed.
    const uint32_t cours = Cours(TypeEtatCours::Pose, 3, test::TBaseEssaiVide::Semaines(1, 5), {ClasseA, ClasseB});
    // The label of the first start gives the hour the day begins, from which the minutes of
    // PLACEMN are counted.
    E.B.LibelleHeure()->SetLibelleHeure(TypePositionPlage::H_Debut, 0, u"8h00"_qs);
    const TEtat avant = Etat();
    const TStatut s = Exporter();
    ASSERT_TRUE(s) << s.Message().toStdString();
    // The base is as it was: splits, group and relations rolled back.
    EXPECT_EQ(Etat(), avant);
    ASSERT_EQ(Groupes.size(), 1u);
    EXPECT_EQ(Groupes[0].FNomGroupe, u"_GR_00001"_qs);
    EXPECT_EQ(Groupes[0].FTableComposants, (std::set<uint32_t>{ClasseA, ClasseB}));

    const auto lignes = Lire(u"OZM_COURS.dbf"_qs);
    ASSERT_EQ(lignes.size(), 5u);
    // Together the two sets rule out gaps and repeats: five records with one week each can only
    // fill the set 1 to 5 if no week comes twice.
    std::set<int> semaines;
    std::set<double> idents;
    for (const auto& l : lignes) {
        int mises = 0;
        for (int i = 1; i <= 52; ++i)
            if (Nombre(l.at(QStringLiteral("D_%1").arg(i))) == 1) {
                ++mises;
                semaines.insert(i);
            }
        EXPECT_EQ(mises, 1);
        EXPECT_EQ(l.at(u"ETAT"_qs).toString(), u"Pose"_qs);
        EXPECT_EQ(l.at(u"STATUT"_qs).toString(), u"Enseignement"_qs);
        EXPECT_EQ(l.at(u"PERIODE"_qs).toString(), u"SemaineAB"_qs);
        // Place 3 of Monday at 2 places an hour, the day starting at 8h00: 3 x 30 minutes after 8h.
        EXPECT_EQ(Nombre(l.at(u"PLACEMN"_qs)), 3 * 30 + 8 * 60);
        EXPECT_EQ(Nombre(l.at(u"DUREEMN"_qs)), 60);
        // Each weekly course names itself as its father and not the course it was split from.
        EXPECT_EQ(Nombre(l.at(u"COURSPERE"_qs)), Nombre(l.at(u"IDENT"_qs)));
        idents.insert(Nombre(l.at(u"IDENT"_qs)));
    }
    EXPECT_EQ(semaines, (std::set<int>{1, 2, 3, 4, 5}));
    (void)cours;

    // The group is related to each of the five.
    const auto relations = Lire(u"OZM_RELATIONCOURS.dbf"_qs);
    // Counts the group relations under each course number. Five keys with a count of 1 mean that
    // no course lacks the group or has it twice, and the look-up in idents ties each key to a
    // record of the courses' file.
    std::map<double, int> groupesParCours;
    for (const auto& r : relations)
        if (r.at(u"GENRE"_qs).toString() == u"Groupe"_qs)
            ++groupesParCours[Nombre(r.at(u"COURS"_qs))];
    EXPECT_EQ(groupesParCours.size(), 5u);
    for (const auto& [c, n] : groupesParCours) {
        EXPECT_EQ(n, 1);
        EXPECT_EQ(idents.count(c), 1u);
    }
    // The group is in the groups' file, the students' file has its IG field.
    const auto groupes = Lire(u"OZM_GROUPE.dbf"_qs);
    // The group is in the file although the base no longer has it: the files are built before the
    // rollback.
    ASSERT_EQ(groupes.size(), 1u);
    EXPECT_EQ(groupes[0].at(u"NOM"_qs).toString(), u"_GR_00001"_qs);
}

TEST_F(ExportLumerel, TheEdgeCasesOfTheFiles)
{
    const uint32_t nonPlace = Cours(TypeEtatCours::APoser, 0, test::TBaseEssaiVide::Semaines(1, 3), {ClasseA});
    // The helper always gives a place and weeks, so the course is made unplaced afterwards, with
    // the special place and an empty set of weeks.
    E.Modifier(nonPlace, [&](TypeCours& c) { c.Place = E.B.ParametresTemps()->NONPLACE(); c.DomaineCours = TypeDomaine(); });
    Cours(TypeEtatCours::Pose, 5, test::TBaseEssaiVide::Semaines(1, 2), {ClasseA},
          TypeStatusExportationLumerel::SLM_NonExporte);
    const uint32_t eleve = E.F.Eleve(u"Martin"_qs);
    // Enrolled in 6A first and 6B second; the order matters for the ICLASSE expected below.
    E.F.Inscrire(eleve, ClasseA);
    E.F.Inscrire(eleve, ClasseB);
    // An end before the start: the period ends on the last date of the year.
    Parametres.Debut = E.B.ParametresTemps()->PremiereDate() + 7;
    Parametres.Fin = E.B.ParametresTemps()->PremiereDate() + 1;
    // A former set: its COURS is kept as ".bak", replacing an older one.
    QFile ancien(QDir(Dossier.path()).filePath(u"OZM_COURS.dbf"_qs));
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    // The two former files have different contents, so the final check can tell which of them
    // ended up as the ".bak".
    ancien.write("ancien");
    ancien.close();
    QFile plusAncien(QDir(Dossier.path()).filePath(u"OZM_COURS.bak"_qs));
    ASSERT_TRUE(plusAncien.open(QIODevice::WriteOnly));
    plusAncien.write("plus ancien");
    plusAncien.close();

    const TStatut s = Exporter();
    ASSERT_TRUE(s) << s.Message().toStdString();
    // A single class needs no group, so none is made.
    EXPECT_TRUE(Groupes.empty());

    const auto cours = Lire(u"OZM_COURS.dbf"_qs);
    // The unplaced course of status 0 alone: the one of status 2 is not exported.
    ASSERT_EQ(cours.size(), 1u);
    EXPECT_EQ(cours[0].at(u"ETAT"_qs).toString(), u"APoser"_qs);
    // The largest 32-bit unsigned value, whose ten digits just fill the N10 field. The length is
    // still converted to minutes in the ordinary way.
    EXPECT_EQ(Nombre(cours[0].at(u"PLACEMN"_qs)), 4294967295.0);
    EXPECT_EQ(Nombre(cours[0].at(u"DUREEMN"_qs)), 60);
    // The helper did relate the teacher and 6A to this course, yet an unplaced course brings no
    // relation into the file.
    EXPECT_EQ(Lire(u"OZM_RELATIONCOURS.dbf"_qs).size(), 0u);

    // No group in the base: no IG field; the class of the last relation met.
    const auto eleves = Lire(u"OZM_ELEVE.dbf"_qs);
    ASSERT_EQ(eleves.size(), 1u);
    for (const QString& nom : Champs[u"OZM_ELEVE.dbf"_qs])
        EXPECT_FALSE(nom.startsWith(u"IG"_qs)) << nom.toStdString();
    // The files carry the identifier that NumeroEnIdent makes from the article number, so expected
    // values have to go through the same conversion.
    EXPECT_EQ(Nombre(eleves[0].at(u"ICLASSE"_qs)), double(E.B.XiRessource()->NumeroEnIdent(ClasseB)));

    const auto constantes = Lire(u"OZM_CONSTANTE.dbf"_qs);
    ASSERT_EQ(constantes.size(), 1u);
    // These two dates span the whole year, 52 weeks from 2026-08-31 to 2027-08-29, whatever period
    // was asked for; only IMPDATE follows the requested start.
    EXPECT_EQ(constantes[0].at(u"PREMDATE"_qs).toString(), u"2026-08-31"_qs);
    EXPECT_EQ(constantes[0].at(u"DERDATE"_qs).toString(), u"2027-08-29"_qs);
    EXPECT_EQ(constantes[0].at(u"IMPDATE"_qs).toString(), u"2026-09-07"_qs);

    QFile bak(QDir(Dossier.path()).filePath(u"OZM_COURS.bak"_qs));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), QByteArray("ancien"));
    // The 25 files and the one kept, nothing else (no temporary folder left).
    EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size(), 26);
}

// There are no courses, only the fixture's teacher and classes. The flows are read after the
// function has returned, hence after the rollback, so their content must not depend on the
// prepared base.
TEST_F(ExportLumerel, AnEmptyBaseStillHasItsConstants)
{
    bool conserver = false;
    const TStatutOu<IPtr<ICollectionFluxImportExport>> prepare = PreparerFluxLumerel(E.B, Parametres, conserver, Groupes);
    ASSERT_TRUE(prepare) << prepare.Message().toStdString();
    const IPtr<ICollectionFluxImportExport> flux = prepare.Valeur();
    ASSERT_TRUE(flux);
    ASSERT_EQ(flux->GetNombreFlux(), 25);
    // The order counts as well as the names: flow i must be the i-th of this list.
    const QStringList noms{u"ETAB"_qs,        u"MATIERE"_qs,          u"CIVILITE"_qs,  u"PROFESSEUR"_qs,
                           u"GROUPE"_qs,      u"CLASSE"_qs,           u"PARTITION"_qs, u"PARTIE"_qs,
                           u"SALLE"_qs,       u"RELATIONRESSOURCE"_qs, u"COURS"_qs,    u"RELATIONCOURS"_qs,
                           u"JOURFERIE"_qs,   u"CONSTANTE"_qs,        u"LIBELLEHEURE"_qs, u"LIEU"_qs,
                           u"VILLE"_qs,       u"PAYS"_qs,             u"ELEVE"_qs,     u"SITUATION"_qs,
                           u"PROFESSION"_qs,  u"RESPONSABLE"_qs,      u"LIENPARENTE"_qs, u"RESPONSABLESELEVE"_qs,
                           u"RESSOURCEELEVE"_qs};
    for (int32_t i = 0; i < 25; ++i)
        EXPECT_EQ(flux->GetFlux(i)->GetNom(), u"OZM_"_qs + noms[i] + u".dbf"_qs);
    const IPtr<IFluxImportExport> constante = flux->ChercherFlux(u"OZM_CONSTANTE.dbf"_qs);
    const QByteArray octets = constante->GetStream()->LireTout();
    // A dBase header stores its record count from byte 4 on, lowest byte first, so a 1 here means
    // a single record.
    EXPECT_EQ(uint8_t(octets.at(4)), 1);
}

// Every file's fields, in order, with their type and width, as Lumerel reads them: "NAME:TW".
TEST_F(ExportLumerel, EachFileHoldsItsFieldsOfTheirTypeAndWidth)
{
    // The four address lines appear in the teachers', students' and guardians' files alike, so
    // they are written once.
    const QString adresses = u"ADRESSE1:C60 ADRESSE2:C60 ADRESSE3:C60 ADRESSE4:C60"_qs;
    // Each piece starts with its own space, so the 52 week fields can be appended straight after
    // TRAITAF:N1.
    QString semaines;
    for (int i = 1; i <= 52; ++i)
        semaines += u" D_%1:N1"_qs.arg(i);
    // The texts are compared whole with the fields joined by single spaces, so order, spacing and
    // letter case all count, as in SMSEnvoye.
    const std::vector<std::pair<QString, QString>> fichiers{
        {u"ETAB"_qs, u"NOM:C255 ADR:C255 GENRE:N10 NUM:C8 CP:C5 VILLE:C30 SEC:C20 FAX:C20 NOHEBERG:C12"_qs},
        {u"MATIERE"_qs, u"IDENT:N10 CODE:C16 LIBELLE:C30 LIBLONG:C65 MH:N10 MHHEBDO:N10 COULEUR:N10"_qs},
        {u"CIVILITE"_qs, u"IDENT:N10 NOM:C5"_qs},
        {u"PROFESSEUR"_qs, u"IDENT:N10 CIVILITE:N10 NOM:C30 PRENOM:C30 QUOTITE:N6 MH:N10 STATUT:C12 INFOSPROF:C10 "
                           u"NBOCCUR:N5 EMAIL:C255 DATENAIS:D8 ACCEPTESMS:N1 JEUNEFILLE:C30 "_qs +
                               adresses +
                               u" CODEPOSTAL:C5 IVILLE:N10 VILLE:C30 IPAYS:N10 NUMEROTEL1:C20 NUMEROTEL2:C20 INDICATIF:C10"_qs},
        {u"GROUPE"_qs, u"IDENT:N10 NOM:C30 EFFECTIF:N4"_qs},
        {u"CLASSE"_qs, u"IDENT:N10 NOM:C30 EFFECTIF:N3 NIVEAUCP:N2 PPRINCIP1:N10 PPRINCIP2:N10 MH:N10"_qs},
        {u"PARTITION"_qs, u"IDENT:N10 NOM:C30 CLASSE:N10"_qs},
        {u"PARTIE"_qs, u"IDENT:N10 NOM:C30 EFFECTIF:N3 PARTITION:N10"_qs},
        {u"SALLE"_qs, u"IDENT:N10 NOM:C30 CAPACITE:N3 NBOCCUR:N5"_qs},
        {u"RELATIONRESSOURCE"_qs, u"IDENT:N10 RESSOURCE1:N10 GENRE1:C15 RESSOURCE2:N10 GENRE2:C15 PARTITION:N10"_qs},
        {u"COURS"_qs, u"IDENT:N10 STATUT:C20 ETAT:C10 PLACEMN:N10 DUREEMN:N10 PLACE:N10 DUREE:N10 PERIODE:C15 "
                      u"MATIERE:N10 DISCIPLINE:N10 MODEREPART:C15 PARENTE:C15 COENS:N1 COURSPERE:N10 PONDERAT:N10 "
                      u"TRAITAF:N1"_qs +
                          semaines},
        {u"RELATIONCOURS"_qs, u"IDENT:N10 RESSOURCE:N10 GENRE:C15 COURS:N10 NOMGROUPE:C16 MATIERE:N10 ALTERNANCE:N10 "
                              u"PONDERAT:N10 OBLIGAT:N1"_qs},
        {u"JOURFERIE"_qs, u"IDENT:N10 DEBUT:D8 FIN:D8"_qs},
        {u"CONSTANTE"_qs, u"PREMDATE:D8 DERDATE:D8 LUNDI:N1 MARDI:N1 MERCREDI:N1 JEUDI:N1 VENDREDI:N1 SAMEDI:N1 "
                          u"DIMANCHE:N1 DEBPENSION:N2 FINPENSION:N2 PLACEPARJ:N6 PLACEPARH:N6 DEBMNPENSI:N5 "
                          u"FINMNPENSI:N5 VERPROD:C255 VERVERS:N4 VERSOUS:N4 VERREAL:N4 VERSSRE:N4 IMPDATE:D8"_qs},
        {u"LIBELLEHEURE"_qs, u"STRHEURDEB:C6 HEUREDEB:D8 ECRANDEB:N1 IMPRDEB:N1 STRHEURFIN:C6 HEUREFIN:D8 ECRANFIN:N1 "
                             u"IMPRFIN:N1 NOMSEQ:C6 ECRANSEQ:N1 IMPRSEQ:N1 AFFICHSEQ:N1"_qs},
        {u"LIEU"_qs, u"NDEP:N10 PAYS:C30 LIBELLE:C30"_qs},
        {u"VILLE"_qs, u"IDENT:N10 LIBELLE:C30"_qs},
        {u"PAYS"_qs, u"IDENT:N10 CODE:C3 NOM:C30 NAT:C30"_qs},
        // One group in the base: one IG field.
        {u"ELEVE"_qs, u"IDENT:N10 NOM:C30 PRENOM:C25 NNA:C16 DATEN:D8 LIEUN:C30 NAT:C30 SEXE:N1 RED:N1 MAIL:C60 "
                      u"ICLASSE:N10 IG1:N10 "_qs +
                          adresses +
                          u" CODEPOST:C5 IVILLE:N10 VILLE:C30 IPAYS:N10 TELEPHON:C20 SMSEnvoye:N1 RED_0:N1"_qs},
        {u"SITUATION"_qs, u"IDENT:N10 LIBL:C255"_qs},
        {u"PROFESSION"_qs, u"IDENT:N10 LIBL:C255"_qs},
        {u"RESPONSABLE"_qs, u"IDENT:N10 ICIVILIT:N10 NOM:C30 PRENOMS:C30 "_qs + adresses +
                                u" CODEPOST:C5 IVILLE:N10 IPAYS:N10 EMAIL:C255 EMAILAUT:N1 COURRIEAUT:N1 TELEPHON:C20 "
                                u"INDPORT:C20 PORTABLE:C20 TELBUR:C20 SMSEnvoye:N1 SITUATION:N10 PROFESSION:N10"_qs},
        {u"LIENPARENTE"_qs, u"IDENT:N10 LIBL:C255"_qs},
        {u"RESPONSABLESELEVE"_qs, u"IDENT:N10 IRESP1:N10 ILIEN1:N10 IRESP2:N10 ILIEN2:N10 IELEVE:N10"_qs},
        {u"RESSOURCEELEVE"_qs, u"IDENT:N10 RESSOURCE:N10 GENRE:C15 ELEVE:N10 DATEENTREE:D8 DATESORTIE:D8"_qs},
    };
    // The student is enrolled in 6A alone, yet IG1 must name this group, which is related to that
    // class.
    const uint32_t groupe = E.F.Ressource(TG::Groupe, u"Latin"_qs);
    E.F.Relier(groupe, groupe);
    E.F.Relier(groupe, ClasseA);
    // Accented letters travel in code page 850.
    const uint32_t salle = E.F.Ressource(TG::Salle, u"Salle d'étude Noël"_qs);
    const uint32_t eleve = E.F.Eleve(u"Bérénice"_qs);
    E.F.Inscrire(eleve, ClasseA);
    // One class and one room: no further group is needed, so the students' file keeps its single
    // IG field.
    Cours(TypeEtatCours::Pose, 3, test::TBaseEssaiVide::Semaines(2, 2), {ClasseA, salle});
    const TStatut s = Exporter();
    ASSERT_TRUE(s) << s.Message().toStdString();

    for (const auto& [fichier, attendu] : fichiers) {
        const QString nom = u"OZM_"_qs + fichier + u".dbf"_qs;
        QString erreur;
        const test::TDbfLu lu = test::LireAvecDbfread(QDir(Dossier.path()).filePath(nom), &erreur);
        ASSERT_TRUE(erreur.isEmpty()) << nom.toStdString() << ": " << erreur.toStdString();
        QStringList champs;
        for (const test::TChampDbfLu& c : lu.Champs) {
            // The first call fills %1 and %2 in one pass and the second puts the width in %3,
            // which gives for instance "IDENT:N10".
            champs << u"%1:%2%3"_qs.arg(c.Nom, c.Genre).arg(c.Longueur);
            // Every numeric field is a whole number, so no file may declare decimals.
            EXPECT_EQ(c.Decimales, 0) << nom.toStdString() << " " << c.Nom.toStdString();
        }
        EXPECT_EQ(champs.join(u' '), attendu) << nom.toStdString();
    }
    std::map<QString, double> nomsDesSalles;
    for (const auto& r : Lire(u"OZM_SALLE.dbf"_qs))
        nomsDesSalles[r.at(u"NOM"_qs).toString()] = Nombre(r.at(u"IDENT"_qs));
    EXPECT_EQ(nomsDesSalles.count(u"Salle d'étude Noël"_qs), 1u);
    const auto eleves = Lire(u"OZM_ELEVE.dbf"_qs);
    ASSERT_EQ(eleves.size(), 1u);
    EXPECT_EQ(eleves[0].at(u"NOM"_qs).toString(), u"Bérénice"_qs);
    EXPECT_EQ(Nombre(eleves[0].at(u"IG1"_qs)), double(E.B.XiRessource()->NumeroEnIdent(groupe)));
    const auto cours = Lire(u"OZM_COURS.dbf"_qs);
    ASSERT_EQ(cours.size(), 1u);
    // Week 2 holds 1 and the 51 others a written 0; a blank would read as -1 and fail.
    for (int i = 1; i <= 52; ++i)
        EXPECT_EQ(Nombre(cours[0].at(u"D_%1"_qs.arg(i))), i == 2 ? 1 : 0) << i;
}

TEST_F(ExportLumerel, AnExistingGroupNameIsPassedOver)
{
    // This group has the first generated name but neither of the classes, so it cannot serve the
    // course. The new group must then take the next number instead of sharing the name.
    const uint32_t existant = E.F.Ressource(TG::Groupe, u"_GR_00001"_qs);
    E.F.Relier(existant, existant);
    Cours(TypeEtatCours::Pose, 3, test::TBaseEssaiVide::Semaines(1, 1), {ClasseA, ClasseB});
    const TStatut s = Exporter();
    ASSERT_TRUE(s) << s.Message().toStdString();
    ASSERT_EQ(Groupes.size(), 1u);
    EXPECT_EQ(Groupes[0].FNomGroupe, u"_GR_00002"_qs);
}

TEST_F(ExportLumerel, AGroupOfTheSameCompositionIsUsed)
{
    // The name plays no part here: the group is found by its composition, exactly 6A and 6B.
    const uint32_t existant = E.F.Ressource(TG::Groupe, u"6A et 6B"_qs);
    E.F.Relier(existant, existant);
    E.F.Relier(existant, ClasseA);
    E.F.Relier(existant, ClasseB);
    Cours(TypeEtatCours::Pose, 3, test::TBaseEssaiVide::Semaines(1, 2), {ClasseA, ClasseB});
    const TStatut s = Exporter();
    ASSERT_TRUE(s) << s.Message().toStdString();
    EXPECT_TRUE(Groupes.empty());
    const double ident = E.B.XiRessource()->NumeroEnIdent(existant);
    int relies = 0;
    for (const auto& r : Lire(u"OZM_RELATIONCOURS.dbf"_qs))
        if (Nombre(r.at(u"RESSOURCE"_qs)) == ident)
            ++relies;
    // Two weeks make two courses, each related to the existing group.
    EXPECT_EQ(relies, 2);
}

// A waiting box that records what it is told.
class TPatienceEnregistree : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    bool Interruption() override { return false; }
    void SetChangeTitre(const QString& ATexte) override { Journal << ATexte; }
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t) override {}
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t) override {}
    void Progresser(uint32_t) override {}
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return {}; }
    void Afficher() override { Journal << u"afficher"_qs; }
    void Masquer() override { Journal << u"masquer"_qs; }
    QStringList Journal;
};

// A folder that cannot be written: the failure is answered, the former files are left, the base
// is as it was and the box closed.
TEST_F(ExportLumerel, AFailedWritingLeavesTheFormerFilesAndSaysWhy)
{
    Cours(TypeEtatCours::Pose, 3, test::TBaseEssaiVide::Semaines(1, 3), {ClasseA, ClasseB});
    const IPtr<TPatienceEnregistree> patience = CreerPartage<TPatienceEnregistree>();
    // Parametres receives a plain pointer; the local patience keeps the box alive during the
    // export.
    Parametres.Patience = patience.get();
    const TEtat avant = Etat();
    // The folder is never created, so the preparation succeeds and the failure comes at the
    // writing.
    const QString absent = QDir(Dossier.path()).filePath(u"absent"_qs);
    // Starts as true so that the false expected below proves the export wrote it.
    bool conserver = true;
    const TStatut s = ExporterVersLumerel(E.B, absent, Parametres, conserver, Groupes);
    EXPECT_FALSE(s);
    // Only the start is compared, because the reason of the failure follows on the next line of
    // the message.
    EXPECT_TRUE(s.Message().startsWith(u"Les fichiers de l'export vers Lumerel n'ont pas pu être écrits."_qs) ||
                s.Message().startsWith(u"SupDBaseErreurEcriture"_qs))
        << s.Message().toStdString();
    EXPECT_FALSE(conserver);
    EXPECT_EQ(Etat(), avant);
    // The second title shows that the preparation had finished before the failure, and the final
    // "masquer" that the box is closed on the way out.
    EXPECT_EQ(patience->Journal, (QStringList{u"Préparation de l'export ..."_qs, u"afficher"_qs,
                                              u"Export vers Lumerel en cours ..."_qs, u"masquer"_qs}));
}

// The part before the "h" is the hour and the part after it the minutes; with no "h" the whole
// label is the hour, and a part that cannot be read counts as 0.
TEST(ConversionsLumerel, LabelsAndPlaces)
{
    // Declared outside the loop, so each case starts with the results of the one before: "xh15"
    // must bring the 7 left by "7" back to 0, and the empty label must clear the 15.
    int32_t h = 0, m = 0;
    struct Cas
    {
        const char* Libelle;
        int32_t H, M;
    };
    for (const Cas& c : {Cas{"8h00", 8, 0}, Cas{" 9h30", 9, 30}, Cas{"10h", 10, 0}, Cas{"7", 7, 0}, Cas{"xh15", 0, 15},
                         Cas{"", 0, 0}}) {
        DecomposerLibelleHeure(QString::fromUtf8(c.Libelle), h, m);
        EXPECT_EQ(h, c.H) << c.Libelle;
        EXPECT_EQ(m, c.M) << c.Libelle;
    }
    EXPECT_EQ(LibelleGenreLumerel(4), u"PartieDivision"_qs);
    EXPECT_EQ(LibelleGenreLumerel(9), u"???"_qs);
    EXPECT_EQ(LibelleEtatLumerel(4), u"NonPlacable"_qs);
    EXPECT_EQ(LibelleEtatLumerel(7), QString());
}

} // namespace
} // namespace orv
