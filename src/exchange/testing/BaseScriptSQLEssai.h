#pragma once
// For tests and benches only: the small stored base of the SQL script's tests. Its subjects
// table (ORV_MATIERE: key, a label index) and rooms table (ORV_SALLE: a foreign key naming the
// subjects, no article unless a test makes one) describe themselves to the script; its first
// parameter block does too (ORV_PARAM_ESSAI, two rows), the second does not. With ASansStructure
// no table and no block describes itself.
//
//   test::TBaseScriptSQLEssai b;
//   b.Matiere(QStringLiteral("l'été"), 3);
//   TExportSQL e(*b.Net, chemin, TypeFormatSpecifiqueSQL::FSSQL_Aucun, QStringLiteral("Orvanel essai"));
//
// While LibelleEnEchec is set, the subject of that label raises as its values are read, as a
// table that fails half-way through the script does (the tests that set it clear it).
//
// `exchange/testing` holds a scripted source, a recording target and handler, plain text fields and
// two small test kinds (`ImportEssai.h`, `ExportEssai.h`).

#include "data/base/NetBaseTrans.h"
#include "data/sql/StructureTable.h"
#include "data/testing/BaseNetEssai.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>

namespace orv::test {

using TNetMatiereScriptBase = TNetMatiereEssai<TNetXiTransSansEntete>;
using TNetSalleScriptBase = TNetSalleEssai<TNetXiTransSansEntete>;

class TNetMatiereScriptEssai : public TNetMatiereScriptBase, public virtual IGestionStructure
{
public:
    ORV_META_CLASSE(TNetMatiereScriptEssai, TNetMatiereScriptBase)
    using TNetMatiereScriptBase::TNetMatiereScriptBase;
    ORV_INTERFACES(TNetMatiereScriptBase, IGestionStructure)

    bool GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos) override
    {
        AInfos->SetNomTable(QStringLiteral("ORV_MATIERE"));
        TStructureChamp* ident = AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("IDENT")));
        ident->SetNullInterdit(true);
        TStructureChamp* libelle = AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("LIBELLE"), 40));
        AInfos->AjouterChamp(FairePossede<TStructureChampInteger>(QStringLiteral("VOLUME")));
        AInfos->SetContraintePK(
            FairePossede<TStructureContraintePK>(QStringLiteral("PK_ORV_MATIERE"), std::vector<TStructureChamp*>{ident}));
        AInfos->AjouterIndex(FairePossede<TStructureIndex>(QStringLiteral("IX_ORV_MATIERE"), false,
                                                           std::vector<TStructureChamp*>{libelle}));
        return true;
    }
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override
    {
        const auto* m = static_cast<const TypeMatiereEssai*>(ANetArticle);
        if (!LibelleEnEchec.isEmpty() && m->Libelle == LibelleEnEchec)
            throw Exception(QStringLiteral("Matière illisible : ") + m->Libelle);
        AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(m->ident);
        AChamps.GetChamp(QStringLiteral("LIBELLE"))->SetValeur(m->Libelle);
        AChamps.GetChamp(QStringLiteral("VOLUME"))->SetValeur(m->Volume);
    }

    static inline QString LibelleEnEchec;
};

class TNetSalleScriptEssai : public TNetSalleScriptBase, public virtual IGestionStructure
{
public:
    ORV_META_CLASSE(TNetSalleScriptEssai, TNetSalleScriptBase)
    using TNetSalleScriptBase::TNetSalleScriptBase;
    ORV_INTERFACES(TNetSalleScriptBase, IGestionStructure)

    bool GetInfosStructure(TAssociationStringObject& AStructures, TStructureTable* AInfos) override
    {
        AInfos->SetNomTable(QStringLiteral("ORV_SALLE"));
        TStructureChamp* ident = AInfos->AjouterChamp(FairePossede<TStructureChampCardinal>(QStringLiteral("IDENT")));
        ident->SetNullInterdit(true);
        AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("NOM"), 30));
        TStructureChamp* matiere =
            AInfos->AjouterChamp(FairePossede<TStructureChampReference>(QStringLiteral("IDENTMATIERE")));
        AInfos->SetContraintePK(
            FairePossede<TStructureContraintePK>(QStringLiteral("PK_ORV_SALLE"), std::vector<TStructureChamp*>{ident}));
        // The subjects were declared before: their structure is in the association.
        if (auto* matieres = dynamic_cast<TStructureTable*>(AStructures.GetValeur(QStringLiteral("TXiMatiereEssai"))))
            AInfos->AjouterContrainteFK(FairePossede<TStructureContrainteFK>(
                QStringLiteral("FK_SALLEMATIERE"), matieres->ChercherChamp(QStringLiteral("IDENT")), matieres, matiere));
        return true;
    }
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, const void* ANetArticle) override
    {
        const auto* s = static_cast<const TypeSalleEssai*>(ANetArticle);
        AChamps.GetChamp(QStringLiteral("IDENT"))->SetValeur(s->ident);
        AChamps.GetChamp(QStringLiteral("NOM"))->SetValeur(s->Nom);
        AChamps.GetChamp(QStringLiteral("IDENTMATIERE"))->SetValeur(s->IdentMatiere);
    }
};

