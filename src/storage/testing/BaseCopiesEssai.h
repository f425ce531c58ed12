/*
 * Builds a small in-memory base of user and group copies so that tests can write those tables to
 * bytes and read them back. TBaseCopiesEssai makes the in-memory base first, then the stored base
 * on top of it, and sets formatters, product and version before a test uses it. EcrireTable and
 * RelireTable work on a table found by name, the second taking the bytes the first gives.
 * TUtilisateursDeclares works apart from this: it puts a users base made of two maps in a shared
 * slot and empties that slot when it goes.
 */
#pragma once
// Test helpers of the stored user copies: an in-memory base holding the two copy tables, its
// database object registering their stored tables in a version, and a stand-in users base
// (groups and users by ident, number and name) declared for the test's duration.

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseFichierEssai.h"
#include "platform/rtl/Possede.h"
#include "storage/testing/ArticlesNetEssai.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/utilisateurs/NetCopiesUtilisateurs.h"
#include "storage/utilisateurs/TablesUtilisateursOrigine.h"

#include <QMap>

#include <memory>

namespace orv::test {

class TBaseXiCopiesEssai : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

    // Null until InstancierTables has run. The base owns the tables; these pointers are shortcuts
    // for the tests.
    TXiCopieGroupeUtilisateur* Groupes = nullptr;
    TXiCopieUtilisateur* Utilisateurs = nullptr;

protected:
    void InstancierTables() override
    {
        Groupes = AjouterTable(FairePossede<TXiCopieGroupeUtilisateur>());
        // The null stands where the curriculum base passes its connected-user manager, so this
        // table works without a connected user.
        Utilisateurs = AjouterTable(FairePossede<TXiCopieUtilisateur>(nullptr));
    }
};

class TNetBaseCopiesEssai : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    TypeVersion GetVersionEcriture() override { return test::VersionEcritureEssai(); }
    void CreerNetDonnees() override
    {
        // The parent creates its own data first; the copies follow, groups before users as in
        // InstancierTables.
        TNetBaseMonoFichier::CreerNetDonnees();
        InstancierNetXi(*this, EnregistrementCopieGroupeUtilisateur());
        InstancierNetXi(*this, EnregistrementCopieUtilisateur());
    }
};

// A users base: for each kind, ident -> (number, name).
class TTablesUtilisateursEssai : public TObjetInterfacable, public virtual ITablesUtilisateursOrigine
{
public:
    ORV_INTERFACES(TObjetInterfacable, ITablesUtilisateursOrigine)

    struct TSource
    {
        uint32_t Numero;
        QString Nom;
    };
    // Keyed by ident, so a lookup by number has to walk the map. With 7 -> (3, "A"), ident 7 gives
    // number 3 and number 3 gives ident 7.
    QMap<uint32_t, TSource> Groupes;
    QMap<uint32_t, TSource> Utilisateurs;

    // An absent ident falls back to a default source, hence number 0, which matches the "not
    // found" answer of Ident below.
    uint32_t NumeroGroupeDIdent(uint32_t AIdent) override { return Groupes.value(AIdent, {0, {}}).Numero; }
    uint32_t NumeroUtilisateurDIdent(uint32_t AIdent) override { return Utilisateurs.value(AIdent, {0, {}}).Numero; }
    uint32_t IdentGroupeDeNumero(uint32_t ANumero) override { return Ident(Groupes, ANumero); }
    uint32_t IdentUtilisateurDeNumero(uint32_t ANumero) override { return Ident(Utilisateurs, ANumero); }
    bool NomGroupe(uint32_t ANumero, QString& ANom) override { return Nom(Groupes, ANumero, ANom); }
    bool NomUtilisateur(uint32_t ANumero, QString& ANom) override { return Nom(Utilisateurs, ANumero, ANom); }

private:
    static uint32_t Ident(const QMap<uint32_t, TSource>& ASources, uint32_t ANumero)
    {
        // QMap iterates in ascending key order, so when two sources share a number the lower ident
        // is answered.
        for (auto it = ASources.cbegin(); it != ASources.cend(); ++it)
            if (it->Numero == ANumero)
                return it.key();
        return 0;
    }
    static bool Nom(const QMap<uint32_t, TSource>& ASources, uint32_t ANumero, QString& ANom)
    {
        for (const TSource& s : ASources)
            if (s.Numero == ANumero) {
                ANom = s.Nom;
                return true;
            }
        // ANom keeps the caller's value when no source has the number.
        return false;
    }
};

class TBaseCopiesEssai
{
public:
    explicit TBaseCopiesEssai(const TypeVersion& AVersion = TypeVersion::FaireVersion(9, 0, 0, 0))
        : BaseXi(TBaseXi::CreerBase<TBaseXiCopiesEssai>(0u)),
          Net(Creer<TNetBaseCopiesEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                         &test::TNetFichierParametresEssai::Fabrique))
    {
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        Net->SetVersion(AVersion, true);
    }
    ~TBaseCopiesEssai()
    {
        // The stored base was built on a raw pointer to BaseXi, so it has to go first.
        Net.reset();
        BaseXi.reset();
    }

    TNetXi* NetXi(const QString& ANom) const { return dynamic_cast<TNetXi*>(Net->ChercherNetDonnee(ANom)); }

    QByteArray EcrireTable(const QString& ANom)
    {
        return test::EcrireTableNet(NetXi(ANom));
    }
    // Reads a table written by EcrireTable (its 8-byte header, then its articles).
    IPtr<IErreur> RelireTable(const QString& ANom, const QByteArray& AOctets)
    {
        // Little-endian read. The uint8_t cast comes before the widening because a signed char E8
        // would otherwise extend to FFFFFFE8 and spoil the upper bytes.
        auto u32 = [&](int i) {
            return uint32_t(uint8_t(AOctets[i])) | uint32_t(uint8_t(AOctets[i + 1])) << 8
                   | uint32_t(uint8_t(AOctets[i + 2])) << 16 | uint32_t(uint8_t(AOctets[i + 3])) << 24;
        };
        TMemoryStream flux(AOctets.mid(8));
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        TNetXi* t = NetXi(ANom);
        // The first four header bytes are the ident counter and the next four the article count:
        // E8 03 00 00 02 00 00 00 gives counter 1000 and 2 articles. AOctets must hold at least
        // these 8 bytes.
        t->TableXi()->DefinirCompteurIdent(u32(0));
        t->SetNbArticles(int32_t(u32(4)));
        IPtr<IErreur> e = t->LireContenuDonnee(&f);
        return e;
    }

    Possede<TBaseXiCopiesEssai> BaseXi;
    // Must stay declared after BaseXi: members are initialised in declaration order and Net's
    // initialiser uses BaseXi.get().
    Possede<TNetBaseCopiesEssai> Net;
};

// Declares a users base for the fixture's duration.
class TUtilisateursDeclares
{
public:
    TUtilisateursDeclares() : Tables(CreerPartage<TTablesUtilisateursEssai>())
    {
        DefinirTablesUtilisateursOrigine(IPtr<ITablesUtilisateursOrigine>(Tables.get()));
    }
    // Sets null rather than the previous declaration, so use one instance at a time.
    ~TUtilisateursDeclares() { DefinirTablesUtilisateursOrigine(nullptr); }
    // A copy's destructor would withdraw the declaration while the first instance is still in use.
    TUtilisateursDeclares(const TUtilisateursDeclares&) = delete;
    TUtilisateursDeclares& operator=(const TUtilisateursDeclares&) = delete;

    IPtr<TTablesUtilisateursEssai> Tables;
};

} // namespace orv::test
