/*
 * Moves the records of the users base between their in-memory and stored forms. The TypeInfo
 * functions describe each stored record, and the conversion functions copy field by field without
 * needing a base. The table classes call those conversions when an article is read or written, and
 * add what depends on the base: adapting articles read from older files and turning article
 * numbers into idents and back. Bad stored values are raised as EExceptionDeserialisationArticle,
 * so a DeserialiserArticle that returns gives an empty error pointer. Assignments refer to the
 * other three tables, whose articles must therefore be in place before an assignment is read.
 */
#include "users/fichier/NetTablesUtilisateurs.h"

#include "core/serialisation/NetException.h"
#include "data/base/NetBase.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Exception.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/InterventionsBaseUtilisateurs.h"
#include "users/fichier/Messages.h"
#include "users/fichier/NetBaseUtilisateursOV.h"
#include "values/types/DescripteurType.h"

#include <algorithm>
#include <cstring>

namespace orv {

namespace {

namespace msgt = utilisateursfichier;

// These tags are declared but not defined here: they serve only as template arguments. Reserve1
// and Reserve2 have the same type name, index and element type, and the two tags give each its own
// instantiation of the array description.
struct TagReserve1;
struct TagReserve2;
struct TagDroitsNet;

// Index type of the two reserve arrays. Its bounds 0 to 9 must follow the ten elements declared in
// TypeNetProfilServeur. The static is built on the first call, and its address stays valid until
// the program ends.
const TTypeInfo* TypeInfoIndiceReserve()
{
    static const TTypeInfo ti = TTypeInfo::Entier(QStringLiteral("TypeIndiceReserve"), TOrdType::otUByte, 0, 9);
    return &ti;
}

// The counters kept in the file: the first two blocks of ten.
constexpr std::size_t CompteursDansLeFichier = 20;
// 67 counters in memory, of which the file supplies 20; the other 47 exist only at run time.
constexpr std::size_t NombreCompteursProfil = 6 * 10 + 7;
// The IPv4 address within the 16-byte socket address: family (2 bytes), port (2), address (4).
constexpr std::size_t PositionAdresse = 4;
constexpr std::size_t TailleAdresseSocket = 16;

} // namespace

// The fields are listed in stored order, which makes this list the file layout: moving, adding or
// retyping a field changes what existing files are read as.
const TTypeInfo* TypeNetProfilServeur::TypeInfo()
{
    using T = TypeNetProfilServeur;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetProfilServeur, 106, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoString()),
        ORV_CHAMP(T, PortTcpEcoute, TypeInfoString()), ORV_CHAMP(T, BaseAssociee, TypeInfoString()),
        ORV_CHAMP(T, PosteHote, TypeInfoString()), ORV_CHAMP(T, AdresseHote, TypeInfoInteger()),
        ORV_CHAMP(T, Reserve1,
                  TypeInfoTableauIndexe<TagReserve1>(QStringLiteral("TypeReserveProfil"), TypeInfoIndiceReserve(),
                                                     TypeInfoInteger(), int32_t(sizeof(int32_t)))),
        ORV_CHAMP(T, Reserve2,
                  TypeInfoTableauIndexe<TagReserve2>(QStringLiteral("TypeReserveProfil"), TypeInfoIndiceReserve(),
                                                     TypeInfoInteger(), int32_t(sizeof(int32_t)))),
        ORV_CHAMP(T, Iconifier, TypeInfoBoolean()), ORV_CHAMP(T, DemarrerEnService, TypeInfoBoolean()));
    return &ti;
}

// The kind is described as a plain cardinal and not as an enumeration, so the check of its range
// is left to NetEnUtilisateur. The login and password are described as strings because they are
// stored as hexadecimal text.
const TTypeInfo* TypeNetUtilisateur::TypeInfo()
{
    using T = TypeNetUtilisateur;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetUtilisateur, 30, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, GenreUtilisateur, TypeInfoCardinal()),
        ORV_CHAMP(T, NomUtilisateur, TypeInfoString()), ORV_CHAMP(T, LoginUtilisateurHexa, TypeInfoString()),
        ORV_CHAMP(T, MotDePasseHexa, TypeInfoString()), ORV_CHAMP(T, MDPModifiable, TypeInfoBoolean()),
        ORV_CHAMP(T, AdminPotentiel, TypeInfoBoolean()), ORV_CHAMP(T, Email, TypeInfoString()),
        ORV_CHAMP(T, IdentifiantLDAP, TypeInfoString()));
    return &ti;
}

