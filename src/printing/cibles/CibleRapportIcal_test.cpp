// The iCalendar target: the folder asked or taken from the options, the writer made, given the
// list and released; a cancelled question writes nothing.

#include "printing/cibles/CibleRapportIcal.h"
#include "printing/testing/CiblesEssai.h"

#include "printing/ical/ExportIcal.h"
#include "printing/ical/ListeExportIcal.h"
#include "printing/options/OptionsCible.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

// A writer that writes one small calendar file a rank, named by a table, and counts itself.
class TExportIcalCompteur : public TExportIcal
{
public:
    TExportIcalCompteur(QString ARepertoire, QStringList ANoms, int32_t& AVivants)
        : TExportIcal(TypeDomaine(), std::move(ARepertoire), false, false), FNoms(std::move(ANoms)), FVivants(AVivants)
    {
        ++FVivants;
    }
    ~TExportIcalCompteur() override { --FVivants; }

    bool GenererICAL(const TListeExportIcal& AListeAExporter, TypeOptionsFiltreCours, bool, bool) override
    {
        const auto& liste = dynamic_cast<const TListeExportIcalOV&>(AListeAExporter);
        for (const uint32_t rang : liste.FListeAExporter) {
            QFile fichier(QDir(FRepertoire).filePath(FNoms.value(int(rang)) + QStringLiteral(".ics")));
            if (!fichier.open(QIODevice::WriteOnly))
                return false;
            fichier.write("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n");
        }
        return true;
    }

private:
    QStringList FNoms;
    int32_t& FVivants;
};

class TCibleIcalEssai : public TCibleRapportIcal
{
public:
    using TCibleRapportIcal::TCibleRapportIcal;

    QStringList Enseignants{QStringLiteral("Durand"), QStringLiteral("Martin")};
    int32_t ExportsVivants = 0;
    int32_t ExportsCrees = 0;

protected:
    std::unique_ptr<TListeExportIcal> CreerListeAExporter() override
    {
        return std::make_unique<TListeExportIcalOV>(std::vector<uint32_t>{0, 1});
    }
    std::unique_ptr<TExportIcal> CreerExportIcal() override
    {
        ++ExportsCrees;
        return std::make_unique<TExportIcalCompteur>(OptionsICAL().Repertoire, Enseignants, ExportsVivants);
    }
    TypeOptionsFiltreCours GetFiltreCours() const override { return 0; }
};

class CibleIcalEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dossier.isValid());
        E.Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCibleICAL);
    }

    QTemporaryDir Dossier;
    test::TDialoguesCibleEssai Dialogues;
    test::TRapportDocumentsEssai E;
    TCibleIcalEssai Cible{E.Rapport, Dialogues};
};

TEST_F(CibleIcalEssai, UnFichierParEnseignantDansLeDossierChoisi)
{
    Cible.OptionsICAL().Repertoire = QStringLiteral("/nulle/part");
    Cible.OptionsICAL().ConfirmationRepertoire = true;
    Cible.OptionsICAL().OuvertureDossier = true;
    Dialogues.DossierChoisi = Dossier.path();
    EXPECT_TRUE(Cible.Lancer());
    EXPECT_EQ(Dialogues.Questions, 1);
    EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files), (QStringList{"Durand.ics", "Martin.ics"}));
    EXPECT_EQ(Cible.OptionsICAL().Repertoire, Dossier.path());
    EXPECT_EQ(Dialogues.DossiersOuverts, QStringList{Dossier.path()});
    EXPECT_EQ(Cible.ExportsVivants, 0);
    EXPECT_EQ(Cible.ExportIcal(), nullptr);
}

TEST_F(CibleIcalEssai, SansQuestionDansLeDossierDesOptions)
{
    Cible.OptionsICAL().Repertoire = Dossier.path();
    Cible.OptionsICAL().ConfirmationRepertoire = false;
    EXPECT_TRUE(Cible.Lancer());
    EXPECT_EQ(Dialogues.Questions, 0);
    EXPECT_EQ(QDir(Dossier.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(Dialogues.DossiersOuverts.isEmpty());
}

TEST_F(CibleIcalEssai, UneQuestionAbandonneeNeGenereRien)
{
    Cible.OptionsICAL().Repertoire = Dossier.path();
    Cible.OptionsICAL().ConfirmationRepertoire = true;
    Dialogues.Confirmer = false;
    EXPECT_FALSE(Cible.Lancer());
    EXPECT_EQ(Cible.ExportsCrees, 0);
    EXPECT_TRUE(QDir(Dossier.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(E.Rapport.NumeroDernierePage(), 0);
}

} // namespace
} // namespace orv
