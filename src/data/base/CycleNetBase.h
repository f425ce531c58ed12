#pragma once
// The vocabulary of a base's life on disk: opening modes tried in turn and the handler told of
// each attempt, loading options, the causes and texts of an abandoned reading, the parametrage
// of a new base, the compaction service, the choices of a save-as, and the extensions left out
// when a base's companion files are looked for.

#include "core/objet/IPtr.h"
#include "core/objet/Interface.h"
#include "core/objet/TypeProduitSarvex.h"
#include "core/objet/TypeVersion.h"
#include "core/serialisation/NetException.h"
#include "data/fichier/FichierReseau.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

struct IProgression;
class TNetBase;
class TNetFichier;

// The opening modes of a base's files, tried in order.
using TypeStrategiesOuverture = std::vector<TypeModeOuvertureFichier>;

enum class TypeOptionVerrouillage : uint8_t
{
    ov_PasNetFichierParametres, // leave the parameters file alone
    ov_SeulementPasVerrouille,  // leave alone the files already open
};
using TypeOptionsVerrouillage = uint8_t;
constexpr TypeOptionsVerrouillage OptionVerrouillage(TypeOptionVerrouillage AOption)
{
    return TypeOptionsVerrouillage(1u << uint32_t(AOption));
}

enum class TypeOptionChargement : uint8_t
{
    ebChargementDepuisStream,
};
using TypeOptionsChargement = uint8_t;

enum class TypeOptionGestionInfosUtilisateurs : uint8_t
{
    oguSansEcriture,
    oguEcritureSiGere,
    oguForcerEcriture,
};

// Told of every locking attempt of a base's files. GestionEchecVerrouillage may raise, which
// ends the locking; when it returns, the next mode (AModeSuivant, GOF_Aucun after the last) is
// tried.
struct IGestionResultatVerrouillageFichier : virtual IInterface
{
    ORV_INTERFACE("{3E0B7F5C-1D5A-4C3F-9E39-6B1F6B2C8A41}")
    virtual void GestionEchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AMode,
                                          TypeModeOuvertureFichier AModeSuivant,
                                          const std::vector<TNetFichier*>& AFichiersEnEchec) = 0;
    virtual void GestionReussiteVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) = 0;
};

// Fills a new base with its first settings.
struct IParametrageCreationBase : virtual IInterface
{
    ORV_INTERFACE("{8C2D51E0-5B7A-4E0B-A7F2-1F4C6C0D9B12}")
    virtual void Parametrer(TNetBase* ANetBase) = 0;
};

// Rewrites a base file that still carries commands into a file without them, so that it can be
// read again. Answers true when the file was compacted; raises EExceptionAbandonLecture
// otherwise.
struct ICompactageNetBase : virtual IInterface
{
    ORV_INTERFACE("{A6008EB0-EE06-45D2-81F9-82B29ADEDB32}")
    virtual bool Compacter(const QString& ANomFichier, TypeProduitSarvex AProduit, IProgression* AProgression,
                           const TypeVersion& AVersion) = 0;
};

// A progress indicator that also shows a title and has a display mode (the waiting window of
// the screens answers it; a plain IProgression is only moved).
class IProgressionTitree
{
public:
    virtual ~IProgressionTitree() = default;
    virtual void SetTitre(const QString& ATitre) = 0;
    virtual int32_t GetMode() = 0;
    virtual void SetMode(int32_t AMode) = 0;
};
// Gives the title when the indicator shows one.
void DefinirTitreProgression(IProgression* AProgression, const QString& ATitre);

// The choices of a save-as.
struct TInfosFichierEnregistrerSous
{
    bool FChoixUtilisateur = false;
    QString FInitialDir;
    QString FNomFichierControle;
    bool FSuppressionFichiersResiduels = false;

    void InitChoixImpose(const QString& ANom, bool ASuppression)
    {
        FChoixUtilisateur = false;
        FInitialDir.clear();
        FNomFichierControle = ANom;
        FSuppressionFichiersResiduels = ASuppression;
    }
    void InitChoixUtilisateur(const QString& ADossier)
    {
        FChoixUtilisateur = true;
        FInitialDir = ADossier;
        FNomFichierControle.clear();
        FSuppressionFichiersResiduels = false;
    }
};

// The extensions callers leave out when they look for a base's companion files: ".sem", ".bak",
// ".tmp", ".zip", ".sav", ".ivb", ".arch", ".cfg".
const QStringList& ExtensionsIgnorees();

// The text for the cause of an abandoned reading ("%s" left unfilled for CommandeSurConversion).
QString MessageCauseAbandonLecture(TypeCauseAbandonLecture ACause);

} // namespace orv