// The description of Droits stands in extra parentheses because the comma between its template
// arguments would otherwise split the macro argument in two. Autorisations is a plain cardinal
// whose range NetEnGroupe checks.
const TTypeInfo* TypeNetGroupeUtilisateurs::TypeInfo()
{
    using T = TypeNetGroupeUtilisateurs;
    static const TTypeInfo ti = ORV_RECORD(
        TypeNetGroupeUtilisateurs, 21, ORV_CHAMP(T, Ident, TypeInfoCardinal()), ORV_CHAMP(T, Nom, TypeInfoString()),
        ORV_CHAMP(T, Autorisations, TypeInfoCardinal()),
        ORV_CHAMP(T, Droits, (TypeInfoTableauDynamiqueNet<uint8_t, TagDroitsNet>(QStringLiteral("TDroits"), TypeInfoByte()))),
        ORV_CHAMP(T, DeconnexionAuto, TypeInfoBoolean()), ORV_CHAMP(T, DelaiDeconnexion, TypeInfoCardinal()));
    return &ti;
}

// The three references are idents and not article numbers; the assignments' table converts them in
// both directions.
const TTypeInfo* TypeNetAffectationUtilisateur::TypeInfo()
{
    using T = TypeNetAffectationUtilisateur;
    static const TTypeInfo ti =
        ORV_RECORD(TypeNetAffectationUtilisateur, 16, ORV_CHAMP(T, Ident, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentProfilServeur, TypeInfoCardinal()), ORV_CHAMP(T, IdentUtilisateur, TypeInfoCardinal()),
                   ORV_CHAMP(T, IdentGroupeUtilisateurs, TypeInfoCardinal()));
    return &ti;
}

// --- conversions --------------------------------------------------------------------------------

void ProfilEnNet(const TypeProfilServeur& AProfil, TypeNetProfilServeur& ANet)
{
    ANet.Ident = AProfil.Ident;
    ANet.Nom = AProfil.Nom;
    ANet.PortTcpEcoute = AProfil.PortTcpEcoute;
    ANet.BaseAssociee = AProfil.BaseAssociee;
    ANet.PosteHote = AProfil.PosteHote;
    // Zero is the stored form of a missing address. It stays when the socket address is empty or
    // too short, and NetEnProfil turns it back into an empty address.
    ANet.AdresseHote = 0;
    // At least 4 + 4 = 8 bytes are needed to hold a whole IPv4 address. The bytes are copied as
    // they lie, without reordering: 1, 2, 3, 4 give 0x04030201 on a little-endian machine, and the
    // reverse copy restores the same four bytes.
    if (AProfil.AdresseHote.size() >= PositionAdresse + sizeof(int32_t))
        std::memcpy(&ANet.AdresseHote, AProfil.AdresseHote.data() + PositionAdresse, sizeof(int32_t));
    // Splits the single counter list into two blocks, with zero for counters the list does not
    // have. With 13 counters, Reserve2[2] takes counter 12 and Reserve2[3] becomes 0. Counters
    // from 20 on are not stored.
    for (std::size_t i = 0; i < 10; ++i) {
        ANet.Reserve1[i] = i < AProfil.CompteursReserves.size() ? AProfil.CompteursReserves[i] : 0;
        ANet.Reserve2[i] = 10 + i < AProfil.CompteursReserves.size() ? AProfil.CompteursReserves[10 + i] : 0;
    }
    ANet.Iconifier = AProfil.Iconifier;
    ANet.DemarrerEnService = AProfil.DemarrerEnService;
}

