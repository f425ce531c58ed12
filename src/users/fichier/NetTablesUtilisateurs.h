#pragma once
// The four stored tables of the users file, in the order they are created and written: server
// profiles ("ProfilServeur"), users ("Utilisateur"), user groups ("GroupeUtilisateurs") and
// assignments ("AffectationUtilisateur"). Each stored record is written field by field:
//
//   profile      u32 ident, Nom, PortTcpEcoute, BaseAssociee, PosteHote (strings), i32 IPv4
//                address of AdresseHote (family and port are not kept), two blocks of ten i32
//                (the first two counter blocks), Iconifier, DemarrerEnService
//   user         u32 ident, u32 kind, NomUtilisateur, the enciphered login as 136 and the
//                enciphered password as 56 upper-case hexadecimal digits, MDPModifiable,
//                AdminPotentiel, Email, IdentifiantLDAP
//   group        u32 ident, Nom, u32 kind, the rights as a counted byte array, DeconnexionAuto,
//                u32 DelaiDeconnexion
//   assignment   u32 idents of the assignment, its profile, user and group
//
// References are stored as idents; an ident that names no article drops the assignment read and
// reports it. Articles read are synchronised. While the base loads from its file, a group read
// from an earlier version has its rights adapted, and a profile from a version before 2 is
// adapted (the base's interventions decide how). Every change applied to an article asks the
// base to write the whole file (TNetBaseUtilisateursOV::EcrireApresModification).
//
// The users file and the users-base services:
// The users file (`users/fichier`) is a single-file base of four stored tables, written whole after
// every applied change (`TNetBaseUtilisateursOV`); it keeps no journal of commands. Decisions:
//
// - **A change inside a transaction is written at the outermost commit**, not article by article: a
//   rollback never leaves half a deletion in the file (the write rides on the transaction as a
//   supplementary object whose commit writes and whose rollback does nothing).
//
// - **A write that fails is never lost**: the change stays in memory, the failure is reported once
//   per run of failures (message box and event journal), and the file is written again at the next
//   change and when the base is closed (`FermerBase`).
//
// - The old fixed-record layout is read by a formatter of its own that loads everything in its
//   header step; its initial articles are handled once the whole file is loaded.
//
// - The product name of the file's version is checked after the header is read, by the reading
//   formatter of the current layout (`TNetFormatterFichierUtilisateurs`).

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/monofichier/NetXiMonoFichier.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TNetBaseUtilisateursOV;

struct TypeNetProfilServeur
{
    uint32_t Ident = 0;
    QString Nom;
    QString PortTcpEcoute;
    QString BaseAssociee;
    QString PosteHote;
    int32_t AdresseHote = 0;
    int32_t Reserve1[10] = {};
    int32_t Reserve2[10] = {};
    bool Iconifier = false;
    bool DemarrerEnService = false;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetUtilisateur
{
    uint32_t Ident = 0;
    uint32_t GenreUtilisateur = 0;
    QString NomUtilisateur;
    QString LoginUtilisateurHexa;
    QString MotDePasseHexa;
    bool MDPModifiable = false;
    bool AdminPotentiel = false;
    QString Email;
    QString IdentifiantLDAP;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetGroupeUtilisateurs
{
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Autorisations = 0;
    std::vector<uint8_t> Droits;
    bool DeconnexionAuto = false;
    uint32_t DelaiDeconnexion = 0;

    static const TTypeInfo* TypeInfo();
};

struct TypeNetAffectationUtilisateur
{
    uint32_t Ident = 0;
    uint32_t IdentProfilServeur = 0;
    uint32_t IdentUtilisateur = 0;
    uint32_t IdentGroupeUtilisateurs = 0;

    static const TTypeInfo* TypeInfo();
};

// The conversions between the in-memory and the stored records, without a base (the references
// are handled by the assignments' table). A login or password whose text is not exactly its
// buffer in hexadecimal raises EExceptionDeserialisationArticle.
void ProfilEnNet(const TypeProfilServeur& AProfil, TypeNetProfilServeur& ANet);
void NetEnProfil(const TypeNetProfilServeur& ANet, TypeProfilServeur& AProfil);
void UtilisateurEnNet(const TypeUtilisateur& AUtilisateur, TypeNetUtilisateur& ANet);
void NetEnUtilisateur(const TypeNetUtilisateur& ANet, TypeUtilisateur& AUtilisateur);
void GroupeEnNet(const TypeGroupeUtilisateurs& AGroupe, TypeNetGroupeUtilisateurs& ANet);
void NetEnGroupe(const TypeNetGroupeUtilisateurs& ANet, TypeGroupeUtilisateurs& AGroupe);

// The common part of the four stored tables: the serialiser built from the stored record's
// description, the typed conversions, and the whole write after every applied change.
class TNetXiBaseUtilisateurs : public TNetXiMonoFichier
{
public:
    ORV_META_CLASSE_DECLAREE(TNetXiBaseUtilisateurs, TNetXiMonoFichier)
    using TNetXiMonoFichier::TNetXiMonoFichier;

    void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) override;

protected:
    // The users file's base (none for a base of another class).
    TNetBaseUtilisateursOV* BaseUtilisateurs() const;
    // The base is reading its file (not a client's stream).
    bool EnLectureFichier() const;
};

template <class TypeX, class TypeNetX>
class TNetXiBaseUtilisateursType : public TNetXiBaseUtilisateurs
{
public:
    ORV_META_CLASSE(TNetXiBaseUtilisateursType, TNetXiBaseUtilisateurs)
    using TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs;

