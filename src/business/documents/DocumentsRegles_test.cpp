/*
 * Checks the attached-document rules against a small base holding two teachers, Durand and Martin.
 * A helper creates the external file and document records directly in the tables, and the tests
 * then read them back through the rules. The first test covers lists, names, paths, sizes and
 * ranks, including those of a missing document; the second covers which names count as taken.
 */
#include "business/documents/DocumentJointRegles.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/ressources/Ressource.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace orv {

namespace {

class DocumentsJointsTest : public ::testing::Test
{
protected:
    // Creates the file record, then the document that points to it, and returns the document's
    // number. No content is stored: ATaille is only the size written in the record.
    uint32_t Document(uint32_t ARessource, const QString& ANom, int64_t ATaille)
    {
        TBaseXiOV& b = *Base.Base;
        TypeFichierExterne f;
        b.XiFichierExterne()->InitialiserArticle(f);
        f.Genre = TXiDocumentJoint::GenreFichierExterne;
        // The folder is the teacher's Ident, not the record number. The path must have the form
        // that the rules build, or the collision test below would not find "cours.pdf".
        f.CheminRelatif = QString::number(b.XiRessource()->Get(ARessource).Ident) + QLatin1Char('\\') + ANom;
        f.Taille = ATaille;
        TypeDocumentJoint d;
        b.XiDocumentJoint()->InitialiserArticle(d);
        d.NumeroRessource = ARessource;
        // The file has to be created first, since the document stores its number.
        d.NumeroFichierExterne = b.XiFichierExterne()->CreerCS(f);
        return b.XiDocumentJoint()->CreerCS(d);
    }

    // Base must stay declared before the two teachers: members are initialised in declaration
    // order, and both initialisers use it.
    test::TBaseEssaiVide Base;
    uint32_t Durand = Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Martin = Base.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
};

TEST_F(DocumentsJointsTest, ListesNomsCheminsEtTailles)
{
    EXPECT_TRUE(TDocumentJoint::StrDocumentsJointsRessourceNumero(*Base.Base, Durand).isEmpty());
    const uint32_t cours = Document(Durand, QStringLiteral("cours.pdf"), 1200);
    EXPECT_EQ(TDocumentJoint::StrDocumentsJointsRessourceNumero(*Base.Base, Durand), QStringLiteral("cours.pdf"));
    const uint32_t exercices = Document(Durand, QStringLiteral("exercices.odt"), 300);
    // Martin's document must not show up in Durand's list below.
    Document(Martin, QStringLiteral("autre.pdf"), 5);

    EXPECT_EQ(TDocumentJoint::ListeDocumentsJointsDeRessource(*Base.Base, Durand),
              (std::vector<uint32_t>{cours, exercices}));
    EXPECT_EQ(TDocumentJoint::StrDocumentsJointsRessourceNumero(*Base.Base, Durand),
              QStringLiteral("cours.pdf, exercices.odt"));
    EXPECT_EQ(TDocumentJoint::StrNomDocument(*Base.Base, exercices), QStringLiteral("exercices.odt"));
    EXPECT_EQ(TDocumentJoint::TailleFichier(*Base.Base, cours), 1200);
    const QString ident = QString::number(Base.Base->XiRessource()->Get(Durand).Ident);
    EXPECT_EQ(TDocumentJoint::CheminRelatifDocument(*Base.Base, cours, false), ident + QStringLiteral("\\cours.pdf"));
    // Only the difference is checked, so the test does not depend on how ranks are numbered.
    EXPECT_NE(TDocumentJoint::RangDocumentJoint(*Base.Base, cours),
              TDocumentJoint::RangDocumentJoint(*Base.Base, exercices));
    // A missing document has no name, path, size or rank.
    EXPECT_TRUE(TDocumentJoint::StrNomDocument(*Base.Base, 9999).isEmpty());
    EXPECT_TRUE(TDocumentJoint::CheminRelatifDocument(*Base.Base, 9999, true).isEmpty());
    EXPECT_EQ(TDocumentJoint::TailleFichier(*Base.Base, 9999), 0);
    EXPECT_EQ(TDocumentJoint::RangDocumentJoint(*Base.Base, 9999), 0u);
}

TEST_F(DocumentsJointsTest, UnNomQuiNEstPasUnNomDeFichierEstRefuseCommePris)
{
    Document(Durand, QStringLiteral("cours.pdf"), 1);
    struct Cas
    {
        QString Nom;
        bool Pris;
    };
    // Only "cours.pdf" exists in Durand's folder, so the first two cases are true collisions. The
    // later true cases are refused by the name test alone, as no "plan.pdf" exists anywhere.
    const Cas cas[] = {
        {QStringLiteral("cours.pdf"), true},
        {QStringLiteral("Cours.pdf"), true}, // file names ignore case
        {QStringLiteral("plan.pdf"), false},
        // Names that would lead elsewhere, even when their last part is free.
        {QStringLiteral("..\\plan.pdf"), true},
        {QStringLiteral("../plan.pdf"), true},
        {QStringLiteral("sous\\plan.pdf"), true},
        {QStringLiteral("C:plan.pdf"), true},
        {QStringLiteral("\\\\serveur\\plan.pdf"), true},
        {QStringLiteral(".."), true},
        {QStringLiteral("."), true},
        {QString(), true},
        {QStringLiteral("plan\n.pdf"), true},
    };
    // The name is printed on failure, since the loop would not otherwise show which case broke.
    for (const Cas& c : cas)
        EXPECT_EQ(TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(*Base.Base, Durand, c.Nom), c.Pris)
            << c.Nom.toStdString();
    // The same name is free in another teacher's folder.
    EXPECT_FALSE(TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(*Base.Base, Martin, QStringLiteral("cours.pdf")));
}

} // namespace

} // namespace orv
