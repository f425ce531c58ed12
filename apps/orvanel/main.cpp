// The program's entry point: Qt's application, the start-up of every library, then the
// edition's application object, whose Execute runs the whole life of the program and answers
// its exit code.
//
//   orvanel lycee.orv [-u LOGIN] [-p MOT_DE_PASSE] [-autologin] [-TestsAutomatiques]

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/Module.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    orv::InitialiserModule_app_demarrage();
    (void)orv::TApplicationSarvex::Enregistrer(orv::Creer<orv::TApplicationRiredivod>(orv::TEnvironnementDemarrage{}));
    const int32_t code = orv::DonnerApplicationSarvex()->Execute();
    orv::TApplicationSarvex::LibererInstance();
    return code;
}
