// The iCalendar target: the folder asked or taken from the options, the writer made, given the
// list and released; a cancelled question writes nothing.

#include "printing/cibles/CibleRapportIcal.h"
#include "printing/testing/CiblesEssai.h"

#include "printing/ical/ExportIcal.h"
#include "printing/ical/ListeExportIcal.h"
#include "printing/options/OptionsCible.h"

#include "printing/aides/RenduCoursOV.h"

#include "business/testing/BaseEssaiRelations.h"
#include "data/xi/IndexXi.h"
#include "data/xi/XiCourant.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QDateTime>
#include <QTimeZone>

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
    Possede<TListeExportIcal> CreerListeAExporter() override
    {
        return FairePossede<TListeExportIcalOV>(std::vector<uint32_t>{0, 1});
    }
    Possede<TExportIcal> CreerExportIcal() override
    {
        ++ExportsCrees;
        return FairePossede<TExportIcalCompteur>(OptionsICAL().Repertoire, Enseignants, ExportsVivants);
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

// The program's writer over a small base of two teachers: one calendar file each.
class TCibleIcalEnseignants : public TCibleRapportIcal
{
public:
    TCibleIcalEnseignants(TRapport& ARapport, IDialoguesCible& ADialogues, test::TBaseEssaiVide& ABase,
                          std::vector<uint32_t> AEnseignants)
        : TCibleRapportIcal(ARapport, ADialogues), FBase(ABase), FEnseignants(std::move(AEnseignants))
    {
    }

protected:
    // The ranks of the teachers' own relations, in the relations' current order.
    Possede<TListeExportIcal> CreerListeAExporter() override
    {
        TXiRelationRessources& relations = *FBase.Base->XiRelationRessources();
        TIndexXi* ordre = relations.FIndexParGenre1Ressource1Genre2EtRessource2;
        std::vector<uint32_t> rangs;
        for (const uint32_t enseignant : FEnseignants)
            for (uint32_t rang = 1; relations._Courant()->AccederParRang(ordre, rang); ++rang) {
                const TypeRelationRessources& rel = relations._Courant()->Contenu;
                if (rel.NumeroRessource1 == enseignant && rel.NumeroRessource2 == enseignant) {
                    rangs.push_back(rang);
                    break;
                }
            }
        return FairePossede<TListeExportIcalOV>(rangs);
    }
    Possede<TExportIcal> CreerExportIcal() override
    {
        auto e = FairePossede<TExportIcalOV>(*FBase.Base, test::TBaseEssaiVide::Semaines(1, 10), &FRendu,
                                             OptionsICAL().Repertoire, OptionsICAL().AjoutDateNomFichier,
                                             OptionsICAL().GestionFuseauHoraire, false, false);
        e->SetHorloge([] { return QDateTime(QDate(2026, 9, 1), QTime(10, 0), QTimeZone::utc()); });
        return e;
    }
    TypeOptionsFiltreCours GetFiltreCours() const override { return 0; }

private:
    test::TBaseEssaiVide& FBase;
    std::vector<uint32_t> FEnseignants;
    TRenduCoursOV FRendu;
};

TEST(CibleIcalBaseEssai, LesCalendriersDeDeuxEnseignants)
{
    test::TBaseEssaiVide base;
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    std::vector<uint32_t> enseignants;
    for (const char* nom : {"Durand", "Martin"}) {
        const uint32_t r = base.Ressource(TypeGenreRessource::Professeur, QString::fromUtf8(nom));
        base.Relier(r, r);
        enseignants.push_back(r);
    }
    test::TDialoguesCibleEssai dialogues;
    dialogues.DossierChoisi = dossier.path();
    test::TRapportDocumentsEssai e;
    TCibleIcalEnseignants cible(e.Rapport, dialogues, base, enseignants);
    e.Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleICAL);
    cible.OptionsICAL().ConfirmationRepertoire = true;
    ASSERT_TRUE(cible.Lancer());
    const QStringList fichiers = QDir(dossier.path()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(fichiers.size(), 2);
    QStringList textes;
    for (const QString& f : fichiers) {
        QFile fichier(QDir(dossier.path()).filePath(f));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        const QString texte = QString::fromUtf8(fichier.readAll());
        EXPECT_TRUE(texte.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n"))) << qPrintable(f);
        textes << texte;
    }
    EXPECT_TRUE(textes.join(QString()).contains(QStringLiteral("Durand")));
    EXPECT_TRUE(textes.join(QString()).contains(QStringLiteral("Martin")));
    EXPECT_EQ(cible.ExportIcal(), nullptr);
}

} // namespace
} // namespace orv
