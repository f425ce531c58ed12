#pragma once
// Test helpers for parameter blocks: a persistence link standing for the stored-data layer (a
// rollback copy once per transaction, the commands recorded, a base file name, local handling
// on demand), a recorder of the published changes, and a replay of the last command sent.

#include "data/sql/StructureTable.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/AssociationStringObject.h"
#include "values/types/ParametresBase.h"

#include <QList>
#include <QStringList>

#include <memory>

namespace orv::test {

class TPersistanceParametresFactice : public TObjetInterfacable, public virtual IPersistanceParametresBase
{
public:
    explicit TPersistanceParametresFactice(TParametresBase* ABloc) : FBloc(ABloc) {}
    ORV_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)

    struct TCommande
    {
        int32_t Identifiant = 0;
        QList<IPtr<ICustomParametre>> Parametres;
        bool Force = false;
    };

    void CheckInitTransaction() override
    {
        ++NombreAppelsCheckInit;
        if (!EnTransaction || Copie)
            return;
        Copie = TranstyperPossession<TParametresBase>(FBloc->ClassType().Creer());
        Copie->Assign(*FBloc);
    }
    void NetModifier(int32_t AId, const QList<IPtr<ICustomParametre>>& AParametres, bool AForce) override
    {
        Commandes.append({AId, AParametres, AForce});
    }
    bool GestionLocale() override { return Locale; }
    int32_t GetRangBase() override { return 0; }
    QString GetNomFichier() override { return NomFichier; }
    bool NetBaseEstChargee() override { return true; }

    void AnnulerTransaction()
    {
        if (Copie)
            FBloc->Assign(*Copie);
        Copie.reset();
        EnTransaction = false;
    }

    // The parameters of a sent command, as the receiving side reads them.
    static TDictionnaireParametres Dictionnaire(const TCommande& ACommande)
    {
        TDictionnaireParametres d;
        d.AjouterParametres(ACommande.Parametres);
        return d;
    }

    TParametresBase* FBloc;
    bool EnTransaction = false;
    bool Locale = false;
    QString NomFichier;
    int NombreAppelsCheckInit = 0;
    Possede<TParametresBase> Copie;
    QList<TCommande> Commandes;
};

// Gives ABloc a recording persistence link (counted; released with the block's link).
inline TPersistanceParametresFactice* LierPersistanceFactice(TParametresBase& ABloc)
{
    IPtr<TPersistanceParametresFactice> p = CreerPartage<TPersistanceParametresFactice>(&ABloc);
    ABloc.SetPersistanceParametresBase(p.get());
    return p.get();
}

// Records the key (last word of the event) of each change published for parameter blocks.
class TAbonneParametresBase
{
public:
    void Recevoir(TPublisher*, const QStringList& AEvenement, void*)
    {
        Cles.append(AEvenement.isEmpty() ? QString() : AEvenement.last());
    }
    TypeCallbackNotification Callback() { return TypeCallbackNotification::De<&TAbonneParametresBase::Recevoir>(this); }
    QStringList Cles;
};

// The SQL description of a block in generic SQL: its table name, then "NAME DECLARATION" per
// column in order, then "NAME=VALUE" per column for its single record.
struct TDescriptionSQL
{
    QString Table;
    QStringList Colonnes;
    QStringList Valeurs;
};

inline TDescriptionSQL DecrireEnSQL(IGestionStructureParam& ABloc)
{
    TDescriptionSQL r;
    TStructureTable table(TypeFormatSpecifiqueSQL::FSSQL_Aucun);
    TAssociationStringObject structures(false, false);
    if (!ABloc.GetInfosStructure(structures, &table))
        return r;
    r.Table = table.NomTable();
    TDictionnaireStructureChamp champs;
    for (int32_t i = 0; i < table.NombreChamps(); ++i) {
        champs.Add(table.GetChamp(i));
        r.Colonnes.append(table.GetChamp(i)->Nom() + QLatin1Char(' ') + table.GetChamp(i)->GetDeclaration());
    }
    ABloc.GetValeursStructure(champs, 1);
    for (int32_t i = 0; i < table.NombreChamps(); ++i)
        r.Valeurs.append(table.GetChamp(i)->Nom() + QLatin1Char('=') + table.GetChamp(i)->GetValeur());
    return r;
}

} // namespace orv::test
