/*
 * Lets a test choose which stored tables exist, read hand-built bytes into them and write them out
 * again. The fixture creates the full base, gives the stored side its registrations and versions,
 * then installs the publication service in a proxy list that the base points to. That service
 * changes the same table the test can inspect and counts its successful operations, which shows
 * what a read set off. The byte builder produces the input, each call returning the builder so
 * that an article reads as one chain.
 */
#pragma once
// Test helpers of the stored publication, external-file and document tables: a whole timetable
// base in memory (every table numbering its idents), its stored base registering the given
// tables in one format version, and a publication settings service that changes the table
// directly (or refuses the nodes listed in Refus). A new base is registered in its version
// without a version read (AVersionLue false).
//
//   TBasePublicationEssai b(V(9, 0, 0), {EnregistrementFormatImpression()});
//   IPtr<IErreur> e = b.LireArticles("FIM", octets, 1, 10);

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/basexi/BaseXi.h"
#include "data/testing/BaseFichierEssai.h"
#include "data/monofichier/NetBaseMonoFichier.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/testing/ReferentielEssai.h"
#include "platform/rtl/Exception.h"
#include "storage/testing/ArticlesNetEssai.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/publication/ServicePublicationSurInternet.h"
#include "timetable/base/BaseXiOV.h"

#include <QSet>

#include <cstring>
#include <memory>
#include "platform/rtl/Possede.h"
#include "storage/testing/VersionsEssai.h"

#include <vector>

namespace orv::test {

class TNetBasePublicationEssai : public TNetBaseMonoFichier
{
public:
    using TNetBaseMonoFichier::TNetBaseMonoFichier;

    TypeVersion GetVersionEcriture() override { return VersionEcriture; }
    void CreerNetDonnees() override
    {
        TNetBaseMonoFichier::CreerNetDonnees();
        // Runs after the inherited creation and uses the list as it stands at that moment; entries
        // added later get no stored table from this loop.
        for (const TypeEnregistrementNetXi& e : Enregistrements)
            InstancierNetXi(*this, e);
    }

    std::vector<TypeEnregistrementNetXi> Enregistrements;
    // The fixture overwrites this with its own argument, so the layout written can differ from the
    // layout read.
    TypeVersion VersionEcriture = V(9, 0, 0);
};

// The publication service over the table: each operation as the service does it.
class TServicePublicationEssai : public TObjetInterfacable, public virtual IServicePublicationSurInternet
{
public:
    explicit TServicePublicationEssai(TXiPublicationSurInternet* ATable) : FTable(ATable) {}
    ORV_INTERFACES(TObjetInterfacable, IServicePublicationSurInternet)

    void Creer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, const QString& AValeur,
               TypeHttpVariable ATypeVariable, uint32_t& ANumero, bool APublie, bool AConserver) override
    {
        // The match is on the exact name, case included. A refused node leaves the table, ANumero
        // and the counter as they were.
        if (Refus.contains(ANom))
            throw Exception(QStringLiteral("création refusée"));
        TypePublicationSurInternet p;
        FTable->InitialiserArticle(p);
        p.IdentPere = AIdentPere;
        p.Nom = ANom;
        p.Indice = AIndice;
        p.Valeur = AValeur;
        // The value also becomes the default, so a new node starts with both equal even when
        // AConserver marks it as modified.
        p.ValeurParDefaut = AValeur;
        p.TypeVariable = ATypeVariable;
        p.Publie = APublie;
        p.Modifie = AConserver;
        ANumero = FTable->CreerCS(p);
        // Counted only once the table has accepted the row; an exception from CreerCS leaves the
        // count alone.
        ++Creations;
    }
    void ModifierValeur(uint32_t ANumero, const QString& AValeur, bool AModifie) override
    {
        TypePublicationSurInternet p;
        // The whole row is fetched, changed and written back, so the fields not named here keep
        // their values.
        p = FTable->Get(ANumero);
        // An identical request writes nothing and is not counted, so Modifications tells real
        // changes from repeated calls.
        if (p.Valeur == AValeur && p.Modifie == AModifie)
            return;
        p.Valeur = AValeur;
        // Only an unmodified value moves the default. From value and default "a", a call with "b"
        // and true gives value "b", default "a"; a further call with "c" and false sets both to
        // "c".
        if (!AModifie)
            p.ValeurParDefaut = AValeur;
        p.Modifie = AModifie;
        FTable->ModifierCS(ANumero, p);
        ++Modifications;
    }
    void ModifierPublie(uint32_t ANumero, bool APublie, bool AModifie) override
    {
        TypePublicationSurInternet p;
        p = FTable->Get(ANumero);
        // Only the published state is compared: asking for the state already held leaves Modifie
        // unchanged too, whatever AModifie says.
        if (p.Publie == APublie)
            return;
        p.Publie = APublie;
        p.Modifie = AModifie;
        FTable->ModifierCS(ANumero, p);
        ++Modifications;
    }
    void Supprimer(uint32_t ANumero) override
    {
        // An unknown number raises before the deletion, so Suppressions counts only rows that were
        // there.
        if (!FTable->Existe(ANumero))
            throw Exception(QStringLiteral("article inexistant"));
        FTable->DetruireCS(ANumero);
        ++Suppressions;
    }

