#pragma once
// Transactional objects: an object whose state (a value type) follows the transactions of a
// base. A begin only counts; the first change after begins saves a copy of the state, and a
// rollback puts that copy back. Levels nest: a backup made in an inner level keeps the count
// of the begins still pending when it was made, and a chain to the backups of outer levels.
//
//   struct TEtatCompteur { int32_t Valeur = 0; };
//   class TCompteur : public TObjetTransactionnelValeur<TEtatCompteur>
//   {
//   public:
//       void Incrementer() { AvantModification(); ++EtatModifiable().Valeur; }
//   };
//   c.InitTransaction(); c.Incrementer(); c.Rollback();   // Valeur is back to 0
//
// TCollectionSingletonsTransactionnels holds one object per class (the base's registry) and
// passes Initialiser, InitTransaction, Commit and Rollback to each, in registration order.
//
// TInfosTransactionSupplementaire is a named object a base transaction carries beside the
// tables: it is told the commit and the rollback.

#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace orv {

class TObjetTransactionnel : public TObject
{
public:
    TObjetTransactionnel() = default;
    ~TObjetTransactionnel() override = default;
    TObjetTransactionnel(const TObjetTransactionnel&) = delete;
    TObjetTransactionnel& operator=(const TObjetTransactionnel&) = delete;

    // Back to the initial state (a base being emptied); the transaction state is kept.
    virtual void Initialiser() {}
    void InitTransaction() { ++FNbDemandesTransactions; }
    void Commit();
    void Rollback();

    bool EnTransaction() const { return FNbDemandesTransactions > 0 || FBackup != nullptr; }
    // Begins still pending plus one per backup, over the whole chain.
    int32_t NiveauTransaction() const;

protected:
    // A copy of the state, made before the first change of a level.
    class TSauvegarde
    {
    public:
        virtual ~TSauvegarde() = default;
        int32_t FNbDemandesTransactions = 0;
        Possede<TSauvegarde> FBackup;
    };

    // To call before every change of the state: saves it when begins are pending.
    void AvantModification();

    virtual Possede<TSauvegarde> SauverEtat() const = 0;
    virtual void RestaurerEtat(const TSauvegarde& ASauvegarde) = 0;
    // A rollback that finds no backup: nothing by default.
    virtual void Reinitialiser() {}
    // A backup being discarded after a commit: nothing by default.
    virtual void LibererBackup(TSauvegarde& ASauvegarde) {}

private:
    int32_t FNbDemandesTransactions = 0;
    Possede<TSauvegarde> FBackup;
};

// The state is one value of type E, copied whole into each backup.
template <class E>
class TObjetTransactionnelValeur : public TObjetTransactionnel
{
public:
    const E& Etat() const { return FEtat; }

protected:
    E& EtatModifiable() { return FEtat; }

    Possede<TSauvegarde> SauverEtat() const override
    {
        auto s = FairePossede<TSauvegardeEtat>();
        s->FEtat = FEtat;
        return s;
    }
    void RestaurerEtat(const TSauvegarde& ASauvegarde) override
    {
        FEtat = static_cast<const TSauvegardeEtat&>(ASauvegarde).FEtat;
    }

private:
    class TSauvegardeEtat : public TSauvegarde
    {
    public:
        E FEtat{};
    };

    E FEtat{};
};

class TCollectionSingletonsTransactionnels
{
public:
    TCollectionSingletonsTransactionnels() = default;
    TCollectionSingletonsTransactionnels(const TCollectionSingletonsTransactionnels&) = delete;
    TCollectionSingletonsTransactionnels& operator=(const TCollectionSingletonsTransactionnels&) = delete;

    // Registers the object of its class (replacing an earlier one of that class); owned.
    template <class T>
    T* Enregistrer(Possede<T> AObjet)
    {
        T* p = AObjet.get();
        Enregistrer(std::type_index(typeid(T)), std::move(AObjet));
        return p;
    }
    template <class T>
    T* Get() const
    {
        return static_cast<T*>(Chercher(std::type_index(typeid(T))));
    }
    int32_t Nombre() const { return static_cast<int32_t>(FObjets.size()); }
    // Frees every object.
    void Vider() { FObjets.clear(); }

    void Initialiser();
    void InitTransaction();
    void Commit();
    void Rollback();

private:
    void Enregistrer(std::type_index AClasse, Possede<TObjetTransactionnel> AObjet);
    TObjetTransactionnel* Chercher(std::type_index AClasse) const;

    std::vector<std::pair<std::type_index, Possede<TObjetTransactionnel>>> FObjets;
};

class TInfosTransactionSupplementaire : public TObject
{
public:
    explicit TInfosTransactionSupplementaire(const QString& ANom) : FNom(ANom) {}
    virtual void Rollback() = 0;
    virtual void Commit() {}
    const QString& Nom() const { return FNom; }

protected:
    QString FNom;
};

} // namespace orv
