// The course list print dialogs in the program with the program's print catalogue, on a copy of
// the reference base and of the school-size base: "Imprimer" on the course list opens its
// dialog with its counts, whose PDF target writes the placed and imposed courses with their
// teachers and rooms, read back with pdftotext; on the call management it prints the courses
// with a compulsory call.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "data/base/NetBaseTrans.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/impression/listecours/FicheImpCoursListe.h"
#include "screens/impression/listecours/FicheImpCoursObligatoire.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct TImpressionCoursProgramme
{
    test::TBilanImpressionListe Bilan;
    QSet<QString> Profs, Salles, Matieres;
    QString Texte;
};

// The list at AAdresse shown, then printed to PDF by the dialog of class TFiche.
template <class TListe, class TFiche>
TImpressionCoursProgramme ImprimerCours(const QString& ASource, const QString& AAdresse)
{
    TImpressionCoursProgramme r;
    QTemporaryDir dossier;
    EXPECT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    EXPECT_TRUE(programme.Preparer(ASource));
    test::InstallerCatalogueImpressionListe(programme);
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        // The teachers and rooms of the courses printed by default (imposed and placed).
        for (uint32_t n : ABase.XiRelationCours()->NumerosArticles()) {
            const TypeRelationCours rel = ABase.XiRelationCours()->Get(n);
            TypeCours cours;
            TypeRessource res;
            if (!ABase.XiCours()->TryGet(rel.NumeroCours, cours) || !ABase.XiRessource()->TryGet(rel.NumeroRessource, res) ||
                res.Nom.isEmpty() || (cours.Etat != TypeEtatCours::Pose && cours.Etat != TypeEtatCours::Impose))
                continue;
            if (rel.Genre == TypeGenreRessource::Professeur)
                r.Profs << res.Nom;
            TypeMatiere matiere;
            if (ABase.XiMatiere()->TryGet(cours.NumeroMatiere, matiere) && !matiere.Libelle.isEmpty())
                r.Matieres << matiere.Libelle;
            if (rel.Genre == TypeGenreRessource::Salle)
                r.Salles << res.Nom;
        }
        auto* liste = test::AfficherListeProgrammeEssai<TListe>(AAdresse);
        EXPECT_NE(liste, nullptr) << "the display shows the list";
        if (liste)
            r.Bilan = test::ImprimerListeEnPdf<TFiche>(programme, dossier.path(), test::MettreEnPaysage<TFiche>);
    });
    EXPECT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    if (r.Bilan.Fichiers.size() == 1)
        r.Texte = test::TexteDuPdf(QDir(dossier.path()).filePath(r.Bilan.Fichiers.first()));
    return r;
}

// The default columns are narrow: a long name is shortened with ".", its start stays.
int32_t Trouves(const QString& ATexte, const QSet<QString>& ANoms)
{
    int32_t n = 0;
    for (const QString& nom : ANoms)
        if (ATexte.contains(nom.left(4)))
            ++n;
    return n;
}

void VerifierListeCours(const TImpressionCoursProgramme& AImpression)
{
    EXPECT_FALSE(AImpression.Profs.isEmpty()) << "the base has placed courses with teachers";
    EXPECT_TRUE(AImpression.Bilan.Vue) << "\"Imprimer\" opens the course list print dialog";
    EXPECT_EQ(AImpression.Bilan.Titre, QStringLiteral("Impression de la liste des cours"));
    EXPECT_GT(AImpression.Bilan.Tout, 0u);
    EXPECT_TRUE(AImpression.Bilan.Fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(AImpression.Bilan.Fichiers.size(), 1);
    EXPECT_TRUE(AImpression.Texte.contains(QStringLiteral("Liste des cours"))) << AImpression.Texte.left(2000).toStdString();
    EXPECT_GT(Trouves(AImpression.Texte, AImpression.Profs), 0) << AImpression.Texte.left(2000).toStdString();
    if (!AImpression.Salles.isEmpty()) {
        EXPECT_GT(Trouves(AImpression.Texte, AImpression.Salles), 0) << AImpression.Texte.left(2000).toStdString();
    }
}

} // namespace

TEST(ImpressionListeCoursBaseOuverte, ImprimerLaListeDesCoursEnPdf)
{
    VerifierListeCours(ImprimerCours<TFicheListeCours2, TFicheImpCoursListe>({}, QStringLiteral("PLANNINGS.COURS.LISTE")));
}

TEST(ImpressionListeCoursBaseOuverte, ImprimerLaListeDesCoursDeLaBaseEcole)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    VerifierListeCours(ImprimerCours<TFicheListeCours2, TFicheImpCoursListe>(source, QStringLiteral("PLANNINGS.COURS.LISTE")));
}

TEST(ImpressionListeCoursBaseOuverte, ImprimerLesCoursAAppelObligatoire)
{
    const TImpressionCoursProgramme r = ImprimerCours<TFicheListeCoursAppelOblig, TFicheImpCoursObligatoire>(
        {}, QStringLiteral("ABSENCES.GESTIONAPPELS.GESTIONAPPELS"));
    EXPECT_TRUE(r.Bilan.Vue) << "\"Imprimer\" on the call management opens the compulsory-call list print";
    EXPECT_TRUE(r.Bilan.Fermee);
    ASSERT_EQ(r.Bilan.Fichiers.size(), 1);
    EXPECT_TRUE(r.Texte.contains(QStringLiteral("Liste des cours"))) << r.Texte.left(2000).toStdString();
    // The list's default columns: duration, day and hour, type, subject and the call.
    EXPECT_GT(Trouves(r.Texte, r.Matieres), 0) << r.Texte.left(2000).toStdString();
}
