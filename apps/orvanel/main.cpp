// The program's entry point: Qt's application, the start-up of every library, then the
// edition's application object, whose Execute runs the whole life of the program and answers
// its exit code.
//
//   orvanel lycee.orv [-u LOGIN] [-p MOT_DE_PASSE] [-autologin] [-TestsAutomatiques]

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/Module.h"
#include "controls/socle/MessageOzm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    orv::InitialiserModule_app_demarrage();
    // Without a screen anybody looks at (offscreen, minimal), a message box would wait for ever:
    // messages then go to the program's log and take their default answer.
    const QString plateforme = QGuiApplication::platformName();
    if (plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal"))
        orv::DefinirOzmMessageParDefaut({}, {});
    (void)orv::TApplicationSarvex::Enregistrer(orv::Creer<orv::TApplicationRiredivod>(orv::TEnvironnementDemarrage{}));
    const int32_t code = orv::DonnerApplicationSarvex()->Execute();
    orv::TApplicationSarvex::LibererInstance();
    return code;
}
