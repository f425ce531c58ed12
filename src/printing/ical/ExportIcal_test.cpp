// The iCalendar writer over a small hand-built base: the calendars of two teachers against
// their committed files, the events a course gives (one a week, once per calendar, times from
// the hour labels, in UTC when asked), the holidays clipped to the period, students' calendars
// limited to their stays, file names, the texts in memory, and the stops (a time the clock skips,
// an unreadable hour label) that leave the files already written.

#include "printing/ical/ExportIcal.h"
#include "printing/ical/ExportIcalClient.h"
#include "printing/ical/LignesIcal.h"
#include "printing/ical/ListeExportIcal.h"
#include "printing/ical/MethodesFuseauHoraire.h"
#include "printing/ical/ValidationIcalEssai.h"

#include "printing/aides/CleUnique.h"
#include "printing/aides/RenduCoursOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "platform/testing/PetitDisqueEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessources.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace orv {

namespace {

using G = TypeGenreRessource;
using E = TypeEtatCours;
using P = TypeParenteCours;

constexpr uint32_t PlacesParJour = 20;

QDateTime InstantEssai()
{
    return QDateTime(QDate(2026, 9, 1), QTime(10, 0), QTimeZone::utc());
}

QByteArray Lire(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of the calendar starting with APrefixe.
QStringList Lignes(const QByteArray& ATexte, const QString& APrefixe)
{
    QStringList r;
    for (const QString& l : QString::fromUtf8(ATexte).split(QStringLiteral("\r\n")))
        if (l.startsWith(APrefixe))
            r << l;
    return r;
}

class ExportIcalEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTraductions.Charger({{QStringLiteral("SupConstMatière2"), QStringLiteral("Matière")},
                                          {QStringLiteral("SupConstEnseignant1"), QStringLiteral("Enseignant")},
                                          {QStringLiteral("SupConstEnseignants1"), QStringLiteral("Enseignants")},
                                          {QStringLiteral("SupConstDiplome2"), QStringLiteral("Promotion")},
                                          {QStringLiteral("SupConstDiplomes2"), QStringLiteral("Promotions")},
                                          {QStringLiteral("SupConstParties"), QStringLiteral("Parties")},
                                          {QStringLiteral("SupExportICALVacances"), QStringLiteral("Vacances")},
                                          {QStringLiteral("SupExportICALFerie"), QStringLiteral("Jour férié")}}));
        ASSERT_TRUE(FDossier.isValid());
        Libelles(8 * 60);
        Durand = Enseignant("Durand");
        Martin = Enseignant("Martin");
        Classe = F.Ressource(G::Classe, QStringLiteral("Terminale S; spécialité, mathématiques approfondies"));
        F.Relier(Classe, Classe);
        Salle = F.Salle(QStringLiteral("101"));
        F.Relier(Salle, Salle);
        Maths = F.Matiere(QStringLiteral("Mathématiques"));
    }

    // The labels of the day from AMinutes on, 30 minutes a place, written without leading zero.
    void Libelles(int32_t AMinutes)
    {
        TParametresLibelleHeure& l = *F.Base->LibelleHeure();
        const auto texte = [](int32_t m) { return QStringLiteral("%1h%2").arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0')); };
        for (uint32_t p = 0; p < PlacesParJour; ++p) {
            l.Info(TypePositionPlage::H_Debut, p).StrHeure = TypeChaineCourte6(texte(AMinutes + 30 * int32_t(p)));
            l.Info(TypePositionPlage::H_Fin, p).StrHeure = TypeChaineCourte6(texte(AMinutes + 30 * int32_t(p + 1)));
        }
    }

    uint32_t Enseignant(const char* ANom)
    {
        const uint32_t r = F.Ressource(G::Professeur, QString::fromUtf8(ANom));
        F.Relier(r, r);
        return r;
    }

    // A placed course of the resources, on day AJour (0 = Monday) from place APlace.
    uint32_t Cours(uint32_t AJour, uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                   std::initializer_list<uint32_t> ARessources)
    {
        const uint32_t c = F.Cours(P::CoursSimple, E::Pose, AJour * PlacesParJour + APlace, ADuree, ASemaines);
        for (const uint32_t r : ARessources)
            F.RelationCours(c, r, ASemaines);
        TypeCours cours = F.Base->XiCours()->Get(c);
        cours.NumeroMatiere = Maths;
        cours.DateModif = TDateTime(EncodeDate(2026, 8, 20).Valeur() + EncodeTime(14, 0, 0, 0).Valeur());
        F.Base->XiCours()->ModifierArticle(c, cours);
        return c;
    }

    Possede<TExportIcalOV> Export(const TypeDomaine& ASemaines, bool AUtc, bool AEstEleve = false,
                                  bool AIgnorerVide = false, bool AAvecDate = false)
    {
        auto e = FairePossede<TExportIcalOV>(*F.Base, ASemaines, &Rendu, FDossier.path(), AAvecDate, AUtc, AEstEleve,
                                             AIgnorerVide);
        e->SetFuseauHoraire("Europe/Paris");
        e->SetHorloge(&InstantEssai);
        return e;
    }

    // The calendar texts of the resources, in memory; a class's calendar holds its own courses.
    QStringList Flux(TExportIcalOV& AExport, const std::vector<uint32_t>& ARessources, bool* AAvecCours = nullptr)
    {
        QStringList textes;
        const bool r = AExport.GenererFluxICAL(Rangs(ARessources),
                                               TypeOptionsFiltreCours(BitEnsembleImp(impAvecClassePourClasse)), textes);
        if (AAvecCours)
            *AAvecCours = r;
        return textes;
    }

    // The ranks of the resources' own rows in the relation table's order.
    std::vector<uint32_t> Rangs(const std::vector<uint32_t>& ARessources)
    {
        TXiRelationRessources& relations = *F.Base->XiRelationRessources();
        TIndexXi* ordre = relations.FIndexParGenre1Ressource1Genre2EtRessource2;
        EXPECT_TRUE(relations._Courant()->AccederAuPremier(ordre));
        std::vector<uint32_t> r;
        for (const uint32_t ressource : ARessources)
            for (uint32_t rang = 1; relations._Courant()->AccederParRang(ordre, rang); ++rang) {
                const TypeRelationRessources& rel = relations._Courant()->Contenu;
                if (rel.NumeroRessource1 == ressource && rel.NumeroRessource2 == ressource) {
                    r.push_back(rang);
                    break;
                }
            }
        EXPECT_TRUE(relations._Courant()->AccederAuPremier(ordre));
        return r;
    }

    QStringList Fichiers() const { return QDir(FDossier.path()).entryList(QDir::Files, QDir::Name); }

    test::TTraductionsEssai FTraductions;
    test::TBaseEssaiVide F;
    QTemporaryDir FDossier;
    TRenduCoursOV Rendu;
    uint32_t Durand = 0, Martin = 0, Classe = 0, Salle = 0, Maths = 0;
};

} // namespace

