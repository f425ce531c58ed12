#pragma once
// Hooks: observers attached to one in-memory table (its comparison indexes and its article
// collections). The table asks them before each creation, modification and deletion (a refusal
// stops the operation before anything changes), tells them after, tells them when it is
// emptied, and takes them into its transaction levels: at the start of a level each hook gives
// a backup object (or none), handed back to it when the level commits or rolls back.
//
// A table owns its hooks. Hooks are added and removed through TAuxIndexXi::AjouterHook and
// EnleverHook, never while one of the table's transaction levels is open.

#include "data/xi/ObjIntf.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

namespace orv {

class TXi;

class THookXi : public TObjIntf
{
public:
    ORV_META_CLASSE(THookXi, TObjIntf)
    explicit THookXi(TXi* AXi) : FXi(AXi) {}
    ~THookXi() override = default;

    virtual bool HookAvantCreation(uint32_t ANumero, const void* AContenu) { return true; }
    virtual void HookApresCreation(uint32_t ANumero) {}
    virtual bool HookAvantModification(uint32_t ANumero, const void* AAncienContenu, const void* ANouveauContenu)
    {
        return true;
    }
    virtual void HookApresModification(uint32_t ANumero) {}
    virtual bool HookAvantSuppression(uint32_t ANumero, const void* AContenu) { return true; }
    virtual void HookApresSuppression(uint32_t ANumero) {}
    virtual void HookVider() {}
    // The backup object of a new transaction level (none when the hook needs none).
    virtual Possede<TObject> HookInitTrans() = 0;
    virtual void HookRollback(TObject* ABackup) = 0;
    virtual void HookCommit(TObject* ABackup) = 0;

    TXi* Xi() const { return FXi; }

protected:
    TXi* FXi;
};

// A hook that keeps its own list of articles in step with its table.
class TCollectionArticles_ : public THookXi
{
public:
    ORV_META_CLASSE(TCollectionArticles_, THookXi)
    using THookXi::THookXi;
    virtual void Vider() = 0;
    void HookVider() override { Vider(); }
};

} // namespace orv
