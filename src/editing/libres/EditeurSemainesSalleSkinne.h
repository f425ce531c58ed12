#pragma once
// The week editor of a room row of the free-room screen over the program's skinned week-set
// editor: made hidden in the screen's room list, in the cumulated editor's selection colour, the
// weeks not taken in grey, a hint per week, the screen told of its ghost texts and of each change.
//
//   auto e = FairePossede<TEditeurSemainesSalleSkinne>(listeSalles, reglages);
//
// Threads: the user-interface thread only.

#include "editing/libres/MondeSallesLibres.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

namespace orv {

class TSXSkinCustomDomaine;

struct TReglagesEditeurSemainesSalle
{
    int32_t CouleurSelection = 0x000000;
    int32_t CouleurNonSelection = 0xC0C0C0;
    // The ghost text of a week cell, and the change of the weeks taken.
    std::function<QString(int32_t ACellule)> SurAccederInfoFantome;
    std::function<void()> SurModification;
};

class TEditeurSemainesSalleSkinne : public IEditeurSemainesSalle
{
public:
    // The editor is a child of AParent; the object frees it, unless AParent went first.
    TEditeurSemainesSalleSkinne(QWidget* AParent, const TReglagesEditeurSemainesSalle& AReglages);
    ~TEditeurSemainesSalleSkinne() override;
    TEditeurSemainesSalleSkinne(const TEditeurSemainesSalleSkinne&) = delete;
    TEditeurSemainesSalleSkinne& operator=(const TEditeurSemainesSalleSkinne&) = delete;

    TypeDomaine DomaineSaisi() const override;
    void DefinirDomaineSaisi(const TypeDomaine& ADomaine) override;
    // Null once the screen's list freed it.
    TSXSkinCustomDomaine* Editeur() const;

private:
    struct TDonnees;
    Possede<TDonnees> D;
};

} // namespace orv