// The two teachers' calendars, compared with the committed files (ORV_REFERENCES=ecrire writes
// them): a course of weeks 3 and 5 at 8h30-10h00, a course of week 4 with the long class name,
// a holiday period from the day before the period and a one-day holiday.
TEST_F(ExportIcalEssai, CalendriersDeDeuxEnseignants)
{
    const uint32_t lundi = Cours(0, 1, 3, test::TBaseEssaiVide::SemainesDe({3, 5}), {Durand, Classe, Salle});
    Cours(1, 4, 2, test::TBaseEssaiVide::SemainesDe({4}), {Martin, Classe, Salle});
    F.Ferie(EncodeDate(2026, 8, 30), EncodeDate(2026, 9, 2));
    F.Ferie(EncodeDate(2026, 9, 11), EncodeDate(2026, 9, 11));
    F.Ferie(EncodeDate(2026, 12, 21), EncodeDate(2027, 1, 1)); // after the period

    auto e = Export(test::TBaseEssaiVide::Semaines(1, 10), true);
    ASSERT_TRUE(e->GenererICALTableauRessource({Durand, Martin}, 0, false, true));
    const QStringList fichiers = Fichiers();
    ASSERT_EQ(fichiers.size(), 2);

    const QDir references(QDir(qEnvironmentVariable("ORV_TEST_DATA")).filePath(QStringLiteral("testdata")));
    for (const QString& nom : fichiers) {
        SCOPED_TRACE(nom.toStdString());
        const QByteArray texte = Lire(QDir(FDossier.path()).filePath(nom));
        EXPECT_EQ(test::ErreursIcal(texte).join(u'\n').toStdString(), "");
        EXPECT_FALSE(texte.startsWith("\xEF\xBB\xBF"));
        const QString reference = references.filePath(nom);
        if (qEnvironmentVariable("ORV_REFERENCES") == QLatin1String("ecrire")) {
            QFile f(reference);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(texte);
        }
        EXPECT_EQ(texte, Lire(reference)) << "reference " << reference.toStdString()
                                          << " (ORV_REFERENCES=ecrire writes it)";
    }

    const QByteArray durand = Lire(QDir(FDossier.path()).filePath(e->NomFichierGenere(Durand, QStringLiteral(" "))));
    // One event per week of the course, in UTC (Paris summer time), told apart by the week alone.
    const QString cle = TCleUnique::StrRessource(*F.Base, Durand, QStringLiteral(" ")).trimmed();
    EXPECT_EQ(Lignes(durand, QStringLiteral("UID:%1-").arg(lundi)),
              QStringList({QStringLiteral("UID:%1-%2-3@orvanel").arg(lundi).arg(cle),
                           QStringLiteral("UID:%1-%2-5@orvanel").arg(lundi).arg(cle)}));
    EXPECT_EQ(Lignes(durand, QStringLiteral("DTSTART:")),
              QStringList({"DTSTART:20260914T063000Z", "DTSTART:20260928T063000Z"}));
    EXPECT_EQ(Lignes(durand, QStringLiteral("DTEND:")), QStringList({"DTEND:20260914T080000Z", "DTEND:20260928T080000Z"}));
    // The holidays, clipped to the first day exported; a one-day holiday ends the next day.
    EXPECT_EQ(Lignes(durand, QStringLiteral("DTSTART;VALUE=DATE:")),
              QStringList({"DTSTART;VALUE=DATE:20260831", "DTSTART;VALUE=DATE:20260911"}));
    EXPECT_EQ(Lignes(durand, QStringLiteral("DTEND;VALUE=DATE:")),
              QStringList({"DTEND;VALUE=DATE:20260903", "DTEND;VALUE=DATE:20260912"}));
    EXPECT_EQ(Lignes(durand, QStringLiteral("SUMMARY;LANGUAGE=fr:Vacances")).size(), 1);
    EXPECT_EQ(Lignes(durand, QStringLiteral("SUMMARY;LANGUAGE=fr:Jour férié")).size(), 1);
    // Stamps in UTC: the modification at 14:00 Paris time, the calendar's bounds at midnight.
    EXPECT_EQ(Lignes(durand, QStringLiteral("LAST-MODIFIED:")).value(0), QStringLiteral("LAST-MODIFIED:20260820T120000Z"));
    EXPECT_EQ(Lignes(durand, QStringLiteral("X-CALSTART:")), QStringList({"X-CALSTART:20260830T220000Z"}));
    EXPECT_EQ(Lignes(durand, QStringLiteral("DTSTAMP:")).value(0), QStringLiteral("DTSTAMP:20260901T100000Z"));
    EXPECT_EQ(Lignes(durand, QStringLiteral("PRODID:")), QStringList({"PRODID:-//Sarvex//Orvanel//FR"}));
}

