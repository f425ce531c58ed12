#include "display/parcours/ContexteTestsAffichage.h"

#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "data/verification/Verifiable.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/parametres/FenetreModaleAffichageParametre.h"
#include "display/parcours/FicheTestsMoteurAffichage.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"

#include <QDir>

namespace orv {

QString DossierTestsAffichageParDefaut()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("TestsMoteurAffichage"));
}

TContexteTestsAffichage ContexteTestsAffichageProgramme(QWidget* AFichePrincipale, IPtr<IDefinitionImpression> ACatalogue)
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
    contexte.Imprimer = [catalogue = std::move(ACatalogue)](const QString&, const QString& ACheminPdf) {
        return catalogue && catalogue->ImprimerAffichageCourantVersPdf(ACheminPdf);
    };
    return contexte;
}

void InstallerAccesTestsAffichage(IPtr<IDefinitionImpression> ACatalogue)
{
    TAccesTestsAffichage& acces = AccesTestsAffichageProgramme();
    acces.FicheExiste = [] { return TFicheTestsMoteurAffichage::Instance() != nullptr; };
    acces.Lancer = [catalogue = std::move(ACatalogue)](IMoteurAffichage* AMoteur) {
        if (TFicheTestsMoteurAffichage::Instance())
            return;
        TApplicationSarvex* application = ApplicationSarvexEnregistree();
        QWidget* principale = application ? application->FichePrincipale() : nullptr;
        auto* fiche =
            FairePossede<TFicheTestsMoteurAffichage>(ContexteTestsAffichageProgramme(principale, catalogue)).release();
        fiche->SetMoteurAFfichage(AMoteur);
        fiche->show();
    };
    acces.Stopper = [] {
        if (TFicheTestsMoteurAffichage* fiche = TFicheTestsMoteurAffichage::Instance())
            fiche->Stop();
    };
}

} // namespace orv
