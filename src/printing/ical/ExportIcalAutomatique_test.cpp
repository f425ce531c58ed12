// The automatic export of a base's calendars: which kinds run at a save or a close, what the
// journal says (a success, a real failure, nothing for a kind skipped), the print settings read
// from the catalogue, and a failure of one kind that does not stop the others.

#include "printing/ical/ExportIcalAutomatique.h"

#include "printing/ical/ValidationIcalEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Progression.h"
#include "runtime/testing/JournauxEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace orv {

namespace {

using GI = TypeGenreRessourceGrilleImp;
using F = TypeFrequenceImportExport;

class ExportIcalAutomatiqueEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTraductions.Charger({{QStringLiteral("SupConstSuccesOperation"), QStringLiteral("Opération réussie")},
                                          {QStringLiteral("SupConstEchecOperation"), QStringLiteral("Échec de l'opération")}}));
        ASSERT_TRUE(FDossier.isValid());
        FContexte.FuseauHoraire = "Europe/Paris";
        FContexte.Horloge = [] { return QDateTime(QDate(2026, 9, 1), QTime(10, 0), QTimeZone::utc()); };
        FContexte.LireReglagesImpression = [this](const QString& ACle) -> Possede<TProprietes> {
            FClesLues << ACle;
            return FReglages ? FReglages->CreerCopie() : nullptr;
        };
        TParametresLibelleHeure& l = *B.Base->LibelleHeure();
        // Every half hour from 8h00.
        const auto texte = [](int32_t APlace) {
            const int32_t m = 8 * 60 + 30 * APlace;
            return TypeChaineCourte6(HeureMinutesEnTexte(m / 60, m % 60, false));
        };
        for (int32_t p = 0; p < 20; ++p) {
            l.Info(TypePositionPlage::H_Debut, uint32_t(p)).StrHeure = texte(p);
            l.Info(TypePositionPlage::H_Fin, uint32_t(p)).StrHeure = texte(p + 1);
        }
    }

    void Activer(GI AGenre, F AFrequence, const QString& ADossier, bool AActif = true)
    {
        TParametresExportAutoICAL& p = B.Base->ParametresTaches()->FExportAutoICAL[int32_t(AGenre)];
        p.Actif = AActif;
        p.Frequence = AFrequence;
        p.Repertoire = ADossier;
        p.NomFichierAvecCleUnique = true;
    }

    QStringList Fichiers(const QString& ADossier) const
    {
        return QDir(ADossier).entryList(QDir::Files, QDir::Name);
    }

    QString Dossier(const QString& ANom) const { return QDir(FDossier.path()).filePath(ANom); }

    test::TTraductionsEssai FTraductions;
    test::TBaseEssaiRelations B;
    test::TJournauxInstallesEssai FJournaux;
    QTemporaryDir FDossier;
    TContexteExportIcalAutomatique FContexte;
    Possede<TProprietes> FReglages;
    QStringList FClesLues;
};

const QString Succes = QStringLiteral("Export des emplois du temps au format ical : Opération réussie");

// What the progress box of an export is told, in order.
class TProgressionExportAutoEssai : public TObjetInterfacable, public virtual IProgression
{
public:
    ORV_INTERFACES(TObjetInterfacable, IProgression)
    bool Interruption() override { return false; }
    void SetChangeTitre(const QString& ATexte) override { Journal << ATexte; }
    void SetTexteInfo(const QString&) override {}
    void SetValeur(uint32_t) override {}
    void SetValeurMin(uint32_t) override {}
    void SetValeurMax(uint32_t AValeur) override { Journal << QStringLiteral("max %1").arg(AValeur); }
    void Progresser(uint32_t AVariation) override { Pas += AVariation; }
    void SetOptions(TSXPatienceOptions) override {}
    TSXPatienceOptions GetOptions() override { return 0; }
    void Afficher() override { Journal << QStringLiteral("afficher"); }
    void Masquer() override { Journal << QStringLiteral("masquer"); }
    QStringList Journal;
    uint32_t Pas = 0;
};

} // namespace

