// The program's entry point: Qt's application, the start-up of every library, then the
// edition's application object, whose Execute runs the whole life of the program and answers
// its exit code.
//
//   orvanel lycee.orv [-u LOGIN] [-p MOT_DE_PASSE] [-autologin] [-TestsAutomatiques]

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/mondes/impression/GrilleCoursProgramme.h"
#include "app/mondes/impression/PagesWebProgramme.h"
#include "controls/socle/MessageOzm.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/listes/DefinitionImpression.h"
#include "printing/rapport/OptionsWrapperImpressionOV.h"
#include "selftest/programme/Module.h"
#include "selftest/programme/OutilsAutotestProgramme.h"

#include <QApplication>

#include <utility>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    // The program's libraries and its self-test floor.
    orv::InitialiserModule_selftest_programme();
    // Without a screen anybody looks at (offscreen, minimal), a message box would wait for ever:
    // messages then go to the program's log and take their default answer.
    const QString plateforme = QGuiApplication::platformName();
    if (plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal"))
        orv::DefinirOzmMessageParDefaut({}, {});
    orv::TEnvironnementDemarrage environnement;
    // The program's print catalogue, which the application object makes, owns and hands to the
    // worlds that print.
    environnement.CreerCatalogue = [] {
        orv::TContexteDefinitionImpression contexte;
        contexte.ReinitialisationParametres = [] { return orv::OptionsImpressionOV().ReinitialisationParametres; };
        // Over the base the application object's screens were opened over; nothing between bases.
        contexte.OuvrirSupervisionPagesWeb = [] {
            auto* application = dynamic_cast<orv::TApplicationRiredivod*>(orv::DonnerApplicationSarvex());
            if (orv::TBaseXiOV* base = application ? application->BaseOuverte() : nullptr)
                orv::AfficherSupervisionPagesWebBaseOuverte(*base);
        };
        contexte.RessourcesGrilleCours = [] { return orv::RessourcesGrilleCoursAffichee(); };
        // The unavailability grid's print follows the choice of the user of the open base.
        contexte.SaisieIndispoEnPlanning = [] {
            auto* application = dynamic_cast<orv::TApplicationRiredivod*>(orv::DonnerApplicationSarvex());
            return orv::SaisieIndispoEnPlanningDeLaBase(application ? application->BaseOuverte() : nullptr);
        };
        return orv::IPtr<orv::IDefinitionImpressionOV>(
            orv::CreerPartage<orv::TDefinitionImpressionClientOV>(std::move(contexte)).get());
    };
    // The developer tools of the self-test floor (options window, identity check).
    environnement.Extensions.push_back(orv::ExtensionOutilsAutotest());
    (void)orv::TApplicationSarvex::Enregistrer(orv::Creer<orv::TApplicationRiredivod>(std::move(environnement)));
    const int32_t code = orv::DonnerApplicationSarvex()->Execute();
    orv::TApplicationSarvex::LibererInstance();
    return code;
}
