// The screen tour: the display tests run headless over the main window's engine on a generated
// test base, every display at 1280 × 1024 without selection. It prints the number of displays
// visited and the failures traced, and exits with 1 when a screen raised.
//
//   orv_tour_ecrans [--dossier D] [--adresse PLANNINGS] [--cliquer] [--photos] [--cours 500]

#include "display/parcours/FicheTestsMoteurAffichage.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "controls/testing/PolicesFigeesEssai.h"
#include "display/testing/MondeTourEcransEssai.h"

#include <QApplication>
#include <QCheckBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    using namespace orv;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The photos are drawn with the project's pinned fonts, whatever the machine has.
    if (!test::FigerPolicesEcranEssai())
        std::fprintf(stderr, "Polices d'essai absentes de %s : lancez scripts/setup\n", test::DossierPolicesEssai);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Tour des écrans : tests d'affichage sans écran."));
    options.addHelpOption();
    const QCommandLineOption dossier(QStringLiteral("dossier"), QStringLiteral("Dossier de la trace et des photos."),
                                     QStringLiteral("dossier"), DossierTestsAffichageParDefaut());
    const QCommandLineOption adresse(QStringLiteral("adresse"), QStringLiteral("Ne parcourir que cette adresse."),
                                     QStringLiteral("adresse"));
    const QCommandLineOption cliquer(QStringLiteral("cliquer"), QStringLiteral("Cliquer tous les contrôles."));
    const QCommandLineOption photos(QStringLiteral("photos"), QStringLiteral("Prendre la photo de chaque affichage."));
    const QCommandLineOption cours(QStringLiteral("cours"), QStringLiteral("Nombre de cours de la base générée."),
                                   QStringLiteral("nombre"), QStringLiteral("500"));
    options.addOptions({dossier, adresse, cliquer, photos, cours});
    options.process(app);

    test::TMondeTourEcrans monde(options.value(cours).toUInt());
    TContexteTestsAffichage contexte;
    contexte.Dossier = options.value(dossier);
    contexte.NomBase = [] { return test::TMondeTourEcrans::NomBase(); };
    contexte.FichePrincipale = monde.Ecran.get();
    contexte.Limites.PeriodeMinuterieMs = 1;
    auto fiche = std::make_unique<TFicheTestsMoteurAffichage>(contexte);
    fiche->setAttribute(Qt::WA_DeleteOnClose, false);
    fiche->SetMoteurAFfichage(&monde.Ecran->Moteur());
    for (QCheckBox* c : {fiche->CheckBoxPleinEcran, fiche->CheckBoxSansSel, fiche->CheckBoxMonoSelection,
                         fiche->CheckBoxMultiSelection})
        c->setChecked(false);
    if (options.isSet(adresse)) {
        fiche->RadioBoucleAffichageAdresse->setChecked(true);
        fiche->FEditAdresse->setText(options.value(adresse));
    }
    fiche->CheckClickPartout->setChecked(options.isSet(cliquer));
    fiche->CheckBoxPhoto->setChecked(options.isSet(photos));
    // Nobody is there to answer: the tool's own question is taken as yes.
    HookOzmMessage() = [](bool, const QString&, const QString&, TOzMMsgDlgType AType, TOzMMsgDlgButtons ABoutons,
                          QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
        return ReponseParDefautOzmMessage(AType, ABoutons);
    };

    QElapsedTimer chrono;
    chrono.start();
    if (!fiche->ButtonDebutTestClick()) {
        std::fprintf(stderr, "Le tour des écrans n'a pas pu commencer.\n");
        return 2;
    }
    while (fiche->EnCours())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const QStringList echecs = fiche->LignesTrace().filter(QRegularExpression(QStringLiteral("^(!! EXCEPTION|Exception--|std::exception--)")));
    std::printf("%zu affichages parcourus en %lld ms ; trace : %s\n", fiche->Mesures().size(),
                static_cast<long long>(chrono.elapsed()), qPrintable(fiche->CheminTrace()));
    for (const QString& e : echecs)
        std::printf("%s\n", qPrintable(e));
    return echecs.isEmpty() ? 0 : 1;
}