    QSet<QString> Refus;
    int32_t Creations = 0;
    int32_t Modifications = 0;
    int32_t Suppressions = 0;

private:
    TXiPublicationSurInternet* FTable;
};

class TBasePublicationEssai
{
public:
    // AVersion is the layout read and AVersionEcriture the layout written. Pass AVersionLue as
    // false for a new base, whose version comes from no file.
    TBasePublicationEssai(const TypeVersion& AVersion, std::vector<TypeEnregistrementNetXi> AEnregistrements,
                          const TypeVersion& AVersionEcriture = V(9, 0, 0), bool AVersionLue = true)
        : Connecte(CreerPartage<test::TUtilisateurConnecteFactice>()),
          BaseXi(TBaseXi::CreerBase<TBaseXiOV>(0, Connecte.get())),
          Net(Creer<TNetBasePublicationEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                              &test::TNetFichierParametresEssai::Fabrique))
    {
        // Covers every table of the base, not just the registered ones, since a stored row may
        // refer to a table the test did not list.
        for (int32_t i = 0; i < BaseXi->NombreTables(); ++i)
            test::NumeroterIdents(*BaseXi->Table(i));
        Net->AffecterListeNetFormatterClass(
            IPtr<IListeNetFormatterClass>(CreerPartage<test::TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        // Set before the version, so the list and the write version are in place for whatever the
        // stored base does from then on.
        Net->Enregistrements = std::move(AEnregistrements);
        Net->VersionEcriture = AVersionEcriture;
        Net->SetVersion(AVersion, AVersionLue);
        Service = CreerPartage<TServicePublicationEssai>(BaseXi->XiPublicationSurInternet());
        DeclarerService(IServicePublicationSurInternet::IID, static_cast<IServicePublicationSurInternet*>(Service.get()));
        TSetupBaseXi::SetListeProxies(BaseXi.get(), &Liste);
    }
    ~TBasePublicationEssai()
    {
        // The base is detached from the list before the list is emptied, so it never holds a
        // pointer to a list being torn down. The stored side then goes before the base it was
        // built on.
        TSetupBaseXi::SetListeProxies(BaseXi.get(), nullptr);
        Liste.Vider();
        Net.reset();
        BaseXi.reset();
    }
    // The base keeps the address of this object's Liste, which a copy could not share correctly.
    TBasePublicationEssai(const TBasePublicationEssai&) = delete;
    TBasePublicationEssai& operator=(const TBasePublicationEssai&) = delete;

    TNetXi* NetXi(const QString& ANom) const { return dynamic_cast<TNetXi*>(Net->ChercherNetDonnee(ANom)); }

    IPtr<IErreur> LireArticles(const QString& ANom, const QByteArray& AOctets, int32_t ANombre, uint32_t ACompteur)
    {
        return test::LireArticlesNet(NetXi(ANom), AOctets, ANombre, ACompteur);
    }
    QByteArray EcrireTable(const QString& ANom) { return test::EcrireTableNet(NetXi(ANom)); }
    // Reads a table written by EcrireTable (its 8-byte header, then its articles).
    IPtr<IErreur> RelireTable(const QString& ANom, const QByteArray& AOctets)
    {
        // Rebuilds a number from four bytes, lowest first. The uint8_t step matters where char is
        // signed: byte F0 would otherwise widen to FFFFFFF0 and spoil the higher bytes.
        auto u32 = [&](int i) {
            return uint32_t(uint8_t(AOctets[i])) | uint32_t(uint8_t(AOctets[i + 1])) << 8 |
                   uint32_t(uint8_t(AOctets[i + 2])) << 16 | uint32_t(uint8_t(AOctets[i + 3])) << 24;
        };
        // The ident counter is at offset 0 and the article count at offset 4. A header of 0A 00 00
        // 00 02 00 00 00 gives counter 10 and two articles, read from byte 8 on. AOctets must hold
        // at least those eight bytes.
        return LireArticles(ANom, AOctets.mid(8), int32_t(u32(4)), u32(0));
    }
    // AService must already point to the interface that AIID names, as the identifier and the
    // pointer are registered together with no check here.
    void DeclarerService(const TGUID& AIID, IInterface* AService)
    {
        IPtr<TProxyServiceLocal> p = CreerPartage<TProxyServiceLocal>();
        p->SetService(AIID);
        p->SetServiceImpl(AService);
        Liste.DefinirProxy(AIID, p.get());
    }

    IPtr<test::TUtilisateurConnecteFactice> Connecte;
    Possede<TBaseXiOV> BaseXi;
    Possede<TNetBasePublicationEssai> Net;
    IPtr<TServicePublicationEssai> Service;
    TListeProxiesServicesInvocables Liste;
};

// Little-endian bytes of hand-made stored articles.
class TOctetsPublication
{
public:
    TOctetsPublication& U8(uint8_t AValeur)
    {
        Octets.append(char(AValeur));
        return *this;
    }
    TOctetsPublication& U32(uint32_t AValeur)
    {
        // Shifting makes the result independent of the machine's byte order: 0x01020304 gives 04
        // 03 02 01.
        for (int i = 0; i < 4; ++i)
            Octets.append(char((AValeur >> (8 * i)) & 0xFF));
        return *this;
    }
    TOctetsPublication& U64(uint64_t AValeur)
    {
        for (int i = 0; i < 8; ++i)
            Octets.append(char((AValeur >> (8 * i)) & 0xFF));
        return *this;
    }
    TOctetsPublication& Double(double AValeur)
    {
        uint64_t v = 0;
        // Copies the bit pattern, not the numeric value: 1.0 becomes 00 00 00 00 00 00 F0 3F.
        std::memcpy(&v, &AValeur, 8);
        return U64(v);
    }
    // A text field by field: its byte count then UTF-8.
    TOctetsPublication& Texte(const QString& ATexte)
    {
        const QByteArray u = ATexte.toUtf8();
        // The count is in UTF-8 bytes, not characters: "é" gives 02 00 00 00 C3 A9, and an empty
        // text just four zero bytes.
        U32(uint32_t(u.size()));
        Octets.append(u);
        return *this;
    }
    // An 8-bit short string of capacity N: the length byte, the characters, zeros.
    TOctetsPublication& Ansi(const QByteArray& ATexte, int32_t ACapacite)
    {
        // Takes ACapacite + 1 bytes in all: "ABC" with capacity 5 gives 03 41 42 43 00 00. The
        // text must fit the capacity, and its length must fit one byte.
        U8(uint8_t(ATexte.size()));
        Octets.append(ATexte);
        Octets.append(QByteArray(ACapacite - int32_t(ATexte.size()), '\0'));
        return *this;
    }
    TOctetsPublication& Zeros(int32_t ANombre)
    {
        Octets.append(QByteArray(ANombre, '\0'));
        return *this;
    }

    // Grows with each call and is never cleared here, so a new run of articles needs a new
    // builder.
    QByteArray Octets;
};

} // namespace orv::test
