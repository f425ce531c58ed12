#pragma once
// Test helpers of the stored timetable tables' engine: the small base of the single-file base
// tests (subjects and rooms, data/testing/BaseNetEssai.h) whose tables are stored through the
// engine:
//
//   "MATIERE" (".MAT", from 1.0.0.0): raw TypeNetMatiereEssaiAvant8_0_0 (22 bytes packed: ident,
//             label as an 8-bit short string of capacity 13, volume) before 8.0.0, then
//             TypeNetMatiereEssai field by field (ident, label, volume);
//   "SALLE"   (base file, from 8.0.5.0): TypeNetSalleEssai (ident, name, subject ident), with a
//             structure "ORV_SALLE" whose foreign key names the subjects' structure.
//
//   TBaseNetOVEssai b(TypeVersion::FaireVersion(8, 0, 2, 0));
//   TNetXi* matieres = b.NetXi("MATIERE");

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/testing/BaseFichierEssai.h"
#include "platform/rtl/Possede.h"
#include "storage/testing/ArticlesNetEssai.h"
#include "storage/base/EnregistrementNetXi.h"
#include "storage/base/NetXiOVType.h"
#include "storage/base/StructuresNet.h"
#include "values/numerique/ChaineCourte.h"
#include "values/types/DescripteurType.h"

#include <memory>

namespace orv::test {

struct TypeNetMatiereEssai
{
    uint32_t Ident;
    QString Libelle;
    int32_t Volume;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti =
            ORV_RECORD(TypeNetMatiereEssai, 12, ORV_CHAMP(TypeNetMatiereEssai, Ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeNetMatiereEssai, Libelle, TypeInfoString()),
                       ORV_CHAMP(TypeNetMatiereEssai, Volume, TypeInfoInteger()));
        return &ti;
    }
};

#pragma pack(push, 1)
struct TypeNetMatiereEssaiAvant8_0_0
{
    uint32_t Ident;
    TypeChaineCourteAnsi<13> Libelle;
    int32_t Volume;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti = ORV_RECORD(
            TypeNetMatiereEssaiAvant8_0_0, 22, ORV_CHAMP(TypeNetMatiereEssaiAvant8_0_0, Ident, TypeInfoCardinal()),
            ORV_CHAMP(TypeNetMatiereEssaiAvant8_0_0, Libelle, TypeInfoChaineCourteAnsi<13>()),
            ORV_CHAMP(TypeNetMatiereEssaiAvant8_0_0, Volume, TypeInfoInteger()));
        return &ti;
    }
};
#pragma pack(pop)
static_assert(sizeof(TypeNetMatiereEssaiAvant8_0_0) == 22);

struct TypeNetSalleEssai
{
    uint32_t Ident;
    QString Nom;
    uint32_t IdentMatiere;

    static const TTypeInfo* TypeInfo()
    {
        static const TTypeInfo ti =
            ORV_RECORD(TypeNetSalleEssai, 12, ORV_CHAMP(TypeNetSalleEssai, Ident, TypeInfoCardinal()),
                       ORV_CHAMP(TypeNetSalleEssai, Nom, TypeInfoString()),
                       ORV_CHAMP(TypeNetSalleEssai, IdentMatiere, TypeInfoCardinal()));
        return &ti;
    }
};

inline void EnregistrerDispositionsOVEssai()
{
    EnregistrerDispositionNet<TypeNetMatiereEssai>(TypeEreDisposition::edChampParChamp, 12);
    EnregistrerDispositionNet<TypeNetMatiereEssaiAvant8_0_0>(TypeEreDisposition::edBrute, 22);
    EnregistrerDispositionNet<TypeNetSalleEssai>(TypeEreDisposition::edChampParChamp, 12);
}

