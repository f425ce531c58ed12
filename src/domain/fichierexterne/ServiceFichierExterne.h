#pragma once
// The external files service: keeps the files a base stores beside its base file in step with
// their rows in the external files table. It creates, rewrites, renames and deletes the file on
// disk and its row together, records each file's size and MD5 checksum, and removes files that
// no row lists.
//
// A base may keep its changes in memory until the user saves. So, before a file is changed, its
// content at the last save is staged in "_SysTransaction" under the base's root, as a file named
// by the row's decimal ident; only the first content staged since the last save is kept.
// Abandoning the changes (RollBack) writes the staged contents back; saving forgets them
// (SupprimerRollBackInformations). A base that saves every change at once stages nothing. A
// change whose previous content cannot be staged (a file that exists but cannot be read, a copy
// that cannot be written) is refused before anything changes.
//
// In-process only: its proxy refuses remote calls.
//
//   IPtr<IServiceFichierExterne> s = liste->DonnerInterface<IServiceFichierExterne>();
//   uint32_t n = 0;
//   s->CreerFichier("modeles\\absence.rtf", 2, &flux, n);
//   s->ModifierFichier(n, &autreFlux, false);        // the first content staged under its ident
//   s->RollBack();                                   // the file as it was at the last save
//
// Threads: the user-interface thread only.

#include "core/objet/ObjetInterfacable.h"
#include "data/services/ServicesBase.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <set>

namespace orv {

class TFluxSerialisable;
class TXiFichierExterne;
struct IControleBase;

struct IServiceFichierExterne : virtual IInterface
{
    ORV_INTERFACE("{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}")
    // Writes the file and creates its row, in one transaction.
    virtual void CreerFichier(const QString& ANomFichierRelatif, uint32_t AGenre, TFluxSerialisable* AStream,
                              uint32_t& ANumeroCree) = 0;
    // Creates the row alone, in the caller's transaction.
    virtual void CreerEnregistrement(const QString& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                                     const QString& ACheckSum, uint32_t& ANumeroCree) = 0;
    // Registers a file already on disk (the stream holds its content); nothing, and no number,
    // when no file lies there.
    virtual void CreerEnregistrementFichier(const QString& ANomFichierRelatif, uint32_t AGenre,
                                            TFluxSerialisable* AStream, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNomFichier(uint32_t ANumeroFichierExterne, const QString& ANomFichierRelatif) = 0;
    virtual void ModifierFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream,
                                 bool AFichierPhysiqueSeulement) = 0;
    virtual bool ModifierEnregistrement(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream) = 0;
    virtual bool RenommerFichierPhysique(const QString& AAncienFichierRelatif, const QString& ANouveauFichierRelatif,
                                         uint32_t AGenre) = 0;
    virtual void GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) = 0;
    virtual void SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) = 0;
    virtual bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) = 0;
    virtual void SupprimerArticle(uint32_t ANumeroFichierExterne) = 0;
    virtual void SupprimerFichiersObsoletes() = 0;
    virtual void SupprimerRollBackInformations() = 0;
    virtual void RollBack() = 0;
};

class TServiceFichierExterne : public TServicesBaseTransactionnel, public virtual IServiceFichierExterne
{
public:
    // Made counted over the base's service list (CreerPartage), which then keeps it.
    TServiceFichierExterne(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi,
                           IControleBase* AControleBase, TXiFichierExterne* ATableFichierExterne);
    ORV_INTERFACES(TServicesBaseTransactionnel, IServiceFichierExterne)

    static QString NomRepertoireTransaction() { return QStringLiteral("_SysTransaction"); }

    void CreerFichier(const QString& ANomFichierRelatif, uint32_t AGenre, TFluxSerialisable* AStream,
                      uint32_t& ANumeroCree) override;
    void CreerEnregistrement(const QString& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                             const QString& ACheckSum, uint32_t& ANumeroCree) override;
    void CreerEnregistrementFichier(const QString& ANomFichierRelatif, uint32_t AGenre, TFluxSerialisable* AStream,
                                    uint32_t& ANumeroCree) override;
    void ModifierNomFichier(uint32_t ANumeroFichierExterne, const QString& ANomFichierRelatif) override;
    void ModifierFichier(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream,
                         bool AFichierPhysiqueSeulement) override;
    bool ModifierEnregistrement(uint32_t ANumeroFichierExterne, TFluxSerialisable* AStream) override;
    bool RenommerFichierPhysique(const QString& AAncienFichierRelatif, const QString& ANouveauFichierRelatif,
                                 uint32_t AGenre) override;
    void GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) override;
    void SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) override;
    bool SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) override;
    void SupprimerArticle(uint32_t ANumeroFichierExterne) override;
    void SupprimerFichiersObsoletes() override;
    void SupprimerRollBackInformations() override;
    void RollBack() override;

    // The staging folder; empty when the base has no root or the folder would be a link.
    QString RepertoireTransaction() const;

protected:
    void DefinirProxies() override;
    // Called before a file is written (nothing here).
    virtual void AvantEcritureFichier(const QString& ANomFichierRelatif, TFluxSerialisable* AStream) {}

private:
    // The row's file content to stage: none when the base saves at once or the file is not on
    // disk; raises CRFEX_ErreurCopieFlux when it exists but cannot be read.
    std::optional<QByteArray> SauvegarderContenu(uint32_t ANumero);
    // Writes the content under the ident unless a copy is staged already; raises
    // CRFEX_ErreurCopieFlux when the copy cannot be written.
    void DeposerCopieTransaction(uint32_t AIdent, const QByteArray& AContenu);
    // Both, before a change of the row's file.
    void MettreDeCote(uint32_t ANumero);
    // Writes the whole stream at the kind's place of the relative name (raises file results).
    void EcrireFichierPhysique(uint32_t AGenre, const QString& ANomFichierRelatif, TFluxSerialisable* AStream);
    // Deletes the file of the row; false when it could not be deleted or its path is refused.
    bool SupprimerFichierDuRow(uint32_t ANumero);
    // The relative name checked (raises CRFEX_ErreurIndetermine with the reason when refused).
    void VerifierNom(const QString& ANomFichierRelatif);
    [[noreturn]] void DeclencherArticleInexistant(uint32_t ANumero);
    // Deletes the files below ARepertoire whose path relative to ARacine no row lists, then the
    // emptied folders; the folders of AReserves (cleaned paths) are left alone.
    void NettoyerRepertoire(const QString& ARepertoire, const QString& ARacine, const std::set<QString>& AChemins,
                            const std::set<QString>& AReserves);

    TXiFichierExterne* FTableFichierExterne;
    IControleBase* FControleBase; // the base's own interface: not counted
};

} // namespace orv