// The class name holds ";" and ",": escaped in the summary, and the long line folded.
TEST_F(ExportIcalEssai, TextesEchappesEtLignesPliees)
{
    Cours(1, 4, 2, test::TBaseEssaiVide::SemainesDe({4}), {Martin, Classe, Salle});
    auto e = Export(test::TBaseEssaiVide::Semaines(1, 10), false);
    const QStringList textes = Flux(*e, {Martin});
    ASSERT_EQ(textes.size(), 1);
    const QByteArray texte = textes.at(0).toUtf8();
    EXPECT_EQ(test::ErreursIcal(texte).join(u'\n').toStdString(), "");
    const QString deplie = QString::fromUtf8(texte).replace(QStringLiteral("\r\n "), QString());
    EXPECT_TRUE(deplie.contains(QStringLiteral("SUMMARY;LANGUAGE=fr:Terminale S\\; spécialité\\, mathématiques approfondies\r\n")))
        << deplie.toStdString();
    EXPECT_TRUE(deplie.contains(QStringLiteral("LOCATION;LANGUAGE=fr:101\r\n")));
    EXPECT_TRUE(deplie.contains(QStringLiteral("DESCRIPTION;LANGUAGE=fr:Matière : Mathématiques\\n")));
    EXPECT_GT(texte.count("\r\n "), 0);
}

