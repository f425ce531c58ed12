#pragma once
// TGestionBaseUtilisateurs: the users base of the application, kept in one file beside the
// executable ("Orvanel2011.profils"): it owns the base's two objects (made by the instantiator,
// rank 0), opens the file with the right locks or creates it, saves it when it is writable,
// serialises it into a stream for a client or reads it back from one, merges another users base
// into it and imports one from another file.
//
//   auto g = CreerPartage<TGestionBaseUtilisateurs>(instanciateur, utilisateurs::NomFichierUtilisateurs);
//   g->CreerObjets();
//   if (TStatut s = g->OuvrirOuCreerFichier(true); !s) ...   // s.Message() says why; nothing shown
//
// A file that another instance writes is opened read-only when the users base allows it; such a
// base is never written (EnregistrerSiModifiable answers that it was not saved).
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "data/base/CycleNetBase.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <memory>

namespace orv {

struct IBinaryFormatter;
class INetBase;
class TBaseXi;
class TBaseXiUtilisateurs;
class TNetBaseUtilisateurs;
class TStream;
struct IInstanciateurBase;

enum class TypeEnregistrementUtilisateurs : uint8_t
{
    Enregistre,              // written
    LectureSeuleNonEnregistre, // opened read-only: nothing written
    Echec,                   // the write failed
};

struct IGestionBaseUtilisateurs : virtual IInterface
{
    ORV_INTERFACE("{E1D9C6B2-3F4A-4B5C-8D6E-7F8091A2B3C4}")
    virtual TBaseXiUtilisateurs* GetBaseXiUTI() = 0;
    virtual TNetBaseUtilisateurs* GetNetBaseUTI() = 0;
    virtual QString GetNomFichier() = 0;
    virtual void CreerObjets() = 0;
    virtual void LibererObjets() = 0;
    virtual void InstancierAutreBase(Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) = 0;
    // Opens the users file (created when missing), saved after with AAvecEcriture; the failure
    // carries the message that says why (the lock, the reading, the writing), which the caller
    // tells: nothing is shown here.
    virtual TStatut OuvrirOuCreerFichier(bool AAvecEcriture) = 0;
    virtual void SerialiserVersStream(TStream* AStream, bool APartielle) = 0;
    virtual void DeserialiserDepuisStream(TStream* AStream, bool ARemplacer) = 0;
    // Replaces the users file by that one, then opens the users file again; the failure says why
    // (the other file could not be read, the copy or the opening again failed), for the caller
    // to tell.
    virtual TStatut ImporterDepuis(const QString& ANomFichier) = 0;
    [[nodiscard]] virtual TypeEnregistrementUtilisateurs EnregistrerSiModifiable() = 0;
    virtual void FusionnerAvec(IBinaryFormatter* AFormatter) = 0;
    virtual TStream* GetStreamFichier() = 0;
};

class TGestionBaseUtilisateurs : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs
{
public:
    // ANomFichier: joined to the executable's folder (ADossier for the tests) when not empty.
    TGestionBaseUtilisateurs(const IPtr<IInstanciateurBase>& AInstanciateur, const QString& ANomFichier,
                             const QString& ADossier = QString());
    ~TGestionBaseUtilisateurs() override;
    ORV_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)

    TBaseXiUtilisateurs* GetBaseXiUTI() override { return FBaseXiUTI; }
    TNetBaseUtilisateurs* GetNetBaseUTI() override { return FNetBaseUTI; }
    QString GetNomFichier() override { return FNomFichier; }
    void CreerObjets() override;
    void LibererObjets() override;
    void InstancierAutreBase(Possede<TBaseXi>& ABaseXi, Possede<INetBase>& ANetBase) override;
    TStatut OuvrirOuCreerFichier(bool AAvecEcriture) override;
    void SerialiserVersStream(TStream* AStream, bool APartielle) override;
    void DeserialiserDepuisStream(TStream* AStream, bool ARemplacer) override;
    TStatut ImporterDepuis(const QString& ANomFichier) override;
    TypeEnregistrementUtilisateurs EnregistrerSiModifiable() override;
    void FusionnerAvec(IBinaryFormatter* AFormatter) override;
    TStream* GetStreamFichier() override;

    // Opens a users file in these modes; false with the message that says why.
    bool OuvrirFichierUtilisateurs(const QString& ANomFichier, const TypeStrategiesOuverture& AModes, QString& AMessage);

private:
    IPtr<IInstanciateurBase> FInstanciateur;
    QString FNomFichier;
    // The in-memory base outlives its database object.
    Possede<TBaseXi> FBaseXi;
    Possede<INetBase> FNetBase;
    TBaseXiUtilisateurs* FBaseXiUTI = nullptr;
    TNetBaseUtilisateurs* FNetBaseUTI = nullptr;
};

// The users base's locking outcome handler: once no mode is left, a failed lock raises
// EExceptionVerrouillageFichier saying why the first failed file could not be opened.
class TGestionnaireResultatVerrouillageFichierUTI : public TObjetInterfacable,
                                                    public virtual IGestionResultatVerrouillageFichier
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)
    void GestionEchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AMode,
                                  TypeModeOuvertureFichier AModeSuivant,
                                  const std::vector<TNetFichier*>& AFichiersEnEchec) override;
    void GestionReussiteVerrouillage(TNetBase*, TypeModeOuvertureFichier) override {}
};

} // namespace orv
