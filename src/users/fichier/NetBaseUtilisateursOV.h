#pragma once
// TNetBaseUtilisateursOV: the database object of the users file. It declares the four stored
// tables (NetTablesUtilisateurs.h), writes version "ORVANEL" 3.0.0.1 once the instantiator has
// called InitVersion("ORVANEL", 1), passes the interventions to the tables while the file is
// read, and carries the profiles' in-memory block for a client.
//
// The file is written whole after every applied change of an article: there is no journal of
// commands. Inside a transaction the write waits for the outermost commit, so that a rollback
// never leaves its half-done changes in the file. A write that fails keeps the change in memory:
// the failure is reported once (message box and event journal) and the file is written again at
// the next change and when the base is closed.
//
//   auto net = Creer<TNetBaseUtilisateursOV>(0u, baseXi.get(), 0u, nullptr, nullptr, nullptr);
//   net->InitVersion(QStringLiteral("ORVANEL"), 1);
//   net->DefinirInterventions(CreerPartage<TInterventionsBaseUtilisateursOV>(baseXi.get()));

#include "data/utilisateurs/BaseUtilisateurs.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiUtilisateursOV;
struct IInterventionsBaseUtilisateurs;

class TNetBaseUtilisateursOV : public TNetBaseUtilisateurs
{
public:
    TNetBaseUtilisateursOV(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                           TypeClasseFormatterFichier AFormatterClass,
                           const IPtr<IPersonnalisationNetBase>& APersonnalisationNetBase,
                           TMulticastEventsManager* AGestionnaireEvenementsExterne);

    // The write version's name and fourth number.
    void InitVersion(const QString& ANomApplication, uint32_t ANoSousRelease);
    TypeVersion GetVersionEcriture() override;

    void DefinirInterventions(const IPtr<IInterventionsBaseUtilisateurs>& AInterventions);
    IInterventionsBaseUtilisateurs* Interventions() const { return FInterventions.get(); }
    TBaseXiUtilisateursOV* BaseUtilisateurs() const;

    void SerialiserDonneesMemoire(IFormatter* AFormatter, bool APartielle) override;
    void DeserialiserDonneesMemoire(IFormatter* AFormatter) override;

    // Called by the stored tables after each applied change: writes the whole file now, or at
    // the end of the outermost transaction. Nothing while the base loads or writes, in a
    // simulation, or when its file is not open for writing.
    void EcrireApresModification();
    // Writes the file when a former write failed; true when nothing is left to write.
    bool EcrireSiEnAttente();
    bool EcritureEnAttente() const { return FEcritureEnAttente; }

    void CreerNetDonnees() override;
    [[nodiscard]] IPtr<IErreur> FaireApresChargementBase(IProgression* AProgression) override;
    // Writes what a failed write left before the base is closed.
    void FermerBase() override;
    Possede<TNetBase> CreateCopie() override;

private:
    friend class TInfosEcritureFinTransaction;
    bool FichierEnEcriture() const;
    // Writes the whole file; a failure is kept for later and reported once.
    void Ecrire();

    TypeVersion FVersionEcriture;
    IPtr<IInterventionsBaseUtilisateurs> FInterventions;
    bool FEcritureEnAttente = false;
    bool FEchecSignale = false;
};

} // namespace orv
