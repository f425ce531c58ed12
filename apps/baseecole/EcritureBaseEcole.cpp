// orv_base_ecole: writes the base of school size (business/testing/BaseEcoleEssai.h) into the
// file named on its command line, for the program tests and the screen tour. Exit code 1 when
// the base could not be made or written, with the reason on the error output.
//
//   orv_base_ecole build/testdata/base_ecole.orv

#include "business/testing/BaseEcoleEssai.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication qt(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "Usage : orv_base_ecole <fichier.orv>\n");
        return 1;
    }
    const QString chemin = arguments.at(1);
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    const QString erreur = orv::test::EcrireBaseEcole(chemin);
    if (!erreur.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(erreur));
        return 1;
    }
    return 0;
}