// Writes over an existing article: stored fields are replaced, while members not touched here keep
// their run-time value.
void NetEnProfil(const TypeNetProfilServeur& ANet, TypeProfilServeur& AProfil)
{
    AProfil.Ident = ANet.Ident;
    AProfil.Nom = ANet.Nom;
    AProfil.PortTcpEcoute = ANet.PortTcpEcoute;
    AProfil.BaseAssociee = ANet.BaseAssociee;
    AProfil.PosteHote = ANet.PosteHote;
    // A profile without address keeps none (the address 0.0.0.0 is read as none).
    AProfil.AdresseHote.clear();
    if (ANet.AdresseHote != 0) {
        // The 16 bytes start at zero, so the port and the tail after the address are zero; a port
        // held before the read is not kept.
        AProfil.AdresseHote.assign(TailleAdresseSocket, 0);
        AProfil.AdresseHote[0] = 2; // the Internet family, little-endian
        std::memcpy(AProfil.AdresseHote.data() + PositionAdresse, &ANet.AdresseHote, sizeof(int32_t));
    }
    // The counters the file does not keep are kept as they were.
    AProfil.CompteursReserves.resize(NombreCompteursProfil, 0);
    // The resize just before guarantees 67 slots, without which these copies could write past the
    // end of a shorter list. Reserve1 lands on 0 to 9 and Reserve2 on 10 to 19; counters 20 to 66
    // keep their value, or are zero where the list was shorter.
    std::copy(std::begin(ANet.Reserve1), std::end(ANet.Reserve1), AProfil.CompteursReserves.begin());
    std::copy(std::begin(ANet.Reserve2), std::end(ANet.Reserve2), AProfil.CompteursReserves.begin() + 10);
    AProfil.Iconifier = ANet.Iconifier;
    AProfil.DemarrerEnService = ANet.DemarrerEnService;
    AProfil.Synchronise = true;
    // Ties the constant to the two copies of ten above: changing it alone stops the build.
    static_assert(CompteursDansLeFichier == 20);
}

void UtilisateurEnNet(const TypeUtilisateur& AUtilisateur, TypeNetUtilisateur& ANet)
{
    ANet.Ident = AUtilisateur.Ident;
    ANet.GenreUtilisateur = uint32_t(AUtilisateur.GenreUtilisateur);
    ANet.NomUtilisateur = AUtilisateur.NomUtilisateur;
    // EnHexa gives the text of the buffers as they stand in memory; nothing is deciphered on the
    // way to the file.
    ANet.LoginUtilisateurHexa = AUtilisateur.LoginUtilisateur.EnHexa();
    ANet.MotDePasseHexa = AUtilisateur.MotDePasse.EnHexa();
    ANet.MDPModifiable = AUtilisateur.MDPModifiable;
    ANet.AdminPotentiel = AUtilisateur.AdminPotentiel;
    ANet.Email = AUtilisateur.Email;
    ANet.IdentifiantLDAP = AUtilisateur.IdentifiantLDAP;
}

// Fields are replaced one after the other, so an exception leaves the article partly filled: a
// wrong password text is found only after the ident, kind, name and login have changed. The caller
// must not go on using such an article.
void NetEnUtilisateur(const TypeNetUtilisateur& ANet, TypeUtilisateur& AUtilisateur)
{
    AUtilisateur.Ident = ANet.Ident;
    // The test comes before the cast so that no value beyond GU_Standard becomes an enumeration
    // value. The stored kind is unsigned, so one upper bound is enough.
    if (ANet.GenreUtilisateur > uint32_t(TypeGenreUtilisateur::GU_Standard))
        base::LeverAvecErreur<EExceptionDeserialisationArticle>(msgt::MsgGenreUtilisateurInconnu());
    AUtilisateur.GenreUtilisateur = TypeGenreUtilisateur(ANet.GenreUtilisateur);
    AUtilisateur.NomUtilisateur = ANet.NomUtilisateur;
    // A text that does not convert raises EConvertError; it is turned into the article exception
    // so that callers meet the same type as for an unknown kind.
    try {
        AUtilisateur.LoginUtilisateur.DepuisHexa(ANet.LoginUtilisateurHexa);
        AUtilisateur.MotDePasse.DepuisHexa(ANet.MotDePasseHexa);
    } catch (const EConvertError&) {
        base::LeverAvecErreur<EExceptionDeserialisationArticle>(msgt::MsgHexaUtilisateurIncorrect());
    }
    AUtilisateur.MDPModifiable = ANet.MDPModifiable;
    AUtilisateur.AdminPotentiel = ANet.AdminPotentiel;
    AUtilisateur.Email = ANet.Email;
    AUtilisateur.IdentifiantLDAP = ANet.IdentifiantLDAP;
    AUtilisateur.Synchronise = true;
}

