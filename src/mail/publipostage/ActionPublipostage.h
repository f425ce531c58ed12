#pragma once
// The command behind a menu entry that starts a mail merge: it takes a run description (the
// caller's, or one it makes), sets its medium, lets it fill itself and, when the run has a
// source, opens the mail-merge dialog on it. The dialogs belong to the screens: they hand
// themselves in through IDialoguePublipostage, this floor never fetches one.
//
//   TActionCourrierListe action(fabrique, options, &dialogueCourrier);   // a child of the letter action
//   if (action.IsEnabled()) action.Traitement(nullptr);
//
// Threads: the user-interface thread.

#include "domain/messages/EnumerationsMessages.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TInfosPublipostage;

// The mail-merge dialog of a medium: shows the run and carries it out; answers whether it was.
class IDialoguePublipostage
{
public:
    virtual ~IDialoguePublipostage() = default;
    virtual bool Ouvrir(TInfosPublipostage& AInfos) = 0;
};

class TSXAction
{
public:
    virtual ~TSXAction() = default;
    virtual bool EstDisponible() const { return true; }
    virtual bool IsEnabled() const { return true; }
    // Runs the action on a run description (nullptr: the action makes its own); answers whether
    // it was carried out.
    virtual bool Traitement(TInfosPublipostage* AInfos) = 0;
};

class TSXActionPublipostage : public TSXAction
{
public:
    // Makes the run description the action creates when none is handed in.
    using TFabriqueInfos = std::function<Possede<TInfosPublipostage>()>;

    TSXActionPublipostage(TFabriqueInfos AFabriqueInfos, std::vector<uint32_t> AOptionsPublipostage,
                          IDialoguePublipostage* ADialogue);

    virtual TypeMediaMessage GetMediaMessage() const = 0;
    virtual bool EstAccessible() const = 0;
    virtual bool OptionsAutorisees() const = 0;
    // Opens the dialog handed in (false without one).
    virtual bool ShowDialog(TInfosPublipostage& AInfos);

    bool IsEnabled() const override { return EstAccessible() && OptionsAutorisees(); }
    // Without a source entry nothing opens and the answer is false. A description the action
    // made is freed before it returns; the caller's stays the caller's.
    bool Traitement(TInfosPublipostage* AInfos) override;

    const std::vector<uint32_t>& OptionsPublipostage() const { return FOptionsPublipostage; }

protected:
    // AInfos, or a new one from the factory (kept in ACree); its medium set and filled.
    TInfosPublipostage* GetInfosPublipostage(TInfosPublipostage* AInfos, Possede<TInfosPublipostage>& ACree);

private:
    TFabriqueInfos FFabriqueInfos;
    std::vector<uint32_t> FOptionsPublipostage;
    IDialoguePublipostage* FDialogue;
};

class TSXActionPublipostageCourrier : public TSXActionPublipostage
{
public:
    using TSXActionPublipostage::TSXActionPublipostage;
    TypeMediaMessage GetMediaMessage() const override { return TypeMediaMessage::MM_Lettre; }
};

class TSXActionPublipostageSMS : public TSXActionPublipostage
{
public:
    using TSXActionPublipostage::TSXActionPublipostage;
    TypeMediaMessage GetMediaMessage() const override { return TypeMediaMessage::MM_SMS; }
};

} // namespace orv
