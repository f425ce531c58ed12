#pragma once
// TParametresBase: a block of named settings stored in a base. A setter of a descendant follows
// one protocol (the domain's blocks have it written once, TParametresBaseOV::ModifierChamp):
//
//   void TParametresTemps::SetDuree(int32_t AValeur)
//   {
//       if (FDuree == AValeur) return;
//       CheckInitTransaction();                 // the persistence keeps a rollback copy
//       FDuree = AValeur;
//       if (!GestionLocale())
//           NetModifier(cModifDuree, {MakeInteger(AValeur, QString())}, false);
//       if (Publisher()) Publisher()->NotifierParametreBase(this, TypeOperation::cNotifApresModification, "Duree", &AValeur);
//   }
//
// and applies a received modification in TraiterCommandeModification by the same number. The
// persistence (IPersistanceParametresBase) is the stored-data layer's; its rollback copy of a
// block is the block's stored form, written before the first change of each transaction level.

#include "core/objet/MetaClasseHorsLigne.h"
#include "core/trace/PublisherStd.h"
#include "values/types/DictionnaireParametres.h"

namespace orv {

struct IPersistanceParametresBase : virtual IInterface
{
    ORV_INTERFACE("{3687E391-72A0-466A-B749-50A70439AAAD}")
    // Before a setting changes: in a transaction, saves a rollback copy (once per transaction).
    virtual void CheckInitTransaction() = 0;
    // Sends the modification command; AForcerEcriture writes it to the base file even when the
    // base does not save its modifications at once.
    virtual void NetModifier(int32_t AIdentifiantMethode, const QList<IPtr<ICustomParametre>>& AParametres,
                             bool AForcerEcriture) = 0;
    // True when the change is handled locally only (no command sent).
    virtual bool GestionLocale() = 0;
    virtual int32_t GetRangBase() = 0;
    virtual QString GetNomFichier() = 0;
    virtual bool NetBaseEstChargee() = 0;
};

class TParametresBase;

class TPublisherParametresBase : public TPublisherStd
{
public:
    bool NotificationsSuspendues() override { return false; }

    // ("PARAMBASE", class name[, operation[, name]]): the operation and name only when the
    // operation is not generic, the name only when not empty.
    static QStringList Evenement(const TParametresBase* AParametreBase, TypeOperation AOperation,
                                 const QString& ANomParametre);
    void NotifierParametreBase(const TParametresBase* AParametreBase, TypeOperation AOperation,
                               const QString& ANomParametre, void* AArg);
    bool GestionAbonnementParametreBase(bool AAbonner, const TypeCallbackNotification& ACallback,
                                        const TParametresBase* AParametreBase, const QString& ANomParametre,
                                        TypeOperation AOperation);
};

class TParametresBase : public TObjetInterfacable
{
public:
    ORV_META_CLASSE_DECLAREE(TParametresBase, TObjetInterfacable)
    // Owned by the base that holds it; declares the parameter classes commands carry.
    TParametresBase();

    // Class-level: the eight parameter classes of modification commands.
    static void DeclarerClassesParametres();

    virtual void Initialiser() = 0;
    // Applies a received modification by its setter's number; false when the block has no setter of
    // that number (a command of another version, or a damaged one), which the reader reports.
    [[nodiscard]] virtual bool TraiterCommandeModification(int32_t AIdentifiantMethode,
                                                           const TDictionnaireParametres& AParametres) = 0;
    // Copies the settings of another set of the same class (rollback copies); nothing here.
    virtual void Assign(const TParametresBase& ASource);

    void CheckInitTransaction();
    bool GestionLocale();
    void NetModifier(int32_t AIdentifiantMethode, const QList<IPtr<ICustomParametre>>& AParametres,
                     bool AForcerEcriture);

    // Stores AParametre at ANbChangement (growing the array by 10 when full) and counts it.
    static void AddParametre(QList<IPtr<ICustomParametre>>& AParametres, const IPtr<ICustomParametre>& AParametre,
                             int32_t& ANbChangement);

    static IPtr<ICustomParametre> MakeBoolean(bool AValeur, const QString& ANomParametre);
    static IPtr<ICustomParametre> MakeInteger(int32_t AValeur, const QString& ANomParametre);
    static IPtr<ICustomParametre> MakeCardinal(uint32_t AValeur, const QString& ANomParametre);
    static IPtr<ICustomParametre> MakeChaine(const QString& AValeur, const QString& ANomParametre);
    static IPtr<ICustomParametre> MakeReel(double AValeur, const QString& ANomParametre);
    static IPtr<ICustomParametre> MakeDateTime(TDateTime AValeur, const QString& ANomParametre);
    static IPtr<ICustomParametre> MakeInt64(int64_t AValeur, const QString& ANomParametre);
    static IPtr<ICustomParametre> MakeDomaine(const TypeDomaine& AValeur, const QString& ANomParametre);

    IPersistanceParametresBase* PersistanceParametresBase() const { return FPersistanceParametresBase.get(); }
    void SetPersistanceParametresBase(IPersistanceParametresBase* A) { FPersistanceParametresBase = A; }
    TPublisherParametresBase* Publisher() const { return FPublisher; }
    void SetPublisher(TPublisherParametresBase* A) { FPublisher = A; }

private:
    IPtr<IPersistanceParametresBase> FPersistanceParametresBase;
    TPublisherParametresBase* FPublisher = nullptr;
};

} // namespace orv