void GroupeEnNet(const TypeGroupeUtilisateurs& AGroupe, TypeNetGroupeUtilisateurs& ANet)
{
    ANet.Ident = AGroupe.Ident;
    ANet.Nom = AGroupe.Nom;
    ANet.Autorisations = uint32_t(AGroupe.Autorisations);
    // The rights are copied whole, whatever their length; no size is imposed here or in
    // NetEnGroupe.
    ANet.Droits = AGroupe.Droits;
    ANet.DeconnexionAuto = AGroupe.DeconnexionAuto;
    ANet.DelaiDeconnexion = AGroupe.DelaiDeconnexion;
}

// Takes the rights exactly as stored. Adapting those of an older file is left to the groups'
// table, which knows the version.
void NetEnGroupe(const TypeNetGroupeUtilisateurs& ANet, TypeGroupeUtilisateurs& AGroupe)
{
    AGroupe.Ident = ANet.Ident;
    AGroupe.Nom = ANet.Nom;
    // GA_Consult is the highest kind accepted; the ident and name have already been replaced when
    // a larger value raises.
    if (ANet.Autorisations > uint32_t(TypeGenreAutorisation::GA_Consult))
        base::LeverAvecErreur<EExceptionDeserialisationArticle>(msgt::MsgGenreGroupeInconnu());
    AGroupe.Autorisations = TypeGenreAutorisation(ANet.Autorisations);
    AGroupe.Droits = ANet.Droits;
    AGroupe.DeconnexionAuto = ANet.DeconnexionAuto;
    AGroupe.DelaiDeconnexion = ANet.DelaiDeconnexion;
    AGroupe.Synchronise = true;
}

// --- the stored tables --------------------------------------------------------------------------

TNetBaseUtilisateursOV* TNetXiBaseUtilisateurs::BaseUtilisateurs() const
{
    // Gives null when there is no base or when it is of another class, so each caller tests the
    // result.
    return dynamic_cast<TNetBaseUtilisateursOV*>(NetBaseXi());
}

// The loading state alone does not tell a file from a stream, hence the second test. Without a
// base the answer is false.
bool TNetXiBaseUtilisateurs::EnLectureFichier() const
{
    TNetBase* b = NetBaseXi();
    return b && b->EtatActif(TypeEtatBase::ebEnChargement) && !b->EtatActif(TypeEtatBase::ebEnChargementDepuisStream);
}

// The command and article number are ignored because the file is written whole, whichever article
// changed.
void TNetXiBaseUtilisateurs::FaireApresNetModificationArticle(TypeNetCommande, uint32_t)
{
    if (TNetBaseUtilisateursOV* b = BaseUtilisateurs())
        b->EcrireApresModification();
}

IPtr<IErreur> TNetXiProfilServeurUTI::DeserialiserArticle(const TypeNetProfilServeur& ANet, TypeProfilServeur& AXi,
                                                          TypeNetCommande)
{
    // The run-time state the file does not keep stays as the article has it.
    NetEnProfil(ANet, AXi);
    TNetBaseUtilisateursOV* b = BaseUtilisateurs();
    // The version describes the file being loaded, so it counts only during that load. A file of
    // version 1 has its profiles adapted, one of version 2 does not. The conversion is done first
    // because the intervention works on the in-memory article.
    if (b && EnLectureFichier() && b->GetVersion().NoVersion < 2)
        if (IInterventionsBaseUtilisateurs* i = b->Interventions())
            i->AdapterProfilServeurLu(b->GetVersion(), AXi);
    return {};
}

// Users need no adaptation by version; errors leave as exceptions from the conversion.
IPtr<IErreur> TNetXiUtilisateurUTI::DeserialiserArticle(const TypeNetUtilisateur& ANet, TypeUtilisateur& AXi,
                                                        TypeNetCommande)
{
    NetEnUtilisateur(ANet, AXi);
    return {};
}