// At the close with the teachers' export active at the close: one file per teacher, one success
// in the journal, and nothing from the kinds skipped. A save at the close's frequency writes
// nothing and journals nothing.
TEST_F(ExportIcalAutomatiqueEssai, EnseignantsALaFermeture)
{
    const QString dossier = Dossier(QStringLiteral("enseignants"));
    Activer(GI::ProfesseurImp, F::FE_Fermeture, dossier);
    Activer(GI::SalleImp, F::FE_Enregistrement, Dossier(QStringLiteral("salles")));
    Activer(GI::ClasseImp, F::FE_Fermeture, Dossier(QStringLiteral("classes")), false);
    Activer(GI::GroupeImp, F::FE_Fermeture, Dossier(QStringLiteral("groupes")));
    Activer(GI::EleveImp, F::FE_HeureFixe, Dossier(QStringLiteral("eleves")));

    ExporterIcalAutomatiqueTousGenres(*B.Base, F::FE_Enregistrement, false, FContexte);
    EXPECT_TRUE(Fichiers(dossier).isEmpty());
    // The rooms were set to the save.
    EXPECT_EQ(Fichiers(Dossier(QStringLiteral("salles"))).size(), 6);
    EXPECT_EQ(FJournaux->Traces, QStringList({Succes}));
    FJournaux->Traces.clear();

    ExporterIcalAutomatiqueTousGenres(*B.Base, F::FE_Fermeture, false, FContexte);
    const QStringList fichiers = Fichiers(dossier);
    EXPECT_EQ(fichiers.size(), 3); // Durand, Martin, Petit
    for (const QString& f : fichiers) {
        QFile lu(QDir(dossier).filePath(f));
        ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
        EXPECT_EQ(test::ErreursIcal(lu.readAll()).join(u'\n').toStdString(), "") << f.toStdString();
    }
    EXPECT_EQ(FJournaux->Traces, QStringList({Succes}));
    EXPECT_FALSE(QDir(Dossier(QStringLiteral("classes"))).exists());
    EXPECT_FALSE(QDir(Dossier(QStringLiteral("groupes"))).exists());
    EXPECT_FALSE(QDir(Dossier(QStringLiteral("eleves"))).exists());
    EXPECT_EQ(FClesLues, QStringList({"ImpSalleAutoIcal", "ImpEnseignantAutoIcal"}));
}

// The progress box of the context shows each kind's export: its caption, one step a calendar, and
// it is hidden at the end.
TEST_F(ExportIcalAutomatiqueEssai, BoiteDeProgression)
{
    TProgressionExportAutoEssai progression;
    FContexte.Progression = &progression;
    Activer(GI::ProfesseurImp, F::FE_Enregistrement, Dossier(QStringLiteral("enseignants")));
    ExporterIcalAutomatiqueTousGenres(*B.Base, F::FE_Enregistrement, false, FContexte);
    EXPECT_EQ(progression.Journal,
              QStringList({QStringLiteral("Export des emplois du temps des enseignants au format iCal en cours"),
                           QStringLiteral("max 3"), QStringLiteral("afficher"), QStringLiteral("masquer")}));
    EXPECT_EQ(progression.Pas, 3u);
    FContexte.Progression = nullptr;
}

// The settings screen's test runs an inactive export of another frequency.
TEST_F(ExportIcalAutomatiqueEssai, ExportForce)
{
    const QString dossier = Dossier(QStringLiteral("classes"));
    Activer(GI::ClasseImp, F::FE_IntervalleRegulier, dossier, false);
    ExporterIcalAutomatiqueGenre(*B.Base, GI::ClasseImp, F::FE_Enregistrement, false, FContexte);
    EXPECT_TRUE(Fichiers(dossier).isEmpty());
    EXPECT_TRUE(FJournaux->Traces.isEmpty());
    ExporterIcalAutomatiqueGenre(*B.Base, GI::ClasseImp, F::FE_Enregistrement, true, FContexte);
    EXPECT_EQ(Fichiers(dossier).size(), 2); // 6A, 6B
    EXPECT_EQ(FJournaux->Traces, QStringList({Succes}));
    // A kind without automatic iCalendar export does nothing, even forced.
    FJournaux->Traces.clear();
    ExporterIcalAutomatiqueGenre(*B.Base, GI::GroupeImp, F::FE_Enregistrement, true, FContexte);
    EXPECT_TRUE(FJournaux->Traces.isEmpty());
    EXPECT_TRUE(FClesLues.endsWith(QStringLiteral("ImpDiplomeAutoIcal")));
}