class TNetMatiereOV : public TNetXiOVType<TypeMatiereEssai, TypeNetMatiereEssai>
{
public:
    ORV_META_CLASSE(TNetMatiereOV, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    // A negative volume is read as it is, with a warning.
    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMatiereEssai& N, TypeMatiereEssai& X,
                                                    TypeNetCommande) override
    {
        IPtr<IErreur> E;
        if (N.Volume < 0)
            AjouterErreurDeserialisation(E, QStringLiteral("volume négatif lu"));
        X.ident = N.Ident;
        X.Libelle = N.Libelle;
        X.Volume = N.Volume;
        return E;
    }
    // A subject with a negative volume is written with a warning; the inconvertible one raises.
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeMatiereEssai& X, TypeNetMatiereEssai& N, uint32_t,
                                                  TypeNetCommande) override
    {
        IPtr<IErreur> E;
        if (X.Libelle == LibelleInconvertible)
            throw EExceptionSerialisationArticle(QStringLiteral("inconvertible"));
        if (X.Volume < 0)
            AjouterErreurSerialisation(E, QStringLiteral("volume négatif"));
        N.Ident = X.ident;
        N.Libelle = X.Libelle;
        N.Volume = X.Volume;
        return E;
    }
};

class TNetMatiereOVAvant8_0_0 : public TNetXiOVTypeAncien<TypeMatiereEssai, TypeNetMatiereEssaiAvant8_0_0>
{
public:
    ORV_META_CLASSE(TNetMatiereOVAvant8_0_0, TNetXiOVTypeAncien)
    using TNetXiOVTypeAncien::TNetXiOVTypeAncien;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetMatiereEssaiAvant8_0_0& N, TypeMatiereEssai& X,
                                                    TypeNetCommande) override
    {
        X.ident = N.Ident;
        X.Libelle = N.Libelle.EnChaine();
        X.Volume = N.Volume;
        return {};
    }
};

class TNetSalleOV : public TNetXiOVType<TypeSalleEssai, TypeNetSalleEssai>
{
public:
    ORV_META_CLASSE(TNetSalleOV, TNetXiOVType)
    using TNetXiOVType::TNetXiOVType;

    [[nodiscard]] IPtr<IErreur> DeserialiserArticle(const TypeNetSalleEssai& N, TypeSalleEssai& X,
                                                    TypeNetCommande) override
    {
        X.ident = N.Ident;
        X.Nom = N.Nom;
        X.IdentMatiere = N.IdentMatiere;
        return {};
    }
    [[nodiscard]] IPtr<IErreur> SerialiserArticle(const TypeSalleEssai& X, TypeNetSalleEssai& N, uint32_t,
                                                  TypeNetCommande) override
    {
        N.Ident = X.ident;
        N.Nom = X.Nom;
        N.IdentMatiere = X.IdentMatiere;
        return {};
    }
    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override
    {
        AInfos->SetNomTable(QStringLiteral("ORV_SALLE"));
        AjouterChampIdent(AInfos, QStringLiteral("ORV_SALLE"));
        AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("NOM"), 40));
        TStructureChamp* matiere =
            AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTMATIERE")));
        AjouterCleEtrangere(AStructures, AInfos, QStringLiteral("FK_SALLEMATIERE"), matiere,
                            QStringLiteral("TXiMatiereEssai"));
        return true;
    }
};

// The subjects declare a structure only in their current layout.
class TNetMatiereOVStructure : public TNetMatiereOV
{
public:
    ORV_META_CLASSE(TNetMatiereOVStructure, TNetMatiereOV)
    using TNetMatiereOV::TNetMatiereOV;

    bool GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos) override
    {
        AInfos->SetNomTable(QStringLiteral("ORV_MATIERE"));
        AjouterChampIdent(AInfos, QStringLiteral("ORV_MATIERE"));
        return true;
    }
};

inline TypeEnregistrementNetXi EnregistrementMatiereEssai()
{
    return {QStringLiteral("MATIERE"),
            QStringLiteral(".MAT"),
            false,
            MetaClasseDe<TXiMatiereEssai>(),
            {1, 0, 0, 0},
            {{8, 0, 0, &FabriqueNetXi<TNetMatiereOVAvant8_0_0>}},
            &FabriqueNetXi<TNetMatiereOVStructure>,
            nullptr};
}