IPtr<IErreur> TNetXiGroupeUtilisateursUTI::DeserialiserArticle(const TypeNetGroupeUtilisateurs& ANet,
                                                               TypeGroupeUtilisateurs& AXi, TypeNetCommande)
{
    NetEnGroupe(ANet, AXi);
    TNetBaseUtilisateursOV* b = BaseUtilisateurs();
    // As for profiles, this applies only while the file is loading and only if the base has
    // interventions; otherwise the rights stay as stored.
    if (b && EnLectureFichier() && b->GetVersion().EstInferieureA(b->GetVersionEcriture(), 4))
        if (IInterventionsBaseUtilisateurs* i = b->Interventions())
            i->AdapterDroitsGroupeLu(b->GetVersion(), AXi, AXi.Droits);
    return {};
}

// Turns the three stored idents into article numbers of the running base, which requires the
// profiles, users and groups to be loaded already.
IPtr<IErreur> TNetXiAffectationUtilisateurUTI::DeserialiserArticle(const TypeNetAffectationUtilisateur& ANet,
                                                                   TypeAffectationUtilisateur& AXi, TypeNetCommande)
{
    auto* base = dynamic_cast<TBaseXiUtilisateursOV*>(BaseXi());
    if (!base)
        base::LeverAvecErreur<EExceptionDeserialisationArticle>(StrTexteErreurArticleInexistant());
    // Resolves one ident, whatever the table type. Ident 0 is refused without a lookup, and an
    // ident the table does not know gives 0 and is refused too, so a number returned from here is
    // not zero. The message carries the ident that failed.
    const auto numero = [&](auto* ATable, uint32_t AIdent) {
        const uint32_t n = AIdent ? ATable->IdentEnNumero(AIdent) : 0;
        if (n == 0)
            base::LeverAvecErreur<EExceptionDeserialisationArticle>(msgt::MsgAffectationSansArticle(AIdent));
        return n;
    };
    AXi.Ident = ANet.Ident;
    AXi.NumeroProfilServeur = numero(base->FXiProfilServeur, ANet.IdentProfilServeur);
    AXi.NumeroUtilisateur = numero(base->FXiUtilisateur, ANet.IdentUtilisateur);
    AXi.NumeroGroupeUtilisateurs = numero(base->FXiGroupeUtilisateurs, ANet.IdentGroupeUtilisateurs);
    // Reached only when all three references were found, since a missing one raises before this
    // line.
    AXi.Synchronise = true;
    return {};
}

// The reverse of DeserialiserArticle: numbers become idents. Without a users base the references
// are written as 0, which the reading side refuses.
void TNetXiAffectationUtilisateurUTI::SerialiserArticle(const TypeAffectationUtilisateur& AXi,
                                                        TypeNetAffectationUtilisateur& ANet)
{
    auto* base = dynamic_cast<TBaseXiUtilisateursOV*>(BaseXi());
    ANet.Ident = AXi.Ident;
    ANet.IdentProfilServeur = base ? base->FXiProfilServeur->NumeroEnIdent(AXi.NumeroProfilServeur) : 0;
    ANet.IdentUtilisateur = base ? base->FXiUtilisateur->NumeroEnIdent(AXi.NumeroUtilisateur) : 0;
    ANet.IdentGroupeUtilisateurs = base ? base->FXiGroupeUtilisateurs->NumeroEnIdent(AXi.NumeroGroupeUtilisateurs) : 0;
}

// The meta-classes of the classes of NetTablesUtilisateurs.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetXiBaseUtilisateurs, TNetXiMonoFichier)
ORV_META_CLASSE_DEFINIE(TNetXiProfilServeurUTI, TNetXiBaseUtilisateursType)
ORV_META_CLASSE_DEFINIE(TNetXiUtilisateurUTI, TNetXiBaseUtilisateursType)
ORV_META_CLASSE_DEFINIE(TNetXiGroupeUtilisateursUTI, TNetXiBaseUtilisateursType)
ORV_META_CLASSE_DEFINIE(TNetXiAffectationUtilisateurUTI, TNetXiBaseUtilisateursType)

} // namespace orv