// A folder that cannot be made is a failure: journalled as such and raised for one kind;
// among all kinds it does not keep the next ones from running, and nothing is raised.
TEST_F(ExportIcalAutomatiqueEssai, EchecJournaliseSansArreterLesAutres)
{
    const QString fichier = Dossier(QStringLiteral("fichier"));
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Activer(GI::ProfesseurImp, F::FE_Fermeture, fichier + QStringLiteral("/calendriers"));
    Activer(GI::SalleImp, F::FE_Fermeture, Dossier(QStringLiteral("salles")));

    EXPECT_THROW(ExporterIcalAutomatiqueGenre(*B.Base, GI::ProfesseurImp, F::FE_Fermeture, false, FContexte), EExceptionExportIcal);
    ASSERT_EQ(FJournaux->Traces.size(), 1);
    EXPECT_TRUE(FJournaux->Traces.at(0).startsWith(
        QStringLiteral("Export des emplois du temps au format ical : Échec de l'opération : Le dossier")));
    FJournaux->Traces.clear();

    EXPECT_NO_THROW(ExporterIcalAutomatiqueTousGenres(*B.Base, F::FE_Fermeture, false, FContexte));
    ASSERT_EQ(FJournaux->Traces.size(), 2);
    EXPECT_TRUE(FJournaux->Traces.at(0).contains(QStringLiteral("Échec de l'opération")));
    EXPECT_EQ(FJournaux->Traces.at(1), Succes);
    EXPECT_EQ(Fichiers(Dossier(QStringLiteral("salles"))).size(), 6);
}

// A calendar that cannot be written (a folder at its name) is no success: the others are written
// and the journal says the failure with the calendar and its reason.
TEST_F(ExportIcalAutomatiqueEssai, UnCalendrierNonEcritEstUnEchec)
{
    const QString dossier = Dossier(QStringLiteral("enseignants"));
    Activer(GI::ProfesseurImp, F::FE_Fermeture, dossier);
    ExporterIcalAutomatiqueGenre(*B.Base, GI::ProfesseurImp, F::FE_Fermeture, false, FContexte);
    const QStringList fichiers = Fichiers(dossier);
    ASSERT_EQ(fichiers.size(), 3);
    FJournaux->Traces.clear();
    const QString bloque = QDir(dossier).filePath(fichiers.at(1));
    ASSERT_TRUE(QFile::remove(bloque));
    ASSERT_TRUE(QDir().mkdir(bloque));
    EXPECT_THROW(ExporterIcalAutomatiqueGenre(*B.Base, GI::ProfesseurImp, F::FE_Fermeture, false, FContexte), EExceptionExportIcal);
    EXPECT_EQ(Fichiers(dossier), (QStringList{fichiers.at(0), fichiers.at(2)}));
    ASSERT_EQ(FJournaux->Traces.size(), 1);
    EXPECT_EQ(FJournaux->Traces.at(0),
              QStringLiteral("Export des emplois du temps au format ical : Échec de l'opération : Ces calendriers n'ont "
                             "pas pu être écrits :\nLe fichier %1 n'a pas pu être écrit : un dossier porte ce nom.")
                  .arg(bloque));
}

// The print settings of the catalogue are read: empty calendars ignored leaves the teachers
// without courses out; a key of another type ends the reading without failing the export.
TEST_F(ExportIcalAutomatiqueEssai, ReglagesDuCatalogue)
{
    const QString dossier = Dossier(QStringLiteral("salles"));
    Activer(GI::SalleImp, F::FE_Fermeture, dossier);
    FReglages = FairePossede<TProprietes>();
    FReglages->Affecter(QStringLiteral("IgnorerCalendrierVide"), TypeValeurProp::DepuisBoolean(true));
    ExporterIcalAutomatiqueTousGenres(*B.Base, F::FE_Fermeture, false, FContexte);
    // The room group and four rooms have courses; "Labo 1"… are booked through the group only.
    const int32_t avecCours = int32_t(Fichiers(dossier).size());
    EXPECT_LT(avecCours, 6);
    EXPECT_GT(avecCours, 0);

    QDir(dossier).removeRecursively();
    FJournaux->Traces.clear();
    FReglages->Affecter(QStringLiteral("FiltreCours"), TypeValeurProp::DepuisChaine(QStringLiteral("pas un ensemble")));
    ExporterIcalAutomatiqueTousGenres(*B.Base, F::FE_Fermeture, false, FContexte);
    EXPECT_EQ(int32_t(Fichiers(dossier).size()), avecCours);
    EXPECT_EQ(FJournaux->Traces, QStringList({Succes}));
}

} // namespace orv
