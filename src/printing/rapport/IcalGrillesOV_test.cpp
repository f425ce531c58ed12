// The program's iCalendar target on the printed timetables of the fixture base, end to end: the
// calendars of two teachers written into the folder of the common options, read back by
// libical, one event a course and week of the printed weeks; a teacher without courses gets no
// file when empty calendars are skipped, an empty calendar otherwise.
#include "printing/rapport/CiblesRapportOV.h"

#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/ical/ValidationIcalEssai.h"
#include "printing/options/OptionsCible.h"
#include "printing/testing/BaseGrillesEssai.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportGrillesEssai.h"

#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/tables/RelationRessources.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <libical/ical.h>

namespace orv {
namespace {

using G = TypeGenreRessourceGrilleImp;

// The events of a calendar file: their summaries and start dates.
struct TEvenementsIcal
{
    QStringList Resumes;
    QList<QDate> Debuts;
};

TEvenementsIcal LireEvenements(const QByteArray& ATexte)
{
    TEvenementsIcal r;
    icalcomponent* calendrier = icalparser_parse_string(ATexte.constData());
    if (!calendrier)
        return r;
    for (icalcomponent* e = icalcomponent_get_first_component(calendrier, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendrier, ICAL_VEVENT_COMPONENT)) {
        r.Resumes << QString::fromUtf8(icalcomponent_get_summary(e));
        const icaltimetype debut = icalcomponent_get_dtstart(e);
        r.Debuts << QDate(debut.year, debut.month, debut.day);
    }
    icalcomponent_free(calendrier);
    return r;
}

class IcalGrillesOVEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        ASSERT_TRUE(Dossier.isValid());
        Petit = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Petit"));
        F.Relier(Petit, Petit);
        // Hours from 8 o'clock, as every base has them.
        F.Base->LibelleHeure()->RemplirLibelleHeures(0, QStringLiteral("8h00"));
        // The relations were last walked in another order than the printed ranks'.
        TXiRelationRessources& relations = *F.Base->XiRelationRessources();
        relations._Courant()->EffacerIndexCourant();
    }
    // The calendars of Durand, Martin and Petit (no course) exported through the program's
    // target; the files written, by name.
    QStringList Exporter(bool AIgnorerCalendrierVide)
    {
        test::TRapportEmploiEssai e(*F.Base, G::ProfesseurImp, {F.Rang(F.Durand), F.Rang(F.Martin), F.Rang(Petit)});
        e.Emploi.OptionsEmploi().IgnorerCalendrierVide = AIgnorerCalendrierVide;
        e.Communes.RepertoireICAL = Dossier.path();
        {
            TCibleRapportICALOV ical(e.Rapport, Dialogues, e.Communes, TypeLibellesAffichage{});
            ical.OptionsICAL().ConfirmationRepertoire = false;
            e.Rapport.SetCibleRapport(&ical, TypeCibleRapport::impCibleICAL);
            EXPECT_TRUE(ical.Lancer());
            e.Rapport.SetCibleRapport(nullptr);
        }
        // The folder goes back to the common options.
        EXPECT_EQ(e.Communes.RepertoireICAL, Dossier.path());
        return QDir(Dossier.path()).entryList({QStringLiteral("*.ics")}, QDir::Files, QDir::Name);
    }
    QByteArray Lire(const QString& ANom) const
    {
        QFile f(QDir(Dossier.path()).filePath(ANom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    test::TBaseGrillesEssai F;
    uint32_t Petit = 0;
    QTemporaryDir Dossier;
    test::TDialoguesCibleEssai Dialogues;
};

TEST_F(IcalGrillesOVEssai, DeuxEnseignantsLusParLibical)
{
    const QStringList fichiers = Exporter(true);
    ASSERT_EQ(fichiers.size(), 2) << fichiers.join(u',').toStdString();
    EXPECT_EQ(Dialogues.Questions, 0);
    EXPECT_TRUE(fichiers[0].contains(QStringLiteral("Durand"))) << fichiers[0].toStdString();
    EXPECT_TRUE(fichiers[1].contains(QStringLiteral("Martin"))) << fichiers[1].toStdString();
    const QDate lundi1 = QDate(2026, 8, 31);
    for (const QString& nom : fichiers) {
        SCOPED_TRACE(nom.toStdString());
        const QByteArray texte = Lire(nom);
        EXPECT_EQ(test::ErreursIcal(texte), QStringList());
        const TEvenementsIcal ev = LireEvenements(texte);
        ASSERT_FALSE(ev.Debuts.isEmpty());
        // Only the four printed weeks.
        for (const QDate& d : ev.Debuts) {
            EXPECT_GE(d, lundi1) << d.toString().toStdString();
            EXPECT_LT(d, lundi1.addDays(28)) << d.toString().toStdString();
        }
    }
    // Martin: his TD groups on Thursdays and his lab on Fridays, four weeks each.
    const TEvenementsIcal martin = LireEvenements(Lire(fichiers[1]));
    EXPECT_EQ(martin.Debuts.size(), 8);
    for (const QDate& d : martin.Debuts)
        EXPECT_TRUE(d.dayOfWeek() == Qt::Thursday || d.dayOfWeek() == Qt::Friday) << d.toString().toStdString();
    // Durand's long Monday course, every printed week, and his subjects.
    const TEvenementsIcal durand = LireEvenements(Lire(fichiers[0]));
    int lundis = 0;
    for (const QDate& d : durand.Debuts)
        if (d.dayOfWeek() == Qt::Monday)
            ++lundis;
    EXPECT_EQ(lundis, 4);
    EXPECT_TRUE(durand.Resumes.contains(QStringLiteral("Maths"))) << durand.Resumes.join(u'|').toStdString();
}

TEST_F(IcalGrillesOVEssai, CalendrierVideSelonLOption)
{
    const QStringList fichiers = Exporter(false);
    ASSERT_EQ(fichiers.size(), 3) << fichiers.join(u',').toStdString();
    const QByteArray petit = Lire(fichiers[2]);
    EXPECT_TRUE(fichiers[2].contains(QStringLiteral("Petit")));
    EXPECT_EQ(test::ErreursIcal(petit), QStringList());
    EXPECT_TRUE(LireEvenements(petit).Debuts.isEmpty());
}

} // namespace
} // namespace orv
