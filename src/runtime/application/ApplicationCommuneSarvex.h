#pragma once
// The layer of the application object shared by all the maker's products: the command-line
// operations that install or remove the program as a system service, the program's message
// boxes, the number of instances allowed on a computer, the data layer's commit mode, and the
// hooks the product layers fill (exclusive mode, server processing, commercial name).

#include "runtime/application/ApplicationSarvex.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace orv {

// The data layer's commit mode as the application registers it in the extension registry.
struct IModeCommit : virtual IInterface
{
    ORV_INTERFACE("{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}")
    // True when the changes of a transaction are committed without modification commands.
    virtual bool CommitSansCommandes() = 0;
};

enum class TypeInfoModeExclusif : uint8_t
{
    IME_PassageModeExclusifSupporte,
    IME_ExclusifOn,
    IME_ConsultationTemporaire,
    IME_ChangementAutorise,
    IME_ChangementAutorisePourLesDroitsSeulement,
};

enum class TypeActionExclusive : uint8_t
{
    AE_ChangementManuelMode,
    AE_ChangementConnexion,
    AE_CopieDeBase,
    AE_FusionFichier,
};

class TApplicationCommuneSarvex : public TApplicationDBSarvex
{
public:
    QString NomClasse() const override { return QStringLiteral("TApplicationCommuneSarvex"); }

    void Initialize() override;
    void LancerApplication() override;
    void Finalize() override;
    // 0: nothing handled, the start-up goes on; 1: a service operation was performed (or
    // refused with a message) and the program stops.
    int32_t TraiterLigneDeCommande() override;

    void AfficherMessageSimple(const QString& ATitre, const QString& AMessage) override;
    void AfficherMessage(const QString& ATitre, const QString& AMessage) override;
    void SurErreurVerification(IErreur* AErreur) override;
    void SurActivationService(IServiceSarvex*) override {}

    virtual QString GetNomCommercial() { return QString(); }
    // Checks the operating system; nothing to refuse on this platform.
    virtual void VerifierVersionWindows() {}
    [[nodiscard]] virtual IPtr<IErreur> TraiterDebutTraitementServeur() { return {}; }
    [[nodiscard]] virtual IPtr<IErreur> TraiterFinTraitementServeur() { return {}; }
    virtual bool IsModeExclusifInfo(TypeInfoModeExclusif) { return false; }
    bool ChangeModeExclusif(bool AOn, const QString& AChaineCommande, bool AbSilencieux);
    virtual bool ChangeModeExclusif(bool AOn, TypeActionExclusive AAction, bool AMessageAvecNecessite,
                                    const QString& AChaineCommande, bool AbSilencieux);
    virtual void GestionContexteTestsUnitaires(bool) {}

    void DesinstallerServicesNTSarvex(const QString& aCritereTitre);

    // Takes the first free instance slot among ANom, ANom2 … ANom<ANombreMax>; raises when all
    // are taken (with the message only when AAfficherMessage is set).
    void VerifierInstanceUnique(bool AAfficherMessage, const QString& ANom, int32_t ANombreMax,
                                const QString& AClasseFenetre);

    // The data layer installs the maker of its commit mode; none before that.
    static void DefinirFabriqueModeCommit(std::function<IPtr<IInterface>()> AFabrique);
};

} // namespace orv
