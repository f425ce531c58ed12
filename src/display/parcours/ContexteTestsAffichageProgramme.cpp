#include "display/parcours/ContexteTestsAffichage.h"

#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "data/verification/Verifiable.h"
#include "display/moteur/AccesMoteursAffichage.h"

#include <QDir>

namespace orv {

QString DossierTestsAffichageParDefaut()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("TestsMoteurAffichage"));
}

TContexteTestsAffichage ContexteTestsAffichageProgramme(QWidget* AFichePrincipale)
{
    TContexteTestsAffichage contexte;
    contexte.Dossier = DossierTestsAffichageParDefaut();
    contexte.NomBase = [] {
        const INetBase* base = DonnerListeNetBases().GetNetBase(0);
        return base && base->GetEstChargee() ? base->NomFichier() : QString();
    };
    contexte.VersionBase = [] {
        const auto* base = dynamic_cast<const TNetBase*>(DonnerListeNetBases().GetNetBase(0));
        return base && base->GetEstChargee() ? base->GetVersion() : TypeVersion{};
    };
    contexte.Verificateur = []() -> IVerifiable* { return dynamic_cast<IVerifiable*>(DonnerListeNetBases().GetNetBase(0)); };
    contexte.FichePrincipale = AFichePrincipale;
    // The display shown is printed by the print catalogue, with its saved settings, no window.
    contexte.Imprimer = [](const QString&, const QString& ACheminPdf) {
        const IPtr<IDefinitionImpression> catalogue = DonnerDefinitionImpression();
        return catalogue && catalogue->ImprimerAffichageCourantVersPdf(ACheminPdf);
    };
    return contexte;
}

} // namespace orv