inline TypeEnregistrementNetXi EnregistrementSalleEssai()
{
    return {QStringLiteral("SALLE"), QStringLiteral(".SAL"), true, MetaClasseDe<TXiSalleEssai>(), {8, 0, 5, 0}, {},
            &FabriqueNetXi<TNetSalleOV>, nullptr};
}

class TNetBaseOVEssai : public TNetBaseFichierEssai
{
public:
    using TNetBaseFichierEssai::TNetBaseFichierEssai;

    void CreerNetDonnees() override
    {
        TNetBaseMonoFichier::CreerNetDonnees();
        InstancierNetXi(*this, EnregistrementMatiereEssai());
        InstancierNetXi(*this, EnregistrementSalleEssai());
    }
};

// Both sides of the test base, its stored tables registered in AVersion (read from a file of
// this program: its application code is this program's).
class TBaseNetOVEssai
{
public:
    explicit TBaseNetOVEssai(const TypeVersion& AVersion)
        : BaseXi(TBaseXi::CreerBase<TBaseXiEssaiNet>(0u)),
          Net(Creer<TNetBaseOVEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr,
                                     &TNetFichierParametresEssai::Fabrique))
    {
        EnregistrerDispositionsOVEssai();
        Net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeFormattersEssai>()));
        Net->SetProduitLu(TypeProduitSarvex::PSX_OV);
        Net->SetVersion(AVersion, true);
    }
    ~TBaseNetOVEssai()
    {
        Net.reset();
        BaseXi.reset();
    }

    TNetXi* NetXi(const QString& ANom) const { return dynamic_cast<TNetXi*>(Net->ChercherNetDonnee(ANom)); }

    // Reads AOctets as the articles of the stored table (ANombre of them, no table header).
    // The table's ident counter is set first to ACompteurIdent.
    IPtr<IErreur> LireArticles(const QString& ANom, const QByteArray& AOctets, int32_t ANombre,
                               uint32_t ACompteurIdent)
    {
        return test::LireArticlesNet(NetXi(ANom), AOctets, ANombre, ACompteurIdent);
    }
    // The stored table written whole (its header, then its articles).
    QByteArray EcrireTable(const QString& ANom)
    {
        return test::EcrireTableNet(NetXi(ANom));
    }
    // The image of the whole base file (parameters, then every stored table of the base file).
    QByteArray Image()
    {
        Net->SetIdentifiantBase(IdentifiantEssai);
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        IPtr<IErreur> e = Net->GetNetFichier(0)->Ecrire(&f, nullptr, false);
        if (e)
            e->DeclencherException();
        // The stream form is a byte count then the image.
        return flux.Donnees().mid(4);
    }
    // Reads the image of a base file into this base; answers the reading's warnings.
    IPtr<IErreur> LireImage(const QByteArray& AImage)
    {
        TMemoryStream flux;
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        f.WriteInteger(int32_t(AImage.size()));
        f.WriteBuffer(AImage.constData(), int32_t(AImage.size()));
        flux.SetPosition(0);
        IPtr<IErreur> e;
        Net->ActiverEtatBase(TypeEtatBase::ebEnChargement);
        try {
            e = Net->GetNetFichier(0)->Lire(&f, nullptr, nullptr);
        } catch (...) {
            Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
            throw;
        }
        Net->DesactiverEtatBase(TypeEtatBase::ebEnChargement);
        return e;
    }
    // Reads a stored table written whole into a file of its own.
    void LireTable(const QString& ANom, const QByteArray& AOctets)
    {
        TMemoryStream flux(AOctets);
        TBinaryFormatter f(TEncodage::UTF8(), true, &flux);
        NetXi(ANom)->DeserialiserTout(&f, nullptr);
    }

    Possede<TBaseXiEssaiNet> BaseXi;
    Possede<TNetBaseOVEssai> Net;
};

} // namespace orv::test
