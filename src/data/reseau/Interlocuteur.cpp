/*
 * Keeps the process-wide parties: a local one, created on first use and owned here, and a
 * notification one, supplied from outside and only borrowed. The default and current parties are
 * both the local one. Finalising drops both.
 */
#include "data/reseau/Interlocuteur.h"

#include "data/reseau/OrdreReseau.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

namespace {

Possede<TInterlocuteur> GInterlocuteurLocal;
// Null until DefinirInterlocuteurNotifications is called, so callers must expect no notification
// party.
TInterlocuteur* GInterlocuteurNotifications = nullptr;

} // namespace

TInterlocuteur::TInterlocuteur(TypeClasseComportementCS AComportementParDefaut)
    : FComportementParDefaut(AComportementParDefaut)
{
}

TInterlocuteur::~TInterlocuteur() = default;

TInterlocuteurLocal::TInterlocuteurLocal() : TInterlocuteur(TComportementLocal::Classe()) {}

// Runs the order directly in the process, as the local behaviour does, and ignores the special
// authorisations. A null order gives an empty result.
void TInterlocuteurLocal::TraiterSynchrone(TOrdreReseau* AOrdre, int32_t, IPtr<IResultat>& AResultat)
{
    AResultat = nullptr;
    if (AOrdre)
        AOrdre->TraiterLocalement(AResultat);
}

TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurLocal()
{
    if (!GInterlocuteurLocal) {
        GInterlocuteurLocal = Creer<TInterlocuteurLocal>();
        AjouterClasse<TGestionnaireInterlocuteurs>();
    }
    return GInterlocuteurLocal.get();
}

TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurNotifications()
{
    return GInterlocuteurNotifications;
}

TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurParDefaut()
{
    return InterlocuteurLocal();
}

TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurCourant()
{
    return InterlocuteurLocal();
}

void TGestionnaireInterlocuteurs::DefinirInterlocuteurNotifications(TInterlocuteur* AInterlocuteur)
{
    GInterlocuteurNotifications = AInterlocuteur;
}

void TGestionnaireInterlocuteurs::FinaliserClasse()
{
    // The borrowed pointer is only forgotten, while the local party is destroyed. A later call to
    // InterlocuteurLocal would create and register a new one.
    GInterlocuteurNotifications = nullptr;
    GInterlocuteurLocal.reset();
}

// The meta-classes of the classes of Interlocuteur.h, made here once.
ORV_META_CLASSE_DEFINIE(TInterlocuteur, TObjetInterfacable)
ORV_META_CLASSE_DEFINIE(TInterlocuteurLocal, TInterlocuteur)

} // namespace orv
