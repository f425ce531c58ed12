/*
 * Sets up a small linked base of four tables and runs nested transactions over it. The base's
 * Instancier methods note their steps in Etapes as they are called, so that a test can check their
 * order. TBaseTransEssai holds the current transaction: CreerTransaction puts a new one in its
 * place, with the former one as its mother, and Commit or Rollback puts the mother back. Nested
 * transactions must therefore end innermost first.
 */
#pragma once
// A small in-memory base for the tests (subjects, rooms, teachers, courses) and a stand-in for
// the transactions of a database object: nested transactions over the base's tables, possibly
// simulations, without commands or file.

#include "data/basexi/BaseXi.h"
#include "data/xi/PersistanceBidonPourIdentsAuto.h"
#include "data/testing/TablesXiEssai.h"
#include "platform/rtl/Possede.h"

#include <QStringList>

namespace orv::test {

class TBaseEssai : public TBaseXi
{
public:
    using TBaseXi::TBaseXi;

    TXiMatiereTableEssai* Matieres = nullptr;
    TXiSalleTableEssai* Salles = nullptr;
    TXiProfesseurTableEssai* Profs = nullptr;
    TXiCoursTableEssai* LesCours = nullptr;
    QStringList Etapes;

protected:
    void InstancierParametresBase() override { Etapes.append(QStringLiteral("parametres")); }
    void InstancierTables() override
    {
        Etapes.append(QStringLiteral("tables"));
        Matieres = AjouterTable(FairePossede<TXiMatiereTableEssai>());
        Salles = AjouterTable(FairePossede<TXiSalleTableEssai>());
        Profs = AjouterTable(FairePossede<TXiProfesseurTableEssai>());
        LesCours = AjouterTable(FairePossede<TXiCoursTableEssai>());
        // The links are plain pointers to tables of the same base, so both targets must have been
        // added before these lines.
        LesCours->Matieres = Matieres;
        LesCours->Salles = Salles;
        // Comes after the last AjouterTable: the loop goes by rank over the tables present, and
        // one added below it would be left without this persistence.
        for (int32_t i = 0; i < NombreTables(); ++i)
            Table(i)->SetPersistance(CreerPartage<TPersistanceBidonPourIdentsAuto>(Table(i)));
    }
    void InstancierInfoParGenre() override
    {
        Etapes.append(QStringLiteral("genres"));
        // Salles and Profs are passed as they stand, so InstancierTables must have run before;
        // otherwise null tables would be declared.
        InfoParGenre()->Declarer(TypeInfoGenreRessourceEssai(), 0, Salles);
        InfoParGenre()->Declarer(TypeInfoGenreRessourceEssai(), 1, Profs);
    }
    void InstancierRequetes() override { Etapes.append(QStringLiteral("requetes")); }
    void InstancierRequetesVisu() override { Etapes.append(QStringLiteral("requetesvisu")); }
};

class TBaseTransEssai;

class TTransactionEssai : public TObjetInterfacable, public virtual ITransactionBase
{
public:
    TTransactionEssai(TBaseTransEssai* ABaseTrans, bool APourSimulation);
    ORV_INTERFACES(TObjetInterfacable, ITransactionBase)

    void Rollback() override;
    void Commit() override;
    IPtr<ITransactionBase> CreerSousTransaction() override;
    void AddInfos(std::vector<Possede<TInfosTransactionSupplementaire>> AInfos) override
    {
        for (auto& i : AInfos)
            FInfos.push_back(std::move(i));
    }
    // Gives the first info with this name, or null. The pointer remains owned by the transaction
    // and dies with it.
    TInfosTransactionSupplementaire* GetInfos(const QString& ANom) override
    {
        for (const auto& i : FInfos)
            if (i->Nom() == ANom)
                return i.get();
        return nullptr;
    }
    // The commands stay in the caller's vector, neither kept nor journalled.
    void AddCommandes(std::vector<Possede<TCommandeModification>>&) override {}
    IPtr<ITransactionBase> GetTransactionMere() override { return FMere; }
    bool GetPourSimulation() override { return FPourSimulation; }

private:
    void Terminer();

    TBaseTransEssai* FBaseTrans;
    IPtr<ITransactionBase> FMere;
    TypeTransactionBaseXi FTransactionBaseXi;
    bool FPourSimulation;
    std::vector<Possede<TInfosTransactionSupplementaire>> FInfos;
};

class TBaseTransEssai : public TObjetInterfacable, public virtual IBaseTrans
{
public:
    explicit TBaseTransEssai(TBaseXi* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IBaseTrans)

    IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) override
    {
        IPtr<ITransactionBase> t(CreerPartage<TTransactionEssai>(this, APourSimulation));
        // Done after the construction, because the constructor reads FCourante to find the mother.
        FCourante = t;
        return t;
    }
    IPtr<ITransactionBase> GetTransactionCourante() override { return FCourante; }
    bool EnSimulation() override { return FCourante && FCourante->GetPourSimulation(); }

    TBaseXi* FBase;
    IPtr<ITransactionBase> FCourante;
};

// Fields are initialised in the order of their declaration, so FMere must stay declared before
// FPourSimulation, which reads it. A transaction opened inside a simulation is a simulation too,
// even with APourSimulation false.
inline TTransactionEssai::TTransactionEssai(TBaseTransEssai* ABaseTrans, bool APourSimulation)
    : FBaseTrans(ABaseTrans), FMere(ABaseTrans->FCourante),
      FTransactionBaseXi(TSetupBaseXi::InitTransaction(ABaseTrans->FBase)),
      FPourSimulation(APourSimulation || (FMere && FMere->GetPourSimulation()))
{
}

inline void TTransactionEssai::Terminer()
{
    // Must stay the last step of Commit and Rollback: it drops the base's reference to this
    // transaction, perhaps the last one.
    FBaseTrans->FCourante = FMere;
}

inline void TTransactionEssai::Rollback()
{
    FTransactionBaseXi.Rollback();
    for (const auto& i : FInfos)
        i->Rollback();
    Terminer();
}

inline void TTransactionEssai::Commit()
{
    FTransactionBaseXi.Commit();
    for (const auto& i : FInfos)
        i->Commit();
    Terminer();
}

inline IPtr<ITransactionBase> TTransactionEssai::CreerSousTransaction()
{
    // The false does not leave a simulation, since the constructor takes that state from the
    // mother. The mother is the base's current transaction, thus this one only while it is the
    // innermost.
    return FBaseTrans->CreerTransaction(false);
}

} // namespace orv::test
