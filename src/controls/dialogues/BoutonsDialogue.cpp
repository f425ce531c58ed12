/*
 * Gives each button its caption and modal result from one table indexed by the enum value, and
 * picks the button Escape stands for.
 */
#include "controls/dialogues/BoutonsDialogue.h"

#include "controls/dialogues/Messages.h"
#include "controls/socle/TypesBoiteMessage.h"

#include <array>

namespace orv {

namespace {

struct TDefinitionBouton
{
    const char* Titre;
    int32_t Resultat;
};

// Row n must describe the enum value n: no is 3, so its caption and mrNo stand in the fourth row.
// A new button needs its row at the same rank.
constexpr std::array<TDefinitionBouton, NombreBoutonsDialogue> KBoutons{{
    {"", mrNone},
    {dialogues::KBoutonOui, mrYes},
    {dialogues::KBoutonOuiPourTous, mrYesToAll},
    {dialogues::KBoutonNon, mrNo},
    {dialogues::KBoutonNonPourTous, mrNoToAll},
    {dialogues::KBoutonAnnuler, mrCancel},
    {dialogues::KBoutonValider, mrOk},
    {dialogues::KBoutonReessayer, mrRetry},
    {dialogues::KBoutonFermer, mrOk},
    {dialogues::KBoutonCreer, mrNone},
    {dialogues::KBoutonInterrompre, mrNone},
    {dialogues::KBoutonExporter, mrOk},
}};

} // namespace

int32_t BoutonEnModalResult(TSXBDBouton ABouton)
{
    // BoutonDeRang can produce a value past the table, such as 12, hence the bound.
    const auto rang = static_cast<size_t>(ABouton);
    return rang < KBoutons.size() ? KBoutons[rang].Resultat : mrNone;
}

QString TitreBouton(TSXBDBouton ABouton)
{
    const auto rang = static_cast<size_t>(ABouton);
    return rang < KBoutons.size() ? QString::fromUtf8(KBoutons[rang].Titre) : QString();
}

TSXBDBouton BoutonEchap(TSXBDBoutons ABoutons)
{
    // The order sets the priority.
    for (TSXBDBouton b : {TSXBDBouton::SXBCancel, TSXBDBouton::SXBNoToAll, TSXBDBouton::SXBNo})
        if (ContientBouton(ABoutons, b))
            return b;
    return TSXBDBouton::SXBFermer;
}

} // namespace orv
