/*
 * Builds a teacher, a programme, two contents and two documents, links them in a mixed order, and
 * checks lookups, sort order and refusals. The setup struct owns the tables and creates articles
 * in dependency order: the teacher before the programme, a file before its document, and both ends
 * before a link.
 */
#include "timetable/tables/RelationDocumentJoint.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/CursusEssai.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/fichierexterne/FichierExterne.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

// Members are built in the order they are declared, and the later tables take pointers to the
// earlier ones, so the order must be kept. Destruction runs the other way, links first.
struct DocumentsDeContenusEssai
{
    TTablesCursusEssai T;
    TXiFichierExterne Fichiers;
    TXiDocumentJoint Documents{&Fichiers, T.C.R.Ressources.get()};
    TXiRelationDocumentJoint Liens{&Documents, &T.Contenus};
    uint32_t Prof = 0;
    uint32_t Programme = 0;

    DocumentsDeContenusEssai()
    {
        // The three extra tables are passed to Preparer before any article is created.
        T.C.Preparer({&Fichiers, &Documents, &Liens});
        Prof = T.C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Dupont"), QStringLiteral("Anne"));
        TypeProgramme p;
        p.Nom = QStringLiteral("Algèbre");
        p.NoRessource = Prof;
        Programme = T.Programmes.CreerCS(p);
    }
    uint32_t Contenu(const char* ANom)
    {
        TypeProgrammeContenu c;
        c.NoProgramme = Programme;
        c.Nom = QString::fromUtf8(ANom);
        return T.Contenus.CreerCS(c);
    }
    // A document refers to an external file, so the file article is created first and its number
    // stored in the document.
    uint32_t Document(const char* ANom)
    {
        TypeFichierExterne f;
        f.Genre = TXiDocumentJoint::GenreFichierExterne;
        f.CheminRelatif = QString::fromUtf8(ANom);
        TypeDocumentJoint d;
        d.NumeroRessource = Prof;
        d.NumeroFichierExterne = Fichiers.CreerCS(f);
        return Documents.CreerCS(d);
    }
    // The numbers are passed on unchecked, which lets the test try 0 or an unknown number and see
    // the table refuse it.
    uint32_t Joindre(uint32_t ADocument, uint32_t AContenu)
    {
        TypeRelationDocumentJoint l;
        l.NumeroDocumentJoint = ADocument;
        l.NumeroProgrammeContenu = AContenu;
        return Liens.CreerCS(l);
    }
};

} // namespace

TEST(DocumentsDeContenus, LiensEtListes)
{
    DocumentsDeContenusEssai E;
    const uint32_t chap1 = E.Contenu("Chapitre 1");
    const uint32_t chap2 = E.Contenu("Chapitre 2");
    const uint32_t cours = E.Document("cours.pdf");
    const uint32_t exos = E.Document("exercices.pdf");
    // Created so that link order, content order and document order differ.
    const uint32_t exosChap2 = E.Joindre(exos, chap2);
    const uint32_t coursChap2 = E.Joindre(cours, chap2);
    const uint32_t coursChap1 = E.Joindre(cours, chap1);

    using V = std::vector<uint32_t>;
    EXPECT_EQ(E.Liens.NumeroArticleDeDocumentJointEtProgrammeContenu(cours, chap2), coursChap2);
    EXPECT_EQ(E.Liens.NumeroArticleDeDocumentJointEtProgrammeContenu(exos, chap1), 0u);
    // The link to chap1 was created last but comes first, because the content number decides here.
    EXPECT_EQ(E.Liens.NumerosArticlesDeDocumentJointNumero(cours), (V{coursChap1, coursChap2}));
    EXPECT_EQ(E.Liens.NumerosProgrammeContenusDeDocumentJointNumero(cours), (V{chap1, chap2}));
    // For one content the link number decides, so exos precedes cours although its document number
    // is higher.
    EXPECT_EQ(E.Liens.NumerosArticlesDeProgrammeContenuNumero(chap2), (V{exosChap2, coursChap2}));
    EXPECT_EQ(E.Liens.NumerosDocumentsJointsDeProgrammeContenuNumero(chap2), (V{exos, cours}));
    // An unknown content and the number 0 give empty lists.
    EXPECT_TRUE(E.Liens.NumerosDocumentsJointsDeProgrammeContenuNumero(99).empty());
    EXPECT_TRUE(E.Liens.NumerosProgrammeContenusDeDocumentJointNumero(0).empty());

    // Refused as a duplicate, while the next two fail because one end, 0 or 99, is not an existing
    // article.
    EXPECT_THROW(E.Joindre(cours, chap1), EExceptionCreationImpossible);
    EXPECT_THROW(E.Joindre(0, chap1), EExceptionReferencementInvalide);
    EXPECT_THROW(E.Joindre(exos, 99), EExceptionReferencementInvalide);
    EXPECT_EQ(E.Liens.NombreArticles(), 3u);
    // Each of these articles still has a link, so neither end can be deleted before its links.
    EXPECT_THROW(E.Documents.DetruireCS(exos), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(E.T.Contenus.DetruireCS(chap1), EExceptionReferencementArticleSurSuppression);
}
