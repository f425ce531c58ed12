#pragma once
// For tests only: a dBase file read back by an outside reader, Debian's python3-dbfread (which
// scripts/setup installs), run by Debian's interpreter that CMake names in ORV_PYTHON3_DEBIAN
// (else /usr/bin/python3). The texts are decoded as code page 850.
//
//   QString erreur;
//   const test::TDbfLu lu = test::LireAvecDbfread(chemin, &erreur);
//   ASSERT_TRUE(erreur.isEmpty()) << erreur.toStdString();   // a reader that cannot run fails the test
//   EXPECT_EQ(lu.Enregistrements[0][1], QJsonValue(u"Dupont"_qs));

#include <QJsonArray>
#include <QJsonValue>
#include <QString>

#include <vector>

namespace orv::test {

struct TChampDbfLu
{
    QString Nom;
    QString Genre;
    int Longueur = 0;
    int Decimales = 0;
};

struct TDbfLu
{
    std::vector<TChampDbfLu> Champs;
    // The values of each record in field order: texts, numbers, dates as "yyyy-mm-dd", null for
    // an empty number or date.
    std::vector<QJsonArray> Enregistrements;
};

// What dbfread reads of the file; empty, with the reason in AErreur, when it refuses it or
// cannot run.
TDbfLu LireAvecDbfread(const QString& AChemin, QString* AErreur);

} // namespace orv::test
