#include "selftest/programme/OutilsAutotestProgramme.h"

#include "runtime/options/OptionsWrapper.h"
#include "selftest/options/SXFicParametrageSarvex.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

namespace orv {

TEnvironnementIdentite EnvironnementIdentiteProgramme()
{
    TEnvironnementIdentite e;
    e.OuvrirRapport = [](const QString& AFichier) { (void)QDesktopServices::openUrl(QUrl::fromLocalFile(AFichier)); };
    return e;
}

TOutilsAutotestProgramme::TOutilsAutotestProgramme(TEnvironnementIdentite AIdentite) : FIdentite(std::move(AIdentite)) {}

void TOutilsAutotestProgramme::OuvrirOptionsDynamiques(std::vector<Possede<TOptionsWrapper>> AWrappers)
{
    (void)orv::OuvrirOptionsDynamiques(std::move(AWrappers), QStringLiteral("Options dynamiques"), true,
                                       QApplication::activeWindow());
}

void TOutilsAutotestProgramme::VerifierIdentiteSerialiserDeserialiser(TNetBase& ANetBase)
{
    TIdentiteSerialiserDeserialiser::Verifier(ANetBase, FIdentite);
}

TExtensionDemarrage ExtensionOutilsAutotest(TEnvironnementIdentite AIdentite)
{
    return {{IOutilsTestsProgramme::IID}, [identite = std::move(AIdentite)] {
                return IPtr<IInterface>(CreerPartage<TOutilsAutotestProgramme>(identite).get());
            }};
}

} // namespace orv