// Hour labels as the base writes them give the times of the course; without UTC the times are
// floating local times; an unreadable label stops the export with its text.
TEST_F(ExportIcalEssai, HeuresDesLibelles)
{
    Cours(0, 1, 3, test::TBaseEssaiVide::SemainesDe({3}), {Durand});
    const struct
    {
        const char* Debut;
        const char* Fin;
        const char* DtStart;
        const char* DtEnd;
    } cas[] = {
        {"8h30", "10h00", "DTSTART:20260914T083000", "DTEND:20260914T100000"},
        {"08h30", "10h00", "DTSTART:20260914T083000", "DTEND:20260914T100000"},
        {"8h", "10h", "DTSTART:20260914T080000", "DTEND:20260914T100000"},
        {"8:30", "10:00", "DTSTART:20260914T083000", "DTEND:20260914T100000"},
    };
    TParametresLibelleHeure& l = *F.Base->LibelleHeure();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Debut);
        l.Info(TypePositionPlage::H_Debut, 1).StrHeure = TypeChaineCourte6(QString::fromUtf8(c.Debut));
        l.Info(TypePositionPlage::H_Fin, 3).StrHeure = TypeChaineCourte6(QString::fromUtf8(c.Fin));
        auto e = Export(test::TBaseEssaiVide::Semaines(1, 10), false);
        const QByteArray texte = Flux(*e, {Durand}).value(0).toUtf8();
        EXPECT_EQ(Lignes(texte, QStringLiteral("DTSTART:")), QStringList({QString::fromUtf8(c.DtStart)}));
        EXPECT_EQ(Lignes(texte, QStringLiteral("DTEND:")), QStringList({QString::fromUtf8(c.DtEnd)}));
    }
    l.Info(TypePositionPlage::H_Debut, 1).StrHeure = TypeChaineCourte6(QStringLiteral("matin"));
    auto e = Export(test::TBaseEssaiVide::Semaines(1, 10), false);
    try {
        (void)Flux(*e, {Durand});
        FAIL() << "un libellé illisible est accepté";
    } catch (const EExceptionExportIcal& ex) {
        EXPECT_TRUE(ex.Message().contains(QStringLiteral("\"matin\""))) << ex.Message().toStdString();
    }
}

// With UTC times, Paris 8h30 is 07:30Z in winter and 06:30Z in summer; a time the change to
// summer time skips stops the export: the calendars written before stay, the one being built is
// not written, and an earlier file of it is kept as it was.
TEST_F(ExportIcalEssai, HeuresUtcEtHeureSautee)
{
    F.Base->ParametresTemps()->JoursOuvres().SetValeur(TypeEnsembleJoursOV(uint8_t(254))); // Monday to Sunday
    Libelles(0);
    const TypeDomaine hiver = test::TBaseEssaiVide::SemainesDe({20}); // Monday 11 January 2027
    Cours(0, 17, 1, hiver, {Durand});                                  // 8h30
    Cours(6, 5, 1, test::TBaseEssaiVide::SemainesDe({30}), {Martin});  // Sunday 28 March 2027, 2h30
    auto e = Export(test::TBaseEssaiVide::Semaines(1, 30), true);
    const QString cheminMartin = QDir(FDossier.path()).filePath(e->NomFichierGenere(Martin, QStringLiteral(" ")));
    {
        QFile ancien(cheminMartin);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write("ancien");
    }
    try {
        (void)e->GenererICALTableauRessource({Durand, Martin}, 0, false, true);
        FAIL() << "l'heure sautée est acceptée";
    } catch (const EExceptionFuseauHoraire& ex) {
        EXPECT_TRUE(ex.Message().contains(QStringLiteral("n'est pas valide ou est ambigüe"))) << ex.Message().toStdString();
    }
    const QByteArray durand = Lire(QDir(FDossier.path()).filePath(e->NomFichierGenere(Durand, QStringLiteral(" "))));
    EXPECT_EQ(Lignes(durand, QStringLiteral("DTSTART:")), QStringList({"DTSTART:20270111T073000Z"}));
    EXPECT_EQ(Lire(cheminMartin), QByteArray("ancien"));
    EXPECT_EQ(Fichiers().size(), 2);
}

// A course met through two resources of one calendar (a class's two parts) gives one event a
// week; cancelled, unplaced or out-of-period weeks give none.
TEST_F(ExportIcalEssai, UnEvenementParCoursEtParSemaine)
{
    const uint32_t g1 = F.Ressource(G::TD, QStringLiteral("G1"));
    const uint32_t g2 = F.Ressource(G::TD, QStringLiteral("G2"));
    F.Relier(Classe, g1);
    F.Relier(Classe, g2);
    F.Partition(Classe, QStringLiteral("Groupes"), {g1, g2});
    const uint32_t commun = Cours(0, 0, 2, test::TBaseEssaiVide::Semaines(1, 4), {Durand, g1, g2});
    const uint32_t aPoser = F.Cours(P::CoursSimple, E::APoser, 0, 2, test::TBaseEssaiVide::Semaines(1, 4));
    F.RelationCours(aPoser, g1, test::TBaseEssaiVide::Semaines(1, 4));
    const uint32_t horsPeriode = Cours(2, 0, 2, test::TBaseEssaiVide::Semaines(20, 22), {g1});

    auto e = Export(test::TBaseEssaiVide::Semaines(1, 10), false);
    ASSERT_TRUE(e->GenererICALTableauRessource({Classe}, TypeOptionsFiltreCours(BitEnsembleImp(impAvecPartiePourClasse)),
                                               false, true));
    const QByteArray texte = Lire(QDir(FDossier.path()).filePath(e->NomFichierGenere(Classe, QStringLiteral(" "))));
    EXPECT_EQ(test::ErreursIcal(texte).join(u'\n').toStdString(), "");
    EXPECT_EQ(Lignes(texte, QStringLiteral("UID:%1-").arg(commun)).size(), 4);
    EXPECT_EQ(Lignes(texte, QStringLiteral("UID:%1-").arg(aPoser)).size(), 0);
    EXPECT_EQ(Lignes(texte, QStringLiteral("UID:%1-").arg(horsPeriode)).size(), 0);
    EXPECT_EQ(Lignes(texte, QStringLiteral("BEGIN:VEVENT")).size(), 4);
}

