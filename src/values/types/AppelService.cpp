#include "values/types/AppelService.h"

namespace orv {

namespace {
bool A(const TInfoParametreServiceInvocable* AInfo, TypeModeParametre AMode)
{
    return AInfo->FModes.Contient(AMode);
}
} // namespace

void EcrireRequete(TListeInfoParametresServiceInvocable& L, void* P, int32_t T, IFormatter* F, TGestionnaireConteneurs& G)
{
    for (int32_t i = 0; i < L.GetNombreParametres(); ++i) {
        TInfoParametreServiceInvocable* p = L.Parametre(i);
        if (!A(p, TypeModeParametre::mpEntrant))
            continue;
        TConteneurParametre* c = G.GetOrCreate(p);
        p->LireAutresParametresSurPileEx(P, T, c);
        p->CopierMemoireEx(p->GetAdresseValeurSurPile(P, T), c->FAdresseValeur, false);
        p->ConteneurVersFormateurEx(c, F, false);
    }
}

void LireRequete(TListeInfoParametresServiceInvocable& L, IFormatter* F, TGestionnaireConteneurs& G, void* P, int32_t T)
{
    for (int32_t i = 0; i < L.GetNombreParametres(); ++i) {
        TInfoParametreServiceInvocable* p = L.Parametre(i);
        TConteneurParametre* c = G.GetOrCreate(p);
        if (A(p, TypeModeParametre::mpEntrant))
            p->FormateurVersConteneurEx(c, F, false);
        if (!P)
            continue;
        if (A(p, TypeModeParametre::mpParReference))
            p->SetAdresseValeurSurPile(P, T, c->FAdresseValeur);
        else
            p->CopierMemoireEx(c->FAdresseValeur, static_cast<char*>(P) + p->FOffset, false);
    }
}

void EcrireReponse(TListeInfoParametresServiceInvocable& L, IFormatter* F, TGestionnaireConteneurs& G, void* P, int32_t T)
{
    for (int32_t i = L.GetNombreParametres() - 1; i >= 0; --i) {
        TInfoParametreServiceInvocable* p = L.Parametre(i);
        if (!A(p, TypeModeParametre::mpSortant))
            continue;
        TConteneurParametre* c = G.GetOrCreate(p);
        if (P && !A(p, TypeModeParametre::mpParReference))
            p->CopierMemoireEx(static_cast<char*>(P) + p->FOffset, c->FAdresseValeur, false);
        p->ConteneurVersFormateurEx(c, F, p->RetourSurPlace());
    }
}

void LireReponse(TListeInfoParametresServiceInvocable& L, IFormatter* F, TGestionnaireConteneurs& G, void* P, int32_t T)
{
    for (int32_t i = L.GetNombreParametres() - 1; i >= 0; --i) {
        TInfoParametreServiceInvocable* p = L.Parametre(i);
        if (!A(p, TypeModeParametre::mpSortant))
            continue;
        TConteneurParametre* c = G.GetOrCreate(p);
        p->FormateurVersConteneurEx(c, F, p->RetourSurPlace());
        p->CopierMemoireEx(c->FAdresseValeur, p->GetAdresseValeurSurPile(P, T), false);
        p->EcrireAutresParametresSurPileEx(P, T, c);
    }
}

void ViderConteneurs(TListeInfoParametresServiceInvocable& L, TGestionnaireConteneurs& G, bool ALibererValeurs)
{
    for (int32_t i = L.GetNombreParametres() - 1; i >= 0; --i) {
        TInfoParametreServiceInvocable* p = L.Parametre(i);
        p->ViderConteneurEx(G.GetOrCreate(p), ALibererValeurs);
    }
}

} // namespace orv
