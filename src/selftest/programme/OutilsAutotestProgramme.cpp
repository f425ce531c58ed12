#include "selftest/programme/OutilsAutotestProgramme.h"

#include "app/base/EnvironnementBaseClient.h"
#include "app/demarrage/InstanciateurBaseRiredivod.h"
#include "app/fichiers/ComparateurBaseOV.h"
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

TEnvironnementComparaisonBases EnvironnementComparaisonProgramme()
{
    TEnvironnementComparaisonBases e;
    e.InstanciateurBases =
        IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseRiredivod>(TEnvironnementBaseClient(), nullptr));
    e.Ouvrir = [](const QString& AChemin) { (void)QDesktopServices::openUrl(QUrl::fromLocalFile(AChemin)); };
    return e;
}

TOutilsAutotestProgramme::TOutilsAutotestProgramme(TEnvironnementIdentite AIdentite,
                                                   TEnvironnementComparaisonBases AComparaison)
    : FIdentite(std::move(AIdentite)), FComparaison(std::move(AComparaison))
{
}

void TOutilsAutotestProgramme::OuvrirOptionsDynamiques(std::vector<Possede<TOptionsWrapper>> AWrappers)
{
    (void)orv::OuvrirOptionsDynamiques(std::move(AWrappers), QStringLiteral("Options dynamiques"), true,
                                       QApplication::activeWindow());
}

void TOutilsAutotestProgramme::VerifierIdentiteSerialiserDeserialiser(TNetBase& ANetBase)
{
    TIdentiteSerialiserDeserialiser::Verifier(ANetBase, FIdentite);
}

void TOutilsAutotestProgramme::OuvrirComparaisonBases()
{
    TInstanciateurComparateurBasesOV instanciateur;
    TComparer2BasesForm::AfficherModale(instanciateur, FComparaison);
}

TExtensionDemarrage ExtensionOutilsAutotest(TEnvironnementIdentite AIdentite, TEnvironnementComparaisonBases AComparaison)
{
    return {{IOutilsTestsProgramme::IID}, [identite = std::move(AIdentite), comparaison = std::move(AComparaison)] {
                return IPtr<IInterface>(CreerPartage<TOutilsAutotestProgramme>(identite, comparaison).get());
            }};
}

} // namespace orv