// A student meets the courses of a class only on the days of his stay in it: here Monday to
// Wednesday of the first week.
TEST_F(ExportIcalEssai, EleveLimiteASonSejour)
{
    const uint32_t lundi = Cours(0, 0, 2, test::TBaseEssaiVide::Semaines(1, 2), {Durand, Classe});
    const uint32_t vendredi = Cours(4, 0, 2, test::TBaseEssaiVide::Semaines(1, 2), {Martin, Classe});
    const uint32_t eleve = F.Eleve(QStringLiteral("Alice"));
    const uint32_t sejour = F.Inscrire(eleve, Classe);
    TypeRelationRessourceEleve s = F.Base->XiRelationRessourceEleve()->Get(sejour);
    s.DateEntree = EncodeDate(2026, 8, 31);
    s.DateSortie = EncodeDate(2026, 9, 2);
    F.Base->XiRelationRessourceEleve()->ModifierArticle(sejour, s);

    auto e = Export(test::TBaseEssaiVide::Semaines(1, 2), false, true);
    ASSERT_TRUE(e->GenererICALTableauRessource({eleve}, 0, false, true));
    const QStringList fichiers = Fichiers();
    ASSERT_EQ(fichiers.size(), 1);
    const QByteArray texte = Lire(QDir(FDossier.path()).filePath(fichiers.at(0)));
    EXPECT_EQ(test::ErreursIcal(texte).join(u'\n').toStdString(), "");
    EXPECT_EQ(Lignes(texte, QStringLiteral("UID:%1-").arg(lundi)).size(), 1);
    EXPECT_EQ(Lignes(texte, QStringLiteral("UID:%1-").arg(vendredi)).size(), 0);
    EXPECT_EQ(Lignes(texte, QStringLiteral("DTSTART:")), QStringList({"DTSTART:20260831T080000"}));
    EXPECT_EQ(fichiers.at(0), e->NomFichierGenere(eleve, QStringLiteral(" ")));
    EXPECT_TRUE(fichiers.at(0).startsWith(TCleUnique::StrEleve(*F.Base, eleve, QStringLiteral(" ")).left(5)));
}

// File names from the identifier and the unique key; characters a file name cannot hold.
TEST_F(ExportIcalEssai, NomsDeFichiers)
{
    TypeRessource r = F.Base->XiRessource()->Get(Durand);
    r.Identifiant = QStringLiteral("id<7>/a:b?c");
    F.Base->XiRessource()->ModifierArticle(Durand, r);
    auto e = Export(DomainePlein, false);
    const QString cleDurand = TCleUnique::StrRessource(*F.Base, Durand, QStringLiteral(" ")).trimmed();
    const QString cleMartin = TCleUnique::StrRessource(*F.Base, Martin, QStringLiteral(" ")).trimmed();
    ASSERT_FALSE(cleMartin.isEmpty());
    const struct
    {
        bool AvecUID;
        bool AvecCle;
        uint32_t Ressource;
        QString Attendu;
    } cas[] = {
        {true, false, Durand, QStringLiteral("id[7]abc.ics")},
        {true, false, Martin, cleMartin + QStringLiteral(".ics")},
        {true, true, Durand, QStringLiteral("id[7]abc_") + cleDurand + QStringLiteral(".ics")},
        {false, false, Durand, cleDurand + QStringLiteral(".ics")},
        {false, true, Martin, cleMartin + QStringLiteral(".ics")},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Attendu.toStdString());
        ASSERT_TRUE(e->GenererICALTableauRessource({}, 0, c.AvecUID, c.AvecCle));
        EXPECT_EQ(e->NomFichierGenere(c.Ressource, QStringLiteral(" ")), c.Attendu);
    }
    auto avecDate = Export(DomainePlein, false, false, false, true);
    ASSERT_TRUE(avecDate->GenererICALTableauRessource({}, 0, false, true));
    EXPECT_EQ(avecDate->NomFichierGenere(Martin, QStringLiteral(" ")),
              cleMartin + QStringLiteral("_") + InstantEssai().toLocalTime().date().toString(QStringLiteral("dd-MM-yyyy")) +
                  QStringLiteral(".ics"));
}

