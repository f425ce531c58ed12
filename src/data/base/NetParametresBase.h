#pragma once
// The stored side of the parameter blocks of a base (the time grid, the configuration...):
//
//   - TNetParametresBase: the stored form of one block, and the block's link to the base
//     (IPersistanceParametresBase): a setter asks it for a rollback backup, learns whether the
//     change is handled locally or becomes a command, and sends the command;
//   - TNetDonneeParametresBase: the data item "PARAMBASE" that owns the stored blocks and applies
//     received parameter commands (the blocks are written in the parameters section of the base
//     file, not in this data item's own section);
//   - TInfosRollbackParametresBase ("INFOSTRANSPARAMBASE"): kept by each base transaction, it
//     holds each block as it was before that level first changed it and puts it back on rollback;
//   - the check value written between two blocks of the parameters section (0xFFEFCDAB).
//
//   class TNetParametresTemps : public TNetParametresBase
//   {
//       void Ecrire(IFormatter* F) override { TNetParametresBase::Ecrire(F); F->WriteInteger(...); }
//       void Lire(IFormatter* F) override { TNetParametresBase::Lire(F); F->ReadInteger(...); }
//   };
//
// A block whose backup cannot be taken refuses the change (CheckInitTransaction raises before
// the setter stores anything): a rollback could not have undone it.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/donnees/NetDonnee.h"
#include "data/stockagexi/ObjetTransactionnel.h"
#include "platform/rtl/Possede.h"
#include "values/types/ParametresBase.h"

#include <map>
#include <memory>

namespace orv {

class TBinaryFormatter;
class TNetBase;

// The check value of the parameters section: bytes AB CD EF FF in the file.
inline constexpr uint32_t CanaryParametresBase = 0xFFEFCDABu;

class TNetParametresBase : public TObjetInterfacable, public virtual IPersistanceParametresBase
{
public:
    // Owned by the dictionary of its base's "PARAMBASE" data item. Becomes the block's link unless
    // the base is a copy that does not own its blocks.
    TNetParametresBase(TNetBase* ANetBase, TParametresBase* AParametresBase, const QString& ANom);
    ~TNetParametresBase() override;
    ORV_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)

    // The block's stored form: its name, then (subclasses) its fields.
    virtual void Ecrire(IFormatter* AFormatter);
    // Reads the name, which must be this block's (case ignored): otherwise EExceptionLectureFichier
    // "Nom de paramètres de base incorrect (décalage ?)".
    virtual void Lire(IFormatter* AFormatter);
    static void EcrireCanary(IFormatter* AFormatter);
    // EExceptionLectureFichier "Canary non vérifié (décalage ?)" for any other value.
    static void LireCanary(IFormatter* AFormatter);

    // IPersistanceParametresBase
    void CheckInitTransaction() override;
    void NetModifier(int32_t AIdentifiantMethode, const QList<IPtr<ICustomParametre>>& AParametres,
                     bool AForcerEcriture) override;
    bool GestionLocale() override;
    int32_t GetRangBase() override;
    QString GetNomFichier() override;
    bool NetBaseEstChargee() override;

    TPublisherParametresBase* GetPublisher() const;
    const QString& Nom() const { return FNom; }
    TNetBase* NetBase() const { return FNetBase; }
    TParametresBase* ParametresBase() const { return FParametresBase; }

private:
    bool EstCopieNonProprietaire() const;

    QString FNom;
    TNetBase* FNetBase;
    TParametresBase* FParametresBase;
};

// Block name -> stored block (owned).
class TDictionnaireNetParametresBase
{
public:
    TDictionnaireNetParametresBase() = default;
    TDictionnaireNetParametresBase(const TDictionnaireNetParametresBase&) = delete;
    TDictionnaireNetParametresBase& operator=(const TDictionnaireNetParametresBase&) = delete;

    // A name present already raises EListError "Doublons non autorisés" (the block given goes).
    TNetParametresBase* AjouterNetParametresBase(Possede<TNetParametresBase> ABloc);
    TNetParametresBase* GetParametre(const QString& ANom) const;
    int32_t Nombre() const { return static_cast<int32_t>(FBlocs.size()); }

private:
    std::map<QString, Possede<TNetParametresBase>> FBlocs;
};

class TNetDonneeParametresBase : public TCustomNetDonnee
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDonneeParametresBase, TCustomNetDonnee)
    explicit TNetDonneeParametresBase(TNetBase* ANetBase);
    ~TNetDonneeParametresBase() override;

    // A missing block is ignored.
    TNetParametresBase* AjouterNetParametresBase(Possede<TNetParametresBase> ABloc);
    // Applies a parameter command to its block; a command for an unknown block, or for a block
    // without its in-memory side, is ignored. No error.
    [[nodiscard]] IPtr<IErreur> TraiterCommandeModification(TCommandeModification* ACommande) override;

    // The blocks are in the parameters section: the data item's own section is empty.
    [[nodiscard]] IPtr<IErreur> LireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireEnteteDonnee(IFormatter*) override { return {}; }
    [[nodiscard]] IPtr<IErreur> EcrireContenuDonnee(IFormatter*) override { return {}; }

    TDictionnaireNetParametresBase& Dictionnaire() { return *FDictionnaireNetParametresBase; }

private:
    Possede<TDictionnaireNetParametresBase> FDictionnaireNetParametresBase;
};

// The application's parameters data item: it exists from layout 7.0.0.0.
class TNetDonneeParametresBaseOV : public TNetDonneeParametresBase
{
public:
    ORV_META_CLASSE_DECLAREE(TNetDonneeParametresBaseOV, TNetDonneeParametresBase)
    explicit TNetDonneeParametresBaseOV(TNetBase* ANetBase);
};

class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire
{
public:
    explicit TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictParametres);
    ~TInfosRollbackParametresBase() override;

    // Keeps the block's stored form unless this level keeps it already; a block that cannot be
    // written raises (the change is refused).
    void AddBackupSiNecessaire(TNetParametresBase* ABloc);
    // Every kept block read back, in ascending order of name.
    void Rollback() override;
    bool ABackup(const QString& ANom) const { return FAssociationNomParametreStreamBackup.count(ANom) != 0; }

private:
    TDictionnaireNetParametresBase* FDictParametres;
    std::map<QString, Possede<TBinaryFormatter>> FAssociationNomParametreStreamBackup;
};

} // namespace orv
