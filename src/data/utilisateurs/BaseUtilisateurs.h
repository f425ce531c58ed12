#pragma once
// What the users base management and the connected user need of the users base (its tables,
// in-memory base, database object and formatter belong to the users layer, which derives its
// classes from these and registers them):
//
//   - TBaseXiUtilisateurs: the in-memory users base; merging another one into it, and the
//     questions on its users and their assignments to server profiles;
//   - TNetBaseUtilisateurs: its database object, kept in the users file; whether the file may
//     be opened read-only, and the in-memory data written and read beside its tables;
//   - TNetFormatterBaseUtilisateurs: the formatter of the users file (signature 341);
//   - IProfilServeurCourant: the current server profile (none outside a server session).

#include "data/basexi/BaseXi.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/monofichier/NetDatabaseFormatter.h"
#include "values/numerique/LoginCrypte.h"
#include "values/numerique/MotDePasseCrypte.h"

#include <cstdint>

namespace orv {

// The kinds of users of the users table.
enum class TypeGenreUtilisateur : uint8_t
{
    GU_SuperUtilisateur,
    GU_Invite,
    GU_ENT,
    GU_SSO,
    GU_Standard,
};

class TBaseXiUtilisateurs : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

    // Merging another users base into this one: desynchronised first, merged, synchronised after.
    virtual void Desynchroniser() = 0;
    virtual void FusionnerAvec(TBaseXiUtilisateurs* AAutre) = 0;
    virtual void Synchroniser() = 0;

    // The users table: whether it holds users; the ident of the user of a login (0 when none);
    // the article number of an ident (0 when none); the login, kind and stored password of a
    // user (by article number; false when there is no such user).
    virtual bool ContientUtilisateurs() const = 0;
    virtual uint32_t IdentDeLogin(const TypeLoginCrypte& ALogin) const = 0;
    virtual uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin) const = 0;
    virtual uint32_t NumeroDIdent(uint32_t AIdent) const = 0;
    virtual bool LoginDIdent(uint32_t AIdent, TypeLoginCrypte& ALogin) const = 0;
    virtual bool GenreUtilisateur(uint32_t ANumero, TypeGenreUtilisateur& AGenre) const = 0;
    virtual bool MotDePasseStocke(uint32_t ANumero, TypeMotDePasseCrypte& AMotDePasse) const = 0;

    // The user assignments table: whether the user administers the server profile; the user's
    // authorisation level for it.
    virtual bool AdministreProfil(uint32_t ANumeroUtilisateur, uint32_t ANoProfil) const = 0;
    virtual int32_t NiveauAutorisation(uint32_t ANumeroUtilisateur, uint32_t ANoProfil) const = 0;
};

class TNetBaseUtilisateurs : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    // Whether the users file may be opened read-only (another instance writes it).
    bool FAutoriseVerrouillageLectureSeule = true;

    // The in-memory data that is not kept in tables, after the tables (partial: what a client
    // needs).
    virtual void SerialiserDonneesMemoire(IFormatter* AFormatter, bool APartielle) = 0;
    virtual void DeserialiserDonneesMemoire(IFormatter* AFormatter) = 0;

    // Every users file that was recognised and that the inherited check does not refuse is
    // accepted; a missing, locked or unrecognised file keeps its error (accepting it would read
    // an empty users base).
    [[nodiscard]] TypeVerdictAnalyse VerifierAnalyseFichier(int32_t AStatut, TNetFormatterClass AClasse,
                                                            const TypeVersion& AVersion) override
    {
        TypeVerdictAnalyse verdict = TNetBaseMonoFichier::VerifierAnalyseFichier(AStatut, AClasse, AVersion);
        if (!verdict.Decide && !verdict.Refus && AStatut == 1)
            verdict.Decide = true;
        return verdict;
    }
    // Takes over the other base's writing version too.
    void ReprendreInfosNetBase(TNetBase* ANetBase) override
    {
        TNetBaseMonoFichier::ReprendreInfosNetBase(ANetBase);
        if (auto* autre = dynamic_cast<TNetBaseUtilisateurs*>(ANetBase))
            FVersionEcritureGardee = autre->GetVersionEcriture();
    }
    // The kept writing version, else the application's.
    TypeVersion GetVersionEcriture() override
    {
        const TypeVersion& v = FVersionEcritureGardee;
        return v.NoVersion || v.NoSousVersion || v.NoRelease || v.NoSousRelease ? v : TNetBaseMonoFichier::GetVersionEcriture();
    }
    // The users base never enters the recent bases.
    void MemoriserBaseRecente() override {}

protected:
    TypeVersion FVersionEcritureGardee;
};

// The formatter of the users file.
class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter
{
public:
    ORV_NET_DATABASE_FORMATTER(TNetFormatterBaseUtilisateurs, 341, TypeProduitSarvex::PSX_BASEUTILISATEUR)
};

// The current server profile, registered by the users layer in the extension registry.
struct IProfilServeurCourant : virtual IInterface
{
    ORV_INTERFACE("{6B7B0F0E-3C38-4D0B-9E0F-52A1C6D0E3A7}")
    // 0 when there is none.
    virtual uint32_t NoProfilServeurCourant() = 0;
};

} // namespace orv