    void CreerSerialisateurNetArticle(const TypeInfosArticle& AInfos, IPtr<ISerialisateurParametre>& S) override
    {
        S = ConstruireSerialisateurNetArticle(TypeNetX::TypeInfo(), int32_t(sizeof(TypeNetX)), AInfos);
    }
    [[nodiscard]] IPtr<IErreur> DeserialiserNetArticle(const void* ANetArticle, void* AXiArticle,
                                                       TypeNetCommande ACommande) override
    {
        return DeserialiserArticle(*static_cast<const TypeNetX*>(ANetArticle), *static_cast<TypeX*>(AXiArticle),
                                   ACommande);
    }
    [[nodiscard]] IPtr<IErreur> SerialiserNetArticle(const void* AXiArticle, void* ANetArticle, uint32_t,
                                                     TypeNetCommande) override
    {
        SerialiserArticle(*static_cast<const TypeX*>(AXiArticle), *static_cast<TypeNetX*>(ANetArticle));
        return {};
    }

    [[nodiscard]] virtual IPtr<IErreur> DeserialiserArticle(const TypeNetX& ANet, TypeX& AXi, TypeNetCommande ACommande) = 0;
    virtual void SerialiserArticle(const TypeX& AXi, TypeNetX& ANet) = 0;
};

class TNetXiProfilServeurUTI : public TNetXiBaseUtilisateursType<TypeProfilServeur, TypeNetProfilServeur>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetXiProfilServeurUTI, TNetXiBaseUtilisateursType)
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetProfilServeur& ANet, TypeProfilServeur& AXi,
                                                    TypeNetCommande ACommande) override;
    void SerialiserArticle(const TypeProfilServeur& AXi, TypeNetProfilServeur& ANet) override { ProfilEnNet(AXi, ANet); }
};

class TNetXiUtilisateurUTI : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateur>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetXiUtilisateurUTI, TNetXiBaseUtilisateursType)
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetUtilisateur& ANet, TypeUtilisateur& AXi,
                                                    TypeNetCommande ACommande) override;
    void SerialiserArticle(const TypeUtilisateur& AXi, TypeNetUtilisateur& ANet) override { UtilisateurEnNet(AXi, ANet); }
};

class TNetXiGroupeUtilisateursUTI : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetXiGroupeUtilisateursUTI, TNetXiBaseUtilisateursType)
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetGroupeUtilisateurs& ANet, TypeGroupeUtilisateurs& AXi,
                                                    TypeNetCommande ACommande) override;
    void SerialiserArticle(const TypeGroupeUtilisateurs& AXi, TypeNetGroupeUtilisateurs& ANet) override
    {
        GroupeEnNet(AXi, ANet);
    }
};

class TNetXiAffectationUtilisateurUTI
    : public TNetXiBaseUtilisateursType<TypeAffectationUtilisateur, TypeNetAffectationUtilisateur>
{
public:
    ORV_META_CLASSE_DECLAREE(TNetXiAffectationUtilisateurUTI, TNetXiBaseUtilisateursType)
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetAffectationUtilisateur& ANet,
                                                    TypeAffectationUtilisateur& AXi, TypeNetCommande ACommande) override;
    void SerialiserArticle(const TypeAffectationUtilisateur& AXi, TypeNetAffectationUtilisateur& ANet) override;
};

} // namespace orv