// The first parameter block, as a table of two rows: the duration and the title, then twice
// the duration and the title followed by " bis".
class TParametresScriptEssai : public TParametresEssaiA, public virtual IGestionStructureParam
{
public:
    ORV_META_CLASSE(TParametresScriptEssai, TParametresEssaiA)
    ORV_INTERFACES(TParametresEssaiA, IGestionStructureParam)

    bool GetInfosStructure(TAssociationStringObject&, TStructureTable* AInfos) override
    {
        AInfos->SetNomTable(QStringLiteral("ORV_PARAM_ESSAI"));
        AInfos->AjouterChamp(FairePossede<TStructureChampInteger>(QStringLiteral("DUREE")));
        AInfos->AjouterChamp(FairePossede<TStructureChampChaine>(QStringLiteral("TITRE"), 60));
        return true;
    }
    void GetValeursStructure(TDictionnaireStructureChamp& AChamps, int32_t ANumeroEnregistrement) override
    {
        const bool second = ANumeroEnregistrement == 2;
        AChamps.GetChamp(QStringLiteral("DUREE"))->SetValeur(int32_t(second ? 2 * Duree : Duree));
        AChamps.GetChamp(QStringLiteral("TITRE"))->SetValeur(second ? Titre + QStringLiteral(" bis") : Titre);
    }
    int32_t NombreEnregistrements() override { return 2; }
};

class TBaseXiScriptEssai : public TBaseXiEssaiNet
{
public:
    using TBaseXiEssaiNet::TBaseXiEssaiNet;

protected:
    void InstancierParametresBase() override
    {
        ParamA = static_cast<TParametresEssaiA*>(AjouterParametresBase(Creer<TParametresScriptEssai>()));
        ParamB = static_cast<TParametresEssaiB*>(AjouterParametresBase(Creer<TParametresEssaiB>()));
    }
};

class TNetBaseScriptEssai : public TNetBaseEssai<TNetBaseTrans, TNetXiTransSansEntete>
{
public:
    using TNetBaseEssai::TNetBaseEssai;
    void CreerNetDonnees() override
    {
        TNetBaseTrans::CreerNetDonnees();
        const QString suffixe = GetNetFichier(0)->GetSuffixe();
        AjouterNetXi(&FabriqueNetXiEssai<TNetMatiereScriptEssai>, MetaClasseDe<TXiMatiereEssai>(), QStringLiteral("MATIERE"),
                     suffixe, 1, 0, 0, 0);
        AjouterNetXi(&FabriqueNetXiEssai<TNetSalleScriptEssai>, MetaClasseDe<TXiSalleEssai>(), QStringLiteral("SALLE"),
                     suffixe, 1, 0, 0, 0);
    }
};

class TBaseScriptSQLEssai
{
public:
    explicit TBaseScriptSQLEssai(bool ASansStructure = false)
    {
        if (ASansStructure) {
            BaseXi = TBaseXi::CreerBase<TBaseXiEssaiNet>(0u);
            Net = Creer<TNetBaseEssai<TNetBaseTrans, TNetXiTransSansEntete>>(0u, BaseXi.get(), 0u, nullptr, nullptr,
                                                                              nullptr);
        } else {
            BaseXi = TBaseXi::CreerBase<TBaseXiScriptEssai>(0u);
            Net = Creer<TNetBaseScriptEssai>(0u, BaseXi.get(), 0u, nullptr, nullptr, nullptr);
        }
        // A loaded base of the writing version: its stored tables are there.
        Net->SetVersion(VersionEcritureEssai(), false);
        Net->ActiverEtatBase(TypeEtatBase::ebBaseChargee);
        BaseXi->ParamA->Duree = 90;
        BaseXi->ParamA->Titre = QStringLiteral("Réglages d'essai");
    }
    ~TBaseScriptSQLEssai()
    {
        Net.reset();
        BaseXi.reset();
    }
    TBaseScriptSQLEssai(const TBaseScriptSQLEssai&) = delete;
    TBaseScriptSQLEssai& operator=(const TBaseScriptSQLEssai&) = delete;

    uint32_t Matiere(const QString& ALibelle, int32_t AVolume)
    {
        TypeMatiereEssai m{0, ALibelle, AVolume};
        return BaseXi->Matieres->CreerCS(m);
    }
    uint32_t Salle(const QString& ANom, uint32_t AIdentMatiere)
    {
        TypeSalleEssai s{0, ANom, AIdentMatiere};
        return BaseXi->Salles->CreerCS(s);
    }

    Possede<TBaseXiEssaiNet> BaseXi;
    Possede<TNetBase> Net;
};

} // namespace orv::test
