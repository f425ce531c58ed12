#include "core/fichiers/FluxTexte.h"

#include "platform/rtl/Exception.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

TEST(FluxTexte, LaMarqueChoisitLEncodage)
{
    struct Cas
    {
        QByteArray octets;
        TypeEncodage defaut;
        QString texte;
        TypeEncodage effectif;
    };
    const std::vector<Cas> cas = {
        {QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"), TypeEncodage::Defaut, QStringLiteral("été"), TypeEncodage::UTF8},
        {QByteArray("\xFF\xFE\xE9\x00" "a\x00", 6), TypeEncodage::Defaut, QStringLiteral("éa"), TypeEncodage::UTF16LE},
        {QByteArray("\xFE\xFF\x00\xE9\x00" "a", 6), TypeEncodage::UTF8, QStringLiteral("éa"), TypeEncodage::UTF16BE},
        {QByteArray("\xE9t\xE9 \x80"), TypeEncodage::Defaut, QStringLiteral("été €"), TypeEncodage::Ansi},
        {QByteArray("\xC3\xA9"), TypeEncodage::UTF8SansMarque, QStringLiteral("é"), TypeEncodage::UTF8SansMarque},
        {QByteArray(), TypeEncodage::Defaut, QString(), TypeEncodage::Ansi},
    };
    for (const Cas& c : cas) {
        QString texte = QStringLiteral("ancien");
        TypeEncodage effectif = TypeEncodage::Defaut;
        EXPECT_EQ(TFluxMemoireTexte(c.octets).LireContenu(texte, c.defaut, &effectif), c.octets.size());
        EXPECT_EQ(texte, c.texte);
        EXPECT_EQ(effectif, c.effectif);
    }
}

TEST(FluxTexte, EcritureAvecMarqueEtRelecture)
{
    QTemporaryDir dir;
    TFichierTexte fichier(dir.filePath("t.txt"));
    const QString texte = QStringLiteral("Élève\r\n€ ligne 2");
    for (TypeEncodage e : {TypeEncodage::UTF8, TypeEncodage::UTF16LE, TypeEncodage::UTF16BE, TypeEncodage::Ansi}) {
        const int64_t ecrits = fichier.EcrireContenu(texte, e);
        EXPECT_EQ(ecrits, EncoderTexte(texte, e).size());
        QString relu;
        TypeEncodage trouve = TypeEncodage::Defaut;
        EXPECT_EQ(fichier.LireContenu(relu, TypeEncodage::Ansi, &trouve), ecrits);
        EXPECT_EQ(relu, texte);
        EXPECT_EQ(trouve, e);
    }
    EXPECT_EQ(EncoderTexte("a", TypeEncodage::UTF8), QByteArray("\xEF\xBB\xBF" "a"));
}

TEST(FluxTexte, TexteVideDonneUnFichierVide)
{
    QTemporaryDir dir;
    TFichierTexte fichier(dir.filePath("t.txt"));
    fichier.EcrireContenu(QStringLiteral("contenu"), TypeEncodage::UTF8);
    EXPECT_EQ(fichier.EcrireContenu(QString(), TypeEncodage::UTF8), 0);
    EXPECT_EQ(QFile(fichier.NomFichier()).size(), 0);
    TFluxMemoireTexte memoire(QByteArray("x"));
    EXPECT_EQ(memoire.EcrireContenu(QString(), TypeEncodage::UTF16LE), 0);
    EXPECT_TRUE(memoire.Donnees().isEmpty());
}

TEST(FluxTexte, EchecsSignales)
{
    QTemporaryDir dir;
    QString texte;
    EXPECT_THROW(TFichierTexte(dir.filePath("absent")).LireContenu(texte), EFOpenError);
    EXPECT_THROW(TFichierTexte(dir.filePath("absent/x.txt")).EcrireContenu("x", TypeEncodage::UTF8), EFCreateError);
    EXPECT_THROW(TRessourceTexte("absente.txt").LireContenu(texte), EFOpenError);
}
