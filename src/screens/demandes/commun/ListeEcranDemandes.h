#pragma once
// The skinned list of the two booking-request list screens (the request list and the follow-up of
// one's own requests): set up alike (several rows selected, deletion and editing offered, two
// fixed heading rows, one sort column, the key button's hint) and wired alike to what the screen
// runs on a selection, a row asked for, a sort, a left-button release, type-ahead, the counter, the
// key button and a scroll. Each screen adds the events whose answers differ.
//
//   PreparerListeDemandes(*FListe, HauteurLigne);
//   BrancherListeDemandes(*FListe, *this);
//
// Threads: the user-interface thread only.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"

#include <QString>

#include <cstdint>

namespace orv {

void PreparerListeDemandes(TSXSkinListe& AListe, int32_t AHauteurLigne);

// TEcran gives SurSelection(), SurRequeteSelection(row), SurTrierColonnes(), SurMouseUp(),
// SurAfficherInfos(), BoutonColonnesClick() and TableAffichage() (null before the list is built).
template <class TEcran>
void BrancherListeDemandes(TSXSkinListe& AListe, TEcran& AEcran)
{
    AListe.SurSelection = [&AEcran](TSXSkinListe*) { AEcran.SurSelection(); };
    AListe.SurRequeteSelection = [&AEcran](TSXSkinListe*, const TListCoord& C) { return AEcran.SurRequeteSelection(C.Y); };
    AListe.SurTrierColonnes = [&AEcran](TSXSkinListe*, uint8_t) { AEcran.SurTrierColonnes(); };
    AListe.OnMouseUp = [&AEcran](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t, int32_t) {
        if (ABouton == Qt::LeftButton)
            AEcran.SurMouseUp();
    };
    AListe.SurParseur = [&AEcran](TSXSkinListe*, const QString& AChaine) {
        return AEcran.TableAffichage() ? AEcran.TableAffichage()->GetRangPourParseur(AChaine) : -1;
    };
    AListe.SurAfficherInfos = [&AEcran](TSXSkinListe*) { AEcran.SurAfficherInfos(); };
    AListe.OnBoutonCleClick = [&AEcran](TSXSkinListe*) { AEcran.BoutonColonnesClick(); };
    AListe.OnTopLeftChanged = [&AListe](TSXSkinListe*) { AListe.Liste()->update(); };
}

} // namespace orv
