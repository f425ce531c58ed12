/*
 * Declares four teacher print dialogs on construction and withdraws their makers on destruction.
 * Each dialog goes through the same template, which adds a catalogue entry and registers a maker
 * under the same class name. The makers all borrow one print world, owned by this object, and ask
 * it at each request whether a dialog can be made.
 */
#include "app/mondes/cfa/ImpressionListesProfesseursCFA.h"

#include "app/mondes/cfa/MondeImpressionCFAProgramme.h"
#include "presentation/colonnes/EnumereListe.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/impression/cfa/FicheImpEnseignantBaseAnnuStat.h"
#include "screens/impression/cfa/FicheImpEnseignantRealiseParSemaine.h"
#include "screens/impression/cfa/FicheImpEnseignantRecapitulatifAnnuel.h"
#include "screens/impression/cfa/FicheImpEnseignantVisualisationTempsNonUtilise.h"

#include <QStringList>

#include <utility>

namespace orv {

namespace {

// AClasse ties the two registrations together: the catalogue entry names the class and the
// registry finds the maker by it, so both must receive the same text.
template <class TFiche>
void EnregistrerFicheCFA(TRegistreFichesImpression& ARegistre, IDefinitionImpressionOV* ACatalogue,
                         TMondeImpressionCFAProgramme* AMonde, const char* AClasse, const QString& AAffichage,
                         const QString& ACle)
{
    const QString classe = QString::fromLatin1(AClasse);
    // A null catalogue skips only this entry; the maker below is registered all the same.
    if (ACatalogue)
        ACatalogue->AjouterImpressionEnumere(classe, {QStringLiteral("PROFESSEURS"), AAffichage},
                                             TypeEnumereListe::ListeImpressionProf, ACle);
    // The lambda holds a bare pointer to the world, so the maker must be withdrawn before the
    // world is freed.
    ARegistre.Enregistrer(classe, [AMonde](QWidget* AProprietaire) -> TSXSkinFormImpression* {
        // Availability is tested when the dialog is requested, not at registration, so one
        // registration serves successive bases. release() gives up ownership to whoever called the
        // maker.
        return AMonde->Disponible() ? FairePossede<TFiche>(*AMonde, AProprietaire).release() : nullptr;
    });
}

} // namespace

// ACatalogue is copied into the world rather than moved, because the body still uses it for the
// four entries.
TImpressionListesProfesseursCFA::TImpressionListesProfesseursCFA(
    TRegistreFichesImpression& ARegistre, IPtr<IDefinitionImpressionOV> ACatalogue,
    std::function<TMondeListesProfesseursCFAProgramme*()> AListes)
    : FRegistre(ARegistre), FMonde(FairePossede<TMondeImpressionCFAProgramme>(std::move(AListes), ACatalogue))
{
    EnregistrerFicheCFA<TFicheImpEnseignantBaseAnnuStat>(FRegistre, ACatalogue.get(), FMonde.get(),
                                                         NomClasseFicheImpEnseignantBaseAnnuStat,
                                                         QStringLiteral("CFABASESTATUTAIRE"),
                                                         QStringLiteral("ImpEnseignantBaseAnnuStat"));
    EnregistrerFicheCFA<TFicheImpEnseignantRecapitulatifAnnuel>(FRegistre, ACatalogue.get(), FMonde.get(),
                                                                NomClasseFicheImpEnseignantRecapitulatifAnnuel,
                                                                QStringLiteral("CFARECAPANNUEL"),
                                                                QStringLiteral("ImpEnseignantRecapitulatifAnnuel"));
    EnregistrerFicheCFA<TFicheImpEnseignantRealiseParSemaine>(FRegistre, ACatalogue.get(), FMonde.get(),
                                                              NomClasseFicheImpEnseignantRealiseParSemaine,
                                                              QStringLiteral("CFASUIVIHEBDO"),
                                                              QStringLiteral("ImpEnseignantRealiseParSemaine"));
    EnregistrerFicheCFA<TFicheImpEnseignantVisualisationTempsNonUtilise>(
        FRegistre, ACatalogue.get(), FMonde.get(), NomClasseFicheImpEnseignantVisualisationTempsNonUtilise,
        QStringLiteral("CFAECARTST3"), QStringLiteral("ImpEnseignantVisualisationTempsNonUtilise"));
}

// The body runs before FMonde is destroyed, so no maker left in the registry points to a freed
// world. A dialog added to the constructor needs its matching Retirer here.
TImpressionListesProfesseursCFA::~TImpressionListesProfesseursCFA()
{
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpEnseignantBaseAnnuStat));
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpEnseignantRecapitulatifAnnuel));
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpEnseignantRealiseParSemaine));
    FRegistre.Retirer(QString::fromLatin1(NomClasseFicheImpEnseignantVisualisationTempsNonUtilise));
}

} // namespace orv