// The file names of one export are each used once: identifiers that differ only by a character
// a file name cannot hold ("Ab/cd", "Abcd", "Ab:cd") give three files, not one overwritten
// twice; a 300-character name is cut to the file system's 255 bytes and the calendars after it
// are written; pasted control characters are blanked; leading dots and blanks go (no hidden
// file), and a name of dots alone is "Calendrier".
TEST_F(ExportIcalEssai, NomsUniquesCoupesEtSansCaracteresDeControle)
{
    const auto enseignant = [&](const char* ANom, const QString& AIdentifiant) {
        const uint32_t r = Enseignant(ANom);
        TypeRessource t = F.Base->XiRessource()->Get(r);
        t.Identifiant = AIdentifiant;
        F.Base->XiRessource()->ModifierArticle(r, t);
        return r;
    };
    const QString long300 = QString(300, QChar(0xE9));
    const std::vector<uint32_t> ressources = {
        enseignant("A", QStringLiteral("Ab/cd")), enseignant("B", QStringLiteral("Abcd")),
        enseignant("C", QStringLiteral("Ab:cd")), enseignant("L", long300),
        enseignant("T", QStringLiteral("Tab\tet\nligne")), enseignant("U", long300),
        enseignant("P", QStringLiteral(". .profil")), enseignant("V", QStringLiteral("..."))};
    auto e = Export(test::TBaseEssaiVide::Semaines(1, 10), false);
    ASSERT_TRUE(e->GenererICALTableauRessource(ressources, 0, true, false));
    EXPECT_TRUE(e->EchecsEcriture().isEmpty()) << e->EchecsEcriture().join(u'\n').toStdString();
    const QString coupe = QString(125, QChar(0xE9));
    QStringList attendus = {QStringLiteral("Abcd.ics"), QStringLiteral("Abcd_2.ics"), QStringLiteral("Abcd_3.ics"),
                            coupe + QStringLiteral(".ics"), QString(124, QChar(0xE9)) + QStringLiteral("_2.ics"),
                            QStringLiteral("Tab et ligne.ics"), QStringLiteral("profil.ics"),
                            QStringLiteral("Calendrier.ics")};
    attendus.sort();
    EXPECT_EQ(Fichiers(), attendus);
    for (const QString& f : Fichiers())
        EXPECT_LE(QFile::encodeName(f).size(), 255);
    // A second export starts afresh: the same names again, each file replaced.
    ASSERT_TRUE(e->GenererICALTableauRessource(ressources, 0, true, false));
    EXPECT_EQ(Fichiers(), attendus);
}

