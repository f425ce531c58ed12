/*
 * Fills a selection box with the user copies that can stand in for another one and answers the
 * copy picked. RecalculerChoix rebuilds FUtilisateurs, and from then on a row number is an index
 * into that list: GetTexte uses it to find the name to draw, ValiderSelection to turn the picked
 * row into FSelectionnee. ChoisirUtilisateurRemplacant runs the box over this content and reads
 * FSelectionnee once the box has closed.
 */
#include "app/administration/FrameDecoSelecRemplacant.h"

#include "controls/selection/SXSelec.h"
#include "controls/skin/IGestionSkin.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/XiUtilisateur.h"

#include <memory>

namespace orv {

namespace {

const QString LoginInvite = QStringLiteral("INV");
constexpr int32_t LargeurColonneRemplacant = 200;
constexpr int32_t LignesMaxRemplacant = 10;

} // namespace

TFrameDecoSelecRemplacant::TFrameDecoSelecRemplacant(TXiCopieUtilisateur& ACopies, TXiUtilisateur* AUtilisateurs)
    : FCopies(ACopies), FTableUtilisateurs(AUtilisateurs)
{
}

bool TFrameDecoSelecRemplacant::RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus,
                                                TTableauEntiers& ASelectionMoins, int32_t& ANbChoix,
                                                bool AConserverSelection)
{
    // Has to run before FUtilisateurs is cleared, since the incoming position refers to the old
    // list. With an old list of 12, 15, 20 and position 1, copy 15 is remembered and is selected
    // again even if its row moves.
    if (AConserverSelection) {
        const int32_t position = ASelectionPlus.empty() ? -1 : ASelectionPlus.front();
        FSelectionnee = position >= 0 && position < int32_t(FUtilisateurs.size()) ? FUtilisateurs[size_t(position)] : 0;
    }
    FUtilisateurs.clear();
    int32_t positionChoisie = -1;
    if (FTableUtilisateurs) {
        TypeLoginCrypte invite;
        invite.Affecter(LoginInvite);
        for (uint32_t copie : FCopies.FIndexParNom->ListeArticles()) {
            TypeCopieUtilisateur c;
            // A copy is dropped when it can't be read, has no original or its original is gone, so
            // the login below is asked only for users found in the table.
            if (!FCopies.TryGet(copie, c) || c.NoOriginal == 0 || !FTableUtilisateurs->Existe(c.NoOriginal))
                continue;
            if (TypeLoginCrypte::Egal(FTableUtilisateurs->LoginUtilisateurDeNumero(c.NoOriginal), invite))
                continue;
            // The size before the push is the row this copy is about to take.
            if (copie == FSelectionnee)
                positionChoisie = int32_t(FUtilisateurs.size());
            FUtilisateurs.push_back(copie);
        }
    }
    ANbChoix = int32_t(FUtilisateurs.size());
    ASelectionMoins.clear();
    ASelectionPlus.clear();
    // A remembered copy that is no longer a candidate falls back to 0, so FSelectionnee doesn't
    // outlive its row.
    if (positionChoisie >= 0)
        ASelectionPlus.push_back(positionChoisie);
    else
        FSelectionnee = 0;
    if (ASender)
        ASender->ConfigurerParseurDefaut(false, 0, 0);
    return FUtilisateurs.empty();
}

bool TFrameDecoSelecRemplacant::ValiderSelection(TSXSelec*, const TTableauEntiers& ASelectionPlus, const TTableauEntiers&)
{
    const int32_t position = ASelectionPlus.empty() ? -1 : ASelectionPlus.front();
    FSelectionnee = position >= 0 && position < int32_t(FUtilisateurs.size()) ? FUtilisateurs[size_t(position)] : 0;
    return true;
}

QString TFrameDecoSelecRemplacant::GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&,
                                            int32_t)
{
    if (ARow < 0)
        return Txt_(u"SupSelectionUtilisateurRemplacantTitre");
    TypeCopieUtilisateur c;
    if (ARow >= int32_t(FUtilisateurs.size()) || !FCopies.TryGet(FUtilisateurs[size_t(ARow)], c))
        return {};
    return c.Nom;
}

uint32_t ChoisirUtilisateurRemplacant(const QRect& ARect, TXiCopieUtilisateur& ACopies, TXiUtilisateur* AUtilisateurs)
{
    TFrameDecoSelecRemplacant contenu(ACopies, AUtilisateurs);
    IPtr<IGestionSkin> skin = DonnerGestionSkin();
    TSXSelec boite(nullptr, ARect, skin ? skin->GetSkinDataParDefaut() : nullptr,
                   Txt_(u"SupSelectionUtilisateurRemplacantTitreFenetre"));
    boite.SetLargeursColonnes({-LargeurColonneRemplacant});
    boite.SetNbLignesMax(LignesMaxRemplacant);
    boite.SetTaillesLignesTitre({});
    const int32_t reponse =
        boite.ExecuterSaisie(&contenu, {TypeOptionSelec::cSelecModale, TypeOptionSelec::cSelecSansSeparateurColonne});
    // A box closed with any other answer gives 0, whatever FSelectionnee holds.
    return reponse == SelecResultatOk ? contenu.Selectionnee() : 0;
}

} // namespace orv
