// The print preview on a base the program opened, the way the print dialogs reach it: the
// timetables of the first two teachers of the reference base's copy (then of the base of school
// size) rendered for the PDF target, shown in the preview window, paged through, and generated
// from its button: one PDF a teacher in the folder of the common options, read back by
// pdfinfo.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/testing/CoursProgrammeEssai.h"
#include "values/testing/DomaineEssai.h"

#include "business/testing/BaseEcoleEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/ressources/Ressource.h"
#include "screens/impression/apercu/FicheApercuImp.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/RangsRelationsImp.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimantesEssai.h"
#include "printing/testing/RapportGrillesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "controls/testing/ClicsEssai.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// The printed ranks of the first two teachers the lists show (their own line in the resource
// relations).
std::vector<uint32_t> DeuxEnseignants(TBaseXiOV& ABase)
{
    std::vector<uint32_t> rangs;
    TXiRelationRessources& relations = *ABase.XiRelationRessources();
    for (const uint32_t n : relations.NumerosArticles()) {
        TypeRelationRessources rel;
        TypeRessource prof;
        if (!relations.TryGet(n, rel) || rel.NumeroRessource1 != rel.NumeroRessource2 ||
            !ABase.XiRessource()->TryGet(rel.NumeroRessource1, prof) || prof.Genre != TypeGenreRessource::Professeur)
            continue;
        rangs.push_back(RangDeRelation(ABase, n));
    }
    std::sort(rangs.begin(), rangs.end());
    rangs.resize(std::min<size_t>(rangs.size(), 2));
    return rangs;
}

int PagesPdf(const QString& AChemin)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {AChemin});
    p.waitForFinished(30000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// ACreer: two teachers with a placed course each are made first (the reference base holds no
// teacher the lists show).
void ApercuPuisPdf(const QString& ASource, bool ACreer)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(ASource));
    const QString dossier = programme.Dossier.filePath(QStringLiteral("pdf"));
    int32_t pages = 0;
    bool lance = false;
    int vues = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        if (ACreer) {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (const QString& nom : {QStringLiteral("Aperçu Un"), QStringLiteral("Aperçu Deux")})
                (void)test::CreerCoursPoseEssai(ABase, test::CreerProfesseurEssai(ABase, nom), test::Intervalle(1, 4),
                                                std::nullopt, true);
            t->Commit();
        }
        const std::vector<uint32_t> rangs = DeuxEnseignants(ABase);
        ASSERT_EQ(rangs.size(), 2u);
        test::TRapportEmploiEssai e(ABase, TypeGenreRessourceGrilleImp::ProfesseurImp, rangs);
        e.Emploi.OptionsEmploi().GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
        e.Rapport.Options().Orientation = TPrinterOrientation::poLandscape;
        e.Rapport.Options().NomDuJob = QStringLiteral("Emplois");
        e.Communes.RepertoirePDF = dossier;
        test::TImprimantesEssai imprimantes;
        test::TDialoguesCibleEssai dialogues;
        TCibleRapportPDFOV pdf(e.Rapport, imprimantes, dialogues, e.Communes);
        pdf.OptionsPDF().ConfirmationRepertoire = false;
        pdf.OptionsPDF().UnDocumentParRessource = true;
        e.Rapport.SetCibleRapport(&pdf, TypeCibleRapport::impCiblePDF);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheApercuImp*>(&ABoite);
            if (!fiche)
                return;
            pages = fiche->NombrePages();
            fiche->DernierePage();
            fiche->PremierePage();
            test::CliquerBouton(*fiche->BtnImprimer);
        });
        lance = AfficherApercuRapport(e.Rapport, nullptr);
        vues = pilote.NombreBoitesVues();
        EXPECT_EQ(e.Rapport.NumeroDernierePage(), 0);
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vues, 1);
    EXPECT_TRUE(lance);
    // Four printed weeks of two teachers.
    EXPECT_EQ(pages, 8);
    const QStringList fichiers = QDir(dossier).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    ASSERT_EQ(fichiers.size(), 2) << fichiers.join(u',').toStdString();
    for (const QString& f : fichiers)
        EXPECT_EQ(PagesPdf(QDir(dossier).filePath(f)), 4) << f.toStdString();
}

} // namespace

TEST(ApercuImpressionBaseOuverte, DeuxEnseignantsApercusPuisGeneresEnPDF)
{
    ApercuPuisPdf(QString(), true);
}

TEST(ApercuImpressionBaseOuverte, SurLaBaseDeTailleEcole)
{
    const QString source = test::CheminBaseEcole();
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    ApercuPuisPdf(source, false);
}