// A calendar that cannot be written holds back none of the others: a folder at its name, or a
// disk that refuses its end (a real small tmpfs), leaves its earlier file as it was, no temporary
// beside it, and the export lists it with its reason.
TEST_F(ExportIcalEssai, UnCalendrierImpossibleNArretePasLesAutres)
{
    Cours(0, 0, 2, test::TBaseEssaiVide::Semaines(1, 2), {Durand, Martin});
    auto e = Export(test::TBaseEssaiVide::Semaines(1, 10), false);
    const QString durand = QDir(FDossier.path()).filePath(e->NomFichierGenere(Durand, QStringLiteral(" ")));
    ASSERT_TRUE(QDir().mkdir(durand));
    ASSERT_TRUE(e->GenererICALTableauRessource({Durand, Martin}, 0, false, true));
    ASSERT_EQ(e->EchecsEcriture().size(), 1);
    EXPECT_EQ(e->EchecsEcriture().at(0),
              QStringLiteral("Le fichier %1 n'a pas pu être écrit : un dossier porte ce nom.").arg(durand));
    EXPECT_EQ(Fichiers(), QStringList({e->NomFichierGenere(Martin, QStringLiteral(" "))}));

    test::TPetitDisqueEssai disque(FDossier.filePath(QStringLiteral("disque")), 256 * 1024);
    if (!disque.Monte())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    TExportIcalOV plein(*F.Base, test::TBaseEssaiVide::Semaines(1, 10), &Rendu, disque.Chemin(QStringLiteral("ical")), false,
                        false, false, false);
    ASSERT_TRUE(QDir().mkpath(disque.Chemin(QStringLiteral("ical"))));
    const QString precedent = disque.Chemin(QStringLiteral("ical/") + e->NomFichierGenere(Durand, QStringLiteral(" ")));
    {
        QFile f(precedent);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("calendrier précédent");
    }
    disque.Remplir(QStringLiteral("remplissage"));
    ASSERT_TRUE(plein.GenererICALTableauRessource({Durand, Martin}, 0, false, true));
    ASSERT_EQ(plein.EchecsEcriture().size(), 2);
    for (const QString& echec : plein.EchecsEcriture())
        EXPECT_TRUE(echec.startsWith(QStringLiteral("Disque plein : le fichier "))) << echec.toStdString();
    EXPECT_EQ(Lire(precedent), QByteArray("calendrier précédent"));
    EXPECT_EQ(QDir(disque.Chemin(QStringLiteral("ical"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({e->NomFichierGenere(Durand, QStringLiteral(" "))}));
}

// In memory: identical calendars give one text, others one each, sorted; with empty calendars
// ignored the answer says whether any course was written, the texts come all the same.
TEST_F(ExportIcalEssai, CalendriersEnMemoire)
{
    Cours(0, 0, 2, test::TBaseEssaiVide::Semaines(1, 2), {Durand});
    auto e = Export(test::TBaseEssaiVide::Semaines(1, 10), false, false, true);
    bool avecCours = false;
    EXPECT_EQ(Flux(*e, {Durand, Durand}, &avecCours).size(), 1);
    EXPECT_TRUE(avecCours);
    const QStringList deux = Flux(*e, {Martin, Durand}, &avecCours);
    ASSERT_EQ(deux.size(), 2);
    EXPECT_LT(deux.at(0), deux.at(1));
    const QStringList vide = Flux(*e, {Martin}, &avecCours);
    EXPECT_FALSE(avecCours);
    ASSERT_EQ(vide.size(), 1);
    EXPECT_EQ(test::ErreursIcal(vide.at(0).toUtf8()).join(u'\n').toStdString(), "");
}

// An empty calendar is not written when asked so, the holidays not counting as courses; a
// folder that cannot be made writes nothing.
TEST_F(ExportIcalEssai, CalendrierVideEtDossierImpossible)
{
    F.Ferie(EncodeDate(2026, 9, 11), EncodeDate(2026, 9, 11));
    Cours(0, 0, 2, test::TBaseEssaiVide::Semaines(1, 2), {Durand});
    auto ignorer = Export(test::TBaseEssaiVide::Semaines(1, 10), false, false, true);
    ASSERT_TRUE(ignorer->GenererICALTableauRessource({Durand, Martin}, 0, false, true));
    EXPECT_EQ(Fichiers(), QStringList({ignorer->NomFichierGenere(Durand, QStringLiteral(" "))}));

    auto garder = Export(test::TBaseEssaiVide::Semaines(1, 10), false);
    ASSERT_TRUE(garder->GenererICALTableauRessource({Martin}, 0, false, true));
    EXPECT_EQ(Fichiers().size(), 2);

    const QString fichier = QDir(FDossier.path()).filePath(QStringLiteral("fichier"));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    TExportIcalOV impossible(*F.Base, DomainePlein, &Rendu, fichier + QStringLiteral("/sous-dossier"), false, false, false, false);
    EXPECT_FALSE(impossible.GenererICALTableauRessource({Durand}, 0, false, true));
    EXPECT_FALSE(QFileInfo::exists(fichier + QStringLiteral("/sous-dossier")));
}

// The list of a print's grid sources, by rank, gives the same calendar.
TEST_F(ExportIcalEssai, ListeDesSourcesDuRapport)
{
    Cours(0, 0, 2, test::TBaseEssaiVide::Semaines(1, 2), {Durand});
    auto e = Export(test::TBaseEssaiVide::Semaines(1, 10), false);
    ASSERT_TRUE(e->GenererICAL(TListeExportIcalOV(Rangs({Durand})), 0, false, true));
    ASSERT_EQ(Fichiers(), QStringList({e->NomFichierGenere(Durand, QStringLiteral(" "))}));
    EXPECT_EQ(Lire(QDir(FDossier.path()).filePath(Fichiers().at(0))).toStdString(), Flux(*e, {Durand}).value(0).toStdString());
}

// The summary tells what the calendar's owner does not know: a teacher sees the classes, a room
// the teachers, a class the subject; the course type follows when asked.
TEST_F(ExportIcalEssai, ResumeSelonLeCalendrier)
{
    const uint32_t c = Cours(0, 0, 2, test::TBaseEssaiVide::SemainesDe({2}), {Durand, Classe, Salle});
    TypeTypologieCours tp;
    F.Base->XiTypologieCours()->InitialiserArticle(tp);
    tp.Nom = QStringLiteral("TP");
    const uint32_t typologie = F.Base->XiTypologieCours()->CreerCS(tp);
    TypeCours cours = F.Base->XiCours()->Get(c);
    cours.NumeroTypologie = typologie;
    F.Base->XiCours()->ModifierArticle(c, cours);

    const QString classe = QStringLiteral("Terminale S\\; spécialité\\, mathématiques approfondies");
    const struct
    {
        uint32_t Ressource;
        bool AvecTypologie;
        QString Resume;
    } cas[] = {
        {Durand, false, classe},
        {Salle, false, QStringLiteral("Durand")},
        {Classe, false, QStringLiteral("Mathématiques")},
        {Durand, true, classe + QStringLiteral(" - TP")},
        {Classe, true, QStringLiteral("Mathématiques - TP")},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.Resume.toStdString());
        Rendu.Typologie.Actif = k.AvecTypologie;
        auto e = Export(test::TBaseEssaiVide::Semaines(1, 4), false);
        const QString texte = Flux(*e, {k.Ressource}).value(0).replace(QStringLiteral("\r\n "), QString());
        EXPECT_EQ(Lignes(texte.toUtf8(), QStringLiteral("SUMMARY")),
                  QStringList({QStringLiteral("SUMMARY;LANGUAGE=fr:") + k.Resume}));
    }
}

// The description follows the order of the contents the user chose, each active content on its
// line with its label, plural for several names.
TEST_F(ExportIcalEssai, DescriptionDansLOrdreChoisi)
{
    Cours(0, 0, 2, test::TBaseEssaiVide::SemainesDe({2}), {Durand, Martin, Classe, Salle});
    const auto description = [this](uint32_t ARessource) {
        auto e = Export(test::TBaseEssaiVide::Semaines(1, 4), false);
        const QString texte = Flux(*e, {ARessource}).value(0).replace(QStringLiteral("\r\n "), QString());
        return Lignes(texte.toUtf8(), QStringLiteral("DESCRIPTION")).value(0);
    };
    const QString classe = QStringLiteral("Terminale S\\; spécialité\\, mathématiques approfondies");
    EXPECT_EQ(description(Durand), QStringLiteral("DESCRIPTION;LANGUAGE=fr:Matière : Mathématiques\\nEnseignants : "
                                                  "Durand\\, Martin\\nPromotion : ") +
                                       classe + QStringLiteral("\\n"));
    // Teachers first, then the subject; the class no longer shown.
    Rendu.OrdreContenu.SetElement(1, int32_t(TypeContenu::impContenuEnseignant));
    Rendu.OrdreContenu.SetElement(2, int32_t(TypeContenu::impContenuMatiere));
    Rendu.Diplome.Actif = false;
    EXPECT_EQ(description(Salle), QStringLiteral("DESCRIPTION;LANGUAGE=fr:Enseignants : Durand\\, Martin\\nMatière : "
                                                 "Mathématiques\\n"));
}

// The program's writer names parts as the connected user labels promotions on the grids (here
// with their class); the automatic export's writer by the part's name alone whatever the user chose.
TEST_F(ExportIcalEssai, LeClientNommeLesPartiesCommeLUtilisateur)
{
    const uint32_t g1 = F.Ressource(G::TD, QStringLiteral("G1"));
    F.Relier(Classe, g1);
    F.Partition(Classe, QStringLiteral("Groupes"), {g1});
    Cours(0, 0, 2, test::TBaseEssaiVide::SemainesDe({2}), {Durand, g1});
    Rendu.TD.Actif = true;
    TypeLibellesAffichage libelles = LibellesAffichageParDefaut();
    libelles.FPreferences[size_t(TypeCategorieRessource::CR_Diplomes)][size_t(TypeGenreAffichage::GA_Grille)] =
        ParametresAffichageEnCardinal(
            TypeParametresAffichage{TypeParametreAffichage::PAI_Diplome, TypeParametreAffichage::PAI_NomTDOpt});
    const auto description = [this](TExportIcalOV& AExport) {
        AExport.SetFuseauHoraire("Europe/Paris");
        AExport.SetHorloge(&InstantEssai);
        const QString texte = Flux(AExport, {Durand}).value(0).replace(QStringLiteral("\r\n "), QString());
        return Lignes(texte.toUtf8(), QStringLiteral("DESCRIPTION")).value(0);
    };
    TExportIcalClientOV client(*F.Base, test::TBaseEssaiVide::Semaines(1, 4), &Rendu, FDossier.path(), false, false, false,
                               false, libelles);
    const QString avecClasse = description(client);
    EXPECT_TRUE(avecClasse.contains(QStringLiteral("G1"))) << avecClasse.toStdString();
    EXPECT_TRUE(avecClasse.contains(QStringLiteral("Terminal"))) << avecClasse.toStdString();
    TExportIcalOV automatique(*F.Base, test::TBaseEssaiVide::Semaines(1, 4), &Rendu, FDossier.path(), false, false, false,
                              false);
    const QString sansClasse = description(automatique);
    EXPECT_TRUE(sansClasse.contains(QStringLiteral("G1"))) << sansClasse.toStdString();
    EXPECT_FALSE(sansClasse.contains(QStringLiteral("Terminal"))) << sansClasse.toStdString();
}

} // namespace orv
